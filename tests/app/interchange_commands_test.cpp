/*
 * Drives the PGN and FEN commands as a user would, with keys and commands sent to the application
 * on a test screen, and checks windows, message boxes, clipboard and the bytes left on disk. A
 * test queues its answers with WhenAsked before it sends the key or command that opens the boxes,
 * so the queue must stand in the order in which the boxes appear. An empty app.steps afterwards
 * shows that no expected box failed to come. Files are made in the fixture's own temporary
 * directory. The two PgnOpen tests at the end need no application and call the list and file name
 * functions directly.
 */
#include "app/interchange_commands.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "app/pgn_open.h"
#include "forms/choice_box.h"
#include "framework/file_dialog.h"
#include "game/game_file.h"
#include "game_commands_fixture.h"
#include "pgn/pgn_charset.h"
#include "pgn/pgn_export.h"
#include "printer_dialogs/pick_dialog.h"
#include "printer_dialogs/pick_list.h"
#include "support/file_bytes.h"
#include "util/text.h"
#include "window/window_commands.h"

namespace {

using test_support::TTempDir;

using test_support::FileText;

// Binary mode keeps line ends, NUL bytes and byte order marks as given. An existing file is
// replaced, and the temporary stream closes at the end of the statement, so the text is on disk
// before the next command reads it.
void WriteText(const std::string& name, const std::string& text) { std::ofstream(name, std::ios::binary) << text; }

// Read once before the tests run. Tests work on a copy in their own directory, and this text stays
// as the base for byte comparisons.
const std::string kThreeGames = FileText(std::string(VM_TEST_DATA_DIR) + "/three_games.pgn");

class Interchange : public GameCommands {
 protected:
  // Looks the window up on each call, because opening or closing a game changes which one is in
  // front.
  TChessWindow& Front() {
    TChessWindow* window = FrontChessWindow();
    EXPECT_NE(window, nullptr);
    return *window;
  }
  // A new game with the moves played, in front.
  TChessWindow& NewGameWith(std::initializer_list<const char*> moves) {
    Keys({kbF4});
    for (const char* text : moves) {
      TStoredMove move;
      move.Text = text;
      // The moves are given as from and to squares, such as e2e4, and a refused move fails the
      // test here rather than in a later comparison.
      EXPECT_TRUE(Front().Game().PlayMove(move));
    }
    Front().Game().Info.White = "Tal, M";
    return Front();
  }
  // The status line left of the memory gadget.
  std::string StatusRow() {
    // Pumping first brings the screen up to date. Row 24 counts from 0, and the trimmed end spares
    // the expected texts their padding.
    Pump();
    return TrimRight(terminal.RowText(24).substr(0, 70));
  }

  TTempDir dir;
};

// Follows one game from a file of three through opening, saving in place, a conflict with a change
// on disk, and Save As to a game file. Each part starts from the file and the window that the part
// before it left, so they cannot be reordered.
TEST_F(Interchange, OpenGameListsThePgnGamesByWhiteAndOpensTheChosenOneWithoutItsFile) {
  WriteText(dir / "THREE.PGN", kThreeGames);
  WhenAsked(dir / "THREE.PGN\r");
  // Typing MOR moves the list to the line whose White name begins that way, and Enter opens it.
  // The check runs while the list is still open.
  WhenAsked("MOR\r", [this] {
    auto* dialog = dynamic_cast<TPickDialog*>(app.ModalView());
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->title, "Select a Game : THREE.PGN");
    ASSERT_EQ(dialog->List()->Range(), 3);
    // The lines are sorted by White, while the number in front is the game's place in the file.
    // That is why they count 3, 2, 1 here, and why choosing the middle line opens game 2.
    const std::string lines[] = {
        "  3 Capablanca, J - Lasker, E   Autumn     2010 1/2-1/2",
        "  2 Morphy, P - Duke Karl       Spring Cup 2003 0-1",
        "  1 Zukertort, J - Anderssen, A Club Open  1999 1-0",
    };
    for (int i = 0; i < 3; ++i) EXPECT_EQ(dialog->List()->GetText(i, 80), lines[i]);
  });
  Keys({kbF3});
  EXPECT_TRUE(app.steps.empty());

