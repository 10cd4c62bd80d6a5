#include "art/piece_shapes.h"

#include <map>
#include <sstream>
#include <stdexcept>
#include <string>

namespace {

// How far a cubic curve's control points stand from the ends of a quarter circle, per radius.
constexpr double kQuarterCircle = 0.5523;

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
         "M 26 88 L 74 88 L 74 81 L 58 81 L 56 70 L 62 66 L 38 66 L 44 70 L 42 81 "
         "L 26 81 Z"},
        {TShapeRole::Body,
         "M 50 18 C 63 28 70 42 65 54 C 62 61 57 64 50 64 C 43 64 38 61 35 54 "
         "C 30 42 37 28 50 18 Z"},
        {TShapeRole::Body, "O 50 13 5"},
        {TShapeRole::Detail, "M 56 32 L 46 48"}}},
      {TFigure::Rook,
       {{TShapeRole::Body,
         "M 24 88 L 76 88 L 76 79 L 68 79 L 65 46 L 71 40 L 71 18 L 62 18 L 62 26 "
         "L 55 26 L 55 18 L 45 18 L 45 26 L 38 26 L 38 18 L 29 18 L 29 40 L 35 46 "
         "L 32 79 L 24 79 Z"},
        {TShapeRole::Detail, "M 35 46 L 65 46"},
        {TShapeRole::Detail, "M 32 79 L 68 79"}}},
      {TFigure::Queen,
       {{TShapeRole::Body,
         "M 28 88 L 72 88 L 70 80 C 67 74 66 68 66 62 L 78 30 L 62 52 L 63 24 "
         "L 54 50 L 50 20 L 46 50 L 37 24 L 38 52 L 22 30 L 34 62 C 34 68 33 74 30 80 Z"},
        {TShapeRole::Body, "O 22 28 5"},
        {TShapeRole::Body, "O 37 22 5"},
        {TShapeRole::Body, "O 50 17 5"},
        {TShapeRole::Body, "O 63 22 5"},
        {TShapeRole::Body, "O 78 28 5"},
        {TShapeRole::Detail, "M 34 62 L 66 62"},
        {TShapeRole::Detail, "M 30 80 L 70 80"}}},
      {TFigure::King,
       {{TShapeRole::Body,
         "M 46 6 L 54 6 L 54 14 L 61 14 L 61 21 L 54 21 L 54 40 L 46 40 L 46 21 "
         "L 39 21 L 39 14 L 46 14 Z"},
        {TShapeRole::Body,
         "M 30 88 L 70 88 L 69 79 C 69 72 71 66 75 59 C 82 46 76 34 64 34 "
         "C 58 34 54 38 50 45 C 46 38 42 34 36 34 C 24 34 18 46 25 59 "
         "C 29 66 31 72 31 79 Z"},
        {TShapeRole::Detail, "M 31 79 L 69 79"},
        {TShapeRole::Detail, "M 50 45 L 50 66"},
        {TShapeRole::Detail, "M 28 64 C 42 58 58 58 72 64"}}},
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
      steps.push_back({TPathStepKind::Close});
    } else if (op == "O") {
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
  static const std::map<TFigure, std::vector<TShapePart>> shapes = [] {
    std::map<TFigure, std::vector<TShapePart>> parsed;
    for (const auto& [kind, parts] : ShapeTexts()) {
      for (const TPartText& part : parts) parsed[kind].push_back({part.role, ParsePath(part.path)});
    }
    return parsed;
  }();
  return shapes.at(figure);
}
