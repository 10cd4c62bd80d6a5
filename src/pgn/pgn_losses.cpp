/*
 * Compares a game's record with the annotations kept beside it and reports what only the
 * annotations hold. GameFileLosses first checks the tags against the record's fields, then walks
 * the start comments, the played moves and the unread moves, adding to one TCounts that CountNotes
 * passes down through nested variations. TagLines and Lines turn the finished result into text,
 * leaving out each kind without a loss, so no lines means nothing to report.
 */
#include "pgn/pgn_losses.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "game/move_notes.h"
#include "pgn/pgn_charset.h"
#include "pgn/pgn_import.h"
#include "pgn/pgn_tags.h"
#include "util/text.h"

namespace {

// The tags whose values the record's fields hold (ECO only when there is no Opening).
constexpr std::array<std::string_view, 12> kRecordTags = {"Event",   "Date",      "Round",    "White",
                                                          "Black",   "Result",    "WhiteElo", "BlackElo",
                                                          "Opening", "Variation", "SetUp",    "FEN"};
// The names of the tags shown in a line; the others are counted.
constexpr std::size_t kNamesShown = 4;

struct TCounts {
  int comments = 0;
  int variations = 0;
  int nags = 0;
};

bool IsMarkerOnly(const TGameComment& comment) { return IsDiagramOnly(comment.text); }

// Adds the losses of one move, calling itself for the moves of its variations, so a variation
// inside a variation counts as two. On the main line the first NAG that has a note is held by the
// record and further ones are lost: $1 with $3 counts one NAG there, but two in a variation.
void CountNotes(const TMoveNotes& notes, bool mainLine, TCounts& counts) {
  const auto comments = [&counts](const std::vector<TGameComment>& list) {
    counts.comments += static_cast<int>(
        std::count_if(list.begin(), list.end(), [](const TGameComment& c) { return !IsMarkerOnly(c); }));
  };
  comments(notes.before);
  comments(notes.after);
  bool noteTaken = !mainLine;  // in a variation, every NAG is lost
  for (const int nag : notes.nags) {
    if (mainLine && nag == kDiagramNag) continue;
    if (!noteTaken && NoteOfNag(nag) != 0) {
      noteTaken = true;
    } else {
      ++counts.nags;
    }
  }
  for (const TMoveLine& line : notes.variations) {
    ++counts.variations;
    for (const TLineMove& move : line) CountNotes(move.notes, false, counts);
  }
}

// The count covers all names, though at most four are written: five tags give the full count, four
// names and ", ...".
std::string Listed(int count, std::string_view word, const std::vector<std::string>& names) {
  std::string text = Plural(count, word) + ": ";
  for (std::size_t i = 0; i < names.size() && i < kNamesShown; ++i) text += (i == 0 ? "" : ", ") + names[i];
  if (names.size() > kNamesShown) text += ", ...";
  return text;
}

}  // namespace

TGameFileLosses GameFileLosses(const TGameRecord& game) {
  const TGameAnnotations& kept = game.Annotations;
  TGameFileLosses losses;
  // The record has one place for the opening, so an ECO tag is reported as lost once an Opening
  // tag is there too.
  const bool opening = kept.Tag("Opening") != nullptr;
  for (const TGameTag& tag : kept.Tags) {
    const bool held = std::find(kRecordTags.begin(), kRecordTags.end(), tag.name) != kRecordTags.end() ||
                      (tag.name == "ECO" && !opening);
    if (!held) losses.tags.push_back(Utf8ToRecordText(tag.name));
  }
  // Any difference counts, not just a shorter text, so a character changed by the conversion is
  // reported as well. A blank field is passed over here.
  const auto compare = [&](std::string_view name, std::string_view field) {
    const std::string* value = kept.Tag(name);
    if (value != nullptr && RecordTextToUtf8(field) != Trim(*value) && !Trim(field).empty())
      losses.cut.emplace_back(name);
  };
  compare("White", game.Info.White.View());
  compare("Black", game.Info.Black.View());
  compare("Event", game.Info.Tournament.View());
  compare("Round", game.Info.RoundNum.View());
  compare("WhiteElo", game.Info.WhiteRating.View());
  compare("BlackElo", game.Info.BlackRating.View());
  // A date is lost only when the record's date field is empty, and a wholly unknown date is no
  // loss.
  if (const std::string* date = kept.Tag("Date");
      date != nullptr && game.Info.TournDate.length == 0 && Trim(*date) != "????.??.??") {
    losses.date = Utf8ToRecordText(Trim(*date));
  }

  TCounts counts;
  for (const TGameComment& comment : kept.StartComments) counts.comments += IsMarkerOnly(comment) ? 0 : 1;
  for (int ply = 1; ply <= kept.PlyCount(); ++ply) CountNotes(*kept.FindPly(ply), true, counts);
  // The record holds none of these moves, so their notes count as those of a variation do: even a
  // first note or a diagram NAG is lost.
  for (const TLineMove& move : kept.Unread) CountNotes(move.notes, false, counts);
  losses.comments = counts.comments;
  losses.variations = counts.variations;
  losses.nags = counts.nags;
  if (kept.FirstMoveNumber != 1 || kept.HalfmoveClock != 0) losses.firstMoveNumber = kept.FirstMoveNumber;
  losses.unread = static_cast<int>(kept.Unread.size());
  losses.unreadReason = kept.UnreadReason;
  return losses;
}

std::vector<std::string> TGameFileLosses::TagLines() const {
  std::vector<std::string> lines;
  if (!tags.empty()) lines.push_back(Listed(static_cast<int>(tags.size()), "tag", tags));
  if (!cut.empty()) lines.push_back(Listed(static_cast<int>(cut.size()), "text cut to its field", cut));
  if (!date.empty()) lines.push_back("the date " + date);
  if (firstMoveNumber != 1)
    lines.push_back("the move numbers from " + IntText(firstMoveNumber) + " (a game file counts from 1)");
  return lines;
}

std::vector<std::string> TGameFileLosses::Lines() const {
  std::vector<std::string> lines = TagLines();
  if (comments > 0) lines.push_back(Plural(comments, "comment"));
  if (variations > 0) lines.push_back(Plural(variations, "variation"));
  if (nags > 0) lines.push_back(Plural(nags, "annotation code") + " besides the notes");
  // The reason is worded to end this line, as in "3 moves after the illegal move 12... Nf6".
  if (unread > 0) lines.push_back(Plural(unread, "move") + " after the " + unreadReason);
  return lines;
}
