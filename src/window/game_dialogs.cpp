#include "window/game_dialogs.h"

#include <array>
#include <cmath>
#include <memory>
#include <string_view>

#include "framework/button.h"
#include "util/text.h"

namespace {

constexpr std::string_view kOkay = " ~O~kay ";
constexpr std::string_view kCapitalise = "@N";

// The descriptions after each note's symbol, 30 characters each.
constexpr std::array<std::string_view, kNoteCount + 1> kNoteDescriptions = {
    " (No Note)                    ", " (Brilliant Move)             ", " (Good Move)                  ",
    " (Probably good, but unclear) ", " (Risky, with complications)  ", " (Questionable Move)          ",
    " (A Blunder)                  ",
};

// A date without digits: empty, or the date field's blanks and slashes.
bool IsBlankDate(const TPString<8>& date) { return date.View().find_first_not_of(" /") == std::string_view::npos; }

// A date field left blank stores blanks and slashes; the game keeps no date then, as before.
void KeepNoDate(TGameInfo& edited, const TGameInfo& original) {
  if (!IsBlankDate(edited.TournDate)) return;
  edited.TournDate = IsBlankDate(original.TournDate) ? original.TournDate : TPString<8>();
}

// As many characters as the record's field holds: a text field's longest entry.
template <std::size_t N>
constexpr int MaxLength(const TPString<N>&) {
  return static_cast<int>(N);
}

// Runs a dialog modally and reports whether it was confirmed.
bool Confirmed(TFormWindow& dialog) { return dialog.Run() != cmCancel; }

bool IsOdd(double value) { return std::lround(value) % 2 != 0; }

// The largest figure the dialog's three-digit ply fields show.
constexpr double kLargestPly = 999;

}  // namespace

TGameInfoDialog::TGameInfoDialog(TGameInfo& info) : TFormWindow(51, 15, -1, -1, "Edit Game Info", wnNoNumber) {
  helpCtx = hcEditGameInfo;
  AddLabeledTextField(2, 2, "WHITE      : ", &info.White, 30, MaxLength(info.White), kCapitalise);
  AddLabeledTextField(2, 3, "RATING (W) : ", &info.WhiteRating, 10, MaxLength(info.WhiteRating), "");
  AddLabeledTextField(2, 4, "BLACK      : ", &info.Black, 30, MaxLength(info.Black), kCapitalise);
  AddLabeledTextField(2, 5, "RATING (B) : ", &info.BlackRating, 10, MaxLength(info.BlackRating), "");
  AddLabeledTextField(2, 7, "OPENING    : ", &info.Opening, 30, MaxLength(info.Opening), kCapitalise);
  AddLabeledTextField(2, 8, "TOURNAMENT : ", &info.Tournament, 30, MaxLength(info.Tournament), kCapitalise);
  AddLabeledDateField(2, 9, "TOURN DATE : ", &info.TournDate, "");
  AddLabeledTextField(2, 10, "ROUND NUM  : ", &info.RoundNum, 5, MaxLength(info.RoundNum), "");
  AddButton(-1, 12, kOkay, cmOK);
}

TFormatInfoDialog::TFormatInfoDialog(TFormatInfo& format)
    : TFormWindow(38, 16, -1, -1, "Edit Format Info", wnNoNumber) {
  helpCtx = hcEditFormatInfo;
  AddLabeledNumberField(6, 2, "Ply Per Diagram : ", &format.PlyPerDiagram, 3, 0, "###");
  AddLabeledNumberField(6, 3, "Start At Ply    : ", &format.StartAtPly, 3, 0, "###");
  AddLabeledNumberField(6, 4, "End At Ply      : ", &format.EndAtPly, 3, 0, "###");
  AddLabeledLogicalField(6, 5, "Invert Diagrams : ", &format.InvertDiagrams, "Y");
  AddLabeledLogicalField(6, 6, "User Notes On   : ", &format.UserNotes, "Y");
  AddItem("~C~oordinate");
  AddItem("~A~lgebraic");
  AddItem("~D~escriptive");
  TRadioButtons* notation = AddRadioButtons(-1, 9, &format.NotationType);
  AddLabel(-1, 8, "~N~otation Type", notation);
  AddButton(-1, 13, kOkay, cmOK);
}

TMoveNoteDialog::TMoveNoteDialog(std::uint16_t& note) : TFormWindow(41, 12, -1, -1, "Edit Move Note", wnNoNumber) {
  helpCtx = hcEditMoveNote;
  for (std::int16_t n = 0; n <= kNoteCount; ++n)
    AddItem(NoteSymbol(n) + std::string(kNoteDescriptions[static_cast<std::size_t>(n)]));
  AddRadioButtons(-1, 1, &note);
  // One Enter on the note chosen takes it: Enter presses Okay instead of going to it.
  NextKeys.Remove(kbEnter);
  DefaultKeys.Add(kbEnter);
  SetButtonFlags(bfDefault);
  AddButton(-1, 9, kOkay, cmOK);
}

void EditGameInfo(TGameRecord& game, TEditHistory& history) {
  TGameInfo copy = game.Info;
  if (!Confirmed(*std::make_unique<TGameInfoDialog>(copy))) return;
  KeepNoDate(copy, game.Info);
  history.Do(game, TSetGameInfo{copy});
}

void EditFormatInfo(TGameRecord& game, TEditHistory& history) {
  TFormatInfo copy = game.Format;
  if (!Confirmed(*std::make_unique<TFormatInfoDialog>(copy))) return;
  NormaliseFormat(copy, game.StartPos());
  history.Do(game, TSetFormatInfo{copy});
}

bool EditMoveNote(std::int16_t& note) {
  // The cluster edits a word; a note outside 0 to 6 selects no button.
  auto word = static_cast<std::uint16_t>(note);
  if (!Confirmed(*std::make_unique<TMoveNoteDialog>(word))) return false;
  note = static_cast<std::int16_t>(word);
  return true;
}

void EditCurrentNote(TGameRecord& game, TEditHistory& history) {
  const TMoveRecord* move = game.CurrentMove();
  if (move == nullptr) return;
  std::int16_t note = move->Note;
  if (!EditMoveNote(note)) return;
  if (!history.Do(game, TSetNote{game.CurrentPly(), note})) game.Changed = true;
}

void NormaliseFormat(TFormatInfo& format, const TPosition& startPos) {
  const double plies = Real48ToDouble(format.PlyPerDiagram);
  // An odd interval above two grows by one, except the field's largest figure, which shrinks by
  // one so that the dialog can still show it.
  if (plies > 2 && IsOdd(plies)) {
    format.PlyPerDiagram = DoubleToReal48(plies + 1 > kLargestPly ? plies - 1 : plies + 1);
  }
  if (plies <= 1) return;
  double start = Real48ToDouble(format.StartAtPly);
  const double original = start;
  const bool blackStarts = IsBlackSideState(startPos.State());
  if (blackStarts == IsOdd(start)) start = static_cast<double>(std::lround(start - 1));
  if (start < 0) start = static_cast<double>(std::lround(start + 2));
  if (start != original) format.StartAtPly = DoubleToReal48(start);
}
