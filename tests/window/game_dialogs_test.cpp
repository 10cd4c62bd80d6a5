/*
 * Tests the dialogs that edit a game's info, its format and the note of a move, by typing keys and
 * reading the drawn rows. Each dialog test queues a step with WhenOpen before it calls the edit
 * function, because that call returns only once the dialog has closed. The step checks the open
 * dialog first and then types the keys that close it. Afterwards the test reads the record, its
 * Changed flag and the undo history. NormaliseFormat is called directly, with no dialog.
 */
#include "window/game_dialogs.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "chess/fen.h"
#include "chess_window_screen.h"
#include "framework/cluster.h"

namespace {

using chess_window_test::ChessWindowScreen;
using form_test::Keys;

// googletest builds a new fixture for each test, so the game and the history are shared by the
// steps of one test but not between tests.
class GameDialogs : public ChessWindowScreen {
 protected:
  // When the dialog of type T opens: its rows (and the dialog) go to `look`, then `keys` are typed.
  template <class T>
  void WhenOpen(const Keys& keys, std::function<void(T&, const std::vector<std::string>&)> look = nullptr) {
    // The step runs after WhenOpen has returned, so keys and look are captured by value. A failed
    // ASSERT_NE leaves only this lambda: the keys are then not typed.
    Step([this, keys, look] {
      T* dialog = Running<T>();
      ASSERT_NE(dialog, nullptr) << "the dialog did not open";
      // The look comes before the typing, since the keys may change the fields and close the
      // dialog.
      if (look) look(*dialog, Rows(*dialog));
      Type(keys);
    });
  }

  TGameRecord game;
  TEditHistory history;  // where the dialogs store what they changed
};

TEST_F(GameDialogs, GameInfoShowsItsFieldsAndCapitalisesTheNames) {
  // Set directly on the record, not through the dialog, so it must survive both the edit and the
  // undo below.
  game.Info.WhiteRating = "2105";
  // The first field has the focus at the start, and the two Tabs pass over RATING (W) to reach
  // BLACK.
  WhenOpen<TGameInfoDialog>({"smith", kbTab, kbTab, "van der berg", kbAltO}, [](TGameInfoDialog& dialog, auto rows) {
    // The second corner is exclusive: 65 - 14 = 51 and 19 - 4 = 15. Centring rounds down, as (80 -
    // 51) / 2 gives 14.
    EXPECT_EQ(dialog.GetBounds(), TRect(14, 4, 65, 19));  // 51 x 15, centred on the 80 x 23 desktop
    EXPECT_EQ(dialog.helpCtx, hcEditGameInfo);
    EXPECT_EQ(dialog.number, wnNoNumber);
    const std::vector<std::string> expected = {
        "╔═[■]════════════ Edit Game Info ═════════════════╗", "║                                                 ║",
        "║  WHITE      :                                   ║", "║  RATING (W) :  2105                             ║",
        "║  BLACK      :                                   ║", "║  RATING (B) :                                   ║",
        "║                                                 ║", "║  OPENING    :                                ►  ║",
        "║  TOURNAMENT :                                ►  ║", "║  TOURN DATE :    /  /                           ║",
        "║  ROUND NUM  :                                   ║", "║                                                 ║",
        "║                       Okay  ▄                   ║", "║                      ▀▀▀▀▀▀▀▀                   ║",
        "╚═════════════════════════════════════════════════╝",
    };
    EXPECT_EQ(rows, expected);
  });
  EditGameInfo(game, history);
  EXPECT_EQ(game.Info.White.Str(), "Smith");
  EXPECT_EQ(game.Info.Black.Str(), "Van Der Berg");
  EXPECT_EQ(game.Info.WhiteRating.Str(), "2105");
  EXPECT_TRUE(game.Changed);
  // The names typed can be taken back.
  ASSERT_TRUE(history.Undo(game));
  // One Undo returns to the state before the dialog, Changed flag included, while the rating set
  // earlier stays.
  EXPECT_EQ(game.Info.White.Str(), "");
  EXPECT_EQ(game.Info.WhiteRating.Str(), "2105");
  EXPECT_FALSE(game.Changed);
}

TEST_F(GameDialogs, GameInfoCancelledOrUnchangedLeavesTheGameAsItWas) {
  game.Info.White = "Smith";
  // Comparing the written bytes checks everything that Write stores at once, instead of field by
  // field.
  const std::vector<std::uint8_t> before = [&] {
    std::vector<std::uint8_t> bytes(TGameInfo::kSize);
    game.Info.Write(bytes.data());
    return bytes;
  }();
  struct TCase {
    Keys keys;
    const char* what;
  };
  const TCase cases[] = {
      {{"jones", kbTab, "1900", kbEsc}, "typed, then Esc"},
      {{kbAltO}, "confirmed without a change"},
      {{"Smith", kbAltO}, "the same name typed again"},
  };
  // The cases share one game and one history, so a case that altered either would also upset those
  // after it.
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.what);
    WhenOpen<TGameInfoDialog>(c.keys);
    EditGameInfo(game, history);
    std::vector<std::uint8_t> after(TGameInfo::kSize);
    game.Info.Write(after.data());
    EXPECT_EQ(after, before);
    EXPECT_FALSE(game.Changed);
    EXPECT_FALSE(history.CanUndo());
  }
}

