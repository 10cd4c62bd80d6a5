// The output of a screen update reaches the terminal in one write(): standard output is made a
// packet socket for the test, which keeps the writes apart so that they can be counted.
#include "platform/gathered_output.h"

#include <gtest/gtest.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdio>
#include <string>
#include <vector>

namespace platform {
namespace {

// Standard output as one end of a packet socket for the life of the object.
class TPacketStdout {
 public:
  TPacketStdout() {
    int ends[2];
    EXPECT_EQ(socketpair(AF_UNIX, SOCK_SEQPACKET, 0, ends), 0);
    reader_ = ends[0];
    std::fflush(stdout);
    saved_ = dup(STDOUT_FILENO);
    dup2(ends[1], STDOUT_FILENO);
    close(ends[1]);
  }
  ~TPacketStdout() {
    dup2(saved_, STDOUT_FILENO);
    close(saved_);
    close(reader_);
  }
  // The writes that arrived so far, one text each.
  std::vector<std::string> Writes() const {
    std::vector<std::string> writes;
    char buffer[4096];
    for (ssize_t got; (got = recv(reader_, buffer, sizeof buffer, MSG_DONTWAIT)) > 0;) writes.emplace_back(buffer, got);
    return writes;
  }

 private:
  int reader_ = -1;
  int saved_ = -1;
};

// Curses writes its buffer to the stream's descriptor.
void Send(const TGatheredOutput& output, const std::string& piece) {
  [[maybe_unused]] const ssize_t written = write(fileno(output.Stream()), piece.data(), piece.size());
}

TEST(GatheredOutput, AnUpdateIsOneWriteAndOutsideOneBytesGoStraightOut) {
  std::vector<std::string> writes;
  {  // gtest reports on standard output: nothing is checked until it is back
    const TPacketStdout terminal;
    TGatheredOutput output;
    Send(output, "before");
    {
      const TGatheredUpdate update(output);
      Send(output, "\x1b[11;55H");
      Send(output, "e");
      Send(output, "\x1b[1;80H6");
    }
    { const TGatheredUpdate nothing(output); }
    {
      const TGatheredUpdate again(output);
      Send(output, "x");
      Send(output, "y");
    }
    Send(output, "after");
    writes = terminal.Writes();
  }
  EXPECT_EQ(writes, (std::vector<std::string>{"before", "\x1b[11;55He\x1b[1;80H6", "xy", "after"}));
}

}  // namespace
}  // namespace platform
