#include "game/move_record.h"

#include "game/game_info.h"
#include "util/byte_order.h"
#include "util/text.h"

void TStoredMove::Read(const std::uint8_t* from) {
  Text.Read(from + 0);
  Note = ReadInt16(from + 6);
  Marked = from[8] != 0;
  Extra1.Read(from + 9);
  Extra2.Read(from + 20);
  Extra3.Read(from + 31);
}

void TStoredMove::Write(std::uint8_t* to) const {
  Text.Write(to + 0);
  WriteInt16(to + 6, Note);
  to[8] = Marked ? 1 : 0;
  Extra1.Write(to + 9);
  Extra2.Write(to + 20);
  Extra3.Write(to + 31);
}

std::string TMoveRecord::Text(std::uint16_t notationType) const {
  switch (notationType) {
    case ntAlgebraic:
      return Algebraic.Str();
    case ntDescriptive:
      return Descriptive.Str();
    default:
      return Coordinate.Str();
  }
}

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

std::int16_t NoteOfSymbol(std::string_view symbol) {
  for (std::int16_t note = 1; note <= kNoteCount; ++note)
    if (!symbol.empty() && Trim(NoteSymbol(note)) == symbol) return note;
  return 0;
}
