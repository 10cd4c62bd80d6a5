// TChessWindow: one game on the desktop. It owns the game record, shows its position in a board
// view, its last moves in a move panel and the comment of the displayed move under it, and
// carries ten buttons for results, stepping through the game, notes and marks. It steps into the
// game's variations (Ctrl-L) and back out (Ctrl-U), showing a variation on the board and in the
// panel as a game of its own. Moves picked on the board or typed into the panel come here, are
// checked (with the "Promote To:" question for a pawn reaching the last rank) and played. The
// window saves its game, and asks before a game with unsaved changes goes. Every change to the
// game goes through the window's edit history, so that Undo (Ctrl-Z, Alt-Backspace) takes it back
// and Redo (Ctrl-Y) makes it again, as far back as the window was opened.
//
// Each Chess Window holds one of the window numbers 1 to 4 (chess_windows.h), shown in its frame
// and chosen with Alt-1 to Alt-4; while all four are used, New Game and Open Game are disabled.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "chess/typed_move.h"
#include "forms/form_window.h"
#include "game/edit_history.h"
#include "game/file_result.h"
#include "game/game_record.h"
#include "window/document_saves.h"

class TBoardView;
class TCommentRow;
class TMovePanel;

// The title of a game that has never been saved.
inline constexpr std::string_view kNewGameTitle = "New Game";

class TChessWindow : public TFormWindow {
 public:
  static constexpr int kWidth = 80;
  static constexpr int kHeight = 23;

  // Takes the lowest free window number, so call it only when FirstFreeWindowNumber gave one.
  // Without a game the window holds a new game from the start position; a given game is loaded
  // from its FileName under a progress box, and the window shows whatever the load left in it.
  explicit TChessWindow(std::unique_ptr<TGameRecord> game = nullptr);
  // A game read from elsewhere (a PGN game, a FEN position), shown as it is: nothing is loaded,
  // the frame shows `windowTitle`, and saving asks for a game file name unless the game has one.
  TChessWindow(std::unique_ptr<TGameRecord> game, std::string_view windowTitle);
  ~TChessWindow() override;

  TGameRecord& Game() const { return *game_; }
  // The game the board and the panel show: the variation stepped into, else the game.
  const TGameRecord& Shown() const { return variations_.empty() ? *game_ : *variations_.back().game; }
  bool InVariation() const { return !variations_.empty(); }
  // Every change the window made to its game since it opened, for Undo and Redo.
  const TEditHistory& History() const { return history_; }
  TBoardView* Board() const { return board_; }
  TMovePanel* Panel() const { return panel_; }
  // How the load at construction ended (Done for a new game).
  const TFileResult& LoadResult() const { return loadResult_; }

  // Plays the move the board (cmBoardMove) or the panel (cmTypedMove) passes, with the note typed
  // with it, first asking for a promotion's piece; one that cannot be played is refused with an
  // error box that says why. Clears the board's squares and the panel's input either way.
  void TryMove(const TTypedMove& entered);
  // How a game is saved into a file that is no game file (a PGN file). The application fills it
  // in, as the window layer knows no PGN; unset, every save writes a game file.
  struct TOtherFileSaving {
    // True for a name that takes the game in another format than a game file's.
    std::function<bool(std::string_view name)> takes;
    // Writes the game into game.FileName; reports its own errors.
    std::function<TFileResult(TGameRecord& game)> save;
    // Asked before the game goes into a game file (under a new name, or its own): false when the
    // user would rather not lose what the game file cannot keep.
    std::function<bool(const TGameRecord& game)> agreeToGameFile;
  };
  inline static TOtherFileSaving OtherFiles;

  // Saves the game to its file, asking for a name first when it has none; with `ask`, only after
  // "Okay to Save?". Cancelled when the user declined or cancelled; a failure is also reported
  // in an error box, and the game keeps its changes.
  TFileResult Save(bool ask);
  // Asks for a file name first (the old one stays when the dialog is cancelled), then saves.
  TFileResult SaveAs(bool ask);
  void SetWindowTitle(std::string_view text);

  // With unsaved changes, asks whether to save, close or cancel; closing gives the window number
  // back and destroys the window. Nothing may use the window after it closed.
  void Close() override;
  // "New Game", the title when it fits, else the root, "/.../" and the file name; then
  // " (partly read)" while the file the game was read from only in part is still under its name.
  std::string GetTitle(int maxSize) const override;
  // The form window, then (while active) the changed mark and "[ ply:moves ]" on the bottom row.
  void Draw() override;
  void HandleEvent(TEvent& event) override;
  // The Game menu's Undo and Redo items follow the window while it is selected.
  void SetState(std::uint16_t aState, bool enable) override;

