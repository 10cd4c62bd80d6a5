/*
 * Builds a TPosition from a FEN text. ParseFen splits the text into fields and passes one shared
 * mailbox board from reader to reader, stopping at the first message that is not empty. The board
 * field must come first, because castling rights and the en-passant square are not stored apart:
 * their readers look for pieces already placed and raise those codes by one to the marked form. A
 * right or square the pieces do not support is dropped and noted in the repairs, while malformed
 * fields and unplayable positions are refused.
 */
#include <charconv>
#include <vector>

#include "chess/attack_search.h"
#include "chess/directions.h"
#include "chess/fen.h"
#include "chess/fen_pieces.h"
#include "chess/moves.h"

namespace {

using chess_detail::CodeOfFenLetter;

// A run of blanks and tabs counts as one separator, so no field is empty and a blank text gives no
// fields. The views point into `text`, which must outlive them.
std::vector<std::string_view> SplitFields(std::string_view text) {
  std::vector<std::string_view> fields;
  std::size_t start = 0;
  while (start < text.size()) {
    if (text[start] == ' ' || text[start] == '\t') {
      ++start;
      continue;
    }
    std::size_t end = start;
    while (end < text.size() && text[end] != ' ' && text[end] != '\t') ++end;
    fields.push_back(text.substr(start, end - start));
    start = end;
  }
  return fields;
}

std::string Quoted(std::string_view text) { return "'" + std::string(text) + "'"; }

// Places the pieces of the board field on `pos`; returns an error message or "".
std::string ReadBoard(std::string_view board, TPosition& pos) {
  // FEN starts with rank 8. `file` counts the squares of the current rank described so far, 0 to
  // 8.
  int rank = 8;
  int file = 0;
  for (const char c : board) {
    if (c == '/') {
      if (file != 8) return "rank " + std::to_string(rank) + " does not have 8 squares";
      if (--rank < 1) return "the board has more than 8 ranks";
      file = 0;
    } else if (c >= '1' && c <= '8') {
      file += c - '0';
      if (file > 8) return "rank " + std::to_string(rank) + " has more than 8 squares";
    } else if (const std::uint8_t code = CodeOfFenLetter(c); code != 0) {
      // Counting before the write makes `file` the piece's own file, 1 to 8, and refuses a ninth
      // piece before it is stored beside the board. The cell is 10 * rank + file + 1, so e1 (rank
      // 1, file 5) is 16.
      if (++file > 8) return "rank " + std::to_string(rank) + " has more than 8 squares";
      pos.cell[static_cast<std::size_t>(10 * rank + file + 1)] = code;
    } else {
      return "unknown piece letter " + Quoted(std::string_view(&c, 1));
    }
  }
  // `rank` is the one still being filled, so a text that ends on rank 3 has 9 - 3 = 6 ranks.
  if (rank != 1) return "the board has " + std::to_string(9 - rank) + " ranks instead of 8";
  if (file != 8) return "rank 1 does not have 8 squares";
  return {};
}

// Marks the king and rook of each castling right as unmoved; returns an error message or "". A
// right whose king or rook is not at home is dropped and said in `repairs`.
std::string ReadCastling(std::string_view field, TPosition& pos, std::vector<std::string>& repairs) {
  if (field == "-") return {};
  struct TRight {
    char letter;
    std::uint8_t king, rook;
    std::uint8_t kingCode, rookCode;
    const char* needs;
  };
  // Squares are mailbox cells with the a-file in column 2: 12 is a1, 16 is e1, 19 is h1, and 82,
  // 86 and 89 are the same files on rank 8.
  static constexpr TRight kRights[] = {
      {'K', 16, 19, pcWhiteKing, pcWhiteRook, "the White king on e1 and a White rook on h1"},
      {'Q', 16, 12, pcWhiteKing, pcWhiteRook, "the White king on e1 and a White rook on a1"},
      {'k', 86, 89, pcBlackKing, pcBlackRook, "the Black king on e8 and a Black rook on h8"},
      {'q', 86, 82, pcBlackKing, pcBlackRook, "the Black king on e8 and a Black rook on a8"},
  };
  std::string seen;
  for (const char c : field) {
    const TRight* right = nullptr;
    for (const TRight& candidate : kRights) {
      if (candidate.letter == c) right = &candidate;
    }
    // The letters may come in any order, but a repeated one is an error.
    if (right == nullptr || seen.find(c) != std::string::npos) {
      return "castling field " + Quoted(field) + " is not - or a set of the letters KQkq";
    }
    seen.push_back(c);
    // Both rights of a side share the king, so after K has marked it, Q must still accept the
    // raised code.
    const bool kingHome = pos.cell[right->king] == right->kingCode || pos.cell[right->king] == right->kingCode + 1;
    const bool rookHome = pos.cell[right->rook] == right->rookCode || pos.cell[right->rook] == right->rookCode + 1;
    if (!kingHome || !rookHome) {
      repairs.push_back(std::string("castling right ") + c + " dropped: it needs " + right->needs);
      continue;
    }
    // Written from the base code instead of incremented, so that a second right of the same side
    // does not raise the king twice.
    pos.cell[right->king] = static_cast<std::uint8_t>(right->kingCode + 1);
    pos.cell[right->rook] = static_cast<std::uint8_t>(right->rookCode + 1);
  }
  return {};
}

// Marks the pawn that has just made a double step; returns an error message or "". A square that
// no pawn can have just passed is dropped and said in `repairs`.
std::string ReadEnPassant(std::string_view field, bool whiteToMove, TPosition& pos, std::vector<std::string>& repairs) {
  if (field == "-") return {};
  // Anything but two characters starting with a to h becomes 0, which stands for no square.
  const std::uint8_t target = field.size() == 2 && field[0] >= 'a' && field[0] <= 'h' ? SquareOf(field) : 0;
  if (target == 0) return "en-passant field " + Quoted(field) + " is not - or a square";
  const int rank = target / 10;
  const std::string dropped = "en-passant square " + std::string(field) + " dropped: ";
  // The pawn belongs to the side that has just moved: with White to move, a Black pawn went from
  // rank 7 to 5 and passed rank 6.
  if (rank != (whiteToMove ? 6 : 3)) {
    repairs.push_back(dropped + "it must be on rank " + (whiteToMove ? "6" : "3") + " when " +
                      (whiteToMove ? "White" : "Black") + " is to move");
    return {};
  }
  // With White to move and target e6 (66), the pawn must stand on e5 (56), and both e6 and its
  // start e7 (76) must be empty.
  const int toward = whiteToMove ? -10 : 10;  // from the target towards the pawn
  const auto pawn = static_cast<std::uint8_t>(target + toward);
  const auto start = static_cast<std::uint8_t>(target - toward);
  const std::uint8_t pawnCode = whiteToMove ? pcBlackPawn : pcWhitePawn;
  if (pos.cell[pawn] != pawnCode || pos.cell[target] != pcEmpty || pos.cell[start] != pcEmpty) {
    repairs.push_back(dropped + "there is no " + std::string(whiteToMove ? "Black" : "White") +
                      " pawn that has just moved two squares");
    return {};
  }
  // The mark goes on the pawn itself, not on the square it passed.
  pos.cell[pawn] = static_cast<std::uint8_t>(pawnCode + 1);
  return {};
}

// The end check refuses trailing characters as in "12x", and a number too large for int fails
// through `error`.
bool ReadCounter(std::string_view field, int& value) {
  const auto [end, error] = std::from_chars(field.data(), field.data() + field.size(), value);
  return error == std::errc() && end == field.data() + field.size() && value >= 0;
}

// Refuses positions the rules cannot play; returns an error message or "".
std::string CheckPlayable(const TPosition& pos) {
  for (const bool white : {true, false}) {
    // This has to come before the check test below, since KingSafe also answers true for a side
    // without a king.
    if (chess_detail::FindKing(pos, white).count != 1) {
      return std::string("there must be exactly one ") + (white ? "White" : "Black") + " king";
    }
  }
  for (std::size_t file = 2; file <= 9; ++file) {
    if (chess_detail::IsPawnCode(pos.cell[10 + file]) || chess_detail::IsPawnCode(pos.cell[80 + file])) {
      return "a pawn stands on the first or last rank";
    }
  }
  const bool whiteToMove = pos.State() == stWhiteToMove;
  // The side to move may be in check, but the other side cannot have ended its move with its king
  // attacked.
  if (!KingSafe(pos, !whiteToMove)) {
    return std::string("the side not to move (") + (whiteToMove ? "Black" : "White") + ") is in check";
  }
  return {};
}

}  // namespace

