// A printer stream that passes the bytes of a job on in blocks of at least 4 KB, so that the port
// gets one write() per block instead of one per code, text piece and raster row. The rest goes on
// at Close. The bytes and their order are those the device sent.
//
// An error of the stream below comes back from the write that passed the block on, or from Close;
// the device stops sending after it, as after any failed write.
#pragma once

#include <cstddef>
#include <string>

#include "print/printer_stream.h"

class TBlockStream final : public TPrinterStream {
 public:
  static constexpr std::size_t kBlockBytes = 4096;

  explicit TBlockStream(TPrinterStream& next) : next_(next) {}

  std::int16_t Open() override;
  std::int16_t Write(std::string_view bytes) override;
  // Passes on what is held, then closes the stream below; the first error of the two.
  std::int16_t Close() override;

 private:
  std::int16_t PassOn();

  TPrinterStream& next_;
  std::string block_;
};
