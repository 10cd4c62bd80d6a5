// The legal moves of a position read into square sets, listed in generation order.
#pragma once

#include <cstdint>

#include "chess/board.h"
#include "chess/board_destinations.h"
#include "chess/moves.h"

namespace chess_detail {

// Lists the legal moves of `board` into `list` exactly as GenerateMoveList orders them (squares
// upwards, each piece's directions in table order, nearest square first, promotions Q R B N,
// castling last, long before short); when `from` is a board square only the moves of the piece
// there, castling only from the king's square.
void ListLegalMoves(const TBoard& board, std::uint8_t from, TMoveList& list);
// The moves of that list that end on `to`, in the same order, from the board's legal
// destinations; none when `to` is no board square.
void ListLegalMovesTo(const TBoard& board, const TDestinationSets& destinations, std::uint8_t to, TMoveList& list);

}  // namespace chess_detail