  TChessWindow& window = Front();
  EXPECT_EQ(window.title, dir / "THREE.PGN game 2");
  TGameRecord& game = window.Game();
  EXPECT_EQ(game.FileName, dir / "THREE.PGN");
  EXPECT_FALSE(game.Changed);
  EXPECT_EQ(game.Info.White.View(), "Morphy, P");
  EXPECT_EQ(game.Info.Tournament.View(), "Spring Cup");
  ASSERT_EQ(game.Count(), 6);
  EXPECT_EQ(game.Move(0).Note, 2);  // !
  // Moves are indexed from 0 by half-move, so index 3 is 2... e6, the move followed by {[#]} in
  // the file.
  EXPECT_TRUE(game.Move(3).Marked);
  EXPECT_EQ(game.EndState(), stWhiteResigns);
  // The game remembers its number in the file, which ties it to the place that a save has to
  // replace.
  EXPECT_EQ(game.Annotations.Source.number, 2);

  // Save writes the game back in its place: the other games stay byte for byte.
  game.GoToPly(5);
  // Ply 5 is 3. Nc3, the third move of White. The record's note codes are not the PGN numbers:
  // code 1 is written as $3 below, and code 2, read from the "!" of 1. d4, as $1.
  game.CurrentMove()->Note = 1;  // !!
  // Set by hand, so that finding it false after F2 shows that the save cleared it.
  game.Changed = true;
  WhenAsked("\r", [this] { EXPECT_EQ(MessageText(), "Game File : " + dir / "THREE.PGN" + "\rOkay to Save?"); });
  Keys({kbF2});
  EXPECT_TRUE(app.steps.empty());
  EXPECT_FALSE(game.Changed);
  std::string expected = kThreeGames;
  // This text must stand exactly so in three_games.pgn, or find gives npos and replace throws.
  // Besides the new $3, the saved game differs in its first move, where "d4!" comes back as "d4
  // $1".
  const std::string before = "1. d4! d5 2. c4 $2 e6 {[#]} 3. Nc3 Nf6 0-1";
  expected.replace(expected.find(before), before.size(), "1. d4 $1 d5 2. c4 $2 e6 {[#]} 3. Nc3 $3 Nf6 0-1");
  EXPECT_EQ(FileText(dir / "THREE.PGN"), expected);

  // A file changed on disk since asks before the game goes anywhere; Cancel leaves it.
  std::string changed = expected;
  // Both names have nine letters, so the file keeps its size and a check that compared sizes alone
  // would miss the change.
  changed.replace(changed.find("Duke Karl"), 9, "Duke Carl");
  WriteText(dir / "THREE.PGN", changed);
  game.Changed = true;
  WhenAsked("\r");  // Okay to Save?
  // The conflict is asked about after the save itself was confirmed. Cancel must leave both sides
  // alone: the file keeps the foreign change and the game still counts as changed.
  WhenAsked("c", [this] {
    EXPECT_EQ(MessageText(), "PGN File : " + dir / "THREE.PGN" +
                                 "\rThe file changed since game 2 was read from it. Add the game at its end?");
  });
  Keys({kbF2});
  EXPECT_TRUE(app.steps.empty());
  EXPECT_EQ(FileText(dir / "THREE.PGN"), changed);
  EXPECT_TRUE(game.Changed);

  // Save As a game file first says what it cannot keep.
  WhenAsked(dir / "MORPHY\r", [this] { EXPECT_EQ(dynamic_cast<TFileDialog*>(app.ModalView())->WildCard(), "*.VM5"); });
  // The answer s saves in spite of the loss. This warning comes between the file dialog and the
  // confirmation, so the three answers are queued in that order.
  WhenAsked("s", [this] {
    EXPECT_EQ(MessageText(), "A game file cannot keep what this game has from its PGN:\r1 tag: Site");
  });
  WhenAsked("\r");  // Okay to Save?
  Command(cmSaveGameAs);
  EXPECT_TRUE(app.steps.empty());
  // The name was typed without an extension and got .VM5. From here on the window belongs to the
  // new file, and THREE.PGN must not have been touched.
  EXPECT_EQ(window.title, dir / "MORPHY.VM5");
  EXPECT_EQ(FileText(dir / "THREE.PGN"), changed);
  // A fresh record is loaded from disk, so the comparison shows what the file really holds and not
  // what the window still has in memory.
  TGameRecord again(dir / "MORPHY.VM5", StartPosition());
  ASSERT_TRUE(LoadGame(again).Ok());
  EXPECT_EQ(again.Count(), 6);
  // The game file keeps the record; the tags only the PGN has (Site) are not in it.
  TGameRecord record = game;
  // Without its annotations the copy has only what a game file can keep, so the two exports must
  // match exactly. The window's own game still has its Site tag, as the last check shows.
  record.Annotations = {};
  EXPECT_EQ(ExportPgnGame(again), ExportPgnGame(record));
  EXPECT_NE(ExportPgnGame(game).find("[Site \"There\"]"), std::string::npos);
}

