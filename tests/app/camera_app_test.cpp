// The application's camera steps on the headless screen: the hidden camera made at start-up,
// Show Camera, the camera's status keys, and film commands forwarded from another window.
#include <gtest/gtest.h>

#include <string>

#include "app/chess_app.h"
#include "app/game_commands.h"
#include "camera/camera_commands.h"
#include "camera_window/camera_window.h"
#include "framework/desktop.h"
#include "framework/window.h"
#include "platform/headless_terminal.h"
#include "support/pump_events.h"
#include "window/chess_window.h"

namespace {

class CameraApp : public testing::Test {
 protected:
  void Pump() { test_support::PumpEvents(app, terminal, 1); }
  void Command(std::uint16_t command) {
    app.PutEvent(TEvent::Command(command));
    Pump();
  }
  void Key(std::uint16_t key) {
    terminal.InjectKey(key);
    Pump();
  }
  bool Shown() const { return (app.Camera()->state & sfVisible) != 0; }
  std::string StatusRow() {
    Pump();
    return terminal.RowText(24);
  }

  platform::THeadlessTerminal terminal{80, 25};
  TChessApp app{terminal};
};

TEST_F(CameraApp, TheCameraIsMadeHiddenAndMovableOnly) {
  ASSERT_NE(app.Camera(), nullptr);
  EXPECT_FALSE(Shown());
  EXPECT_EQ(app.Camera()->flags, wfMove);
  EXPECT_EQ(app.Camera()->Owner(), app.deskTop);
}

TEST_F(CameraApp, ShowCameraBringsItToTheFrontWithItsStatusKeysAndF8HidesIt) {
  Command(cmShowCamera);
  EXPECT_TRUE(Shown());
  EXPECT_EQ(app.deskTop->Current(), app.Camera());
  EXPECT_EQ(StatusRow().substr(0, 70), "  F1 Help  F2 Save  F5 Move  F6 Format  F7 Print  F8 Hide  F9 Invert  ");
  Key(kbF8);
  EXPECT_FALSE(Shown());
}

TEST_F(CameraApp, FilmCommandsFromAChessWindowShowTheCameraAndReachIt) {
  NewGame();
  Pump();
  ASSERT_NE(dynamic_cast<TChessWindow*>(app.deskTop->Current()), nullptr);
  Key(kbF9);  // a photo while the camera is hidden
  EXPECT_TRUE(app.Camera()->Film().HasPhoto(1));
  EXPECT_FALSE(Shown());

  app.Camera()->Film().Changed = false;  // New Film then asks nothing
  Command(cmNewFilm);
  EXPECT_TRUE(Shown());
  EXPECT_EQ(app.deskTop->Current(), app.Camera());
  EXPECT_EQ(app.Camera()->Film().PhotoCount(), 0);
}

}  // namespace
