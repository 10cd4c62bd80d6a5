// The board's solid pictures: each piece a silhouette of block characters that fills its square's
// 5 x 2 cells, drawn from the piece art's screen pictures (10 x 4 pixels for cells of 2 x 2
// quadrant blocks, 10 x 6 for cells of 2 x 3 sextants). As on paper, a White piece is drawn as
// its outline and inner lines and a Black one filled with its inner lines cut out, so that the
// two differ in shape as well as in colour.
//
// The squares hold codes of their own for the block patterns: the CP437 blocks where there are
// some (space, full, half blocks), else printable codes that no other display mode draws in a
// square; the terminal shows each as its block character (SolidPieceOverrides).
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/cell_glyph.h"

enum class TSolidBlocks : std::uint8_t { Quadrants, Sextants };

// The blocks the pictures are made of from now on; quadrants until chosen.
void SetSolidBlocks(TSolidBlocks blocks);
TSolidBlocks SolidBlocks();

// The five codes of the upper (half 0) or lower (half 1) row of a square holding `piece`, in the
// chosen blocks; five spaces for any code outside 1..18.
std::string_view SolidPieceText(std::uint8_t piece, int half);
// Adds the block character of every code that SolidPieceText may use to the overrides.
void AddSolidPieceOverrides(platform::TGlyphOverrides& overrides);

// The picture of a piece in the chosen blocks, pixel rows from the top (true: the piece's
// colour), 10 pixels wide; empty for an empty square.
std::vector<std::vector<bool>> SolidPiecePixels(std::uint8_t piece);