TEST_F(Interchange, SavingAGameWithACommentAsAGameFileSaysThatItIsNotKept) {
  TChessWindow& window = NewGameWith({"e2e4", "e7e5"});
  const std::string name = dir / "NOTED.VM5";
  // With a .VM5 name already set, F2 goes straight to the warning and no file dialog comes first.
  window.Game().FileName = name;
  window.Game().Annotations.Ply(2).after.push_back({"symmetry"});
  window.Game().Changed = true;
  // The warning comes before the question whether to save, so Cancel ends the command after a
  // single box. No file may appear, and the game stays changed.
  WhenAsked("c", [this] { EXPECT_EQ(MessageText(), "A game file cannot keep what this game has:\r1 comment"); });
  Keys({kbF2});
  EXPECT_TRUE(app.steps.empty());
  EXPECT_FALSE(std::filesystem::exists(name));
  EXPECT_TRUE(window.Game().Changed);
  // The same key once more, now accepting the loss: the confirmation follows as a second box and
  // the file is written.
  WhenAsked("s");
  WhenAsked("\r");  // Okay to Save?
  Keys({kbF2});
  EXPECT_TRUE(app.steps.empty());
  EXPECT_TRUE(std::filesystem::exists(name));
  EXPECT_FALSE(window.Game().Changed);
}

