// The vector pieces: every part lies within the drawing square, bodies are closed outlines that
// the pieces stand on a common base with, and the path text reads its steps (circles as four
// curves) or says what it cannot read.
#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <vector>

#include "art/piece_shapes.h"

namespace {

TEST(PieceShapes, EveryPieceStandsClosedWithinItsSquare) {
  for (const TFigure figure : kFigures) {
    SCOPED_TRACE(static_cast<int>(figure));
    const std::vector<TShapePart>& parts = PieceShape(figure);
    ASSERT_FALSE(parts.empty());
    EXPECT_EQ(parts.front().role, TShapeRole::Body);
    double lowest = 0;
    for (const TShapePart& part : parts) {
      ASSERT_FALSE(part.path.empty());
      EXPECT_EQ(part.path.front().kind, TPathStepKind::Move);
      if (part.role == TShapeRole::Body) {
        EXPECT_EQ(part.path.back().kind, TPathStepKind::Close);
      }
      for (const TPathStep& step : part.path) {
        if (step.kind == TPathStepKind::Close) continue;
        std::vector<double> used = {step.x, step.y};
        if (step.kind == TPathStepKind::Curve) used.insert(used.end(), {step.x1, step.y1, step.x2, step.y2});
        for (const double v : used) {
          EXPECT_GE(v, kShapeLine);
          EXPECT_LE(v, kShapeBox - kShapeLine);
        }
        lowest = std::max(lowest, step.y);
      }
    }
    EXPECT_EQ(lowest, 88);  // the base every piece stands on
  }
}

TEST(PieceShapes, PathTextGivesItsStepsOrSaysWhatIsWrong) {
  const std::vector<TPathStep> steps = ParsePath("M 1 2 L 3 4 C 5 6 7 8 9 10 Z O 50 50 10");
  ASSERT_EQ(steps.size(), 4u + 6u);
  EXPECT_EQ(steps[1].kind, TPathStepKind::Line);
  EXPECT_EQ(steps[2].x2, 7);
  EXPECT_EQ(steps[2].y, 10);
  EXPECT_EQ(steps[3].kind, TPathStepKind::Close);
  EXPECT_EQ(steps[4].kind, TPathStepKind::Move);  // the circle starts at its right
  EXPECT_EQ(steps[4].x, 60);
  EXPECT_EQ(steps[6].y, 50);  // and passes its left at the half
  EXPECT_EQ(steps[6].x, 40);
  EXPECT_THROW(ParsePath("M 1"), std::invalid_argument);
  EXPECT_THROW(ParsePath("Q 1 2 3 4"), std::invalid_argument);
}

}  // namespace
