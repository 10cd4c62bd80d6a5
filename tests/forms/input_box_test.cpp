// InputBox: the dialog it shows, the text it returns, and the empty text when cancelled.
#include <gtest/gtest.h>

#include "form_screen.h"
#include "forms/input_box.h"

namespace {

using form_test::FormScreen;
using form_test::K;
using form_test::Keys;

class InputBoxScreen : public FormScreen {
 protected:
  // Runs the box over `keys`, looking at the screen once they are handled.
  std::string Ask(const Keys& keys, std::string_view text = "Smith") {
    app.steps.push_back([this, keys] {
      const TView* box = TProgram::deskTop->Current();
      bounds = box->GetBounds();
      title = Text(*box, 0);
      button = Text(*box, 4);
      Inject(keys);
    });
    return InputBox(text, "Enter Search String");
  }

  TRect bounds;
  std::string title;
  std::string button;
};

TEST_F(InputBoxScreen, ReturnsTheEditedTextUnlessCancelled) {
  struct TCase {
    Keys keys;
    const char* result;
  };
  const TCase cases[] = {
      {{kbEnter}, "Smith"},
      {{"Jones", kbEnter}, "Jones"},  // the text starts selected: typing replaces it
      {{kbEnd, "on", kbEnter}, "Smithon"},
      {{"Jones", kbEsc}, ""},
      {{kbTab, kbEnter}, "Smith"},  // Tab does not reach the button
  };
  for (const TCase& c : cases) EXPECT_EQ(Ask(c.keys), c.result);
}

TEST_F(InputBoxScreen, ACentredBoxWithTheTitleAndTheOkayButton) {
  Ask({kbEnter});
  EXPECT_EQ(bounds, TRect(15, 8, 65, 15));
  EXPECT_NE(title.find("Enter Search String"), std::string::npos);
  EXPECT_EQ(button.substr(20, 10).find("Okay"), 3u);
  EXPECT_EQ(TProgram::deskTop->Current(), nullptr) << "the box is gone afterwards";
}

TEST_F(InputBoxScreen, HoldsUpToTwoHundredFiftyCharacters) {
  EXPECT_EQ(Ask({kbEnd, std::string(300, 'x').c_str(), kbEnter}, "").size(), 250u);
}

}  // namespace
