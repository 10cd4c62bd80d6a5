// Key names, system facts and the DOS shell.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>

#include "platform/headless_terminal.h"
#include "platform/key_codes.h"
#include "platform/shell.h"
#include "platform/system_info.h"

namespace platform {
namespace {

TEST(KeyCodes, NamesAndAltLetters) {
  EXPECT_EQ(KeyName(kbF1), "F1");
  EXPECT_EQ(KeyName(kbShiftF10), "Shift-F10");
  EXPECT_EQ(KeyName(kbAltF3), "Alt-F3");
  EXPECT_EQ(KeyName(kbAltX), "Alt-X");
  EXPECT_EQ(KeyName(kbAlt0), "Alt-0");
  EXPECT_EQ(KeyName(kbCtrlY), "Ctrl-Y");
  EXPECT_EQ(KeyName(kbCtrlLeft), "Ctrl-Left");
  EXPECT_EQ(KeyName(KeyForChar('a')), "'a'");
  // Codes with no name of their own still give readable text: a character outside ASCII or an
  // unknown key is shown in hexadecimal.
  EXPECT_EQ(KeyName(KeyForChar(0x82)), "Char 0x82");
  EXPECT_EQ(KeyName(0x1234), "Key 0x1234");

  EXPECT_EQ(AltKeyForChar('s'), kbAltS);
  EXPECT_EQ(AltKeyForChar('4'), kbAlt4);
  EXPECT_EQ(AltKeyForChar('!'), kbNoKey);
  EXPECT_EQ(AltKeyChar(kbAltS), 'S');
  EXPECT_EQ(AltKeyChar(kbAlt4), '4');
  // Only real Alt keys convert back; a function key or the plain letter gives 0, so 's' is not
  // mistaken for Alt-S.
  EXPECT_EQ(AltKeyChar(kbF1), 0);
  EXPECT_EQ(AltKeyChar(KeyForChar('s')), 0);
}

// The figures are in kB and the result in bytes. MemAvailable wins even when MemFree comes first,
// and MemFree is used only in its absence. A longer name with the same beginning does not match.
TEST(SystemInfo, ReadsAvailableMemory) {
  EXPECT_EQ(ParseAvailableMemory("MemTotal:  100 kB\nMemFree:  20 kB\nMemAvailable:  50 kB\n"), 50u * 1024);
  EXPECT_EQ(ParseAvailableMemory("MemTotal:  100 kB\nMemFree:  20 kB\n"), 20u * 1024);
  EXPECT_FALSE(ParseAvailableMemory("MemAvailableX: 5 kB\nnonsense"));
  EXPECT_FALSE(ParseAvailableMemory("MemAvailable: lots\n"));
  EXPECT_GT(FreeMemoryBytes(), 0u);
}

// Sets an environment variable for one test and puts the old value back.
class TScopedEnv {
 public:
  TScopedEnv(const char* name, const char* value) : name_(name) {
    // The old value is copied, since the pointer from getenv may not survive the setenv below. An
    // empty old_ means the variable was not set, which differs from set to an empty string. The
    // name is kept as a pointer and must outlive the object.
    if (const char* old = std::getenv(name)) old_ = old;
    if (value)
      setenv(name, value, 1);
    else
      unsetenv(name);
  }
  ~TScopedEnv() {
    if (old_)
      setenv(name_, old_->c_str(), 1);
    else
      unsetenv(name_);
  }

 private:
  const char* name_;
  std::optional<std::string> old_;
};

TEST(Shell, PrefersComspecThenShell) {
  {
    // Each block puts both variables back before the next one starts.
    TScopedEnv comspec("COMSPEC", "/bin/dash"), shell("SHELL", "/bin/bash");
    EXPECT_EQ(ShellProgram(), "/bin/dash");
  }
  {
    // An empty COMSPEC is passed over as if it were not set.
    TScopedEnv comspec("COMSPEC", ""), shell("SHELL", "/bin/bash");
    EXPECT_EQ(ShellProgram(), "/bin/bash");
  }
  TScopedEnv comspec("COMSPEC", nullptr), shell("SHELL", nullptr);
  EXPECT_EQ(ShellProgram(), "/bin/sh");
}

TEST(Shell, RunsTheProgramBetweenSuspendAndResume) {
  // This program exits at once, so the test needs no input.
  TScopedEnv comspec("COMSPEC", "/bin/true");
  THeadlessTerminal terminal;
  const TShellResult result = RunShell(terminal);
  EXPECT_TRUE(result.started);
  EXPECT_EQ(result.program, "/bin/true");
  EXPECT_EQ(terminal.SuspendCount(), 1);
  EXPECT_FALSE(terminal.Suspended());
}

TEST(Shell, AMissingProgramIsReportedAndTheScreenComesBack) {
  TScopedEnv comspec("COMSPEC", "/no/such/shell");
  THeadlessTerminal terminal;
  const TShellResult result = RunShell(terminal);
  EXPECT_FALSE(result.started);
  EXPECT_EQ(result.error, "No such file or directory");
  // The terminal must be resumed on the failure path too, or the caller would go on with a
  // suspended screen.
  EXPECT_FALSE(terminal.Suspended());
}

}  // namespace
}  // namespace platform
