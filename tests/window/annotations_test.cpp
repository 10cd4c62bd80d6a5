// The comments and variations of a game in the Chess Window: the comment row, Edit Comment, the
// variations of a move and the question of a move at an earlier ply.
#include <gtest/gtest.h>

#include <string>

#include "chess_window_screen.h"
#include "forms/text_box.h"
#include "game/move_lines.h"
#include "window/comment_row.h"
#include "window/move_panel.h"
#include "window/window_commands.h"

namespace {

using chess_window_test::ChessWindowScreen;
using form_test::Keys;

class Annotations : public ChessWindowScreen {
 protected:
  void SetUp() override {
    ChessWindowScreen::SetUp();
    window = Open();
    PlayMoves(*window, {"e2e4", "e7e5", "g1f3", "b8c6"});
    TGameAnnotations& notes = window->Game().Annotations;
    notes.StartComments = {{"An open game."}};
    notes.Ply(2).after = {{"The most natural answer,"}, {"and a good one.", true}};
    notes.Ply(3).after = {{"[#]"}};
    window->Game().GoToStart();
    window->Game().Changed = false;
    Show(*window);
  }
  // The bottom row of the window's frame.
  std::string FrameBottom() { return Cp437ToUtf8(Text(*window, TChessWindow::kHeight - 1)); }
  // The comment row under the panel, as the screen shows it.
  std::string CommentRow() { return Text(*window, 11).substr(50, 27); }

