#include "app/interchange_commands.h"

#include <gtest/gtest.h>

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
#include "printers/dialogs/pick_dialog.h"
#include "printers/dialogs/pick_list.h"
#include "util/text.h"
#include "window/window_commands.h"

namespace {

using test_support::TTempDir;

std::string FileText(const std::string& name) {
  std::ifstream in(name, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteText(const std::string& name, const std::string& text) { std::ofstream(name, std::ios::binary) << text; }

const std::string kThreeGames = FileText(std::string(VM_TEST_DATA_DIR) + "/three_games.pgn");

class Interchange : public GameCommands {
 protected:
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
      EXPECT_TRUE(Front().Game().PlayMove(move));
    }
    Front().Game().Info.White = "Tal, M";
    return Front();
  }
  // The status line left of the memory gadget.
  std::string StatusRow() {
    Pump();
    return TrimRight(terminal.RowText(24).substr(0, 70));
  }

  TTempDir dir;
};

TEST_F(Interchange, OpenGameListsThePgnGamesByWhiteAndOpensTheChosenOneWithoutItsFile) {
  WriteText(dir / "THREE.PGN", kThreeGames);
  WhenAsked(dir / "THREE.PGN\r");
  WhenAsked("MOR\r", [this] {
    auto* dialog = dynamic_cast<TPickDialog*>(app.ModalView());
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->title, "Select a Game : THREE.PGN");
    ASSERT_EQ(dialog->List()->Range(), 3);
    const std::string lines[] = {
        "      3 Capablanca, J - Lasker, E          Autumn             2010 1/2-1/2",
        "      2 Morphy, P - Duke Karl              Spring Cup         2003 0-1",
        "      1 Zukertort, J - Anderssen, A        Club Open          1999 1-0",
    };
    for (int i = 0; i < 3; ++i) EXPECT_EQ(dialog->List()->GetText(i, 80), lines[i]);
  });
  Keys({kbF3});
  EXPECT_TRUE(app.steps.empty());

  TChessWindow& window = Front();
  EXPECT_EQ(window.title, dir / "THREE.PGN game 2");
  const TGameRecord& game = window.Game();
  EXPECT_EQ(game.FileName, "");
  EXPECT_FALSE(game.Changed);
  EXPECT_EQ(game.Info.White.View(), "Morphy, P");
  EXPECT_EQ(game.Info.Tournament.View(), "Spring Cup");
  ASSERT_EQ(game.Count(), 6);
  EXPECT_EQ(game.Move(0).Note, 2);  // !
  EXPECT_TRUE(game.Move(3).Marked);
  EXPECT_EQ(game.EndState(), stWhiteResigns);

  // Saving asks for a game file; the PGN file stays as it was.
  WhenAsked(dir / "MORPHY\r", [this] {
    EXPECT_EQ(dynamic_cast<TFileDialog*>(app.ModalView())->WildCard(), "*.VM5");
  });
  WhenAsked("\r");  // Okay to Save?
  Keys({kbF2});
  EXPECT_TRUE(app.steps.empty());
  EXPECT_EQ(window.title, dir / "MORPHY.VM5");
  EXPECT_EQ(FileText(dir / "THREE.PGN"), kThreeGames);
  TGameRecord again(dir / "MORPHY.VM5", StartPosition());
  ASSERT_TRUE(LoadGame(again).Ok());
  EXPECT_EQ(again.Count(), 6);
  EXPECT_EQ(ExportPgnGame(again), ExportPgnGame(game));
}