TFenResult ParseFen(std::string_view text) {
  TFenResult result;
  // The position is assigned only at the end of ParseFen, so a failed result carries the message
  // and the repairs noted so far, but not the half-read board.
  const auto fail = [&](std::string message) {
    result.error = std::move(message);
    return result;
  };
  const std::vector<std::string_view> fields = SplitFields(text);
  // Both clocks are optional; one that is left out keeps the value TFenResult starts with.
  if (fields.size() < 4 || fields.size() > 6) {
    return fail("a FEN record has 4 to 6 fields (board, side, castling, en passant, clocks), not " +
                std::to_string(fields.size()));
  }
  TPosition pos = EmptyBoard();
  if (std::string error = ReadBoard(fields[0], pos); !error.empty()) return fail(error);
  if (fields[1] != "w" && fields[1] != "b") return fail("side to move " + Quoted(fields[1]) + " is not w or b");
  const bool whiteToMove = fields[1] == "w";
  // CheckPlayable and SetFinalState both read the state, so it must be set before them.
  pos.SetState(whiteToMove ? stWhiteToMove : stBlackToMove);
  if (std::string error = ReadCastling(fields[2], pos, result.repairs); !error.empty()) return fail(error);
  if (std::string error = ReadEnPassant(fields[3], whiteToMove, pos, result.repairs); !error.empty()) {
    return fail(error);
  }
  if (fields.size() > 4 && !ReadCounter(fields[4], result.halfmoveClock)) {
    return fail("halfmove clock " + Quoted(fields[4]) + " is not a number");
  }
  if (fields.size() > 5 && !ReadCounter(fields[5], result.fullmoveNumber)) {
    return fail("fullmove number " + Quoted(fields[5]) + " is not a number");
  }
  if (result.fullmoveNumber == 0) {
    // Puzzle collections often count from 0.
    result.fullmoveNumber = 1;
    result.repairs.push_back("fullmove number 0 taken as 1");
  }
  if (std::string error = CheckPlayable(pos); !error.empty()) return fail(error);
  // A side to move without a legal move is shown as mated or stalemated, as after a move.
  SetFinalState(pos);
  result.position = pos;
  return result;
}
