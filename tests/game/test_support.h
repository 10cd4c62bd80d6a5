// Helpers shared by the game and camera tests: a scratch directory, whole-file reads and writes,
// a progress sink that records what it was told, and games built from move lists.
#pragma once

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "game/game_record.h"
#include "support/file_bytes.h"
#include "support/temp_dir.h"
#include "util/progress.h"

namespace test_support {

// Permission bits do not stop root, so tests that rely on them skip there.
inline bool PermissionsApply() { return ::geteuid() != 0; }

// Records lines and percentages; asks to cancel from the given number of Cancelled calls on.
class TRecordingProgress final : public TProgressSink {
 public:
  explicit TRecordingProgress(int cancelAtCall = 0) : cancelAtCall_(cancelAtCall) {}
  void SetLine(int line, std::string_view text) override {
    lines.push_back(std::to_string(line) + ":" + std::string(text));
  }
  void SetPercent(int percent) override { percents.push_back(percent); }
  bool Cancelled() override { return cancelAtCall_ > 0 && ++calls_ >= cancelAtCall_; }

  std::vector<std::string> lines;
  std::vector<int> percents;

 private:
  int cancelAtCall_;
  int calls_ = 0;
};

inline TStoredMove Stored(std::string_view text) {
  TStoredMove m;
  m.Text = text;
  return m;
}

// Plays the moves; every one must be legal.
inline void PlayAll(TGameRecord& game, std::initializer_list<const char*> moves) {
  for (const char* text : moves) ASSERT_TRUE(game.PlayMove(Stored(text))) << text;
}

// What a run of vmtool printed and how it ended.
struct TToolRun {
  int status = -1;
  std::vector<std::string> out;  // stdout, line by line
  std::string err;
};

// Runs the vmtool of the build with the given arguments (no quoting is needed for test paths).
inline TToolRun RunVmtool(const std::string& arguments) {
  TTempDir dir;
  const std::string errFile = dir / "stderr";
  const std::string command = std::string(VM_PROGRAM_DIR) + "/vmtool " + arguments + " 2>" + errFile;
  TToolRun run;
  FILE* pipe = ::popen(command.c_str(), "r");
  if (pipe == nullptr) return run;
  std::string text;
  char buffer[4096];
  for (std::size_t got; (got = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) text.append(buffer, got);
  const int status = ::pclose(pipe);
  run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  for (std::size_t start = 0; start < text.size();) {
    const std::size_t end = text.find('\n', start);
    run.out.push_back(text.substr(start, end - start));
    start = end == std::string::npos ? text.size() : end + 1;
  }
  const std::vector<std::uint8_t> err = ReadBytes(errFile);
  run.err.assign(err.begin(), err.end());
  return run;
}

}  // namespace test_support