  TChessWindow* window = nullptr;
};

TEST_F(Annotations, TheCommentOfTheShownMoveStandsUnderThePanel) {
  EXPECT_EQ(CommentRow(), "An open game.              ");
  Press({kbPgDn});
  EXPECT_EQ(CommentRow(), "                           ");
  Press({kbPgDn});
  // Its lines and comments on one line, cut with "..." where the row ends.
  EXPECT_EQ(CommentRow(), "The most natural answer,...");
  EXPECT_EQ(TCommentRow::RowText(window->Game(), 40), "The most natural answer, and a good one.");
  Press({kbPgDn});
  EXPECT_EQ(CommentRow(), std::string(27, ' '));  // a diagram marker is no comment
}

TEST_F(Annotations, EditCommentWritesTheCommentOfTheShownMoveAndUndoTakesItBack) {
  Press({kbPgDn, kbPgDn});
  std::vector<std::string> box;
  WhenAsked({kbCtrlHome, kbDel, kbDel, kbDel, "A", kbTab, kbEnter}, [this, &box] {
    const TView* shown = TProgram::deskTop->Current();
    for (int y = 0; y < 4; ++y) box.push_back(Text(*shown, y));
  });
  Command(cmEditComment);
  EXPECT_NE(box[0].find(" Comment on e5 "), std::string::npos) << box[0];
  EXPECT_EQ(box[2].substr(3, 25), "The most natural answer, ");
  EXPECT_EQ(box[3].substr(3, 16), "and a good one. ");
  EXPECT_EQ(window->Game().Annotations.CommentText(2), "A most natural answer,\nand a good one.");
  EXPECT_EQ(CommentRow(), "A most natural answer, a...");
  EXPECT_TRUE(window->Game().Changed);
  EXPECT_EQ(window->History().UndoLabel(), "comment on e5");

  // A comment for a move without one, beside its diagram marker; an empty text removes it.
  Press({kbPgDn});
  WhenAsked({"Develops.", kbTab, kbEnter});
  Command(cmEditComment);
  EXPECT_EQ(window->Game().Annotations.FindPly(3)->after, (std::vector<TGameComment>{{"[#]"}, {"Develops."}}));
  WhenAsked({kbCtrlHome, kbDel, kbDel, kbDel, kbDel, kbDel, kbDel, kbDel, kbDel, kbDel, " \n", kbTab, kbEnter});
  Command(cmEditComment);
  EXPECT_EQ(window->Game().Annotations.FindPly(3)->after, std::vector<TGameComment>{{"[#]"}});

  Command(cmUndoEdit);
  EXPECT_EQ(window->Game().Annotations.CommentText(3), "Develops.");
  Command(cmUndoEdit);
  Command(cmUndoEdit);
  EXPECT_EQ(window->Game().CurrentPly(), 2);
  EXPECT_EQ(window->Game().Annotations.CommentText(2), "The most natural answer,\nand a good one.");
  EXPECT_FALSE(window->Game().Changed);
}

TEST_F(Annotations, TheOpeningCommentAClickOnTheRowAndAClosingBrace) {
  // A click on the row opens the box with the whole comment; Esc keeps it.
  WhenAsked({kbEsc},
            [this] { EXPECT_NE(Text(*TProgram::deskTop->Current(), 0).find(" Opening Comment "), std::string::npos); });
  const TPoint row = window->MakeGlobal({55, 11});
  terminal.InjectClick(row.x, row.y);
  Pump();
  EXPECT_TRUE(app.steps.empty());
  EXPECT_FALSE(window->Game().Changed);
  // A closing brace would end the comment in PGN: refused, and the text is edited again.
  WhenAsked({" {1}", kbTab, kbEnter});
  WhenAsked({kbEnter}, [this] { EXPECT_EQ(MessageText(), "A comment cannot hold the character }."); });
  WhenAsked({kbBack, kbBack, kbBack, kbBack, kbTab, kbEnter});
  Command(cmEditComment);
  EXPECT_TRUE(app.steps.empty());
  EXPECT_EQ(window->Game().Annotations.StartComments, std::vector<TGameComment>{{"An open game."}});
  EXPECT_FALSE(window->Game().Changed);  // the text came back as it was: nothing changed
}

TEST_F(Annotations, ACharacterTheScreenLacksShowsAsItsStandInsAndStaysWhenTheCommentIsEdited) {
  window->Game().Annotations.Ply(1).after = {{"Benk\xC5\x91's move"}};
  Press({kbPgDn});
  EXPECT_EQ(CommentRow().substr(0, 17),
            "Benk\x7F"
            "C5\x7F"
            "91's move");
  WhenAsked({"!", kbTab, kbEnter});
  Command(cmEditComment);
  EXPECT_EQ(window->Game().Annotations.CommentText(1), "Benk\xC5\x91's move!");
}

TEST_F(Annotations, AMoveAtAnEarlierPlyKeepsTheLaterMovesAsAVariationOfItUnlessReplaceIsChosen) {
  Press({kbPgDn, kbPgDn});
  // Enter takes New Variation, where the focus starts.
  WhenAsked({kbEnter});
  Press({"d2d4"});
  TGameRecord& game = window->Game();
  ASSERT_EQ(game.Count(), 3);
  EXPECT_EQ(game.CurrentPly(), 3);
  ASSERT_EQ(game.Annotations.FindPly(3)->variations.size(), 1u);
  const TMoveLine& kept = game.Annotations.FindPly(3)->variations[0];
  ASSERT_EQ(kept.size(), 2u);
  EXPECT_EQ(kept[0].text, "Nf3");
  EXPECT_EQ(kept[1].text, "Nc6");
  EXPECT_EQ(game.Annotations.CommentText(2), "The most natural answer,\nand a good one.");
  EXPECT_EQ(window->History().UndoLabel(), "move d4, 2 plies kept as a variation");
  Command(cmUndoEdit);
  EXPECT_EQ(game.Count(), 4);
  EXPECT_EQ(game.Annotations.FindPly(3)->after, std::vector<TGameComment>{{"[#]"}});
  EXPECT_FALSE(game.Changed);
  // Replace removes them, as before.
  WhenAsked({kbAltR});
  Press({"d2d4"});
  EXPECT_EQ(game.Count(), 3);
  EXPECT_TRUE(game.Annotations.FindPly(3) == nullptr || game.Annotations.FindPly(3)->variations.empty());
}

class Variations : public Annotations {
 protected:
  void SetUp() override {
    Annotations::SetUp();
    TLineMove knight{"Nf6", {}};
    knight.notes.after = {{"Two knights."}};
    window->Game().Annotations.Ply(3).variations = {{{"Bc4", {}}, knight, {"d3", {}}}, {{"Nc3", {}}}};
    window->Game().GoToPly(3);
    Show(*window);
  }
  // Steps into variation `index` of the displayed move from the list.
  void StepIn(int index) {
    Keys keys;
    for (int i = 0; i < index; ++i) keys.push_back(kbDown);
    keys.push_back(kbEnter);
    WhenAsked(keys, [this] { box = Rows(*TProgram::deskTop->Current()); });
    Command(cmListVariations);
  }
  std::string PanelRow(int y) { return Rows(*window->Panel())[static_cast<std::size_t>(y)]; }

