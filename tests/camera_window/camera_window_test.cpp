// Screen tests of the Chess Camera window on the headless screen: its layout, the frame
// indicator and title, photos from a Chess Window, the frame commands, and the film's file
// commands with their questions.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "../forms/form_screen.h"
#include "../game/test_support.h"
#include "camera/camera_commands.h"
#include "camera/film_file.h"
#include "camera_window/camera_window.h"
#include "camera_window/film_format_dialog.h"
#include "chess/fen.h"
#include "forms/choice_box.h"
#include "framework/button.h"
#include "framework/cluster.h"
#include "framework/file_dialog.h"
#include "framework/static_text.h"
#include "util/cp437_text.h"
#include "window/board_view.h"
#include "window/chess_window.h"
#include "window/display_mode.h"
#include "window/window_commands.h"

namespace {

using form_test::Keys;
using test_support::ReadBytes;
using test_support::TTempDir;

// Runs a Chess Window and a camera window together on a headless screen and checks the film, the
// window title and the drawn text after commands, clicks and photo requests. A modal box runs
// inside the call that opens it, so a test queues its answers with WhenAsked first and sends the
// command afterwards. Queued steps sit in app.steps and are used in the order they were added.
// TearDown fails the test if one is left over, which catches a box that should have opened and did
// not.
class CameraWindow : public form_test::FormScreen {
 protected:
  void SetUp() override {
    InitBoardDisplay(false);
    chess = TFormWindow::Show(std::make_unique<TChessWindow>());
    camera = TFormWindow::Show(std::make_unique<TCameraWindow>());
    Pump();
  }
  void TearDown() override {
    EXPECT_TRUE(app.steps.empty()) << "a question the test answers never came";
    FormScreen::TearDown();
  }

  // A command from a status key or menu item while the camera is current.
  void Command(std::uint16_t command) {
    app.PutEvent(TEvent::Command(command));
    Pump();
  }
  // The Chess Window's F9: its photo request, broadcast to the desktop.
  void Photo() {
    // The request goes to the desktop, not straight to the camera, so it arrives whichever window
    // is current. The Chess Window is passed along as the one to photograph.
    Message(app.deskTop, evBroadcast, cmPhotoRequest, chess);
    Pump();
  }
  void Photos(int count) {
    for (int i = 0; i < count; ++i) Photo();
  }
  // The Chess Window's game made anew from a position in FEN.
  void ChessFrom(std::string_view fen) {
    const TFenResult start = ParseFen(fen);
    // A failed ASSERT in a helper leaves only the helper: the test goes on with the old game, and
    // is still reported as failed.
    ASSERT_TRUE(start.Ok()) << start.error;
    chess->Game().Init("", start.position);
  }
  // When a modal view opens: the screen is looked at, then `keys` are typed. Until then the step
  // waits (a progress box lets the application idle before the box after it opens); a question
  // that never comes leaves it in app.steps.
  void WhenAsked(const Keys& keys, std::function<void()> look = nullptr) { app.steps.push_back(Asked(keys, look)); }
  // Builds a step that puts itself back when no modal view is running. It goes to the front of the
  // queue, so with two answers waiting the first stays ahead of the second. `keys` and `look` are
  // captured by value because the step runs after the caller's arguments are gone.
  std::function<void()> Asked(const Keys& keys, const std::function<void()>& look) {
    return [this, keys, look] {
      if (app.ModalView() == nullptr) {
        app.steps.push_front(Asked(keys, look));
        return;
      }
      // The look comes before the keys because the keys usually close the box, and its title and
      // text could not be read after that.
      if (look) look();
      Inject(keys);
    };
  }
  template <class T>
  T* Running() const {
    // Gives null both when no modal view runs and when the running one is of another type, so a
    // test can check the kind of box with one comparison.
    return dynamic_cast<T*>(app.ModalView());
  }
  // The message of the box running now (its first static text).
  std::string MessageText() const {
    const auto* box = dynamic_cast<const TGroup*>(app.ModalView());
    // The null test stands in the loop condition, so with no modal group the result is an empty
    // string and a comparison fails with a readable message instead of crashing.
    for (int i = 0; box != nullptr && i < box->Count(); ++i)
      if (const auto* text = dynamic_cast<const TStaticText*>(box->At(i))) return text->GetText();
    return "";
  }
  // The text is captured by value and compared only when the step runs, while the box is open.
  std::function<void()> Shows(std::string text) {
    return [this, text] { EXPECT_EQ(MessageText(), text); };
  }
  // The left end of the bottom row of the window's frame, as the screen shows it.
  std::string FrameBottom() { return Cp437ToUtf8(Text(*camera, TCameraWindow::kHeight - 1).substr(0, 14)); }
  // Keeps the window's child order, which the layout test compares with the order in which the
  // buttons were added.
  std::vector<TButton*> Buttons() const {
    std::vector<TButton*> buttons;
    for (int i = 0; i < camera->Count(); ++i)
      if (auto* button = dynamic_cast<TButton*>(camera->At(i))) buttons.push_back(button);
    return buttons;
  }
  // Finds a button by its command, cmFrameBase + n, not by its place among the children, since
  // frame 1 is the last one added. The result is null for a number without a button;
  // Click(*FrameButton(n)) therefore needs n from 1 to 32.
  TButton* FrameButton(int n) const {
    for (TButton* button : Buttons())
      if (button->Command() == cmFrameBase + n) return button;
    return nullptr;
  }
  // Const view for the checks; a test that sets Changed, FileName or the format goes through
  // camera->Film().
  const TFilm& Film() const { return camera->Film(); }

