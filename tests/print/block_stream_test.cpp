#include "print/block_stream.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "print/line_style.h"
#include "print/print_device.h"
#include "print_fixture.h"

namespace {

// Keeps each write apart.
struct TWritesStream final : TPrinterStream {
  std::vector<std::string> writes;
  int closes = 0;
  std::int16_t Open() override { return ioOk; }
  std::int16_t Write(std::string_view piece) override {
    writes.emplace_back(piece);
    return ioOk;
  }
  std::int16_t Close() override {
    ++closes;
    return ioOk;
  }
};

// A job of text lines and raster bands, sent by the device straight and through blocks.
template <typename TStream>
void PrintJob(TStream& stream) {
  TPrintDevice device(stream);
  device.SetPrinter(TestPrinter(true, 8.0, 10.5, 300, 300));
  device.StartJob();
  const std::vector<std::uint8_t> band(2400, 0x5A);
  for (int row = 0; row < 40; ++row) {
    device.WriteLine(kStyle17Cpi6Lpi, "1. e4 e5   2. Nf3 Nc6   3. Bb5 a6");
    device.PrintBand(band, 8);
  }
  device.EndJob();
  ASSERT_EQ(device.Error(), ioOk);
}

std::string Joined(const std::vector<std::string>& writes) {
  std::string all;
  for (const std::string& piece : writes) all += piece;
  return all;
}

TEST(BlockStream, PassesTheSameBytesOnInBlocksAndTheRestAtClose) {
  TWritesStream straight;
  PrintJob(straight);
  TWritesStream port;
  TBlockStream blocks(port);
  PrintJob(blocks);

  EXPECT_EQ(Joined(port.writes), Joined(straight.writes));
  EXPECT_EQ(port.closes, 1);
  ASSERT_GT(port.writes.size(), 1u);
  for (std::size_t i = 0; i + 1 < port.writes.size(); ++i)
    EXPECT_GE(port.writes[i].size(), TBlockStream::kBlockBytes) << i;
  EXPECT_LT(port.writes.size(), Joined(port.writes).size() / TBlockStream::kBlockBytes + 2);
  EXPECT_GT(straight.writes.size(), 10 * port.writes.size());
}

// The port's error comes back from the write that passed the block on, or from Close when the
// rest failed; the bytes of a failed block are not sent again.
TEST(BlockStream, ThePortsErrorComesBackFromTheWriteThatPassedTheBlockOn) {
  TRecordingStream port;
  port.writesBeforeFailure = 0;
  port.failure = ioPrinterNotReady;
  TBlockStream blocks(port);
  ASSERT_EQ(blocks.Open(), ioOk);
  EXPECT_EQ(blocks.Write("small"), ioOk);
  EXPECT_EQ(blocks.Write(std::string(TBlockStream::kBlockBytes, 'x')), ioPrinterNotReady);
  EXPECT_EQ(blocks.Close(), ioOk);
  EXPECT_EQ(port.closes, 1);

  ASSERT_EQ(blocks.Open(), ioOk);
  EXPECT_EQ(blocks.Write("rest"), ioOk);
  EXPECT_EQ(blocks.Close(), ioPrinterNotReady);
  EXPECT_EQ(port.closes, 2);
}

}  // namespace
