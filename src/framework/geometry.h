// Points and rectangles of the cell grid. Coordinates count cells from the top left; a rectangle
// holds the cells from `a` up to, but not including, `b`.
#pragma once

#include <algorithm>

struct TPoint {
  int x = 0;
  int y = 0;

  TPoint& operator+=(TPoint p) {
    x += p.x;
    y += p.y;
    return *this;
  }
  TPoint& operator-=(TPoint p) {
    x -= p.x;
    y -= p.y;
    return *this;
  }
  friend TPoint operator+(TPoint p, TPoint q) { return p += q; }
  friend TPoint operator-(TPoint p, TPoint q) { return p -= q; }
  friend bool operator==(TPoint, TPoint) = default;
};

struct TRect {
  TPoint a;
  TPoint b;

  TRect() = default;
  TRect(int ax, int ay, int bx, int by) : a{ax, ay}, b{bx, by} {}
  TRect(TPoint topLeft, TPoint bottomRight) : a(topLeft), b(bottomRight) {}

  // Shifts the rectangle by (dx, dy).
  TRect& Move(int dx, int dy) {
    a += TPoint{dx, dy};
    b += TPoint{dx, dy};
    return *this;
  }
  // Widens the rectangle by dx on the left and the right and by dy at the top and the bottom.
  TRect& Grow(int dx, int dy) {
    a -= TPoint{dx, dy};
    b += TPoint{dx, dy};
    return *this;
  }
  // The cells in both rectangles (empty when they do not meet).
  TRect& Intersect(const TRect& r) {
    a = {std::max(a.x, r.a.x), std::max(a.y, r.a.y)};
    b = {std::min(b.x, r.b.x), std::min(b.y, r.b.y)};
    return *this;
  }
  // The smallest rectangle that holds both.
  TRect& Union(const TRect& r) {
    a = {std::min(a.x, r.a.x), std::min(a.y, r.a.y)};
    b = {std::max(b.x, r.b.x), std::max(b.y, r.b.y)};
    return *this;
  }
  bool Contains(TPoint p) const { return p.x >= a.x && p.x < b.x && p.y >= a.y && p.y < b.y; }
  bool Empty() const { return a.x >= b.x || a.y >= b.y; }
  int Width() const { return b.x - a.x; }
  int Height() const { return b.y - a.y; }

  friend bool operator==(const TRect&, const TRect&) = default;
};