  // Show takes over both windows from their unique_ptr, so these are plain observers and must not
  // be deleted here.
  TChessWindow* chess = nullptr;
  TCameraWindow* camera = nullptr;
};

constexpr std::string_view kAfterE4 = "rnbqkbnr/pppppppp/8/8/4P3/8/PPPP1PPP/RNBQKBNR b KQkq - 0 1";

TEST_F(CameraWindow, LaysOutBoardThirtyTwoFrameButtonsAndItsName) {
  EXPECT_EQ(camera->GetBounds(), TRect(0, 0, 80, 23));
  EXPECT_EQ(camera->title, "New Film");
  EXPECT_EQ(camera->helpCtx, hcCamera);
  EXPECT_EQ(camera->number, 0);
  EXPECT_EQ(camera->Board()->GetBounds(), TRect(1, 1, 49, 22));
  // An empty event mask keeps keys and clicks from the board, which here only displays the shown
  // frame.
  EXPECT_EQ(camera->Board()->eventMask, 0);

  const std::vector<TButton*> buttons = Buttons();
  ASSERT_EQ(buttons.size(), 32u);
  // Added 2 to 32, then 1.
  std::vector<int> order;
  for (const TButton* button : buttons) order.push_back(button->Command() - cmFrameBase);
  std::vector<int> expected;
  for (int n = 2; n <= 32; ++n) expected.push_back(n);
  expected.push_back(1);
  EXPECT_EQ(order, expected);

  for (int n = 1; n <= 32; ++n) {
    const TButton* button = FrameButton(n);
    ASSERT_NE(button, nullptr) << n;
    // Four buttons to a row, 7 columns and 2 rows apart. Frame 32 has (32 - 1) % 4 = 3 and (32 -
    // 1) / 4 = 7, so it stands at column 50 + 21 = 71 and row 3 + 14 = 17, the row searched for
    // "32" below.
    EXPECT_EQ(button->origin, (TPoint{50 + 7 * ((n - 1) % 4), 3 + 2 * ((n - 1) / 4)})) << n;
    // One-digit numbers get a leading space, so frame 7 reads " 7" and the labels are all two
    // characters wide.
    EXPECT_EQ(button->Title(), (n < 10 ? " " : "") + std::to_string(n)) << n;
  }
  // On the screen: frame 1 top left, 4 top right, 32 bottom right, under the camera's name.
  EXPECT_NE(Text(*camera, 1).find("Chess Camera"), std::string::npos);
  EXPECT_EQ(Text(*camera, 1).find("Chess Camera"), 58u);
  const std::string top = Text(*camera, 3);
  EXPECT_LT(top.find(" 1"), top.find(" 2"));
  EXPECT_LT(top.find(" 3"), top.find(" 4"));
  EXPECT_NE(Text(*camera, 17).find("32"), std::string::npos);
}

TEST_F(CameraWindow, IndicatorShowsTheFrameAndTheChangedMarkWhileActive) {
  // FrameBottom cuts 14 characters from the CP437 text before converting it to UTF-8, so the cut
  // counts screen cells and cannot split a multi-byte character.
  EXPECT_EQ(FrameBottom(), "╚═══[ 1:32 ]══");
  Click(*FrameButton(7), 1);
  EXPECT_EQ(Film().CurrentFrame(), 7);
  EXPECT_EQ(FrameBottom(), "╚═══[ 7:32 ]══");
  // The photo goes to frame 1, the lowest empty one, not to frame 7 which is shown. The film then
  // shows the new photo, so the indicator moves back from 7 to 1.
  Photo();
  EXPECT_EQ(FrameBottom(), "╚═☼═[ 1:32 ]══");

  // No events are pumped here, so the window is drawn and presented by hand before the screen is
  // read. Inactive, it has a single-line frame with neither the indicator nor the changed mark.
  camera->SetState(sfActive, false);  // as when another window is selected
  camera->DrawView();
  app.Present();
  EXPECT_EQ(FrameBottom(), "└─────────────");
}

TEST_F(CameraWindow, TitleIsNewFilmOrTheFileNameShortenedToFit) {
  struct TCase {
    std::string title;
    int maxSize;
    std::string shown;
  };
  // "New Film" is not a path and stays whole even at a limit of 3. For the limit of 20,
  // "/.../tournament/club.CAM" would take 24 characters, so only the 13 of "/.../club.CAM" remain.
  // The last case fills its limit of 12 exactly, and has no leading slash because its path is
  // relative.
  const TCase cases[] = {
      {"New Film", 3, "New Film"},
      {"/films/club.CAM", 40, "/films/club.CAM"},
      {"/home/player/films/tournament/club.CAM", 20, "/.../club.CAM"},
      {"films/tournament/club.CAM", 12, ".../club.CAM"},
  };
  for (const TCase& c : cases) {
    camera->title = c.title;
    EXPECT_EQ(camera->GetTitle(c.maxSize), c.shown) << c.title;
  }
}

TEST_F(CameraWindow, PhotosFillTheLowestEmptyFramesWithTheWindowTitleAndOrientation) {
  ChessFrom(kAfterE4);
  // The photo copies the game's orientation into the frame's own Inverted flag.
  chess->Game().Format.InvertDiagrams = true;
  Photo();
  EXPECT_EQ(Film().Frame(1).Position, chess->Game().Current());
  EXPECT_EQ(Film().Frame(1).Caption.View(), "New Game");
  EXPECT_TRUE(Film().Frame(1).Inverted);
  EXPECT_EQ(Film().CurrentFrame(), 1);
  EXPECT_EQ(Film().Current(), chess->Game().Current());
  EXPECT_TRUE(Film().Changed);

  chess->title = "";
  Photo();
  EXPECT_EQ(Film().Frame(2).Caption.View(), "New Game");  // an empty title
  chess->title = "/games/club.VM5";
  Photo();
  EXPECT_EQ(Film().Frame(3).Caption.View(), "/games/club.VM5");
  EXPECT_EQ(Film().CurrentFrame(), 3);
}

TEST_F(CameraWindow, AFullFilmRefusesThePhotoUntilAFrameIsCleared) {
  Photos(32);
  EXPECT_EQ(Film().PhotoCount(), 32);
  WhenAsked({kbEnter}, Shows("All 32 frames contain a snapshot.  An existing frame must be cleared in order to "
                             "accept a new photo."));
  Photo();
  EXPECT_TRUE(app.steps.empty());
  EXPECT_EQ(Film().PhotoCount(), 32);

  Click(*FrameButton(5), 1);
  Command(cmClearFrame);
  EXPECT_FALSE(Film().HasPhoto(5));
  EXPECT_EQ(Film().Current(), EmptyBoard());
  // The other 31 photos were taken before this change of game, so finding the new position in
  // frame 5 proves that the cleared frame was filled anew.
  ChessFrom(kAfterE4);
  Photo();
  EXPECT_TRUE(Film().HasPhoto(5));
  EXPECT_EQ(Film().Frame(5).Position, chess->Game().Current());
  EXPECT_EQ(Film().CurrentFrame(), 5);
}

TEST_F(CameraWindow, MoveMarksAFrameAndASecondMoveSwapsItWithTheShownOne) {
  Photo();
  ChessFrom(kAfterE4);
  chess->title = "second";
  Photo();
  ASSERT_EQ(Film().CurrentFrame(), 2);
  // SwapMark holds the number of the frame marked by the first Move, and 0 when none is marked.
  // Here 2 is marked, 9 is then shown, and the second Move swaps the two: frame 9 was empty, so
  // frame 2 ends up empty and the shown board changes to the moved photo.
  Command(cmMoveFrame);
  EXPECT_EQ(Film().SwapMark, 2);
  Click(*FrameButton(9), 1);
  Command(cmMoveFrame);
  EXPECT_EQ(Film().SwapMark, 0);
  EXPECT_FALSE(Film().HasPhoto(2));
  EXPECT_TRUE(Film().HasPhoto(9));
  EXPECT_EQ(Film().Frame(9).Caption.View(), "second");
  EXPECT_EQ(Film().CurrentFrame(), 9);
  EXPECT_EQ(Film().Current(), chess->Game().Current());

  // The same frame twice swaps nothing and clears the mark.
  Command(cmMoveFrame);
  Command(cmMoveFrame);
  EXPECT_EQ(Film().SwapMark, 0);
  EXPECT_TRUE(Film().HasPhoto(9));
}

TEST_F(CameraWindow, InvertTurnsTheShownFrameAndAnEmptyOneStaysEmpty) {
  Photo();
  const std::string upright = Text(*camera->Board(), 3);
  Command(cmInvertFrame);
  EXPECT_TRUE(Film().Frame(1).Inverted);
  // The film's own format follows the orientation of the shown frame, and the board is drawn
  // turned as a result.
  EXPECT_TRUE(Film().Format.InvertDiagrams);
  EXPECT_NE(Text(*camera->Board(), 3), upright);
  Command(cmInvertFrame);
  EXPECT_EQ(Text(*camera->Board(), 3), upright);

  Click(*FrameButton(6), 1);
  // Changed is already set by the photo and the turns above. Clearing it makes the check below
  // depend on the turn of the empty frame alone.
  camera->Film().Changed = false;
  Command(cmInvertFrame);
  EXPECT_TRUE(Film().Frame(6).Inverted);
  EXPECT_TRUE(Film().Changed);
  EXPECT_FALSE(Film().HasPhoto(6));
}

TEST_F(CameraWindow, InsCyclesTheBoardsDisplayMode) {
  ASSERT_EQ(BoardDisplayMode, kLinePictures);
  Photo();
  const std::string pictures = Text(*camera->Board(), 3);
  Command(cmCycleDisplay);
  EXPECT_EQ(BoardDisplayMode, kLineLetters);
  EXPECT_NE(Text(*camera->Board(), 3), pictures);
  // The display mode belongs to no single window, so the cycled mode is set back rather than left
  // behind for other boards.
  InitBoardDisplay(false);
}

TEST_F(CameraWindow, HideTakesTheWindowAwayAndPhotosStillArrive) {
  Command(cmHideCamera);
  EXPECT_EQ(camera->state & sfVisible, 0);
  // Hiding only takes away sfVisible; the camera has to stay on the desktop, or the broadcast
  // would no longer reach it.
  Photo();
  EXPECT_TRUE(Film().HasPhoto(1));
}

TEST_F(CameraWindow, FormatDialogStoresChangedFlagsOnly) {
  WhenAsked({kbAltO}, [this] {
    auto* dialog = Running<TFilmFormatDialog>();
    // A failed ASSERT leaves only this look. The step still types its keys afterwards, so the
    // dialog gets its answer and the test does not hang in it.
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->title, "Edit Format Info");
    EXPECT_EQ(dialog->size, (TPoint{35, 11}));
  });
  Command(cmFilmFormat);
  EXPECT_EQ(Film().FilmFormat(), kNewFilmFormat);
  EXPECT_FALSE(Film().Changed);

