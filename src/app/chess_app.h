// TChessApp: the program's application object, with its menus, status keys, clock and memory
// gadgets, the start-up banner and the application-level command handlers.
#pragma once

#include <memory>

#include "app/base_app.h"

class TCameraWindow;
class TClockGadget;
class TFreeMemGadget;

class TChessApp : public TBaseApp {
 public:
  explicit TChessApp(platform::TTerminal& terminal);
  ~TChessApp() override;

  std::unique_ptr<TMenuBar> InitMenuBar(const TRect& bounds) override;
  std::unique_ptr<TStatusLine> InitStatusLine(const TRect& bounds) override;
  std::unique_ptr<TStatusLine> MakeStatusLine(const TRect& bounds) override;
  // F1 (cmHelp) opens help on what the user is looking at.
  void GetEvent(TEvent& event) override;
  void HandleEvent(TEvent& event) override;
  // Also tells the terminal whether the program may quit without a question.
  void Idle() override;

  TClockGadget* Clock() const { return clock_; }
  // The Chess Camera, made at start-up and kept for the whole run (nullptr when refused).
  TCameraWindow* Camera() const { return camera_; }

 private:
  void BuildMenus();
  void BuildStatusDefs();

  TClockGadget* clock_ = nullptr;
  TFreeMemGadget* freeMem_ = nullptr;
  TCameraWindow* camera_ = nullptr;
  bool pictureNoteShown_ = false;  // the note that a UTF-8 locale shows pictures
};
