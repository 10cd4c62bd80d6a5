/*
 * Draws a chess position either as a PNG through Cairo or as SVG text. WriteDiagramFile checks the
 * size, picks the format from the file name and returns an error text. Both formats run the same
 * DrawDiagram, which works out the places in pixels and calls a TDiagramCanvas; one canvas paints
 * at once, the other appends elements to a string. Later calls cover earlier ones in both, so the
 * background must come before the squares, and the squares before the pieces and the edge.
 */
#include "render/diagram_image.h"

#include <cairo.h>

#include <cmath>
#include <cstdio>
#include <memory>

#include "art/piece_shapes.h"
#include "render/page_drawing.h"
#include "util/error_text.h"
#include "util/replacing_file.h"
#include "util/system_names.h"

namespace {

// Pieces, edge and coordinates use these two, whatever square colours the style asks for.
constexpr TRgb kInk{0x00, 0x00, 0x00};
constexpr TRgb kPaper{0xFF, 0xFF, 0xFF};
// The coordinates take this part of the picture's side at the left and at the bottom.
constexpr double kCoordinatesMargin = 0.06;
constexpr const char* kCoordinatesFont = "DejaVu Sans";

// What a diagram is drawn on: squares, pieces, the board's edge and the coordinates' letters.
class TDiagramCanvas {
 public:
  virtual ~TDiagramCanvas() = default;
  virtual void Square(double x, double y, double side, TRgb colour) = 0;
  virtual void Piece(TFigure figure, bool white, double x, double y, double side) = 0;
  virtual void Edge(double x, double y, double side, double line) = 0;
  // One character centred on (x, y).
  virtual void Label(double x, double y, double height, char letter) = 0;
};

// A cell whose letter is none of these six gives nothing, and DrawDiagram then leaves the square
// bare.
std::optional<TFigure> FigureOf(std::uint8_t code) {
  switch (PieceLetter(code)) {
    case 'P': return TFigure::Pawn;
    case 'N': return TFigure::Knight;
    case 'B': return TFigure::Bishop;
    case 'R': return TFigure::Rook;
    case 'Q': return TFigure::Queen;
    case 'K': return TFigure::King;
    default: return std::nullopt;
  }
}

// The one layout of both kinds of picture.
void DrawDiagram(TDiagramCanvas& canvas, const TPosition& position, const TDiagramStyle& style) {
  const double size = style.size;
  // Rounded to whole pixels: a size of 400 gives a margin of 24 and squares of (400 - 24) / 8 =
  // 47. The board touches the top and right sides of the picture.
  const double margin = style.coordinates ? std::round(size * kCoordinatesMargin) : 0;
  const double square = (size - margin) / 8;
  // y grows downwards, so from White's side rank 0 is row 7. With a margin of 24 and squares of
  // 47, a1 is at (24, 329), and from Black's side at (353, 0).
  const auto placeOf = [&](int file, int rank) {  // file and rank from 0, of the square's top left
    const int column = style.fromBlack ? 7 - file : file;
    const int row = style.fromBlack ? rank : 7 - rank;
    return std::pair{margin + column * square, row * square};
  };
  for (int index = 0; index < 64; ++index) {
    const int file = index % 8;
    const int rank = index / 8;
    const auto [x, y] = placeOf(file, rank);
    // a1 has the sum 0 and is dark. File and rank are the board's own, so turning the board keeps
    // the colours right.
    canvas.Square(x, y, square, (file + rank) % 2 == 0 ? style.dark : style.light);
    const std::uint8_t code = position.cell[SquareFromIndex(index)];
    if (const auto figure = FigureOf(code)) canvas.Piece(*figure, IsWhitePiece(code), x, y, square);
  }
  // The line is a 400th of the side but not thinner than a pixel: 1 at 400, 2 at 800.
  canvas.Edge(margin, 0, size - margin, std::max(1.0, size / 400));
  if (!style.coordinates) return;
  for (int i = 0; i < 8; ++i) {
    // Only x of this place and only y of the next one are used, so the labels turn with the board
    // but stay in their margins.
    const auto [fileX, fileY] = placeOf(i, 0);
    canvas.Label(fileX + square / 2, size - margin / 2, margin * 0.7, static_cast<char>('a' + i));
    const auto [rankX, rankY] = placeOf(0, i);
    canvas.Label(margin / 2, rankY + square / 2, margin * 0.7, static_cast<char>('1' + i));
  }
}

// --- PNG ---

struct TCairoDeleter {
  void operator()(cairo_t* cr) const { cairo_destroy(cr); }
  void operator()(cairo_surface_t* surface) const { cairo_surface_destroy(surface); }
};

void SetColour(cairo_t* cr, TRgb c) { cairo_set_source_rgb(cr, c.r / 255.0, c.g / 255.0, c.b / 255.0); }

void AddPath(cairo_t* cr, const std::vector<TPathStep>& path) {
  for (const TPathStep& step : path) {
    switch (step.kind) {
      case TPathStepKind::Move: cairo_move_to(cr, step.x, step.y); break;
      case TPathStepKind::Line: cairo_line_to(cr, step.x, step.y); break;
      case TPathStepKind::Curve: cairo_curve_to(cr, step.x1, step.y1, step.x2, step.y2, step.x, step.y); break;
      case TPathStepKind::Close: cairo_close_path(cr); break;
    }
  }
}

class TCairoCanvas final : public TDiagramCanvas {
 public:
  // The context is borrowed and must outlive the canvas.
  explicit TCairoCanvas(cairo_t* cr) : cr_(cr) {}