  // Space switches the flag off, and Alt-O accepts the dialog. The third round below makes the
  // same switch but leaves with Esc, so neither the flags nor Changed may move.
  WhenAsked({kbSpace, kbAltO});  // the first box: Print Empty Frames
  Command(cmFilmFormat);
  EXPECT_EQ(Film().FilmFormat(), kNewFilmFormat & ~ffPrintEmptyFrames);
  EXPECT_TRUE(Film().Changed);

  camera->Film().Changed = false;
  WhenAsked({kbSpace, kbEsc});
  Command(cmFilmFormat);
  EXPECT_EQ(Film().FilmFormat(), kNewFilmFormat & ~ffPrintEmptyFrames);
  EXPECT_FALSE(Film().Changed);
}

class CameraFilmFiles : public CameraWindow {
 protected:
  // `dir / name` gives a string, which can be compared with FileName and joined into message
  // texts. As / binds tighter than +, "Film : " + dir / "club.CAM" builds the path first.
  TTempDir dir;
};

TEST_F(CameraFilmFiles, SaveOfANewFilmAsksForANameThenOkayToSaveAndWritesTheFile) {
  ChessFrom(kAfterE4);
  Photo();
  // The name is typed without an extension, and the film is saved as club.CAM.
  WhenAsked({(dir / "club").c_str(), kbEnter}, [this] {
    auto* dialog = Running<TFileDialog>();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->title, "Choose File Name");
  });
  WhenAsked({kbEnter}, Shows("Film : " + dir / "club.CAM" + "\rOkay to Save?"));
  Command(cmSaveFilm);
  EXPECT_TRUE(app.steps.empty());
  EXPECT_EQ(Film().FileName, dir / "club.CAM");
  EXPECT_EQ(camera->title, "New Film");  // saving leaves the title
  EXPECT_EQ(ReadBytes(dir / "club.CAM").size(), kFilmFileSize);
  // Two bytes come before 32 frames of 359 bytes each: 2 + 32 * 359 = 11490.
  EXPECT_EQ(kFilmFileSize, 11490u);
  EXPECT_FALSE(Film().Changed);

  // Declining the question writes nothing.
  std::filesystem::remove(dir / "club.CAM");
  // The film has a file name by now, so no name dialog comes and the single Esc answers the
  // question itself. The file was removed first so that a write would show.
  Photo();
  WhenAsked({kbEsc});
  Command(cmSaveFilm);
  EXPECT_FALSE(std::filesystem::exists(dir / "club.CAM"));
  EXPECT_TRUE(Film().Changed);
}