TEST_F(Interchange, APgnFileOfOneGameOpensItAndWhatCannotBeOpenedIsSaid) {
  // The date the record cannot show stays with the game: nothing to say.
  WriteText(dir / "one.pgn", "[White \"A\"]\n[Date \"1858.11.02\"]\n\n1. e4 *\n");
  WhenAsked(dir / "one.pgn\r");
  Keys({kbF3});
  EXPECT_TRUE(app.steps.empty());
  EXPECT_EQ(Front().title, dir / "one.pgn game 1");
  EXPECT_EQ(Front().Game().Count(), 1);
  EXPECT_NE(ExportPgnGame(Front().Game()).find("[Date \"1858.11.02\"]"), std::string::npos);

  // A game read in part opens with what was read, and says what it lost.
  WriteText(dir / "part.pgn", "[Event \"x\"]\n[Broken\n\n1. e4 e5 2. Ke3 Nc6 *\n");
  WhenAsked(dir / "part.pgn\r");
  // The king cannot go from e1 to e3 in one move, so reading stops after 1. e4 e5. The two moves
  // left over are Ke3 and Nc6. The tag pair is skipped because its closing bracket is missing.
  WhenAsked("\r", [this] {
    EXPECT_EQ(MessageText(),
              "Game 1 of part.pgn was read with these changes:\rskipped the tag pair [Broken\r"
              "read up to the illegal move 2. Ke3: the rest (2 moves) is kept with the game but not shown");
  });
  Keys({kbF3});
  EXPECT_TRUE(app.steps.empty());
  // The record has only the two legal moves, yet the export still gives the whole line, so saving
  // such a game does not lose its unread end.
  EXPECT_EQ(Front().Game().Count(), 2);
  EXPECT_NE(ExportPgnGame(Front().Game()).find("1. e4 e5 2. Ke3 Nc6 *"), std::string::npos);
  // Leaves the window of one.pgn as the only one, which the window count in the loop below relies
  // on.
  Command(cmClose);

  // The literal is split after \x7F because the E that follows would be read as another hex digit.
  // A readable game stands behind the NUL bytes, so the file must be refused for its binary
  // content and not for lack of a game.
  static constexpr char kBinary[] =
      "\x7F"
      "ELF\x02\x01\x01\0\0\0[Event \"x\"]\n1. e4 *\n";
  // Each text is paired with its full message. The first has a second white queen on a3 beside a
  // complete set of pieces, the second has no game at all, and the third is built with an explicit
  // length because its NUL bytes would otherwise end the string early.
  const std::pair<std::string, std::string> refused[] = {
      {"[FEN \"rnbqkbnr/pppppppp/8/8/8/Q7/PPPPPPPP/RNBQKBNR w KQkq - 0 1\"]\n\n*\n",
       "Game 1 of bad.pgn cannot be opened:\rthe FEN position has more pieces of a kind than a game file holds"},
      {"% nothing but a comment\n", "PGN File : " + dir / "bad.pgn" + "\rThe file holds no game."},
      {std::string(kBinary, sizeof kBinary - 1), "PGN File : " + dir / "bad.pgn" + "\rThe file is not a text file."},
  };
  for (const auto& [text, message] : refused) {
    WriteText(dir / "bad.pgn", text);
    WhenAsked(dir / "bad.pgn\r");
    // The init-capture makes a copy under the same name, since lambdas could not capture a
    // structured binding directly before C++20.
    WhenAsked("\r", [this, message = message] { EXPECT_EQ(MessageText(), message); });
    Keys({kbF3});
    EXPECT_TRUE(app.steps.empty());
    EXPECT_EQ(WindowCount(), 1);
  }

  // A UTF-16 file (with its byte order mark) opens as the same text in UTF-8 would.
  std::string wide = "\xFF\xFE";
  // Puts a zero byte after each ASCII character, which makes UTF-16 with the low byte first, as
  // the mark FF FE announces.
  for (const char c : std::string("[White \"B\"]\n\n1. d4 d5 *\n")) wide += std::string{c, '\0'};
  WriteText(dir / "wide.pgn", wide);
  WhenAsked(dir / "wide.pgn\r");
  Keys({kbF3});
  EXPECT_TRUE(app.steps.empty());
  EXPECT_EQ(Front().title, dir / "wide.pgn game 1");
  EXPECT_EQ(Front().Game().Count(), 2);
  // No game is written into it: saving there says so and leaves the file as it was.
  WhenAsked("\r");  // Okay to Save?
  // The refusal comes only after the save was confirmed, so two boxes are answered.
  WhenAsked("\r", [this] {
    EXPECT_EQ(MessageText(), "PGN File : " + dir / "wide.pgn" +
                                 "\rThe file is written in UTF-16, which no game is written into. Save the game into "
                                 "another file.");
  });
  Keys({kbF2});
  EXPECT_TRUE(app.steps.empty());
  EXPECT_EQ(FileText(dir / "wide.pgn"), wide);
}

