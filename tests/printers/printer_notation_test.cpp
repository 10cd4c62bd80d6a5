/*
 * Reads and writes printer records as lines of 'Field = value'. ParsePrinterDescriptions starts a
 * record at each Name line, sets the fields that follow and returns either the printers or one
 * error with its line number, never both. SetPrinterField applies the same field rules to a single
 * record, and FormatPrinterDescription writes text that the parser turns back into an identical
 * record, provided the page size and resolution are in range. Codes use the '#' numbers of
 * CodeToText and TextToCode.
 */
#include "printers/printer_notation.h"

#include <gtest/gtest.h>

#include <random>

#include "printers/printer_codes.h"

namespace {

TEST(PrinterNotation, ReadsDescriptionsFieldByField) {
  // The sample mixes what the parser must put up with: both kinds of line end, blanks around names
  // and values, empty lines and comments, field names in any case and fields in any order. Blanks
  // inside a value stay, as the two before "60 x 72" show.
  const TNotationResult result = ParsePrinterDescriptions(
      "; two printers\r\n"
      "Name        = Epson FX/LX (9-pin)  60 x 72 dpi\r\n"
      "Pitch10     = #018#027P\r\n"
      "  graphics1 =   #027K   \n"
      "FormFeed=#012\n"
      "\n"
      "AreaWidth   = 8.0\n"
      "AreaLength  = 11\n"
      "DpiV        = 72\n"
      "DPIH        = 60\n"
      "RasterStyle = no\n"
      "Name = Second\n"
      "Flags = 0x3F\n"
      "Spacing6 = A B\n"
      "RasterStyle = Yes\n"
      "AreaWidth = 8\nAreaLength = 10\nDpiH = 300\nDpiV = 300\n");
  ASSERT_TRUE(result.Ok()) << result.error;
  ASSERT_EQ(result.printers.size(), 2u);
  const TPrinterInfo& first = result.printers[0];
  // The first description has no Flags line and gets the flags of a new printer.
  EXPECT_EQ(first.Flags, kNewPrinterFlags);
  EXPECT_EQ(first.Name.Str(), "Epson FX/LX (9-pin)  60 x 72 dpi");
  EXPECT_EQ(first.Pitch10.Str(), "\x12\x1bP");
  EXPECT_EQ(first.Graphics1.Str(), "\x1bK");
  EXPECT_EQ(first.FormFeed.Str(), "\f");
  EXPECT_EQ(first.AreaWidth, DoubleToReal48(8.0));
  EXPECT_EQ(first.DpiV, DoubleToReal48(72.0));
  EXPECT_EQ(first.DpiH, DoubleToReal48(60.0));
  EXPECT_TRUE(first.PixDown.Empty());
  EXPECT_FALSE(first.IsRaster());
  const TPrinterInfo& second = result.printers[1];
  EXPECT_EQ(second.Flags, 0x3F);
  EXPECT_EQ(second.Spacing6.Str(), "A B");
  EXPECT_TRUE(second.IsRaster());
}

TEST(PrinterNotation, AFaultyLineIsNamedAndGivesNoPrinters) {
  // The first fault ends the reading, so a bad line is reported even though the description also
  // lacks its page size. Code lengths count decoded bytes: six times "#012" is 24 characters but 6
  // bytes, one too many for FormFeed. A missing field is noticed only when the next Name or the
  // end of the text closes the description, yet the error names the line where that description
  // began.
  const std::pair<std::string, std::string> cases[] = {
      {"Name = A\nPitch11 = x\n", "line 2: unknown field 'Pitch11'"},
      {"; comment\nPitch10 = x\n", "line 2: a description starts with its Name"},
      {"Name = A\nDpiH = 60\nDpiH = 72\n", "line 3: DpiH is given twice"},
      {"Name = A\nDpiH 60\n", "line 2: expected 'Field = value'"},
      {"Name =\n", "line 1: Name: the name is empty"},
      {"Name = " + std::string(51, 'x') + "\n", "line 1: Name: 51 characters, at most 50"},
      {"Name = A\nFormFeed = #012#012#012#012#012#012\n", "line 2: FormFeed: 6 bytes, at most 5"},
      {"Name = A\nPixDown = " + std::string(11, 'x'), "line 2: PixDown: 11 bytes, at most 10"},
      {"Name = A\nAreaWidth = 8,5\n", "line 2: AreaWidth: '8,5' is not a number from 1 to 50"},
      {"Name = A\nDpiH = -60\n", "line 2: DpiH: '-60' is not a number from 1 to 1200"},
      {"Name = A\nDpiH = 100000\n", "line 2: DpiH: '100000' is not a number from 1 to 1200"},
      {"Name = A\nDpiH = inf\n", "line 2: DpiH: 'inf' is not a number from 1 to 1200"},
      {"Name = A\nDpiV = 0\n", "line 2: DpiV: '0' is not a number from 1 to 1200"},
      {"Name = A\nDpiV = 1200.5\n", "line 2: DpiV: '1200.5' is not a number from 1 to 1200"},
      {"Name = A\nAreaLength = 0\n", "line 2: AreaLength: '0' is not a number from 1 to 50"},
      {"Name = A\nAreaLength = 0.99\n", "line 2: AreaLength: '0.99' is not a number from 1 to 50"},
      {"Name = A\nAreaWidth = 50.01\n", "line 2: AreaWidth: '50.01' is not a number from 1 to 50"},
      {"Name = A\nRasterStyle = maybe\n", "line 2: RasterStyle: 'maybe' is not yes or no"},
      // A description without its page and resolution could not print: it is named by its Name line.
      {"Name = A\nDpiH = 60\n", "line 1: the description gives no AreaWidth, a number from 1 to 50"},
      {"Name = A\nAreaWidth = 8\nAreaLength = 11\nDpiH = 60\n\nName = B\n",
       "line 1: the description gives no DpiV, a number from 1 to 1200"},
      {"; one\nName = A\nAreaWidth = 8\nAreaLength = 11\nDpiH = 60\nDpiV = 72\nName = B\nDpiV = 72\n",
       "line 7: the description gives no AreaWidth, a number from 1 to 50"},
      {"Name = A\nFlags = 256\n", "line 2: Flags: '256' is not a number from 0 to 255"},
      {"; nothing\n\n", "no printer description (each starts with 'Name = ...')"},
      {"", "no printer description (each starts with 'Name = ...')"},
  };
  for (const auto& [text, error] : cases) {
    const TNotationResult result = ParsePrinterDescriptions(text);
    EXPECT_EQ(result.error, error) << text;
    EXPECT_TRUE(result.printers.empty());
  }
}

TEST(PrinterNotation, ARefusedFieldLeavesTheRecordAsItWas) {
  TPrinterInfo printer;
  printer.Name = "Kept";
  const TPrinterInfo before = printer;
  // An empty string means success. The messages carry no line number here, because a single field
  // has no line; the parser puts it in front.
  EXPECT_EQ(SetPrinterField(printer, "Nmae", "X"), "unknown field 'Nmae'");
  EXPECT_EQ(SetPrinterField(printer, "Reset", std::string(26, 'r')), "Reset: 26 bytes, at most 25");
  // Record equality covers every stored byte, so this also rules out a code that was partly copied
  // before its length was refused.
  EXPECT_EQ(printer, before);
  EXPECT_EQ(SetPrinterField(printer, "dpih", "120"), "");
  EXPECT_EQ(printer.DpiH, DoubleToReal48(120.0));
}

TEST(PrinterNotation, TheEndsOfTheRangesAreTaken) {
  const std::pair<const char*, double> cases[] = {
      {"AreaWidth", 1}, {"AreaWidth", 50}, {"AreaLength", 1}, {"AreaLength", 50}, {"DpiH", 1}, {"DpiV", 1200},
  };
  for (const auto& [field, value] : cases) {
    TPrinterInfo printer;
    // The value goes through the stored real and its text, as a formatted record would, so
    // rounding on the way must not push a limit out of its range.
    EXPECT_EQ(SetPrinterField(printer, field, RealText(DoubleToReal48(value))), "") << field << " " << value;
  }
}

TEST(PrinterNotation, RealsShowTheFewestDigitsThatKeepTheirBytes) {
  // A value such as 0.1 has no exact binary form. The text is the shortest that leads back to the
  // same six bytes, so it shows "0.1" and not the digits of the rounding error.
  const std::pair<double, std::string> cases[] = {
      {8.0, "8"}, {10.5, "10.5"}, {0.1, "0.1"}, {16.67, "16.67"}, {300, "300"}, {0, "0"}, {-2, "-2"}, {1e30, "1e+30"},
  };
  for (const auto& [value, text] : cases) EXPECT_EQ(RealText(DoubleToReal48(value)), text);
}

// What the notation shows of a record reads back as the same record.
TEST(PrinterNotation, AFormattedRecordReadsBackTheSame) {
  std::mt19937 random(50);
  for (int round = 0; round < 300; ++round) {
    TPrinterInfo printer;
    printer.Flags = static_cast<std::uint8_t>(random());
    // The name holds characters that mean something elsewhere in the notation. Only the first '='
    // splits a line, a ';' inside a value starts no comment, and "#027" in a name is not decoded.
    printer.Name = "Printer " + std::to_string(round) + " #027 ;=x";
    std::string code(random() % 26, ' ');
    // About one byte in four is a blank, so codes often begin or end with one and would lose it if
    // it were written as itself.
    for (char& c : code) c = static_cast<char>(random() % 4 == 0 ? ' ' : random());
    printer.SetUp = code;
    // FormFeed holds 5 bytes and PixRight 10, so the code is cut to fit; a shorter code is taken
    // whole.
    printer.FormFeed = code.substr(0, 5);
    printer.PixRight = code.substr(0, 10);
    // Reals anywhere in their ranges, with decimals that need many digits.
    printer.AreaWidth = DoubleToReal48(1 + static_cast<double>(random() % 344) / 7.0);
    // The largest value is 1 + 343 / 7 = 50, the upper limit. Most sevenths have no finite decimal
    // form, so the text needs many digits to give back the same real.
    printer.AreaLength = DoubleToReal48(1 + static_cast<double>(random() % 344) / 7.0);
    printer.DpiH = DoubleToReal48(static_cast<double>(1 + random() % 1200));
    printer.DpiV = DoubleToReal48(static_cast<double>(1 + random() % 1200));
    printer.RasterStyle = random() % 2;
    const std::string text = FormatPrinterDescription(printer);
    const TNotationResult back = ParsePrinterDescriptions(text);
    ASSERT_TRUE(back.Ok()) << back.error << "\n" << text;
    ASSERT_EQ(back.printers.size(), 1u);
    // Comparing the whole record also shows that fields left empty come back empty.
    ASSERT_EQ(back.printers[0], printer) << text;
  }
}

TEST(PrinterNotation, EveryFieldHasItsLine) {
  TPrinterInfo printer;
  printer.Flags = kNewPrinterFlags;
  printer.Name = "HP";
  printer.Graphics1 = TextToCode("#027*t300R#027*r1A");
  printer.DpiH = DoubleToReal48(300);
  printer.RasterStyle = 1;
  // Every field gets a line, in the order of the record except that Name comes before Flags. The
  // '=' signs stand in one column, and an empty code leaves no blank behind its '='. Numbers never
  // set show as 0, which the parser refuses for page size and resolution, so this text can be
  // shown but not read back.
  EXPECT_EQ(FormatPrinterDescription(printer),
            "Name        = HP\n"
            "Flags       = 0x7E\n"
            "Pitch10     =\n"
            "Pitch12     =\n"
            "Pitch17     =\n"
            "Spacing6    =\n"
            "Spacing8    =\n"
            "Spacing12   =\n"
            "SetUp       =\n"
            "Reset       =\n"
            "FormFeed    =\n"
            "Graphics1   = #027*t300R#027*r1A\n"
            "Graphics2   =\n"
            "Graphics3   =\n"
            "Graphics4   =\n"
            "PixUp       =\n"
            "PixDown     =\n"
            "PixLeft     =\n"
            "PixRight    =\n"
            "AreaWidth   = 0\n"
            "AreaLength  = 0\n"
            "DpiH        = 300\n"
            "DpiV        = 0\n"
            "RasterStyle = yes\n");
}

}  // namespace