TEST_F(CameraFilmFiles, LoadReadsTheFilmBackAndTakesItsNameAsTitle) {
  ChessFrom(kAfterE4);
  TFilm saved;
  saved.SetFrame(3, chess->Game().Current(), "club", true);
  saved.FileName = dir / "club.CAM";
  ASSERT_TRUE(SaveFilm(saved).Ok());

  // Another frame than 1 is selected so that the check of CurrentFrame proves the load went back
  // to frame 1.
  Click(*FrameButton(4), 1);
  WhenAsked({(dir / "club.CAM").c_str(), kbEnter});
  Command(cmLoadFilm);
  EXPECT_TRUE(app.steps.empty());
  EXPECT_EQ(camera->title, dir / "club.CAM");
  EXPECT_TRUE(Film().HasPhoto(3));
  EXPECT_EQ(Film().Frame(3).Caption.View(), "club");
  EXPECT_EQ(Film().CurrentFrame(), 1);
  EXPECT_FALSE(Film().Changed);

  // A cancelled name dialog reads the film's own file again and shows frame 1.
  camera->Film().ClearFrame(3);
  // Only an answer for the name dialog is queued, so the film must have no unsaved changes to be
  // asked about.
  camera->Film().Changed = false;
  Click(*FrameButton(8), 1);
  WhenAsked({kbEsc});
  Command(cmLoadFilm);
  EXPECT_TRUE(Film().HasPhoto(3));
  EXPECT_EQ(Film().CurrentFrame(), 1);
}