  void Square(double x, double y, double side, TRgb colour) override {
    SetColour(cr_, colour);
    cairo_rectangle(cr_, x, y, side, side);
    cairo_fill(cr_);
  }

  void Piece(TFigure figure, bool white, double x, double y, double side) override {
    // Saved and restored so that the scale and the round joins do not reach the squares, edge and
    // labels drawn later.
    cairo_save(cr_);
    // Moved before it is scaled: x and y are in pixels, and the other way round they would be
    // multiplied by the scale.
    cairo_translate(cr_, x, y);
    cairo_scale(cr_, side / kShapeBox, side / kShapeBox);
    // In units of the shape's box, so the outline grows with the piece.
    cairo_set_line_width(cr_, kShapeLine);
    cairo_set_line_join(cr_, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(cr_, CAIRO_LINE_CAP_ROUND);
    for (const TShapePart& part : PieceShape(figure)) {
      AddPath(cr_, part.path);
      // A body is filled and then outlined in ink. The other parts are lines only, in paper on a
      // black piece, where ink would not show.
      if (part.role == TShapeRole::Body) {
        SetColour(cr_, white ? kPaper : kInk);
        // Keeps the path for the stroke below; cairo_fill would clear it.
        cairo_fill_preserve(cr_);
        SetColour(cr_, kInk);
      } else {
        SetColour(cr_, white ? kInk : kPaper);
      }
      cairo_stroke(cr_);
    }
    cairo_restore(cr_);
  }

  void Edge(double x, double y, double side, double line) override {
    SetColour(cr_, kInk);
    cairo_set_line_width(cr_, line);
    cairo_rectangle(cr_, x + line / 2, y + line / 2, side - line, side - line);
    cairo_stroke(cr_);
  }

  void Label(double x, double y, double height, char letter) override {
    const char text[2] = {letter, 0};
    SetColour(cr_, kInk);
    cairo_select_font_face(cr_, kCoordinatesFont, CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(cr_, height);
    cairo_text_extents_t extents;
    cairo_text_extents(cr_, text, &extents);
    // Centres the ink itself, not the pen's advance. With x 100, a bearing of 1 and a width of 8,
    // the pen starts at 95 and the ink runs from 96 to 104.
    cairo_move_to(cr_, x - extents.x_bearing - extents.width / 2, y - extents.y_bearing - extents.height / 2);
    cairo_show_text(cr_, text);
  }

 private:
  cairo_t* cr_;
};

std::string WritePngDiagram(const TPosition& position, const TDiagramStyle& style, const std::string& file) {
  const std::unique_ptr<cairo_surface_t, TCairoDeleter> surface(
      cairo_image_surface_create(CAIRO_FORMAT_RGB24, style.size, style.size));
  // Cairo returns a surface object even on failure, so the status has to be asked; the pointer is
  // not null.
  if (cairo_surface_status(surface.get()) != CAIRO_STATUS_SUCCESS) {
    return file + ": " + cairo_status_to_string(cairo_surface_status(surface.get()));
  }
  {
    const std::unique_ptr<cairo_t, TCairoDeleter> cr(cairo_create(surface.get()));
    // A new surface of this format is black, and so would the margin be without this.
    SetColour(cr.get(), kPaper);
    cairo_paint(cr.get());
    TCairoCanvas canvas(cr.get());
    DrawDiagram(canvas, position, style);
  }
  const cairo_status_t status = cairo_surface_write_to_png(surface.get(), NameToSystem(file).c_str());
  return status == CAIRO_STATUS_SUCCESS ? std::string() : file + ": " + cairo_status_to_string(status);
}

// --- SVG ---

std::string Number(double value) {
  char text[32];
  std::snprintf(text, sizeof text, "%.2f", value);
  std::string number = text;
  while (number.back() == '0') number.pop_back();
  // 47.00 has become "47." by now and loses its point; 0.50 is already 0.5. A small negative such
  // as -0.001 ends as -0, which is written as 0.
  if (number.back() == '.') number.pop_back();
  return number == "-0" ? "0" : number;
}

std::string ColourText(TRgb c) {
  // Room for the #, six digits and the closing zero.
  char text[8];
  std::snprintf(text, sizeof text, "#%02x%02x%02x", c.r, c.g, c.b);
  return text;
}

// Capital letters are SVG's absolute commands, so the coordinates go in as they are. A move to (1,
// 2), a line to (3, 4.5) and a close give "M1 2 L3 4.5 Z".
std::string PathText(const std::vector<TPathStep>& path) {
  std::string text;
  for (const TPathStep& step : path) {
    if (!text.empty()) text += ' ';
    switch (step.kind) {
      case TPathStepKind::Move: text += "M" + Number(step.x) + " " + Number(step.y); break;
      case TPathStepKind::Line: text += "L" + Number(step.x) + " " + Number(step.y); break;
      case TPathStepKind::Curve:
        text += "C" + Number(step.x1) + " " + Number(step.y1) + " " + Number(step.x2) + " " + Number(step.y2) + " " +
                Number(step.x) + " " + Number(step.y);
        break;
      case TPathStepKind::Close: text += "Z"; break;
    }
  }
  return text;
}

class TSvgCanvas final : public TDiagramCanvas {
 public:
  // Appends to the caller's string, which must outlive the canvas.
  explicit TSvgCanvas(std::string& out) : out_(out) {}

  void Square(double x, double y, double side, TRgb colour) override {
    out_ += "<rect x=\"" + Number(x) + "\" y=\"" + Number(y) + "\" width=\"" + Number(side) + "\" height=\"" +
            Number(side) + "\" fill=\"" + ColourText(colour) + "\"/>\n";
  }

  void Piece(TFigure figure, bool white, double x, double y, double side) override {
    out_ += "<g transform=\"translate(" + Number(x) + " " + Number(y) + ") scale(" + Number(side / kShapeBox) +
            ")\" stroke-width=\"" + Number(kShapeLine) + "\" stroke-linejoin=\"round\" stroke-linecap=\"round\">\n";
    for (const TShapePart& part : PieceShape(figure)) {
      const bool body = part.role == TShapeRole::Body;
      // The same colours as in TCairoCanvas::Piece; a change to one needs the other.
      const TRgb stroke = body || white ? kInk : kPaper;
      // SVG fills a path with black when no fill is given, so line parts must say none.
      const std::string fill = body ? ColourText(white ? kPaper : kInk) : "none";
      out_ += "<path d=\"" + PathText(part.path) + "\" fill=\"" + fill + "\" stroke=\"" + ColourText(stroke) + "\"/>\n";
    }
    out_ += "</g>\n";
  }

  void Edge(double x, double y, double side, double line) override {
    out_ += "<rect x=\"" + Number(x + line / 2) + "\" y=\"" + Number(y + line / 2) + "\" width=\"" +
            Number(side - line) + "\" height=\"" + Number(side - line) + "\" fill=\"none\" stroke=\"" +
            ColourText(kInk) + "\" stroke-width=\"" + Number(line) + "\"/>\n";
  }

  void Label(double x, double y, double height, char letter) override {
    // The viewer does the centring, as the text is not measured here. The labels are a to h and 1
    // to 8, which need no escaping.
    out_ += "<text x=\"" + Number(x) + "\" y=\"" + Number(y) + "\" font-family=\"" + kCoordinatesFont +
            ", sans-serif\" font-size=\"" + Number(height) +
            "\" text-anchor=\"middle\" dominant-baseline=\"central\">" + std::string(1, letter) + "</text>\n";
  }

 private:
  std::string& out_;
};

// Only text is put in lower case, so end must be passed in lower case.
bool EndsWithIgnoringCase(std::string_view text, std::string_view end) {
  if (text.size() < end.size()) return false;
  for (std::size_t i = 0; i < end.size(); ++i) {
    const char c = text[text.size() - end.size() + i];
    if ((c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c) != end[i]) return false;
  }
  return true;
}

}  // namespace

std::optional<TRgb> ParseColour(std::string_view text) {
  if (text.starts_with('#')) text.remove_prefix(1);
  if (text.size() != 6) return std::nullopt;
  std::uint8_t parts[3];
  for (int i = 0; i < 3; ++i) {
    int value = 0;
    for (const char c : text.substr(static_cast<std::size_t>(2 * i), 2)) {
      const int digit = c >= '0' && c <= '9'   ? c - '0'
                        : c >= 'a' && c <= 'f' ? c - 'a' + 10
                        : c >= 'A' && c <= 'F' ? c - 'A' + 10
                                               : -1;
      if (digit < 0) return std::nullopt;
      // For "EE" the value is 14, then 16 * 14 + 14 = 238.
      value = 16 * value + digit;
    }
    parts[i] = static_cast<std::uint8_t>(value);
  }
  return TRgb{parts[0], parts[1], parts[2]};
}

// The size limits are checked in WriteDiagramFile, not here.
std::string DiagramSvg(const TPosition& position, const TDiagramStyle& style) {
  const std::string side = std::to_string(style.size);
  std::string svg = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" +
                    side + "\" height=\"" + side + "\" viewBox=\"0 0 " + side + " " + side + "\">\n";
  // An SVG has no background of its own; without this the margin would show whatever lies behind
  // the picture.
  svg += "<rect width=\"" + side + "\" height=\"" + side + "\" fill=\"" + ColourText(kPaper) + "\"/>\n";
  // The canvas writes into svg itself, so the closing tag can come only after DrawDiagram.
  TSvgCanvas canvas(svg);
  DrawDiagram(canvas, position, style);
  return svg + "</svg>\n";
}

std::string WriteDiagramFile(const TPosition& position, const TDiagramStyle& style, const std::string& file) {
  if (style.size < kSmallestDiagram || style.size > kLargestDiagram) {
    return file + ": a diagram is " + std::to_string(kSmallestDiagram) + " to " + std::to_string(kLargestDiagram) +
           " pixels a side";
  }
  if (EndsWithIgnoringCase(file, ".png")) return WritePngDiagram(position, style, file);
  if (EndsWithIgnoringCase(file, ".svg")) {
    const std::int16_t error = WriteWholeFile(file, DiagramSvg(position, style));
    return error == 0 ? std::string() : file + ": " + ErrorWords(error);
  }
  return file + ": the name must end in .png or .svg";
}
