/*
 * Keeps the six chess pieces as short path texts and turns them into steps for drawing. The first
 * call of PieceShape runs every text in ShapeTexts through ParsePath and keeps the result, so
 * later calls only look up a finished list. ParsePath hands circles to AddCircle, which spells
 * them out as curves. Parsing keeps the order of the parts, on which the drawing depends.
 */
#include "art/piece_shapes.h"

#include <map>
#include <sstream>
#include <stdexcept>
#include <string>

namespace {

// How far a cubic curve's control points stand from the ends of a quarter circle, per radius.
constexpr double kQuarterCircle = 0.5523;

// Appends a move, four quarter curves and a close, so that drawing needs no circle step. It starts
// at the right and, with y downwards, goes by the bottom, left and top. For "O 50 41 13", k is
// about 7.18: from (63, 41) the first curve runs through (63, 48.18) and (57.18, 54) to (50, 54).
void AddCircle(std::vector<TPathStep>& steps, double cx, double cy, double r) {
  const double k = kQuarterCircle * r;
  steps.push_back({TPathStepKind::Move, 0, 0, 0, 0, cx + r, cy});
  steps.push_back({TPathStepKind::Curve, cx + r, cy + k, cx + k, cy + r, cx, cy + r});
  steps.push_back({TPathStepKind::Curve, cx - k, cy + r, cx - r, cy + k, cx - r, cy});
  steps.push_back({TPathStepKind::Curve, cx - r, cy - k, cx - k, cy - r, cx, cy - r});
  steps.push_back({TPathStepKind::Curve, cx + k, cy - r, cx + r, cy - k, cx + r, cy});
  steps.push_back({TPathStepKind::Close});
}

struct TPartText {
  TShapeRole role;
  const char* path;
};

// The pieces, each a list of parts. Bodies are closed outlines; details are open lines.
const std::map<TFigure, std::vector<TPartText>>& ShapeTexts() {
  // Neighbouring literals join into one text, so each ends with a blank where another follows:
  // ParsePath splits at white space. Bodies stand before details, or their fill would cover the
  // lines. The queen's circles come after her crown to cover its tips, as (22, 28) with radius 5
  // does the tip at (22, 30).
  static const std::map<TFigure, std::vector<TPartText>> texts = {
      {TFigure::Pawn,
       {{TShapeRole::Body,
         "M 24 88 L 76 88 C 76 77 68 69 59 64 L 64 60 L 64 55 L 36 55 L 36 60 L 41 64 "
         "C 32 69 24 77 24 88 Z"},
        {TShapeRole::Body, "O 50 41 13"}}},
      {TFigure::Knight,
       {{TShapeRole::Body,
         "M 30 88 L 80 88 C 80 64 78 42 68 28 C 62 20 56 17 50 16 L 47 8 L 41 17 "
         "C 34 22 27 32 22 42 L 15 52 C 13 57 16 62 22 62 L 30 60 C 35 58 40 55 45 52 "
         "C 46 62 38 70 32 76 L 30 88 Z"},
        {TShapeRole::Detail, "O 38 31 3"},
        {TShapeRole::Detail, "M 18 55 L 24 54"},
        {TShapeRole::Detail, "M 56 22 C 66 32 72 50 72 80"}}},
      {TFigure::Bishop,
       {{TShapeRole::Body,
         "M 30 88 L 70 88 L 70 81 L 57 81 L 55 70 L 61 66 L 39 66 L 45 70 L 43 81 "
         "L 30 81 Z"},
        {TShapeRole::Body,
         "M 50 18 C 63 28 70 42 65 54 C 62 61 57 64 50 64 C 43 64 38 61 35 54 "
         "C 30 42 37 28 50 18 Z"},
        {TShapeRole::Body, "O 50 13 5"},
        {TShapeRole::Detail, "M 56 32 L 46 48"}}},
      {TFigure::Rook,
       {{TShapeRole::Body,
         "M 28 88 L 72 88 L 72 79 L 66 79 L 63 44 L 69 38 L 69 16 L 61 16 L 61 24 "
         "L 54 24 L 54 16 L 46 16 L 46 24 L 39 24 L 39 16 L 31 16 L 31 38 L 37 44 "
         "L 34 79 L 28 79 Z"},
        {TShapeRole::Detail, "M 37 44 L 63 44"},
        {TShapeRole::Detail, "M 34 79 L 66 79"}}},
      {TFigure::Queen,
       {{TShapeRole::Body,
         "M 28 88 L 72 88 L 70 80 C 67 74 66 68 66 62 L 78 30 L 62 52 L 63 24 "
         "L 54 50 L 50 20 L 46 50 L 37 24 L 38 52 L 22 30 L 34 62 C 34 68 33 74 30 80 Z"},
        {TShapeRole::Body, "O 22 28 5"},
        {TShapeRole::Body, "O 37 22 5"},
        {TShapeRole::Body, "O 50 17 5"},
        {TShapeRole::Body, "O 63 22 5"},
        {TShapeRole::Body, "O 78 28 5"},
        {TShapeRole::Detail, "M 30 80 L 70 80"}}},
      {TFigure::King,
       {{TShapeRole::Body,
         "M 46 8 L 54 8 L 54 16 L 61 16 L 61 23 L 54 23 L 54 43 L 46 43 L 46 23 "
         "L 39 23 L 39 16 L 46 16 Z"},
        {TShapeRole::Body,
         "M 31 88 L 69 88 L 68 79 C 68 72 70 67 73 61 C 79 49 75 38 64 38 "
         "C 58 38 54 42 50 48 C 46 42 42 38 36 38 C 25 38 21 49 27 61 "
         "C 30 67 32 72 32 79 Z"},
        {TShapeRole::Detail, "M 32 79 L 68 79"},
        {TShapeRole::Detail, "M 29 65 C 42 59 58 59 71 65"}}},
  };
  return texts;
}

}  // namespace

