/*
 * Converts a move between its file record, its in-memory record and its texts. The byte layout
 * comes from the order of one field list, which reading and writing both walk.
 */
#include "game/move_record.h"

#include <type_traits>

#include "game/game_info.h"
#include "game/stored_fields.h"
#include "util/text.h"

// The fields of the stored move in stored order: the one list that reading, writing and the size
// check go through.
template <class Visit>
static constexpr void VisitFields(std::type_identity<TStoredMove>, Visit&& visit) {
  // Changing the order here changes the file layout, as a field's offset is the sum of the sizes
  // before it.
  visit(&TStoredMove::Text);
  visit(&TStoredMove::Note);
  visit(&TStoredMove::Marked);
  visit(&TStoredMove::Extra1);
  visit(&TStoredMove::Extra2);
  visit(&TStoredMove::Extra3);
}

// The sizes are 6 + 2 + 1 + 3 * 11 = 42, a string taking one byte more than its capacity.
static_assert(StoredSizeOf<TStoredMove>() == TStoredMove::kSize);

void TStoredMove::Read(const std::uint8_t* from) { ReadFields(*this, from); }
void TStoredMove::Write(std::uint8_t* to) const { WriteFields(*this, to); }

std::string TMoveRecord::Text(std::uint16_t notationType) const {
  switch (notationType) {
    case ntAlgebraic: return Algebraic.Str();
    case ntDescriptive: return Descriptive.Str();
    default: return Coordinate.Str();
  }
}

// The position and the other two notations are not stored; the coordinate text stands for the
// move.
TStoredMove TMoveRecord::Stored() const {
  TStoredMove m;
  m.Text = Coordinate;
  m.Note = Note;
  m.Marked = Marked;
  m.Extra1 = Extra1;
  m.Extra2 = Extra2;
  m.Extra3 = Extra3;
  return m;
}

std::string NoteSymbol(std::int16_t note) {
  static const char* const kSymbols[kNoteCount + 1] = {"  ", "!!", "! ", "!?", "?!", "? ", "??"};
  return (note >= 1 && note <= kNoteCount) ? kSymbols[note] : kSymbols[0];
}

// The table's padding is trimmed but `symbol` is not, so "!" gives 2 and "! " gives 0.
std::int16_t NoteOfSymbol(std::string_view symbol) {
  for (std::int16_t note = 1; note <= kNoteCount; ++note)
    if (!symbol.empty() && Trim(NoteSymbol(note)) == symbol) return note;
  return 0;
}
