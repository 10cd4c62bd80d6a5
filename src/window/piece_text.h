// The pictures of the pieces on the board view: five characters for each half of a square.
#pragma once

#include <cstdint>
#include <string_view>

// The five CP437 characters of the upper (half 0) or lower (half 1) row of a square holding
// `piece` in display `mode` (see display_mode.h). White and Black differ in the attribute, and in
// the solid pictures in shape too (solid_pieces.h). Any code outside 1..18 is an empty square; an
// unknown mode draws as line pictures.
std::string_view PieceText(std::uint8_t piece, int half, std::uint8_t mode);
// The kind of a piece code: 0 empty (or any code outside 1..18), 1 pawn, 2 knight, 3 bishop,
// 4 rook, 5 queen, 6 king.
int PieceKind(std::uint8_t piece);
