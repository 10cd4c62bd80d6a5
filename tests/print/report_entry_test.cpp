// The print entry: the printer, the images and the question come before anything is sent; a
// cancel or a failing printer ends the job cleanly.
#include <gtest/gtest.h>

#include "report_fixture.h"
#include "util/io_error.h"

namespace {

// The device starts with an empty TPrinterInfo. The onSelect hook runs inside SelectPrinter and
// sets a usable printer, so the same Print call goes on to the ready question and the job.
TEST_F(ReportTest, WithoutAPrinterSelectAPrinterComesFirst) {
  device.SetPrinter(TPrinterInfo{});
  answers.onSelect = [&] { device.SetPrinter(ReportPrinter()); };
  TGameRecord game = GameOf(2);
  const std::string job = Print(&game);
  EXPECT_EQ(answers.selects, 1);
  EXPECT_EQ(answers.readyQuestions, 1);
  EXPECT_EQ(job.rfind("[reset][setup]", 0), 0u);
  EXPECT_TRUE(answers.errors.empty());
}

TEST_F(ReportTest, WhatEndsThePrintEntryBeforeAnythingIsSent) {
  struct TCase {
    const char* name;
    TPrinterInfo printer;
    bool ready;
    std::string error;  // the start of the error shown; empty for none
  };
  // The last case keeps 50 x 50 dpi so that the fixture's image file is found and only the width
  // stands in the way: 6 inches give 300 pixels, fewer than the 321 of four diagrams.
  const TCase cases[] = {
      {"Select a Printer cancelled", TPrinterInfo{}, true, "Printer not selected..."},
      {"the ready question cancelled", ReportPrinter(), false, ""},
      {"no image file for 60 x 72 dpi", TestPrinter(false, 8.0, 11.0, 60, 72), true,
       ImageLoadMessage(kImageFileNotFound, PieceImageFileName(dir.Path(""), 60, 72))},
      {"too narrow for four diagrams", TestPrinter(false, 6.0, 11.0, 50, 50), true,
       "Printer too narrow for diagrams..."},
  };
  TGameRecord game = GameOf(2);
  for (const TCase& c : cases) {
    // Counters and errors would add up over the cases. Fresh answers also have no onSelect, so
    // SelectPrinter returns with the printer still unset, as after a cancelled selection.
    answers = TAnswers{};
    answers.ready = c.ready;
    device.SetPrinter(c.printer);
    EXPECT_EQ(Print(&game), "") << c.name;
    EXPECT_EQ(stream.opens, 0) << c.name;
    if (c.error.empty()) {
      EXPECT_TRUE(answers.errors.empty()) << c.name;
    } else {
      ASSERT_EQ(answers.errors.size(), 1u) << c.name;
      EXPECT_EQ(answers.errors[0].rfind(c.error, 0), 0u) << c.name << ": " << answers.errors[0];
      EXPECT_EQ(answers.readyQuestions, 0) << c.name;
    }
  }
}

TEST_F(ReportTest, CancelDuringARowEndsTheJobWithItsReset) {
  TGameRecord game = GameOf(40);
  // Cancelled() gives true just once, at the 501st poll, which finds the counter at 0; later polls
  // find -1 and give false, so the report must act on that single answer.
  progress.cancelAfter = 500;  // within the second row
  const std::string job = Print(&game);
  EXPECT_EQ(stream.closes, 1);
  EXPECT_EQ(job.substr(job.size() - 7), "[reset]");
  EXPECT_EQ(job.find("  5. Nb1"), std::string::npos) << "no caption after the cancelled row";
  EXPECT_NE(job.find("  1. e4"), std::string::npos);
  EXPECT_TRUE(answers.errors.empty());
}

TEST_F(ReportTest, AFailingPrinterStopsTheJobAndNamesTheError) {
  TGameRecord game = GameOf(40);
  // Fifty writes succeed; the counter then stays at 0, so the 51st and any later write fail.
  stream.writesBeforeFailure = 50;
  Print(&game);
  ASSERT_EQ(answers.errors.size(), 1u);
  EXPECT_EQ(answers.errors[0].rfind("Print job failed...", 0), 0u) << answers.errors[0];
  EXPECT_NE(answers.errors[0].find("(error " + std::to_string(ioDeviceWriteFault) + ")"), std::string::npos);
  EXPECT_EQ(stream.closes, 1) << "the job was ended";
  // The next print that sends nothing does not show the old error again.
  TGameRecord empty;
  Print(&empty);
  EXPECT_EQ(answers.errors.size(), 1u);
}

TEST_F(ReportTest, AJobCancelledWhileThePortWaitedEndsWithoutAnError) {
  TGameRecord game = GameOf(40);
  stream.writesBeforeFailure = 50;
  // The write fails at the same point as for a broken printer; only the code tells the report to
  // stay silent.
  stream.failure = ioPrintCancelled;
  Print(&game);
  EXPECT_TRUE(answers.errors.empty());
  EXPECT_EQ(stream.closes, 1) << "the job was ended";
}

TEST_F(ReportTest, TheImagesStayLoadedForTheNextJob) {
  TGameRecord game = GameOf(2);
  Print(&game);
  // With the file gone a new load would fail and show an error, so the second job must use the
  // images already held.
  std::filesystem::remove(imageFile);
  const std::string again = Print(&game);
  EXPECT_TRUE(answers.errors.empty());
  EXPECT_FALSE(again.empty());
}

}  // namespace