TEST_F(Interchange, ExportAsPgnWritesANewFileAndAppendsOrReplacesAnExistingOne) {
  // Exported before any command runs, this is the text that each written file is compared with.
  const std::string pgn = ExportPgnGame(NewGameWith({"e2e4", "e7e5"}).Game());
  WhenAsked(dir / "OUT\r", [this] {
    auto* dialog = dynamic_cast<TFileDialog*>(app.ModalView());
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->title, "Export as PGN");
    EXPECT_EQ(dialog->WildCard(), "*.PGN");
  });
  Command(cmExportPgn);
  EXPECT_TRUE(app.steps.empty());
  EXPECT_EQ(FileText(dir / "OUT.PGN"), pgn);
  EXPECT_EQ(StatusRow(), " Game exported to " + dir / "OUT.PGN");
  Keys({kbRight});  // any key ends the notice
  EXPECT_EQ(StatusRow().find("exported"), std::string::npos);

  // The answers: Cancel, Append, Replace; a file without a blank line at its end gets one.
  WriteText(dir / "OUT.PGN", "[Event \"old\"]\n\n1. d4 *");
  // The file is not reset between the answers, so their order matters: Cancel must leave the old
  // game alone for Append to find, and Replace then removes what Append built. The old text ends
  // without a line end, so two are put in before the new game.
  const std::pair<const char*, std::string> answers[] = {
      {"c", "[Event \"old\"]\n\n1. d4 *"},
      {"a", "[Event \"old\"]\n\n1. d4 *\n\n" + pgn},
      {"r", pgn},
  };
  for (const auto& [answer, content] : answers) {
    WhenAsked(dir / "OUT.PGN\r");
    WhenAsked(answer, [this] {
      EXPECT_NE(dynamic_cast<TChoiceForm*>(app.ModalView()), nullptr);
      EXPECT_EQ(MessageText(), "PGN File : " + dir / "OUT.PGN" + "\rThe file exists already...");
    });
    Command(cmExportPgn);
    EXPECT_TRUE(app.steps.empty());
    EXPECT_EQ(FileText(dir / "OUT.PGN"), content) << answer;
  }

  // A FIFO is no file to export to: refused, and left as it was.
  ASSERT_EQ(::mkfifo((dir / "PIPE.PGN").c_str(), 0600), 0);
  // Opening a FIFO for writing normally waits for a reader, so an export that simply opened this
  // name would hang. The refusal comes at once, without the choice between Append and Replace.
  WhenAsked(dir / "PIPE.PGN\r");
  WhenAsked("\r", [this] { EXPECT_EQ(MessageText(), dir / "PIPE.PGN" + " is a FIFO, not a regular file"); });
  Command(cmExportPgn);
  EXPECT_TRUE(app.steps.empty());
  EXPECT_TRUE(std::filesystem::is_fifo(dir / "PIPE.PGN"));
}

TEST_F(Interchange, AppendWritesInTheEncodingOfTheFileAndSaysWhatItCannotHold) {
  TChessWindow& window = NewGameWith({"e2e4"});
  window.Game().Info.White = "Polg\xA0r";  // CP437 a-acute
  window.Game().Info.Black =
      "Benk\x7F"
      "C5\x7F"
      "91";  // a character the screen lacks, as its stand-in
  // The encoding follows from the bytes already in the file. A lone F6 is not valid UTF-8, so that
  // file is taken as Latin-1 and a-acute becomes E1; C3 B6 is valid UTF-8, and the same letter
  // becomes C3 A1. The second name has one character that Latin-1 lacks, which gives one '?' and a
  // count of 1, although it takes two bytes in UTF-8.
  const std::pair<std::string, std::string> files[] = {
      {"[White \"Sj\xF6"
       "berg\"]\n\n1. d4 *\n\n",
       "[White \"Polg\xE1r\"]\n[Black \"Benk?\"]"},  // Latin-1
      {"[White \"Sj\xC3\xB6"
       "berg\"]\n\n1. d4 *\n\n",
       "[White \"Polg\xC3\xA1r\"]\n[Black \"Benk\xC5\x91\"]"},
  };
  for (const auto& [old, written] : files) {
    WriteText(dir / "OUT.PGN", old);
    WhenAsked(dir / "OUT.PGN\r");
    WhenAsked("a");
    // Only the Latin-1 text contains the byte F6, so only that pass queues an answer for the loss
    // message. In the UTF-8 pass an extra answer would stay in the queue and fail the check.
    if (old.find('\xF6') != std::string::npos) {
      WhenAsked("\r", [this] {
        EXPECT_EQ(MessageText(),
                  "PGN File : " + dir / "OUT.PGN" +
                      "\rThe file is in ISO 8859-1: 1 characters of the game it cannot hold were written as '?'.");
      });
    }
    Command(cmExportPgn);
    EXPECT_TRUE(app.steps.empty());
    const std::string text = FileText(dir / "OUT.PGN");
    // The old games must stay as they were, byte for byte; only the added game is converted.
    EXPECT_TRUE(text.starts_with(old));
    EXPECT_NE(text.find(written), std::string::npos) << text;
  }
}

