/*
 * Holds back a stream's output by swapping what its descriptor refers to, so the writer of the
 * stream notices nothing. Begin points the descriptor at the memory file, and End restores the
 * terminal, copies the gathered bytes out and empties the file. Without a memory file both do
 * nothing and bytes go straight out.
 */
#include "platform/gathered_output.h"

#include <sys/mman.h>
#include <unistd.h>

#include <cerrno>

namespace platform {

namespace {

void WriteAllTo(int fd, const char* bytes, std::size_t length) {
  while (length > 0) {
    const ssize_t written = write(fd, bytes, length);
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) return;
    bytes += written;
    length -= static_cast<std::size_t>(written);
  }
}

}  // namespace

void WriteAll(const char* bytes, std::size_t length) { WriteAllTo(STDOUT_FILENO, bytes, length); }

TGatheredOutput::TGatheredOutput() {
  fd_ = dup(STDOUT_FILENO);
  if (fd_ >= 0) stream_ = fdopen(fd_, "w");
  if (stream_ == nullptr) {
    if (fd_ >= 0) close(fd_);
    fd_ = -1;
    stream_ = stdout;  // no descriptor to spare: curses writes to the terminal as it likes
    return;
  }
  memoryFd_ = memfd_create("screen-update", MFD_CLOEXEC);
}

TGatheredOutput::~TGatheredOutput() {
  if (memoryFd_ >= 0) close(memoryFd_);
  if (fd_ >= 0) std::fclose(stream_);
}

void TGatheredOutput::Begin() {
  if (memoryFd_ < 0 || gathering_) return;
  // Bytes still in the stream's buffer belong before this update, so they must reach the terminal
  // before the descriptor is switched.
  std::fflush(stream_);
  gathering_ = dup2(memoryFd_, fd_) >= 0;
}

void TGatheredOutput::Write(std::string_view bytes) {
  if (!gathering_) {
    WriteAll(bytes.data(), bytes.size());
    return;
  }
  std::fflush(stream_);
  WriteAllTo(fd_, bytes.data(), bytes.size());
}

void TGatheredOutput::End() {
  if (!gathering_) return;
  std::fflush(stream_);
  dup2(STDOUT_FILENO, fd_);
  gathering_ = false;
  // The duplicated descriptor shares its file offset with the memory file, so the current position
  // is the number of bytes gathered.
  const off_t size = lseek(memoryFd_, 0, SEEK_CUR);
  if (size <= 0) return;
  bytes_.resize(static_cast<std::size_t>(size));
  const ssize_t got = pread(memoryFd_, bytes_.data(), bytes_.size(), 0);
  if (got > 0) WriteAll(bytes_.data(), static_cast<std::size_t>(got));
  // Truncating leaves the offset where it was; without the rewind the next update would start
  // after a gap of zero bytes.
  if (ftruncate(memoryFd_, 0) != 0 || lseek(memoryFd_, 0, SEEK_SET) != 0) {
    close(memoryFd_);  // a memory file that cannot be emptied: updates go out ungathered from now on
    memoryFd_ = -1;
  }
}

}  // namespace platform
