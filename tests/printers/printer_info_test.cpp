/*
 * Pins the 394-byte layout of a printer record, which files on disk depend on. One test sets each
 * field alone and looks for it in Bytes(); the others send whole records through FromBytes and
 * Bytes and check what equality and the flag queries make of them.
 */
#include "printers/printer_info.h"

#include <gtest/gtest.h>

#include <functional>
#include <random>

namespace {

// Where each field lies: set it and find its first byte at the offset.
TEST(PrinterInfo, FieldsLieAtTheirOffsets) {
  struct TCase {
    std::size_t offset;
    std::function<void(TPrinterInfo&)> set;
    std::vector<std::uint8_t> bytes;  // expected from the offset on
  };
  // A text field is a length byte followed by its full capacity, so Name at 1 with room for 50
  // characters puts the next field at 52. In a real the first byte is the exponent plus 129 and
  // the last holds the sign and the top of the fraction: 10.0 is 1.25 * 2^3, which gives 0x84 and
  // 0x20, and 0.125 is 2^-3, which gives 0x7E and no fraction.
  const TCase cases[] = {
      {0, [](TPrinterInfo& p) { p.Flags = 0x7E; }, {0x7E}},
      {1, [](TPrinterInfo& p) { p.Name = "Ab"; }, {2, 'A', 'b'}},
      {52, [](TPrinterInfo& p) { p.Pitch10 = "\x1bP"; }, {2, 27, 'P'}},
      {78, [](TPrinterInfo& p) { p.Pitch12 = "M"; }, {1, 'M'}},
      {104, [](TPrinterInfo& p) { p.Pitch17 = "c"; }, {1, 'c'}},
      {130, [](TPrinterInfo& p) { p.Spacing6 = "6"; }, {1, '6'}},
      {156, [](TPrinterInfo& p) { p.Spacing8 = "8"; }, {1, '8'}},
      {182, [](TPrinterInfo& p) { p.Spacing12 = "t"; }, {1, 't'}},
      {208, [](TPrinterInfo& p) { p.SetUp = "s"; }, {1, 's'}},
      {234, [](TPrinterInfo& p) { p.Reset = "r"; }, {1, 'r'}},
      {260, [](TPrinterInfo& p) { p.FormFeed = "\f"; }, {1, 12}},
      {266, [](TPrinterInfo& p) { p.Graphics1 = "1"; }, {1, '1'}},
      {292, [](TPrinterInfo& p) { p.Graphics2 = "2"; }, {1, '2'}},
      {303, [](TPrinterInfo& p) { p.Graphics3 = "3"; }, {1, '3'}},
      {314, [](TPrinterInfo& p) { p.Graphics4 = "4"; }, {1, '4'}},
      {325, [](TPrinterInfo& p) { p.PixUp = "u"; }, {1, 'u'}},
      {336, [](TPrinterInfo& p) { p.PixDown = "d"; }, {1, 'd'}},
      {347, [](TPrinterInfo& p) { p.PixLeft = "l"; }, {1, 'l'}},
      {358, [](TPrinterInfo& p) { p.PixRight = "r"; }, {1, 'r'}},
      {369, [](TPrinterInfo& p) { p.AreaWidth = DoubleToReal48(10.0); }, {0x84, 0, 0, 0, 0, 0x20}},
      {375, [](TPrinterInfo& p) { p.AreaLength = DoubleToReal48(0.125); }, {0x7E, 0, 0, 0, 0, 0}},
      {381, [](TPrinterInfo& p) { p.DpiH = DoubleToReal48(1.0); }, {0x81, 0, 0, 0, 0, 0}},
      {387, [](TPrinterInfo& p) { p.DpiV = DoubleToReal48(999.0); }, {0x8A, 0, 0, 0, 0xC0, 0x79}},
      {393, [](TPrinterInfo& p) { p.RasterStyle = 1; }, {1}},
  };
  for (const TCase& c : cases) {
    TPrinterInfo printer;
    c.set(printer);
    const TPrinterInfo::TBytes bytes = printer.Bytes();
    for (std::size_t i = 0; i < bytes.size(); ++i) {
      // Bytes outside the field must stay zero, so a field that is too long or overlaps its
      // neighbour shows up as well.
      const bool inField = i >= c.offset && i < c.offset + c.bytes.size();
      EXPECT_EQ(bytes[i], inField ? c.bytes[i - c.offset] : 0) << "field at " << c.offset << ", byte " << i;
    }
    EXPECT_EQ(TPrinterInfo::FromBytes(bytes), printer) << "field at " << c.offset;
  }
}

// Any 394 bytes, damaged length bytes and insignificant bytes included, come back unchanged.
TEST(PrinterInfo, AnyRecordReadsAndWritesBackByteForByte) {
  std::mt19937 random(394);
  for (int round = 0; round < 200; ++round) {
    TPrinterInfo::TBytes bytes{};
    // The cast keeps the low eight bits, so a length byte can exceed its field's capacity, such as
    // 200 in Name. It must be stored as it is and not corrected.
    for (auto& b : bytes) b = static_cast<std::uint8_t>(random());
    EXPECT_EQ(TPrinterInfo::FromBytes(bytes).Bytes(), bytes);
  }
}

TEST(PrinterInfo, EqualityComparesEveryStoredByte) {
  TPrinterInfo a;
  a.Name = "Long name";
  a.Name = "Short";  // the bytes after the text still hold " name"
  TPrinterInfo b;
  b.Name = "Short";
  // Strings compare by their text, records by their bytes, so two records that look the same may
  // still differ.
  EXPECT_EQ(a.Name, b.Name);
  EXPECT_FALSE(a == b);
  EXPECT_FALSE(TPrinterInfo{}.IsPrinter());
  // The braces set only the first byte, which is Flags, and leave the others zero.
  EXPECT_TRUE(TPrinterInfo::FromBytes(TPrinterInfo::TBytes{pfDeleted}).IsDeleted());
}

}  // namespace