TEST_F(Interchange, NewGameFromFenOpensThePositionOrSaysWhatIsWrong) {
  // A fullmove number of 0 can be mended, so the position opens after a message. The faults in the
  // table below cannot, and open nothing.
  WhenAsked("8/8/8/4k3/8/8/4P3/4K3 w - - 0 0\r");
  WhenAsked("\r",
            [this] { EXPECT_EQ(MessageText(), "The FEN was read with these changes:\rfullmove number 0 taken as 1"); });
  Command(cmNewGameFromFen);
  EXPECT_TRUE(app.steps.empty());
  const TGameRecord& game = Front().Game();
  EXPECT_EQ(Front().title, "New Game");
  EXPECT_EQ(game.StartPos().State(), stWhiteToMove);
  EXPECT_EQ(game.Current().cell[SquareOf("e2")], pcWhitePawn);
  EXPECT_EQ(game.Count(), 0);

  const std::pair<const char*, const char*> refused[] = {
      {"8/8/8/8/8/8/4P3/4K3 w - - 0 1\r", "there must be exactly one Black king"},
      {"rnbqkbnr/pppppppp/8/8/8/Q7/PPPPPPPP/RNBQKBNR w KQkq - 0 1\r",
       "the position has more pieces of a kind than a game file holds"},
  };
  for (const auto& [fen, problem] : refused) {
    WhenAsked(fen);
    WhenAsked("\r", [this, problem = problem] {
      EXPECT_EQ(MessageText(), std::string("The FEN cannot be read:\r") + problem);
    });
    Command(cmNewGameFromFen);
    EXPECT_TRUE(app.steps.empty());
    // Only the window from the first FEN is there; a refused one adds none.
    EXPECT_EQ(WindowCount(), 1);
  }
}

TEST_F(Interchange, CopyPgnAndCopyFenSendTheGameAndTheShownPositionToTheClipboard) {
  TChessWindow& window = NewGameWith({"e2e4", "e7e5", "g1f3"});
  window.Game().Info.Black = "Pi\x84rre";  // CP437 a-umlaut
  Command(cmCopyPgn);
  const std::string pgn = ExportPgnGame(window.Game());  // UTF-8
  EXPECT_NE(pgn.find("[Black \"Pi\xC3\xA4rre\"]"), std::string::npos);
  EXPECT_EQ(terminal.Clipboard(), pgn);
  // The count is in bytes of UTF-8, so the a-umlaut counts as two.
  EXPECT_EQ(StatusRow(), " PGN sent to the terminal's clipboard (" + std::to_string(pgn.size()) + " bytes)");

  Command(cmCopyFen);  // the halfmove clock counts the knight's move
  EXPECT_EQ(terminal.Clipboard(), "rnbqkbnr/pppp1ppp/8/4p3/4P3/5N2/PPPP1PPP/RNBQKB1R b KQkq - 1 2");
  // Copying follows the position shown, not the end of the game. One step back is the position
  // after 1. e4 e5: the clock is 0 again after a pawn move, and e6 is named as the en passant
  // square although no white pawn could capture there.
  window.Game().StepBack();
  Command(cmCopyFen);
  EXPECT_EQ(terminal.Clipboard(), "rnbqkbnr/pppp1ppp/8/4p3/4P3/8/PPPP1PPP/RNBQKBNR w KQkq e6 0 2");
}

// A generated file of 100,000 games: the list holds them all, reaches the last, and the search
// finds a game by a word that stands only in its Site tag.
TEST_F(Interchange, ThePickListHoldsAnyNumberOfGamesAndSearchesEveryTag) {
  static constexpr int kGames = 100000;
  std::string text;
  for (int i = 1; i <= kGames; ++i) {
    text += "[Event \"Open\"]\n[Site \"" + std::string(i == 77777 ? "Zanzibar" : "Here") + "\"]\n[White \"W" +
            std::to_string(i) + "\"]\n[Black \"B\"]\n\n1. e4 *\n\n";
  }
  WriteText(dir / "BIG.PGN", text);
  WhenAsked(dir / "BIG.PGN\r");
  // The empty text types nothing. The step itself sends the key after its checks, and the next
  // step finds the same list still open.
  WhenAsked("", [this] {
    auto* dialog = dynamic_cast<TPickDialog*>(app.ModalView());
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->List()->Range(), kGames);
    terminal.InjectKey(kbCtrlPgDn);
  });
  WhenAsked("", [this] {
    auto* dialog = dynamic_cast<TPickDialog*>(app.ModalView());
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->List()->Focused(), kGames - 1);
    // Names are compared as text, so W99999 comes last and W100000 stands far up among the names
    // that begin with W1.
    EXPECT_EQ(dialog->List()->GetText(kGames - 1, 80), "   99999 W99999 - B  Open      *");  // sorted by White
    terminal.InjectKey(kbF9);
  });
  // Typed in small letters although the tag has a capital, so the search must ignore case.
  WhenAsked("zanzibar\r", [this] { EXPECT_EQ(dynamic_cast<TDialog*>(app.ModalView())->title, "Enter Search String"); });
  WhenAsked("\r", [this] {
    auto* found = dynamic_cast<TPickDialog*>(app.ModalView());
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(found->List()->Range(), 1);
    EXPECT_EQ(found->List()->GetText(0, 80), "   77777 W77777 - B  Open      *");
  });
  WhenAsked("\r");  // the list again, on the game found
  Keys({kbF3});
  EXPECT_TRUE(app.steps.empty());
  EXPECT_EQ(Front().title, dir / "BIG.PGN game 77777");
  EXPECT_EQ(Front().Game().Info.White.View(), "W77777");
}

