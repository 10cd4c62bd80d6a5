/*
 * Checks the help file format and the class that loads such a file. Topics pass through
 * EncodeHelpFile and DecodeHelpFile in memory, which tests the exact bytes, the order of cross
 * references and the refusal of damaged input. The HelpFileOnDisk fixture then writes encoded
 * bytes to a temporary directory and checks the status THelpFile reports for them.
 */
#include "help/help_file.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace {

namespace fs = std::filesystem;

// A cross reference holds line, column, length and target topic, the first two counted from 0: {1,
// 4, 7, 200} covers "{Notes}" in the second line. The other topics have no references, and the
// last has no lines either.
std::vector<THelpTopic> SampleTopics() {
  return {
      {100, {"Moves", "See {Notes} and Marks."}, {{1, 4, 7, 200}, {1, 16, 5, 300}}},
      {200, {"Notes"}, {}},
      {300, {}, {}},
  };
}

TEST(HelpFileFormat, EncodesByteForByteAndDecodesBack) {
  const std::vector<THelpTopic> topics = {{0x1234, {"Ab"}, {{0, 1, 1, 0x0102}}}};
  // Two-byte numbers go low byte first, 0x1234 as 34 12. The length 25 is given because the text
  // contains zero bytes, where a plain literal would end. "Ab" needs its own literal, since both
  // letters are hex digits and would be read as part of \x02.
  EXPECT_EQ(EncodeHelpFile(topics), std::string("VMHELP\x1A\x01\x01\x00"
                                                "\x34\x12\x01\x00\x02"
                                                "Ab"
                                                "\x01\x00\x00\x00\x01\x01\x02\x01",
                                                25));
  EXPECT_EQ(DecodeHelpFile(EncodeHelpFile(SampleTopics())), SampleTopics());
}

TEST(HelpFileFormat, CrossReferencesComeBackInReadingOrderAndStrayOnesAreNotWritten) {
  // {0, 5, 9, 6} would run to column 14 of a line of 7 characters, and {4, 0, 1, 5} names a line
  // the topic does not have. These two are dropped; the others come back sorted by line, then
  // column.
  const std::vector<THelpTopic> written = {
      {1, {"one two", "three"}, {{1, 0, 5, 9}, {0, 4, 3, 8}, {0, 0, 3, 7}, {0, 5, 9, 6}, {4, 0, 1, 5}}}};
  const auto read = DecodeHelpFile(EncodeHelpFile(written));
  ASSERT_TRUE(read);
  EXPECT_EQ((*read)[0].crossRefs, (std::vector<THelpCrossRef>{{0, 0, 3, 7}, {0, 4, 3, 8}, {1, 0, 5, 9}}));
}

TEST(HelpFileFormat, RefusesAnythingButAWholeWellFormedFile) {
  const std::string good = EncodeHelpFile(SampleTopics());
  // Every shorter prefix has to fail, the empty one and those that end between two topics
  // included.
  for (std::size_t cut = 0; cut < good.size(); ++cut) {
    EXPECT_FALSE(DecodeHelpFile(good.substr(0, cut))) << "cut at " << cut;
  }
  std::string twice = EncodeHelpFile({{5, {}, {}}, {5, {}, {}}});
  std::string badMagic = good;
  badMagic[6] = 'X';
  std::string outside = EncodeHelpFile({{1, {"abc"}, {{0, 0, 3, 2}}}});
  // The file ends with the column, the length and two bytes of target, so size - 3 is the length.
  // It goes from 3 to 4 while "abc" has 3 characters.
  outside[outside.size() - 3] = 4;  // the reference now runs past its line
  for (const std::string& bad : {good + "x", twice, badMagic, outside}) EXPECT_FALSE(DecodeHelpFile(bad));
}

class HelpFileOnDisk : public testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (fs::temp_directory_path() / "vm-help-XXXXXX").string();
    // mkdtemp replaces the X characters in place, so it needs a writable buffer, and pattern holds
    // the real name only after the call.
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    dir_ = pattern;
  }
  void TearDown() override { fs::remove_all(dir_); }
  std::string Write(const std::string& bytes) {
    const std::string path = dir_ + "/VMHELP.HLP";
    // The temporary stream is closed at the end of this statement, so the bytes are in the file
    // before a caller opens the path.
    std::ofstream(path, std::ios::binary) << bytes;
    return path;
  }
  std::string dir_;
};

TEST_F(HelpFileOnDisk, StatusTellsMissingFromDamaged) {
  EXPECT_EQ(THelpFile("").Status(), stInitError);
  EXPECT_EQ(THelpFile(dir_ + "/NONE.HLP").Status(), stInitError);
  // A directory is there but cannot be read as a help file, so it counts as damaged and not as
  // missing.
  EXPECT_EQ(THelpFile(dir_).Status(), stReadError);
  const std::string good = EncodeHelpFile(SampleTopics());
  EXPECT_EQ(THelpFile(Write(good.substr(0, good.size() - 1))).Status(), stReadError);
  EXPECT_EQ(THelpFile(Write(std::string(kMaxHelpFileSize + 1, 'V'))).Status(), stReadError);

  // Write uses one path for all its files, so the good bytes replace the oversized file of the
  // line before.
  const THelpFile file(Write(good));
  EXPECT_EQ(file.Status(), stOk);
  EXPECT_TRUE(file.HasTopic(200));
  EXPECT_EQ(file.GetTopic(100).lines[0], "Moves");
  EXPECT_FALSE(file.HasTopic(7));
  EXPECT_EQ(file.GetTopic(7).lines.at(1), "  No help available in this context.");
}

}  // namespace
