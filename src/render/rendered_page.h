// A printed page as the paper shows it: text runs at their place in their pitch, and the dots of
// graphics at the printer's resolution. Positions are in inches from the top left corner of the
// printable area; the dots are counted from there in pixel columns and rows.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

struct TTextRun {
  double x = 0;           // left edge of the first character, inches
  double y = 0;           // top of the line, inches
  double pitch = 10;      // characters per inch
  double lineHeight = 0;  // inches, of the spacing the line was printed in
  std::string text;       // the printer's bytes (code page 437)

  // Left edge of character i (from 0).
  double CharacterX(std::size_t i) const { return x + static_cast<double>(i) / pitch; }
};

class TRenderedPage {
 public:
  TRenderedPage(double width, double length, int dpiH, int dpiV);

  double Width() const { return width_; }
  double Length() const { return length_; }
  int DpiH() const { return dpiH_; }
  int DpiV() const { return dpiV_; }
  // The page in dots; dots outside it are not kept.
  int DotColumns() const { return dotColumns_; }
  int DotRows() const { return dotRows_; }

  void AddText(TTextRun run);
  void SetDot(int column, int row);
  bool Dot(int column, int row) const;
  // Rows with at least one dot, by row number: a byte per column, 1 for a dot.
  const std::map<int, std::vector<std::uint8_t>>& DotRowsInUse() const { return dots_; }
  const std::vector<TTextRun>& Texts() const { return texts_; }
  // True when anything was printed on the page.
  bool HasMarks() const { return !texts_.empty() || !dots_.empty(); }

 private:
  double width_;
  double length_;
  int dpiH_;
  int dpiV_;
  int dotColumns_;
  int dotRows_;
  std::vector<TTextRun> texts_;
  std::map<int, std::vector<std::uint8_t>> dots_;
};