TEST_F(Interchange, CopyFenOfAGameFromASetUpPositionCountsOnFromItsNumbers) {
  WriteText(dir / "set.pgn", "[SetUp \"1\"]\n[FEN \"4k3/8/8/8/8/8/4P3/4K3 w - - 3 10\"]\n\n10. Kd2 Kd7 *\n");
  WhenAsked(dir / "set.pgn\r");
  Keys({kbF3});
  EXPECT_TRUE(app.steps.empty());
  Command(cmCopyFen);
  // The two king moves raise the halfmove clock from 3 to 5, and the move number goes from 10 to
  // 11 once Black has moved.
  EXPECT_EQ(terminal.Clipboard(), "8/3k4/8/8/8/8/3KP3/8 w - - 5 11");
}

TEST(PgnOpen, TheListLinesUseTheirWidthAndShowAStudysChapters) {
  std::vector<TPgnListEntry> entries(2);
  entries[0] = {1, 0, 0, "?", "?", "Course: Chapter 1, the square", "Chapter 1, the square", "1965", "*", ""};
  entries[1] = {2, 0, 0, "?", "?", "Course: Chapter 2", "Opposition", "", "1/2-1/2", ""};
  TPickColumns columns = PickColumns(entries, 74);
  // Both events begin with the same study name, so the lines show the chapter names instead. The
  // empty date in the second entry still takes four columns, which keeps the results under each
  // other.
  EXPECT_TRUE(columns.chapters);
  EXPECT_EQ(PgnPickLine(entries[0], columns), "1 ? - ? Chapter 1, the square 1965 *");
  EXPECT_EQ(PgnPickLine(entries[1], columns), "2 ? - ? Opposition                 1/2-1/2");

  // Events of no study, longer than the line has room for: the players keep up to half of it.
  entries[0] = {1, 0, 0, std::string(40, 'W'), "B", std::string(60, 'E'), "", "2001", "1-0", ""};
  // With no study name in common the events are shown again, even though this entry still has a
  // chapter name.
  entries[1].event = "Other";
  columns = PickColumns(entries, 74);
  EXPECT_FALSE(columns.chapters);
  const std::string line = PgnPickLine(entries[0], columns);
  // The result here is 1-0, three characters in a column of seven, so the line ends four short of
  // the full width.
  EXPECT_EQ(line.size(), 74u - 4u);  // the result column keeps room for 1/2-1/2
  EXPECT_EQ(line.substr(0, 10), "1 WWWWWWWW");
  EXPECT_NE(line.find(" EEEE"), std::string::npos);
}

TEST(PgnOpen, KnowsAPgnFileByItsExtensionInAnyCase) {
  for (const char* name : {"/g/A.PGN", "a.pgn", "x.Pgn"}) EXPECT_TRUE(IsPgnFileName(name)) << name;
  // Only a dot and the extension at the very end of the path count: a bare "pgn" has no dot, and
  // in "/g.pgn/A" the extension belongs to the directory.
  for (const char* name : {"/g/A.VM5", "pgn", "a.pgnx", "/g.pgn/A"}) EXPECT_FALSE(IsPgnFileName(name)) << name;
}

}  // namespace
