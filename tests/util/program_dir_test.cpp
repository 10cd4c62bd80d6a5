/*
 * Checks that ExecutablePath names this test binary, so renaming util_tests breaks the test.
 */
#include "util/program_dir.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

TEST(ProgramDir, FindsThisProgram) {
  const std::filesystem::path path = ExecutablePath();
  EXPECT_EQ(path.filename(), "util_tests");
  EXPECT_TRUE(std::filesystem::exists(path));
}

}  // namespace