TEST_F(CameraFilmFiles, LoadOfAFilmWithoutFileCancelledLeavesItAsItWas) {
  Photo();
  camera->Film().Changed = false;
  // With no file to read again the photo stays, but the film still goes from frame 2 back to frame
  // 1.
  Click(*FrameButton(2), 1);
  WhenAsked({kbEsc});
  Command(cmLoadFilm);
  EXPECT_TRUE(app.steps.empty());
  EXPECT_TRUE(Film().HasPhoto(1));
  EXPECT_EQ(Film().FileName, "");
  EXPECT_EQ(camera->title, "New Film");
  EXPECT_EQ(Film().CurrentFrame(), 1);
}

TEST_F(CameraFilmFiles, AFailedLoadIsReportedAndTheFilmKeepsItsFramesAndName) {
  Photo();
  // A name of its own shows that a failed load does not leave the missing file's name in the film.
  // The title is separate: setting FileName does not touch it, so it is still "New Film" at the
  // end.
  camera->Film().FileName = dir / "own.CAM";
  camera->Film().Changed = false;
  const std::string missing = dir / "missing.CAM";
  WhenAsked({missing.c_str(), kbEnter});
  WhenAsked({kbEnter}, Shows("Film : " + missing + "\rNot loaded: File Not Found"));
  Command(cmLoadFilm);
  EXPECT_TRUE(app.steps.empty());
  EXPECT_TRUE(Film().HasPhoto(1));
  EXPECT_EQ(Film().FileName, dir / "own.CAM");
  EXPECT_EQ(camera->title, "New Film");
}

