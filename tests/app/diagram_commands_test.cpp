// Save Diagram...: the position on the board of the Chess Window in front becomes a PNG (a name
// without extension included) or an SVG, seen from the side the board shows; an existing file is
// replaced only when the user says so, and a file that cannot be written is said.
#include "app/diagram_commands.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "forms/choice_box.h"
#include "framework/file_dialog.h"
#include "game_commands_fixture.h"
#include "render/diagram_image.h"
#include "support/file_bytes.h"
#include "util/text.h"

namespace {

using test_support::TTempDir;

using test_support::FileText;

class SaveDiagramCommand : public GameCommands {
 protected:
  TChessWindow& NewGameWith(std::initializer_list<const char*> moves) {
    Keys({kbF4});
    TChessWindow* window = FrontChessWindow();
    EXPECT_NE(window, nullptr);
    for (const char* text : moves) {
      TStoredMove move;
      move.Text = text;
      EXPECT_TRUE(window->Game().PlayMove(move));
    }
    return *window;
  }
  std::string StatusRow() {
    Pump();
    return TrimRight(terminal.RowText(24).substr(0, 70));
  }

  TTempDir dir;
};

TEST_F(SaveDiagramCommand, WritesThePositionShownAsPngOrSvg) {
  TChessWindow& window = NewGameWith({"e2e4", "e7e5"});
  WhenAsked(dir / "BOARD\r", [this] {
    auto* dialog = dynamic_cast<TFileDialog*>(app.ModalView());
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->title, "Save Diagram");
    EXPECT_EQ(dialog->WildCard(), "*.PNG");
  });
  Command(cmSaveDiagram);
  EXPECT_TRUE(app.steps.empty());
  EXPECT_TRUE(FileText(dir / "BOARD.PNG").starts_with("\x89PNG"));
  EXPECT_EQ(StatusRow(), " Diagram saved to " + dir / "BOARD.PNG");

  window.Game().Format.InvertDiagrams = true;
  WhenAsked(dir / "board.svg\r");
  Command(cmSaveDiagram);
  TDiagramStyle turned;
  turned.fromBlack = true;
  EXPECT_EQ(FileText(dir / "board.svg"), DiagramSvg(window.Game().Current(), turned));
}

TEST_F(SaveDiagramCommand, AsksBeforeReplacingAndSaysWhatFailed) {
  NewGameWith({"d2d4"});
  std::ofstream(dir / "OLD.PNG") << "old";
  for (const auto& [answer, content] : {std::pair{"c", false}, std::pair{"r", true}}) {
    WhenAsked(dir / "OLD.PNG\r");
    WhenAsked(answer, [this] {
      EXPECT_NE(dynamic_cast<TChoiceForm*>(app.ModalView()), nullptr);
      EXPECT_EQ(MessageText(), "Diagram File : " + dir / "OLD.PNG" + "\rThe file exists already...");
    });
    Command(cmSaveDiagram);
    EXPECT_TRUE(app.steps.empty());
    EXPECT_EQ(FileText(dir / "OLD.PNG") != "old", content) << answer;
  }
  WhenAsked(dir / "BOARD.GIF\r");
  WhenAsked("\r", [this] {
    EXPECT_EQ(MessageText(),
              "The diagram was not saved:\r" + dir / "BOARD.GIF" + ": the name must end in .png or .svg");
  });
  Command(cmSaveDiagram);
  EXPECT_TRUE(app.steps.empty());
  EXPECT_FALSE(std::filesystem::exists(dir / "BOARD.GIF"));
}

}  // namespace