 private:
  // The colours, the views and the buttons around the game, and the window's table entry.
  void Assemble();
  void AddButtons();
  void LoadGameFile();
  // Save As with `defaultName` as the name a cancelled file dialog gives (empty: nothing saved).
  TFileResult SaveUnderNewName(bool ask, const std::string& defaultName);
  // Save once the game has a file name.
  TFileResult SaveToFile(bool ask);
  // SaveGame under the progress box, with its errors shown; asks before it overwrites a file that
  // another program changed.
  TFileResult WriteGameFile(bool overwriteChange);
  // Applies a change to the game and keeps it for Undo; false when it changed nothing.
  bool Edit(TGameEdit edit);
  // True when the game's file name is one OtherFiles saves.
  bool TakenByOtherFormat() const;
  // Runs the action of a window command; false for a command that is not the window's.
  bool DoCommand(std::uint16_t command);
  // Home, End, PgUp and PgDn (and Ctrl-Home, Ctrl-End) walk through the game; false for any
  // other key.
  bool StepThroughGame(std::uint16_t key);
  // Plain characters go to move entry alone (and take the focus back to the board) and Alt-1 to
  // Alt-4 to the choice of window, so that neither presses a button; false for a key the window
  // handles as usual.
  bool RouteEntryKey(TEvent& event);
  // Records the result at the displayed move, replaces the one recorded, or clears it when its
  // own button is pressed at the end; each after a question. A mate or stalemate takes none.
  void RecordResult(std::uint8_t endState);
  // What becomes of the later moves when `move` is played where they exist: asked, with "New
  // Variation" (they stay as a variation of the move; the focus starts there), "Replace" and
  // Cancel. Replace without a question where there are none.
  enum class TLaterMoves { Keep, Replace, Cancel };
  TLaterMoves AskAboutLaterMoves(const std::string& move);
  // Why the move `entered` (typed, or picked on the board) is refused: a result recorded at the
  // last move (and how to clear it), a SAN text that names more than one move (naming them), or
  // no legal move.
  std::string RefusalText(const TTypedMove& entered) const;
  // The panel's note typed after the move it played goes to that move.
  void TakeTypedNote();
  // The caption of the window's button for `command`, without its hot-letter marks.
  static std::string ButtonCaption(std::uint16_t command);
  // Which button of a question holds the focus when it opens: Okay when Okay only adds to the
  // game, Cancel when it removes something, so that a stray Enter loses nothing.
  enum class TStartOn { Okay, Cancel };
  // Okay or Cancel, asked so that no key typed before the question was seen answers it.
  static bool Confirmed(std::string_view title, const std::string& question, TStartOn start);
  // The command of the result button that records `state`.
  static std::uint16_t ResultCommand(std::uint8_t state);
  // "the move played after it", "the 4 plies played after it".
  std::string LaterMovesText() const;
  // Shows the game's current state: the board, the panel, the marks on the frame and the Undo
  // and Redo items.
  void ShowGame();
  // The variations of the displayed move in a list, to step into one, and for a move of the main
  // line to promote one to the main line or delete it. In a variation, a move of it without
  // variations lists those of the move the variation replaces.
  void ListVariations();
  // Shows variation `index` of the shown game's move at `ply` on the board and the panel, at its
  // first move; a variation of a variation's move is stepped into from there.
  void ShowVariation(int ply, std::size_t index);
  // Back from a variation to the line it branches from (StepOut) or to the main line, at the move
  // the variation replaces.
  void StepOut();
  void ShowMainLine();
  // The board, the panel and the comment row show Shown().
  void ShowLine();
  // Home, End, PgUp and PgDn inside a variation: from the position before its first move on.
  bool StepThroughVariation(std::uint16_t key);
  // While a variation is shown: the step commands step through it, and a command that changes the
  // game is refused with a message. True for a command dealt with so.
  bool HandledInVariation(std::uint16_t command);
  // The frame again, with the marks the window writes on it.
  void RedrawFrame();
  void DrawFrameMarks();
  // Gives the window number back (once): the table entry goes, New Game and Open Game come back.
  void ReleaseNumber();

  std::unique_ptr<TGameRecord> game_;
  TPartRead partRead_ = TPartRead::None;
  TEditHistory history_;
  TBoardView* board_ = nullptr;
  TMovePanel* panel_ = nullptr;
  TCommentRow* comment_ = nullptr;
  // A variation shown instead of the line it branches from: variation `index` of that line's
  // move at `ply`.
  struct TShownVariation {
    int ply = 0;
    std::size_t index = 0;
    std::unique_ptr<TGameRecord> game;
  };
  // The variations stepped into, the one shown last; empty on the main line.
  std::vector<TShownVariation> variations_;
  TFileResult loadResult_;
};