TEST_F(CameraFilmFiles, ACutFilmIsReadInPartAndSaysSo) {
  TFilm saved;
  saved.SetFrame(1, StartPosition(), "first", false);
  saved.SetFrame(2, StartPosition(), "second", false);
  saved.FileName = dir / "cut.CAM";
  ASSERT_TRUE(SaveFilm(saved).Ok());
  std::vector<std::uint8_t> bytes = ReadBytes(saved.FileName);
  // With frames of 359 bytes this leaves 461: frame 1 fills bytes 2 to 360, and frame 2 begins at
  // 361, the byte named in the message, with only 100 of its bytes present.
  bytes.resize(2 + TPhotoFrame::kSize + 100);  // frame 2 cut short
  test_support::WriteBytes(saved.FileName, bytes);
  // Fills frames 1 and 2 of the open film before the load, so that frame 2 has old contents which
  // must not pass for a photo afterwards.
  Photos(2);
  camera->Film().Changed = false;

  WhenAsked({saved.FileName.c_str(), kbEnter});
  WhenAsked({kbEnter}, Shows("Film : " + saved.FileName +
                             "\rOnly part of the film could be read: 1 frame; reading stopped at byte 361"));
  Command(cmLoadFilm);
  EXPECT_TRUE(app.steps.empty());
  EXPECT_TRUE(Film().HasPhoto(1));
  EXPECT_FALSE(Film().HasPhoto(2));
  EXPECT_EQ(camera->title, saved.FileName);

  // Frame 2 kept its old contents but counts as empty; turning it does not make it a photo.
  Click(*FrameButton(2), 1);
  Command(cmInvertFrame);
  EXPECT_TRUE(Film().Frame(2).Inverted);
  EXPECT_FALSE(Film().HasPhoto(2));
}

TEST_F(CameraFilmFiles, SavingAFilmReadInPartAsksAndKeepsTheWholeDamagedFileAsTheBackup) {
  TFilm saved;
  saved.SetFrame(1, StartPosition(), "first", false);
  saved.FileName = dir / "cut.CAM";
  ASSERT_TRUE(SaveFilm(saved).Ok());
  std::vector<std::uint8_t> cut = ReadBytes(saved.FileName);
  cut.resize(2 + TPhotoFrame::kSize + 100);
  test_support::WriteBytes(saved.FileName, cut);
  WhenAsked({saved.FileName.c_str(), kbEnter});
  WhenAsked({kbEnter});
  Command(cmLoadFilm);
  EXPECT_NE(Text(*camera, 0).find(" (partly read) "), std::string::npos) << Text(*camera, 0);

  WhenAsked({kbAltC}, Shows("Film : " + saved.FileName +
                            "\rThe file was read only in part (1 frame).\rReplace the whole file with the part read?"));
  WhenAsked({kbEsc});  // the Save As that Cancel leads to
  Command(cmSaveFilm);
  EXPECT_TRUE(app.steps.empty());
  EXPECT_EQ(ReadBytes(saved.FileName), cut);

  // Alt-R is the only answer needed, as no "Okay to Save?" follows. The film's file becomes full
  // size and the cut bytes are kept in cut.BAK.
  WhenAsked({kbAltR});
  Command(cmSaveFilm);
  EXPECT_TRUE(app.steps.empty());
  EXPECT_EQ(ReadBytes(saved.FileName).size(), kFilmFileSize);
  EXPECT_EQ(ReadBytes(dir / "cut.BAK"), cut);
  Photo();
  // Once the file has been replaced, the usual question is back in place of the one about the
  // partly read file.
  WhenAsked({kbEnter});  // Okay to Save?
  Command(cmSaveFilm);
  EXPECT_EQ(ReadBytes(dir / "cut.BAK"), cut) << "later saves leave the damaged file alone";
}