TEST_F(Interchange, APgnFileOfOneGameOpensItAndWhatCannotBeOpenedIsSaid) {
  WriteText(dir / "one.pgn", "[White \"A\"]\n[Date \"1858.11.02\"]\n\n1. e4 *\n");
  WhenAsked(dir / "one.pgn\r");
  WhenAsked("\r", [this] {
    EXPECT_EQ(MessageText(), "Game 1 of one.pgn was read with these changes:\r"
                             "date 1858.11.02 dropped: a game file's date keeps only the years 1950 to 2049");
  });
  Keys({kbF3});
  EXPECT_TRUE(app.steps.empty());
  EXPECT_EQ(Front().title, dir / "one.pgn game 1");
  EXPECT_EQ(Front().Game().Count(), 1);

  static constexpr char kBinary[] = "\x7F" "ELF\x02\x01\x01\0\0\0[Event \"x\"]\n1. e4 *\n";
  const std::pair<std::string, std::string> refused[] = {
      {"[Event \"x\"]\n\n1. e4 e5 2. Ke3 *\n", "Game 1 of bad.pgn cannot be opened:\rillegal move 2. Ke3"},
      {"% nothing but a comment\n", "PGN File : " + dir / "bad.pgn" + "\rThe file holds no game."},
      {std::string(kBinary, sizeof kBinary - 1),
       "PGN File : " + dir / "bad.pgn" + "\rThe file is not a text file."},
  };
  for (const auto& [text, message] : refused) {
    WriteText(dir / "bad.pgn", text);
    WhenAsked(dir / "bad.pgn\r");
    WhenAsked("\r", [this, message] { EXPECT_EQ(MessageText(), message); });
    Keys({kbF3});
    EXPECT_TRUE(app.steps.empty());
    EXPECT_EQ(WindowCount(), 1);
  }

  // A UTF-16 file (with its byte order mark) opens as the same text in UTF-8 would.
  std::string wide = "\xFF\xFE";
  for (const char c : std::string("[White \"B\"]\n\n1. d4 d5 *\n")) wide += std::string{c, '\0'};
  WriteText(dir / "wide.pgn", wide);
  WhenAsked(dir / "wide.pgn\r");
  Keys({kbF3});
  EXPECT_TRUE(app.steps.empty());
  EXPECT_EQ(Front().title, dir / "wide.pgn game 1");
  EXPECT_EQ(Front().Game().Count(), 2);
}

TEST_F(Interchange, ExportAsPgnWritesANewFileAndAppendsOrReplacesAnExistingOne) {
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
}

TEST_F(Interchange, NewGameFromFenOpensThePositionOrSaysWhatIsWrong) {
  WhenAsked("8/8/8/4k3/8/8/4P3/4K3 w - - 0 0\r");
  WhenAsked("\r", [this] {
    EXPECT_EQ(MessageText(), "The FEN was read with these changes:\rfullmove number 0 taken as 1");
  });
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
    WhenAsked("\r", [this, problem] { EXPECT_EQ(MessageText(), std::string("The FEN cannot be read:\r") + problem); });
    Command(cmNewGameFromFen);
    EXPECT_TRUE(app.steps.empty());
    EXPECT_EQ(WindowCount(), 1);
  }
}

TEST_F(Interchange, CopyPgnAndCopyFenSendTheGameAndTheShownPositionToTheClipboard) {
  TChessWindow& window = NewGameWith({"e2e4", "e7e5", "g1f3"});
  window.Game().Info.Black = "Pi\x84rre";  // CP437 a-umlaut
  Command(cmCopyPgn);
  const std::string pgn = PgnTextToUtf8(ExportPgnGame(window.Game()));
  EXPECT_NE(pgn.find("[Black \"Pi\xC3\xA4rre\"]"), std::string::npos);
  EXPECT_EQ(terminal.Clipboard(), pgn);
  EXPECT_EQ(StatusRow(), " PGN sent to the terminal's clipboard (" + std::to_string(pgn.size()) + " bytes)");

  window.Game().StepBack();
  Command(cmCopyFen);
  EXPECT_EQ(terminal.Clipboard(), "rnbqkbnr/pppp1ppp/8/4p3/4P3/8/PPPP1PPP/RNBQKBNR w KQkq e6 0 2");
}

TEST(PgnOpen, KnowsAPgnFileByItsExtensionInAnyCase) {
  for (const char* name : {"/g/A.PGN", "a.pgn", "x.Pgn"}) EXPECT_TRUE(IsPgnFileName(name)) << name;
  for (const char* name : {"/g/A.VM5", "pgn", "a.pgnx", "/g.pgn/A"}) EXPECT_FALSE(IsPgnFileName(name)) << name;
}

}  // namespace
