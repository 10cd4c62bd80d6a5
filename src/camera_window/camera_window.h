// TCameraWindow: the Chess Camera. It owns a film of 32 photo frames, shows the selected frame in
// a display-only board view, and carries a numbered button for each frame. Photos arrive as the
// broadcast cmPhotoRequest from Chess Windows, also while the window is hidden; the window's own
// commands select, clear, move and invert frames, and make, load, save and format the film.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "camera/film.h"
#include "forms/form_window.h"
#include "game/file_result.h"
#include "window/document_saves.h"

class TBoardView;
class TChessWindow;

// The title of a film that was not loaded from a file.
inline constexpr std::string_view kNewFilmTitle = "New Film";

class TCameraWindow : public TFormWindow {
 public:
  static constexpr int kWidth = 80;
  static constexpr int kHeight = 23;

  // Centred on the desktop, titled "New Film", with an empty film.
  TCameraWindow();
  ~TCameraWindow() override;

  TFilm& Film() { return *film_; }
  const TFilm& Film() const { return *film_; }
  TBoardView* Board() const { return board_; }

  // Puts the position `window` shows into the lowest empty frame and shows that frame; with every
  // frame taken, says so in a message box.
  void TakePhoto(const TChessWindow& window);
  // Saves the film, asking for a file name first when it has none; with `ask`, only after
  // "Okay to Save?". A failure is reported in an error box, and the film keeps its changes.
  TFileResult Save(bool ask);
  // Asks for a file name first (the old one stays when the dialog is cancelled), then saves.
  TFileResult SaveAs(bool ask);
  // With unsaved changes, asks whether to save first, naming the film; false when the film must
  // stay as it is.
  bool MayDiscardChanges();
  // After that question: an empty film without a file name, keeping its print flags.
  void NewFilm();
  void LoadFilm();
  // The film's print flags in the Edit Format Info dialog.
  void EditFilmFormat();

  // "New Film", the title when it fits, else the root, ".../" and the file name; then " (partly
  // read)" while the film file read only in part is still under its name.
  std::string GetTitle(int maxSize) const override;
  // The form window, then (while active) the changed mark and "[ frame:32 ]" on the bottom row.
  void Draw() override;
  void HandleEvent(TEvent& event) override;

 private:
  void AddFrameButtons();
  // Runs the action of a camera command; false for a command that is not the camera's.
  bool DoCommand(std::uint16_t command, void* infoPtr);
  void MoveFrame();
  void InvertFrame();
  void SetWindowTitle(std::string_view text);
  // Shows the film's current state: the board and the marks on the frame.
  void ShowFilm();
  void DrawFrameMarks();
  // Save As with `defaultName` as the name a cancelled file dialog gives (empty: nothing saved).
  TFileResult SaveUnderNewName(bool ask, const std::string& defaultName);
  // Save once the film has a file name.
  TFileResult SaveToFile(bool ask);
  // SaveFilm under the progress box, with its errors shown; asks before it overwrites a file that
  // another program changed.
  TFileResult WriteFilmFile(bool overwriteChange);

  std::unique_ptr<TFilm> film_;
  TPartRead partRead_ = TPartRead::None;
  int framesRead_ = 0;  // of a film read only in part: the frames that could be read
  TBoardView* board_ = nullptr;
};
