// The pieces drawn as vector shapes: outlines made of straight lines and curves in a square of
// 100 x 100 units (y downwards, the pieces standing on a base at y = 88), from which pictures of
// any size are drawn smooth.
//
// Each piece is a few parts drawn in order, each over the ones before: body parts are filled in
// the side's colour and outlined, detail lines are drawn in the other colour (black on a White
// piece, white on a Black one).
#pragma once

#include <array>
#include <string_view>
#include <vector>

enum class TFigure { Pawn, Knight, Bishop, Rook, Queen, King };

inline constexpr std::array<TFigure, 6> kFigures = {TFigure::Pawn, TFigure::Knight, TFigure::Bishop,
                                                    TFigure::Rook, TFigure::Queen,  TFigure::King};

// The side of the square the shapes are drawn in, and the width of their lines, in units.
inline constexpr double kShapeBox = 100;
inline constexpr double kShapeLine = 3;

enum class TPathStepKind { Move, Line, Curve, Close };

// One step of a path: to (x, y), through the control points (x1, y1) and (x2, y2) for a curve.
struct TPathStep {
  TPathStepKind kind = TPathStepKind::Move;
  double x1 = 0, y1 = 0, x2 = 0, y2 = 0, x = 0, y = 0;
};

enum class TShapeRole { Body, Detail };

struct TShapePart {
  TShapeRole role = TShapeRole::Body;
  std::vector<TPathStep> path;
};

// The parts of a piece, in drawing order.
const std::vector<TShapePart>& PieceShape(TFigure figure);

// The steps of a path written as text: "M x y" moves, "L x y" draws a line, "C x1 y1 x2 y2 x y"
// a cubic curve, "Z" closes the figure, "O x y r" is a whole circle. Throws std::invalid_argument
// for anything else.
std::vector<TPathStep> ParsePath(std::string_view text);
