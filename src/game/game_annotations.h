// What a game carries beside its record: the tags of its PGN in their order, the comments, NAGs
// and variations of its moves, the numbers of its set-up position, the moves the record could not
// take, and where the game came from. A game read from PGN fills it; any other game has it empty.
// Texts are UTF-8.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

struct TGameTag {
  std::string name;
  std::string value;

  friend bool operator==(const TGameTag&, const TGameTag&) = default;
};

// The value of the first tag named `name`, or null.
const std::string* FindTag(const std::vector<TGameTag>& tags, std::string_view name);

struct TGameComment {
  std::string text;   // without its braces or semicolon
  bool line = false;  // a comment from ';' to the end of its line

  friend bool operator==(const TGameComment&, const TGameComment&) = default;
};

// The comment that asks for a diagram of the position after its move.
inline constexpr std::string_view kDiagramMarker = "[#]";
// True when the comment says nothing but the diagram marker.
bool IsDiagramOnly(std::string_view comment);

struct TLineMove;
using TMoveLine = std::vector<TLineMove>;

// What stands around one move: comments before and after it, its NAGs in their order (the one
// that is the record's note included), and the variations that replace it, each from the position
// before it.
struct TMoveNotes {
  std::vector<TGameComment> before;
  std::vector<int> nags;
  std::vector<TGameComment> after;
  std::vector<TMoveLine> variations;

  bool Empty() const { return before.empty() && nags.empty() && after.empty() && variations.empty(); }
  friend bool operator==(const TMoveNotes&, const TMoveNotes&) = default;
};

// A move of a variation, or of a main line the record could not take: its text in SAN (as written
// when it could not be read) with its notes.
struct TLineMove {
  std::string text;
  TMoveNotes notes;

  friend bool operator==(const TLineMove&, const TLineMove&) = default;
};

enum class TTextEncoding { Utf8, Utf8WithBom, Latin1 };

// Where a game came from: its PGN file, its number there and its bytes.
struct TGameSource {
  std::string fileName;  // empty for a game of no PGN file
  int number = 0;        // from 1
  std::size_t offset = 0;
  std::size_t length = 0;
  TTextEncoding encoding = TTextEncoding::Utf8;
  std::string text;  // the game's bytes as they stood there, to find them again

  friend bool operator==(const TGameSource&, const TGameSource&) = default;
};

// The notes of the main line's plies after one ply, taken away as a value to be put back.
struct TRemovedAnnotations {
  int afterPly = 0;
  std::vector<TMoveNotes> plies;
  TMoveLine unread;
  std::string unreadReason;
  std::string termination;
  std::string resultWhenRead;
};

class TGameAnnotations {
 public:
  bool Empty() const;

  // The notes of main-line ply `ply` (1 = the first move), made when missing.
  TMoveNotes& Ply(int ply);
  // The notes of ply `ply`, or null when it has none.
  const TMoveNotes* FindPly(int ply) const;
  int PlyCount() const { return static_cast<int>(plies_.size()); }
  // Forgets the notes beyond the first `count` plies, as Ply made them for plies that had none.
  void ShrinkTo(int count) {
    if (count >= 0 && count < PlyCount()) plies_.resize(static_cast<std::size_t>(count));
  }

  // Takes away the notes of every ply after `ply`, the moves left unread (which follow the
  // record's last move) and the game's end as it was read; PutBack gives them back.
  TRemovedAnnotations TakeAfter(int ply);
  void PutBack(TRemovedAnnotations removed);

  const std::string* Tag(std::string_view name) const { return FindTag(Tags, name); }

  // The comment the player reads and writes at ply `ply` (0: the game's opening comment): the
  // texts of the comments after the move, diagram markers aside, one a line.
  std::string CommentText(int ply) const;
  // The comments after ply `ply` (0: before the first move), made when missing.
  std::vector<TGameComment>& CommentsAt(int ply) { return ply <= 0 ? StartComments : Ply(ply).after; }

  std::vector<TGameTag> Tags;               // in the order of the file
  std::vector<TGameComment> StartComments;  // before the first move
  std::string Termination;                  // the game termination marker as written; "" for none
  // The record's result ("1-0", "*", ...) when the game was read: while the record ends so, the
  // marker and the Result tag are written as they were.
  std::string ResultWhenRead;
  int FirstMoveNumber = 1;  // the set-up position's own fullmove number
  int HalfmoveClock = 0;    // and halfmove clock
  // Main-line moves after the record's last, which the record could not take (a null move, an
  // unreadable move), and why; written back after the record's moves.
  TMoveLine Unread;
  std::string UnreadReason;
  TGameSource Source;

  friend bool operator==(const TGameAnnotations&, const TGameAnnotations&) = default;

 private:
  std::vector<TMoveNotes> plies_;  // plies_[i]: ply i + 1
};