TEST_F(GameDialogs, FormatInfoShowsItsFieldsAndNotationButtons) {
  // The keys put 3 in Ply Per Diagram and 4 in Start At Ply, pass over End At Ply, then set Invert
  // Diagrams to Y and User Notes On to N. Alt-D picks Descriptive and Alt-O confirms.
  WhenOpen<TFormatInfoDialog>({"3", kbTab, "4", kbTab, kbTab, "y", kbTab, "n", kbAltD, kbAltO},
                              [](TFormatInfoDialog& dialog, auto rows) {
                                EXPECT_EQ(dialog.GetBounds(), TRect(21, 3, 59, 19));  // 38 x 16
                                EXPECT_EQ(dialog.helpCtx, hcEditFormatInfo);
                                const std::vector<std::string> expected = {
                                    "╔═[■]═════ Edit Format Info ═════════╗", "║                                    ║",
                                    "║      Ply Per Diagram :    1        ║", "║      Start At Ply    :    1        ║",
                                    "║      End At Ply      :  999        ║", "║      Invert Diagrams :  N          ║",
                                    "║      User Notes On   :  Y          ║", "║                                    ║",
                                    "║            Notation Type           ║", "║           ( ) Coordinate           ║",
                                    "║           (•) Algebraic            ║", "║           ( ) Descriptive          ║",
                                    "║                                    ║", "║                Okay  ▄             ║",
                                    "║               ▀▀▀▀▀▀▀▀             ║", "╚════════════════════════════════════╝",
                                };
                                EXPECT_EQ(rows, expected);
                              });
  EditFormatInfo(game, history);
  // Whole numbers this small are exact in both number formats, so they can be compared without a
  // tolerance.
  EXPECT_EQ(Real48ToDouble(game.Format.PlyPerDiagram), 4);  // three plies become four
  EXPECT_EQ(Real48ToDouble(game.Format.StartAtPly), 3);     // the first diagram ply is White's
  EXPECT_EQ(Real48ToDouble(game.Format.EndAtPly), 999);
  EXPECT_TRUE(game.Format.InvertDiagrams);
  EXPECT_FALSE(game.Format.UserNotes);
  EXPECT_EQ(game.Format.NotationType, ntDescriptive);
  EXPECT_TRUE(game.Changed);
  // All fields changed in one dialog are a single undo step.
  ASSERT_TRUE(history.Undo(game));
  EXPECT_EQ(Real48ToDouble(game.Format.PlyPerDiagram), 1);
  EXPECT_EQ(game.Format.NotationType, ntAlgebraic);
}

TEST_F(GameDialogs, FormatInfoCancelledOrUnchangedLeavesTheGameAsItWas) {
  // The first keys change two numbers and the notation before Esc drops them. The second confirm
  // the defaults, where an interval of 1 is left as it is.
  for (const Keys& keys : {Keys{"9", kbTab, "7", kbAltC, kbEsc}, Keys{kbAltO}}) {
    WhenOpen<TFormatInfoDialog>(keys);
    EditFormatInfo(game, history);
    EXPECT_EQ(Real48ToDouble(game.Format.PlyPerDiagram), 1);
    EXPECT_EQ(game.Format.NotationType, ntAlgebraic);
    EXPECT_FALSE(game.Changed);
    EXPECT_FALSE(history.CanUndo());
  }
}

