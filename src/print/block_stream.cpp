/*
 * Collects written bytes in one string and hands it whole to the stream below.
 */
#include "print/block_stream.h"

#include "util/io_error.h"

std::int16_t TBlockStream::Open() {
  block_.clear();
  return next_.Open();
}

std::int16_t TBlockStream::PassOn() {
  if (block_.empty()) return ioOk;
  const std::int16_t written = next_.Write(block_);
  // Dropped even after a failed write, so that Close does not send the same bytes again.
  block_.clear();
  return written;
}

std::int16_t TBlockStream::Write(std::string_view bytes) {
  block_ += bytes;
  return block_.size() >= kBlockBytes ? PassOn() : ioOk;
}

std::int16_t TBlockStream::Close() {
  const std::int16_t written = PassOn();
  const std::int16_t closed = next_.Close();
  return written != ioOk ? written : closed;
}
