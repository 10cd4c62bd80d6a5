/*
 * Draws a piece's vector shape into pixels that each name up to two kinds and their shares, which
 * gives smooth edges. DrawSmoothPiece has Flatten turn the shape's parts into straight segments,
 * then samples points in each pixel through PartAt, which uses Near for lines and Inside for
 * filled bodies. The samples are converted from pixels to shape units first, so the tests all work
 * in the shape's own coordinates.
 */
#include "art/piece_raster.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace {

constexpr int kSamplesAcross = 4;
constexpr int kCurveSegments = 10;

struct TSegment {
  double x0, y0, x1, y1;
};

// A part as straight segments, with the box round them.
struct TFlatPart {
  TShapeRole role = TShapeRole::Body;
  std::vector<TSegment> segments;
  // The box starts inside out, so the first segment sets all four sides. A part without segments
  // keeps it so, and PartAt passes over that part.
  double left = 1e9, top = 1e9, right = -1e9, bottom = -1e9;
};

TFlatPart Flatten(const TShapePart& part) {
  TFlatPart flat;
  flat.role = part.role;
  double x = 0, y = 0, startX = 0, startY = 0;
  const auto to = [&](double nx, double ny) {
    flat.segments.push_back({x, y, nx, ny});
    x = nx;
    y = ny;
  };
  for (const TPathStep& step : part.path) {
    switch (step.kind) {
      case TPathStepKind::Move:
        // A body's figure is closed even where its path does not say so.
        if (part.role == TShapeRole::Body && (x != startX || y != startY)) to(startX, startY);
        x = startX = step.x;
        y = startY = step.y;
        break;
      case TPathStepKind::Line: to(step.x, step.y); break;
      case TPathStepKind::Curve: {
        // The start is kept apart because `to` moves x and y at each step. The loop begins at 1,
        // as t = 0 is the point already reached, and t = 1 lands on the curve's end.
        const double x0 = x, y0 = y;
        for (int i = 1; i <= kCurveSegments; ++i) {
          const double t = static_cast<double>(i) / kCurveSegments, u = 1 - t;
          to(u * u * u * x0 + 3 * u * u * t * step.x1 + 3 * u * t * t * step.x2 + t * t * t * step.x,
             u * u * u * y0 + 3 * u * u * t * step.y1 + 3 * u * t * t * step.y2 + t * t * t * step.y);
        }
        break;
      }
      case TPathStepKind::Close: to(startX, startY); break;
    }
  }
  if (part.role == TShapeRole::Body && (x != startX || y != startY)) to(startX, startY);
  for (const TSegment& s : flat.segments) {
    flat.left = std::min({flat.left, s.x0, s.x1});
    flat.right = std::max({flat.right, s.x0, s.x1});
    flat.top = std::min({flat.top, s.y0, s.y1});
    flat.bottom = std::max({flat.bottom, s.y0, s.y1});
  }
  return flat;
}

// Inside by the non-zero rule: the segments wind round the point.
bool Inside(const TFlatPart& part, double px, double py) {
  int winding = 0;
  for (const TSegment& s : part.segments) {
    // Counts the segments crossing the point's height to its right. For (1, 5), the side (4, 0) to
    // (4, 10) gives cross 30 and counts; the side (0, 10) to (0, 0) gives 10 and does not. One end
    // of the height range is left out, so a corner shared by two segments is not counted twice.
    const double cross = (s.x1 - s.x0) * (py - s.y0) - (px - s.x0) * (s.y1 - s.y0);
    if (s.y0 <= py && s.y1 > py && cross > 0) ++winding;
    if (s.y0 > py && s.y1 <= py && cross < 0) --winding;
  }
  return winding != 0;
}