std::vector<TPathStep> ParsePath(std::string_view text) {
  std::istringstream in{std::string(text)};
  std::vector<TPathStep> steps;
  std::string op;
  const auto number = [&] {
    double value = 0;
    if (!(in >> value)) throw std::invalid_argument("a number is missing after " + op);
    return value;
  };
  // Every step needs its own letter, even when it repeats the last one. An empty text gives an
  // empty list.
  while (in >> op) {
    if (op == "M" || op == "L") {
      const double x = number();
      const double y = number();
      steps.push_back({op == "M" ? TPathStepKind::Move : TPathStepKind::Line, 0, 0, 0, 0, x, y});
    } else if (op == "C") {
      TPathStep step{TPathStepKind::Curve};
      step.x1 = number();
      step.y1 = number();
      step.x2 = number();
      step.y2 = number();
      step.x = number();
      step.y = number();
      steps.push_back(step);
    } else if (op == "Z") {
      // A close has no point of its own: its coordinates stay 0 and mean nothing.
      steps.push_back({TPathStepKind::Close});
    } else if (op == "O") {
      // C++ leaves the order in which arguments are evaluated open, so x and y are read first and
      // only the radius is read inside the call.
      const double x = number();
      const double y = number();
      AddCircle(steps, x, y, number());
    } else {
      throw std::invalid_argument("unknown path step " + op);
    }
  }
  return steps;
}

const std::vector<TShapePart>& PieceShape(TFigure figure) {
  // Built once, on the first call, even when several threads ask together. If a text is malformed,
  // that call throws and the next one parses again. The returned reference stays valid until the
  // program ends.
  static const std::map<TFigure, std::vector<TShapePart>> shapes = [] {
    std::map<TFigure, std::vector<TShapePart>> parsed;
    for (const auto& [kind, parts] : ShapeTexts()) {
      for (const TPartText& part : parts) parsed[kind].push_back({part.role, ParsePath(part.path)});
    }
    return parsed;
  }();
  return shapes.at(figure);
}