  std::vector<std::string> box;
};

TEST_F(Variations, AreMarkedInThePanelListedAndSteppedIntoAndOutOf) {
  EXPECT_EQ(PanelRow(6), " │   2  Nf3     →          │");
  StepIn(0);
  EXPECT_NE(box[0].find(" Variations of 2. Nf3 "), std::string::npos) << box[0];
  EXPECT_NE(box[2].find("║   2. Bc4 Nf6 3. d3   "), std::string::npos) << box[2];
  EXPECT_NE(box[3].find("║   2. Nc3   "), std::string::npos) << box[3];
  ASSERT_TRUE(window->InVariation());
  const TGameRecord& shown = window->Shown();
  EXPECT_EQ(shown.CurrentPly(), 3);
  EXPECT_EQ(shown.Move(2).Coordinate.Str(), "f1c4 ");
  EXPECT_EQ(PanelRow(6), " │   2  Bc4                │");
  EXPECT_NE(FrameBottom().find("[ 3:5 ] variation 1 of 2"), std::string::npos) << FrameBottom();
  // The variation's own comments show; Home, End, PgUp and PgDn stay inside it.
  Press({kbPgDn});
  EXPECT_EQ(CommentRow().substr(0, 12), "Two knights.");
  Press({kbEnd});
  EXPECT_EQ(shown.CurrentPly(), 5);
  Press({kbHome, kbPgUp});
  EXPECT_EQ(shown.CurrentPly(), 2);
  EXPECT_EQ(window->Game().CurrentPly(), 3);
  // The game is changed only on the main line.
  WhenAsked({kbEnter}, [this] {
    EXPECT_EQ(MessageText(), "The board shows a variation. Ctrl-U goes back to the main line, where moves are played.");
  });
  Press({"d2d4"});
  WhenAsked({kbEnter});
  Command(cmMarkMove);
  EXPECT_TRUE(app.steps.empty());
  EXPECT_FALSE(window->Game().Changed);
  // Back to the main line, at the move the variation replaces.
  Command(cmMainLine);
  EXPECT_FALSE(window->InVariation());
  EXPECT_EQ(window->Game().CurrentPly(), 3);
  EXPECT_EQ(PanelRow(6), " │   2  Nf3     →          │");
  EXPECT_NE(FrameBottom().find("╚═══[ 3:4 ]═══"), std::string::npos) << FrameBottom();
  EXPECT_EQ(FrameBottom().find("variation"), std::string::npos) << FrameBottom();
  // A click on the arrow lists the variations of its move.
  StepIn(1);
  EXPECT_EQ(window->Shown().Move(2).Coordinate.Str(), "b1c3 ");
  Command(cmUndoEdit);  // nothing to undo, but it goes back to the main line
  EXPECT_FALSE(window->InVariation());
  Press({kbEnd});
  WhenAsked({kbEsc});
  const TPoint arrow = window->Panel()->MakeGlobal({2 + 5 + 9, 6});
  terminal.InjectClick(arrow.x, arrow.y);
  Pump();
  EXPECT_TRUE(app.steps.empty());
  EXPECT_EQ(window->Game().CurrentPly(), 3);
}

TEST_F(Variations, APromotedOrDeletedVariationIsAnEditThatUndoTakesBack) {
  WhenAsked({kbAltP});
  Command(cmListVariations);
  TGameRecord& game = window->Game();
  ASSERT_EQ(game.Count(), 5);
  EXPECT_EQ(game.Move(2).Coordinate.Str(), "f1c4 ");
  EXPECT_EQ(game.Annotations.CommentText(4), "Two knights.");
  EXPECT_EQ(LineText(game, 3, game.Annotations.FindPly(3)->variations[0], 3), "2. Nf3 Nc6");
  EXPECT_EQ(window->History().UndoLabel(), "promote variation Bc4");
  Command(cmUndoEdit);
  EXPECT_EQ(game.Count(), 4);
  EXPECT_EQ(game.Move(2).Coordinate.Str(), "g1f3 ");
  EXPECT_FALSE(game.Changed);

  // Delete asks first, starting on Cancel.
  WhenAsked({kbDown, kbAltD});
  WhenAsked({kbEnter}, [this] { EXPECT_EQ(MessageText(), "Delete the variation\r2. Nc3\rof 2. Nf3?"); });
  Command(cmListVariations);
  EXPECT_EQ(game.Annotations.FindPly(3)->variations.size(), 2u);
  WhenAsked({kbDown, kbAltD});
  WhenAsked({kbAltO});
  Command(cmListVariations);
  ASSERT_EQ(game.Annotations.FindPly(3)->variations.size(), 1u);
  EXPECT_EQ(window->History().UndoLabel(), "delete variation Nc3 of Nf3");
  Command(cmUndoEdit);
  EXPECT_EQ(game.Annotations.FindPly(3)->variations.size(), 2u);
}

TEST_F(Variations, AVariationOfAVariationsMoveIsSteppedIntoAndOutOfLevelByLevel) {
  TMoveLine& line = window->Game().Annotations.Ply(3).variations[0];
  line[1].notes.variations = {{{"d6", {}}, {"c3", {}}}};
  StepIn(0);
  Press({kbPgDn});
  EXPECT_EQ(PanelRow(6), " │   2  Bc4       Nf6     →│");
  // The list of Nf6's variations, only to step into.
  StepIn(0);
  EXPECT_NE(box[0].find(" Variations of 2... Nf6 "), std::string::npos) << box[0];
  EXPECT_NE(box[2].find("2... d6 3. c3"), std::string::npos) << box[2];
  EXPECT_EQ(box[11].find("Promote"), std::string::npos) << box[11];
  EXPECT_EQ(window->Shown().Move(3).Coordinate.Str(), "d7d6 ");
  EXPECT_EQ(window->Shown().Move(2).Coordinate.Str(), "f1c4 ");
  Press({kbEnd});
  EXPECT_EQ(window->Shown().CurrentPly(), 5);
  // Ctrl-U: back in the variation at Nf6, then on the main line at Nf3.
  Command(cmMainLine);
  ASSERT_TRUE(window->InVariation());
  EXPECT_EQ(window->Shown().CurrentPly(), 4);
  EXPECT_EQ(window->Shown().Move(3).Coordinate.Str(), "g8f6 ");
  Command(cmMainLine);
  EXPECT_FALSE(window->InVariation());
  EXPECT_EQ(window->Game().CurrentPly(), 3);
  // Elsewhere in a variation Ctrl-L lists the variations it stands among, with Promote.
  StepIn(0);
  Press({kbEnd});
  WhenAsked({kbAltP});
  Command(cmListVariations);
  EXPECT_FALSE(window->InVariation());
  EXPECT_EQ(window->Game().Move(2).Coordinate.Str(), "f1c4 ");
}

}  // namespace