// True when the point lies within `reach` of the segment.
bool NearSegment(const TSegment& s, double px, double py, double reach) {
  if (px < std::min(s.x0, s.x1) - reach || px > std::max(s.x0, s.x1) + reach || py < std::min(s.y0, s.y1) - reach ||
      py > std::max(s.y0, s.y1) + reach) {
    return false;
  }
  const double dx = s.x1 - s.x0, dy = s.y1 - s.y0;
  const double length = dx * dx + dy * dy;
  // The nearest point of the segment, held between its ends. From (0, 0) to (10, 0), the point
  // (12, 1) gives 1.2, held to 1, and a squared distance of 5. A segment of no length would divide
  // by zero.
  const double t = length == 0 ? 0 : std::clamp(((px - s.x0) * dx + (py - s.y0) * dy) / length, 0.0, 1.0);
  const double ex = s.x0 + t * dx - px, ey = s.y0 + t * dy - py;
  return ex * ex + ey * ey <= reach * reach;
}

bool Near(const TFlatPart& part, double px, double py, double reach) {
  return std::ranges::any_of(part.segments, [&](const TSegment& s) { return NearSegment(s, px, py, reach); });
}

// What the drawing shows at a point of the shape square: the last part that covers it.
TPiecePixel PartAt(const std::vector<TFlatPart>& parts, double px, double py, double reach) {
  TPiecePixel shown = TPiecePixel::Square;
  for (const TFlatPart& part : parts) {
    if (px < part.left - reach || px > part.right + reach || py < part.top - reach || py > part.bottom + reach)
      continue;
    // A detail is only its line, never filled. For a body the outline is tested first, since
    // points near the edge also lie inside.
    if (part.role == TShapeRole::Detail) {
      if (Near(part, px, py, reach)) shown = TPiecePixel::Line;
    } else if (Near(part, px, py, reach)) {
      shown = TPiecePixel::Outline;
    } else if (Inside(part, px, py)) {
      shown = TPiecePixel::Body;
    }
  }
  return shown;
}

}  // namespace

TSmoothPiece DrawSmoothPiece(TFigure figure, int width, int height) {
  TSmoothPiece piece{width, height, std::vector<TSmoothPixel>(static_cast<std::size_t>(std::max(0, width * height)))};
  const int side = std::min(width, height);
  // Also keeps the division by `side` below from meeting zero.
  if (side <= 0) return piece;
  const int left = (width - side) / 2, top = (height - side) / 2;
  std::vector<TFlatPart> parts;
  for (const TShapePart& part : PieceShape(figure)) parts.push_back(Flatten(part));
  const double unitsPerPixel = kShapeBox / side;
  // Half the line's width, which is at least one pixel, so that lines do not vanish in small
  // pictures.
  const double reach = std::max(kShapeLine, unitsPerPixel) / 2;
  constexpr int kSamples = kSamplesAcross * kSamplesAcross;
  for (int y = 0; y < side; ++y) {
    for (int x = 0; x < side; ++x) {
      std::array<int, 4> counts{};
      for (int sy = 0; sy < kSamplesAcross; ++sy) {
        for (int sx = 0; sx < kSamplesAcross; ++sx) {
          // Samples lie in the middle of their sub-squares: 0.125, 0.375, 0.625 and 0.875 across
          // the first pixel.
          const double px = (x + (sx + 0.5) / kSamplesAcross) * unitsPerPixel;
          const double py = (y + (sy + 0.5) / kSamplesAcross) * unitsPerPixel;
          ++counts[static_cast<std::size_t>(PartAt(parts, px, py, reach))];
        }
      }
      std::array<std::size_t, 4> order = {0, 1, 2, 3};
      // The stable sort gives a tie to the lower TPiecePixel value: 8 Body and 8 Outline make Body
      // the most.
      std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) { return counts[a] > counts[b]; });
      TSmoothPixel& pixel = piece.pixels[static_cast<std::size_t>((top + y) * width + left + x)];
      pixel.most = static_cast<TPiecePixel>(order[0]);
      // A pixel of one kind names it twice, with shares 1 and 0. With 10 Body, 4 Outline and 2
      // Square the shares are 0.625 and 0.25, so they need not add up to 1.
      pixel.next = counts[order[1]] > 0 ? static_cast<TPiecePixel>(order[1]) : pixel.most;
      pixel.mostShare = static_cast<double>(counts[order[0]]) / kSamples;
      pixel.nextShare = static_cast<double>(counts[order[1]]) / kSamples;
    }
  }
  return piece;
}
