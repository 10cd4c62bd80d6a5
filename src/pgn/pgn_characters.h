// The character classes of PGN's tokens, as the reader (pgn/pgn_reader.h) and the cut of a file
// into games (pgn/pgn_game_stream.h) both see them.
#pragma once

#include <cstddef>
#include <string_view>

namespace pgn_chars {

// The reader's longest tag name; a longer one makes the tag pair unreadable.
inline constexpr std::size_t kMaxTagName = 64;

inline bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v'; }
// A character that ends a move, a move number or a result.
inline bool EndsWord(char c) { return IsBlank(c) || std::string_view("{}()[];$*\"").find(c) != std::string_view::npos; }
inline bool IsDigit(char c) { return c >= '0' && c <= '9'; }
inline bool IsTagNameChar(char c) { return IsDigit(c) || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_'; }
// A blank inside a tag pair.
inline bool IsTagSpace(char c) { return c == ' ' || c == '\t'; }
// A game termination marker written as a word ("*" is a token of its own).
inline bool IsResult(std::string_view word) { return word == "1-0" || word == "0-1" || word == "1/2-1/2"; }

}  // namespace pgn_chars
