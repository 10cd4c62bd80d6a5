// What curses sends to the terminal for one screen update, gathered and written with a single
// write(): curses flushes at every cursor jump, so an update otherwise reaches the terminal in as
// many pieces as it has runs of changed cells. Curses is given a stream of its own on the
// terminal; while an update is gathered that stream's descriptor points at a memory file instead.
#pragma once

#include <cstddef>
#include <cstdio>
#include <string>
#include <string_view>

namespace platform {

// Writes every byte to the terminal of standard output at once, through interruptions and short
// writes; a terminal that takes nothing more ends it.
void WriteAll(const char* bytes, std::size_t length);

class TGatheredOutput {
 public:
  // Opens the stream on the terminal of standard output.
  TGatheredOutput();
  ~TGatheredOutput();
  TGatheredOutput(const TGatheredOutput&) = delete;
  TGatheredOutput& operator=(const TGatheredOutput&) = delete;

  // The stream to hand to curses.
  std::FILE* Stream() const { return stream_; }
  // From now on the stream's bytes are kept back.
  void Begin();
  // Bytes of the program's own after what curses has sent so far: kept back with them while an
  // update is gathered, else written at once.
  void Write(std::string_view bytes);
  // Points the stream at the terminal again and writes what was kept back in one write().
  void End();

 private:
  int fd_ = -1;        // the stream's descriptor
  int memoryFd_ = -1;  // where an update is gathered; -1 when there is none: bytes go straight out
  std::FILE* stream_ = nullptr;
  std::string bytes_;
  bool gathering_ = false;
};

// Gathers the output of one update for the time of a scope.
class TGatheredUpdate {
 public:
  explicit TGatheredUpdate(TGatheredOutput& output) : output_(output) { output_.Begin(); }
  ~TGatheredUpdate() { output_.End(); }
  TGatheredUpdate(const TGatheredUpdate&) = delete;
  TGatheredUpdate& operator=(const TGatheredUpdate&) = delete;

 private:
  TGatheredOutput& output_;
};

}  // namespace platform
