/*
 * Runs the modal text prompt with scripted keys and checks both what it returns and what it draws.
 * The call does not return until the box is closed, so a step has to be queued before it; that
 * step runs once the box waits for input, records its bounds and rows, and types the keys. The
 * recorded copies outlive the box and can be checked after the call.
 */
#include "forms/input_box.h"

#include <gtest/gtest.h>

#include <string>

#include "form_screen.h"
#include "framework/dialog.h"

namespace {

using form_test::FormScreen;
using form_test::Keys;

class InputBoxScreen : public FormScreen {
 protected:
  // Runs the box; when it waits for input, its rows are read and `keys` typed.
  std::string Ask(std::string_view start, const Keys& keys) {
    // The keys are captured by value, so the queued step does not depend on the caller's argument.
    app.steps.push_back([this, keys] {
      const TView* box = TProgram::deskTop->Current();
      ASSERT_NE(box, nullptr);
      bounds = box->GetBounds();
      rows.clear();
      for (int y = 0; y < box->size.y; ++y) rows.push_back(Text(*box, y));
      Inject(keys);
    });
    return InputBox(start, "Rename File");
  }

  TRect bounds;  // of the box, as it was shown
  std::vector<std::string> rows;
};

TEST_F(InputBoxScreen, ReturnsTheEditedTextOrNothingWhenCancelled) {
  struct TCase {
    const char* what;
    Keys keys;
    std::string result;
  };
  const TCase cases[] = {
      {"kept", {kbEnter}, "GAME1.VM5"},
      {"typing replaces the selected text", {"OPEN.VM5", kbEnter}, "OPEN.VM5"},
      {"edited at the end", {kbEnd, kbBack, kbBack, kbBack, "CAM", kbEnter}, "GAME1.CAM"},
      {"Esc", {kbEsc}, ""},
      {"Esc after editing", {"OTHER", kbEsc}, ""},
      {"Tab does not reach the button", {kbTab, "X", kbEnter}, "X"},
  };
  // Each call overwrites `bounds` and `rows`, so the checks below see the last case's box, read
  // before its keys were typed.
  for (const TCase& c : cases) EXPECT_EQ(Ask("GAME1.VM5", c.keys), c.result) << c.what;

  EXPECT_EQ(bounds, TRect(15, 8, 65, 15));  // 50 x 7, centred on the 80 x 23 desktop
  ASSERT_EQ(rows.size(), 7u);
  EXPECT_NE(rows[0].find(" Rename File "), std::string::npos) << rows[0];
  EXPECT_EQ(rows[2].substr(3, 12), " GAME1.VM5  ");
  EXPECT_NE(rows[4].find("Okay"), std::string::npos) << rows[4];
}

TEST_F(InputBoxScreen, ALabelNamesTheLineAndAPasteGoesIntoIt) {
  app.steps.push_back([this] {
    const TView* box = TProgram::deskTop->Current();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(Text(*box, 1).substr(2, 10), " FEN of th");
    // ESC [200~ and ESC [201~ are the marks a terminal puts around pasted text in bracketed paste
    // mode.
    terminal.InjectBytes("\x1b[200~8/8/8/4k3/8/8/4P3/4K3 w - - 0 1\x1b[201~");
    Inject({kbEnter});
  });
  EXPECT_EQ(InputBox("", "New Game from FEN", "~F~EN of the position:"), "8/8/8/4k3/8/8/4P3/4K3 w - - 0 1");
}

TEST_F(InputBoxScreen, HoldsUpToTwoHundredFiftyCharactersAndGoesAway) {
  // The temporary string lives until the whole expression ends, so its c_str() stays valid while
  // the box runs.
  EXPECT_EQ(Ask("", {std::string(300, 'x').c_str(), kbEnter}).size(), 250u);
  EXPECT_EQ(TProgram::deskTop->Current(), nullptr);
}

}  // namespace