TEST_F(CameraFilmFiles, ADamagedFrameIsLeftEmptyAndTheBoxSaysHowManyFrames) {
  TFilm saved;
  for (int n = 1; n <= kFilmFrames; ++n) saved.SetFrame(n, StartPosition(), "club", false);
  saved.FileName = dir / "damaged.CAM";
  ASSERT_TRUE(SaveFilm(saved).Ok());
  std::vector<std::uint8_t> bytes = ReadBytes(saved.FileName);
  // A frame's squares are its first bytes, so frame 7 starts at 2 + 6 * 359 = 2156 and the
  // square's index is added to that. The file keeps its full length, so reading goes on past both
  // bad frames and 30 of the 32 remain.
  for (const int n : {1, 7}) bytes[2 + (n - 1) * TPhotoFrame::kSize + SquareOf("d8")] = 200;  // no piece code
  test_support::WriteBytes(saved.FileName, bytes);

  WhenAsked({saved.FileName.c_str(), kbEnter});
  WhenAsked({kbEnter},
            Shows("Film : " + saved.FileName + "\rOnly part of the film could be read\r2 frames could not be read"));
  Command(cmLoadFilm);
  EXPECT_TRUE(app.steps.empty());
  EXPECT_EQ(Film().PhotoCount(), 30);
  EXPECT_FALSE(Film().HasPhoto(1));
  EXPECT_FALSE(Film().HasPhoto(7));
  EXPECT_EQ(Film().Current(), EmptyBoard());  // frame 1 is shown, empty
  EXPECT_EQ(camera->title, saved.FileName);
}

TEST_F(CameraFilmFiles, AFailedSaveIsReportedAndTheFilmKeepsItsChanges) {
  Photo();
  const std::string name = dir / "missing/club.CAM";
  // The name is set directly, so no name dialog comes and the save fails only at the writing, in a
  // folder that does not exist.
  camera->Film().FileName = name;
  WhenAsked({kbEnter});  // Okay to Save?
  WhenAsked({kbEnter}, Shows("Film : " + name + "\rNot saved: Path Not Found"));
  Command(cmSaveFilm);
  EXPECT_TRUE(app.steps.empty());
  EXPECT_TRUE(Film().Changed);
  EXPECT_EQ(FrameBottom(), "╚═☼═[ 1:32 ]══");
}

TEST_F(CameraFilmFiles, AFailedSaveAsKeepsTheFilmsFileName) {
  Photo();
  camera->Film().FileName = dir / "club.CAM";
  // The folder is there when the dialog takes the name and gone when the film is written.
  std::filesystem::create_directory(dir / "gone");
  const std::string name = dir / "gone/other.CAM";
  WhenAsked({name.c_str(), kbEnter});
  // The look runs before Enter is typed, so the folder disappears while the question is still open
  // and the write that follows must fail.
  WhenAsked({kbEnter}, [this] { std::filesystem::remove(dir / "gone"); });  // Okay to Save?
  WhenAsked({kbEnter}, Shows("Film : " + name + "\rNot saved: Path Not Found"));
  Command(cmSaveFilmAs);
  EXPECT_TRUE(app.steps.empty());
  EXPECT_EQ(Film().FileName, dir / "club.CAM");
  EXPECT_TRUE(Film().Changed);
}

