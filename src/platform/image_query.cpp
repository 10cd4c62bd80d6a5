/*
 * Sends the image queries and collects replies until the device attributes arrive, time runs out
 * or input fails; separately, it derives the cell size from the window size.
 */
#include "platform/image_query.h"

#include <poll.h>
#include <sys/ioctl.h>
#include <time.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>

namespace platform {
namespace {

// A monotonic clock keeps changes of the wall clock from stretching or cutting the wait.
std::int64_t NowMs() {
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  return static_cast<std::int64_t>(now.tv_sec) * 1000 + now.tv_nsec / 1000000;
}

}  // namespace

TImageAnswers QueryImageSupport(int inFd, int outFd, int timeoutMs) {
  if (write(outFd, kImageQueries, sizeof kImageQueries - 1) != static_cast<ssize_t>(sizeof kImageQueries - 1))
    return {};
  const std::int64_t end = NowMs() + timeoutMs;
  std::string bytes;
  TImageAnswers answers;
  for (std::int64_t now = NowMs(); now < end && !answers.attributes; now = NowMs()) {
    pollfd fd{inFd, POLLIN, 0};
    // Waits only for the time left, so replies that trickle in cannot extend the deadline.
    const int ready = poll(&fd, 1, static_cast<int>(end - now));
    if (ready < 0 && errno == EINTR) continue;
    if (ready <= 0 || !(fd.revents & POLLIN)) break;
    char chunk[256];
    const ssize_t got = read(inFd, chunk, sizeof chunk);
    if (got <= 0) break;
    bytes.append(chunk, static_cast<std::size_t>(got));
    // An answer may be split between reads, so all bytes are parsed anew; assigning the result
    // keeps `other` from doubling.
    answers = ParseImageAnswers(bytes);
  }
  return answers;
}

void CellPixelsOfWindow(int fd, int& width, int& height) {
  winsize size{};
  width = height = 0;
  // Zero columns or rows would divide by zero below.
  if (ioctl(fd, TIOCGWINSZ, &size) != 0 || size.ws_col == 0 || size.ws_row == 0) return;
  width = size.ws_xpixel / size.ws_col;
  height = size.ws_ypixel / size.ws_row;
}

}  // namespace platform
