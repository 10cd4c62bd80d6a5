/*
 * Checks the lookup of error texts by code and the reporter that prints them. ErrorWords gives the
 * bare words, while ErrorText gives them padded to 39 columns, or an empty string for a code it
 * does not know. The reporter writes to a stream the test supplies, and its hooks are replaced so
 * that the test outlives a fatal report and sees the order of events.
 */
#include "util/error_reporter.h"

#include <gtest/gtest.h>

#include <sstream>

#include "util/error_text.h"

namespace {

// The words after one blank, padded to the 39 columns of an error text.
std::string Padded(const std::string& words) { return " " + words + std::string(38 - words.size(), ' '); }

TEST(ErrorText, TableGroupsAndPadding) {
  EXPECT_EQ(ErrorText(514), Padded("Memory Allocation Error"));
  EXPECT_EQ(ErrorText(120), Padded("I/O Error"));
  EXPECT_EQ(ErrorText(101), Padded("Disk Write Error"));
  EXPECT_EQ(ErrorText(-1).substr(0, 17), " Operation Failed");
  // Codes without words of their own share a general text: 1 and 99 both give "DOS Error", while
  // 5, between them, has its own.
  const std::pair<int, const char*> groups[] = {
      {1, "DOS Error"},
      {99, "DOS Error"},
      {149, "I/O Error"},
      {199, "Critical Error"},
      {255, "Fatal Error"},
      {5, "File Access Denied"},
      {548, "Maximum number of indexes open"},
      {524, "Number of decimal placs out of range"},
  };
  for (const auto& [code, words] : groups) EXPECT_EQ(ErrorWords(static_cast<std::int16_t>(code)), words) << code;
  // Gaps and codes just past the known ones, such as 256 after 255 and 549 after 548, give no
  // text.
  for (int code : {0, 300, -5, 256, 530, 549}) EXPECT_EQ(ErrorText(static_cast<std::int16_t>(code)), "") << code;
  for (int code = -1; code < 600; ++code) {
    const std::string text = ErrorText(static_cast<std::int16_t>(code));
    EXPECT_TRUE(text.empty() || text.size() == 39) << code;
  }
}

TEST(ErrorReporter, ReportPrintsAndHalts) {
  std::ostringstream out;
  TErrorReporter reporter(out);
  int haltedWith = -1;
  // Starts at 1 so that the 0 expected below proves both that the hook ran and that nothing had
  // been printed by then.
  std::size_t printedBeforeRelease = 1;
  reporter.Halt = [&](int code) { haltedWith = code; };
  reporter.BeforeReport = [&] { printedBeforeRelease = out.str().size(); };
  reporter.Report(514, "Change Directory");
  EXPECT_EQ(out.str(),
            "\nFATAL ERROR  : 514  " + Padded("Memory Allocation Error") + "\nProcessName  : Change Directory\n");
  // The program halts with 0, not with the error's code 514.
  EXPECT_EQ(haltedWith, 0);
  EXPECT_EQ(printedBeforeRelease, 0u);
}

TEST(ErrorReporter, CodeZeroPrintsNothingAndOptionalLinesShowWhenGiven) {
  std::ostringstream out;
  TErrorReporter reporter(out);
  // No Halt hook is set in this test, so halting is switched off to let it go on after a report.
  reporter.HaltAfterReport = false;
  reporter.Report(0, "x");
  EXPECT_EQ(out.str(), "");
  // The code is right-aligned in three columns: 514 fills them, -1 gets a blank in front.
  reporter.Report(-1, "Open", "GAMES.DBF", "A.NDX");
  EXPECT_EQ(out.str(), "\nFATAL ERROR  :  -1  " + Padded("Operation Failed") +
                           "\nProcessName  : Open\nDBF FileName : GAMES.DBF\nIndexes      : A.NDX\n");
}

}  // namespace