TEST_F(CameraFilmFiles, NewFilmAsksAboutChangesKeepsTheFormatAndHasNoFileName) {
  Photo();
  camera->Film().FileName = dir / "club.CAM";
  camera->title = camera->Film().FileName;
  // The defaults include ffPrintEmptyFrames, so this value differs from them and shows at the end
  // whether the new film kept the format.
  camera->Film().SetFilmFormat(ffPrintFileNames);
  WhenAsked({kbEsc}, [this] {
    EXPECT_NE(Running<TChoiceForm>(), nullptr);
    EXPECT_EQ(MessageText(), "Film : " + dir / "club.CAM" + "\rChanges made since last Save...");
  });
  Command(cmNewFilm);
  EXPECT_TRUE(Film().HasPhoto(1));

  WhenAsked({kbAltP});  // ~P~roceed
  Command(cmNewFilm);
  EXPECT_TRUE(app.steps.empty());
  EXPECT_EQ(Film().PhotoCount(), 0);
  EXPECT_FALSE(Film().Changed);
  EXPECT_EQ(camera->title, "New Film");
  EXPECT_EQ(Film().FileName, "");
  EXPECT_EQ(Film().FilmFormat(), ffPrintFileNames);
  EXPECT_EQ(FrameBottom(), "╚═══[ 1:32 ]══");
}

TEST_F(CameraFilmFiles, SaveAfterNewFilmAsksForANameAndLeavesTheFilmBeforeAlone) {
  Photo();
  camera->Film().FileName = dir / "club.CAM";
  WhenAsked({kbAltS});  // the changes question: the loaded film is saved under its own name
  Command(cmNewFilm);
  EXPECT_TRUE(app.steps.empty());
  const std::vector<std::uint8_t> before = ReadBytes(dir / "club.CAM");
  ASSERT_EQ(before.size(), kFilmFileSize);

  // At the changes question (as when quitting), Save asks for a name; cancelling it keeps the film.
  Photos(2);
  WhenAsked({kbAltS});
  WhenAsked({kbEsc}, [this] {
    auto* dialog = Running<TFileDialog>();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->title, "Choose File Name");
  });
  // Called directly, without a command: both boxes run inside this call. False means that the film
  // must stay, here because the name dialog was cancelled and nothing was saved.
  EXPECT_FALSE(camera->MayDiscardChanges());
  EXPECT_TRUE(app.steps.empty());
  EXPECT_EQ(Film().PhotoCount(), 2);
  EXPECT_TRUE(Film().Changed);

  // Save Film asks for a name too, then "Okay to Save?" with that name.
  WhenAsked({(dir / "second").c_str(), kbEnter}, [this] { EXPECT_NE(Running<TFileDialog>(), nullptr); });
  WhenAsked({kbEnter}, Shows("Film : " + dir / "second.CAM" + "\rOkay to Save?"));
  Command(cmSaveFilm);
  EXPECT_TRUE(app.steps.empty());
  EXPECT_FALSE(Film().Changed);
  EXPECT_EQ(ReadBytes(dir / "club.CAM"), before);
  EXPECT_EQ(ReadBytes(dir / "second.CAM").size(), kFilmFileSize);
}

TEST_F(CameraFilmFiles, SaveInTheChangesQuestionWritesFirstAndAFailedSaveKeepsTheFilm) {
  Photo();
  camera->Film().FileName = dir / "club.CAM";
  WhenAsked({kbAltS});  // ~S~ave, without "Okay to Save?"
  Command(cmNewFilm);
  EXPECT_TRUE(app.steps.empty());
  EXPECT_EQ(ReadBytes(dir / "club.CAM").size(), kFilmFileSize);
  EXPECT_EQ(Film().PhotoCount(), 0);

  Photo();
  const std::string name = dir / "missing/club.CAM";
  camera->Film().FileName = name;
  // A save that fails stops the new film as well, so the photo and the Changed flag survive. After
  // the successful save above, the film was emptied.
  WhenAsked({kbAltS});
  WhenAsked({kbEnter}, Shows("Film : " + name + "\rNot saved: Path Not Found"));
  Command(cmNewFilm);
  EXPECT_TRUE(app.steps.empty());
  EXPECT_TRUE(Film().HasPhoto(1));
  EXPECT_TRUE(Film().Changed);
}

}  // namespace