// An interval above 1 is rounded up to an even number, but to no more than 998, so that each
// diagram falls on the same side's move. The start ply then moves to one of White's: odd when
// White begins, even when Black does. Intervals of 0 and 1 leave both values alone.
TEST_F(GameDialogs, NormalisingMakesIntervalsEvenAndTheFirstDiagramPlyWhites) {
  const std::string whiteFirst = "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1";
  const std::string blackFirst = "rnbqkbnr/pppppppp/8/8/4P3/8/PPPP1PPP/RNBQKBNR b KQkq - 0 1";
  struct TCase {
    double plies, start;
    // A reference to one of the two strings above, which outlive the table.
    const std::string& fen;
    double expectedPlies, expectedStart;
  };
  // For example, 5 from 5 becomes 6 from 5, and 2 from 4 becomes 2 from 3. Ply 0 with White to
  // begin goes up to 1, as there is no lower odd ply. With Black to begin, 4 from 3 becomes 4 from
  // 2.
  const TCase cases[] = {
      {3, 1, whiteFirst, 4, 1}, {2, 1, whiteFirst, 2, 1},     {1, 1, whiteFirst, 1, 1},     {5, 5, whiteFirst, 6, 5},
      {2, 4, whiteFirst, 2, 3}, {2, 0, whiteFirst, 2, 1},     {2, 5, whiteFirst, 2, 5},     {1, 4, whiteFirst, 1, 4},
      {0, 4, whiteFirst, 0, 4}, {2, 1, blackFirst, 2, 0},     {2, 0, blackFirst, 2, 0},     {4, 3, blackFirst, 4, 2},
      {2, 2, blackFirst, 2, 2}, {999, 1, whiteFirst, 998, 1}, {997, 1, whiteFirst, 998, 1},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(std::to_string(c.plies) + " plies from " + std::to_string(c.start) + ", " + c.fen);
    TFormatInfo format;
    format.PlyPerDiagram = DoubleToReal48(c.plies);
    format.StartAtPly = DoubleToReal48(c.start);
    NormaliseFormat(format, ParseFen(c.fen).position);
    EXPECT_EQ(Real48ToDouble(format.PlyPerDiagram), c.expectedPlies);
    EXPECT_EQ(Real48ToDouble(format.StartAtPly), c.expectedStart);
  }
}

TEST_F(GameDialogs, MoveNoteSelectsTheNoteAndAConfirmedDialogMarksTheGameChanged) {
  TStoredMove e4;
  e4.Text = "e2e4";
  e4.Note = 3;
  ASSERT_TRUE(game.PlayMove(e4));
  // Cleared after the move is played, so that a true value below can come only from the dialog.
  game.Changed = false;

  WhenOpen<TMoveNoteDialog>({kbAltO}, [](TMoveNoteDialog& dialog, auto rows) {
    EXPECT_EQ(dialog.GetBounds(), TRect(19, 5, 60, 17));  // 41 x 12
    EXPECT_EQ(dialog.helpCtx, hcEditMoveNote);
    auto* notes = dynamic_cast<TRadioButtons*>(dialog.Current());
    ASSERT_NE(notes, nullptr);
    // The value counts the buttons from 0, so 3 is the fourth row, "!?".
    EXPECT_EQ(notes->Value(), 3);
    const std::vector<std::string> expected = {
        "╔═[■]═══════ Edit Move Note ════════════╗", "║  ( )    (No Note)                     ║",
        "║  ( ) !! (Brilliant Move)              ║", "║  ( ) !  (Good Move)                   ║",
        "║  (•) !? (Probably good, but unclear)  ║", "║  ( ) ?! (Risky, with complications)   ║",
        "║  ( ) ?  (Questionable Move)           ║", "║  ( ) ?? (A Blunder)                   ║",
        "║                                       ║", "║                  Okay  ▄              ║",
        "║                 ▀▀▀▀▀▀▀▀              ║", "╚═══════════════════════════════════════╝",
    };
    EXPECT_EQ(rows, expected);
  });
  EditCurrentNote(game, history);
  EXPECT_EQ(game.Move(0).Note, 3);
  EXPECT_TRUE(game.Changed);  // confirmed without a change
  EXPECT_FALSE(history.CanUndo()) << "nothing to take back";

  game.Changed = false;
  // Two steps down from 3 select 5, "?", which Esc discards.
  WhenOpen<TMoveNoteDialog>({kbDown, kbDown, kbEsc});
  EditCurrentNote(game, history);
  EXPECT_EQ(game.Move(0).Note, 3);
  EXPECT_FALSE(game.Changed);

  // Two steps up from 3 select 1, "!!". This time the note differs, so the edit is stored for
  // undo.
  WhenOpen<TMoveNoteDialog>({kbUp, kbUp, kbAltO});
  EditCurrentNote(game, history);
  EXPECT_EQ(game.Move(0).Note, 1);
  EXPECT_TRUE(game.Changed);
  // The label names the move as e4, not by its stored text e2e4.
  EXPECT_EQ(history.UndoLabel(), "note on e4");
  ASSERT_TRUE(history.Undo(game));
  EXPECT_EQ(game.Move(0).Note, 3);
}

// Without a current move there is no note to edit, so the call must return at once.
TEST_F(GameDialogs, NoMoveNoNoteDialog) {
  EditCurrentNote(game, history);  // a dialog would wait for input that no step gives
  EXPECT_FALSE(game.Changed);
  EXPECT_TRUE(app.steps.empty());
}

}  // namespace
