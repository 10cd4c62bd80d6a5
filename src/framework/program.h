// TProgram: the root view. It owns the terminal's screen (its buffer is the screen, presented
// after every event), the desktop, the menu bar and the status line, the event queue, the set of
// enabled commands and the palette chosen for the display.
//
// Building: the most-derived application class calls InitViews() in its constructor; that calls
// the virtual InitDesktop, InitStatusLine and InitMenuBar and inserts what they made (desktop,
// then status line, then menu bar). Then Run() handles events until cmQuit.
#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "framework/group.h"
#include "framework/second_timer.h"
#include "platform/terminal.h"

class TDeskTop;
class TMenuBar;
class TStatusLine;
class TDialog;
class TWindow;

// While one of these lives, GetEvent does not sleep when there is no input: after the idle step
// it returns evNothing at once. For work that runs between events and polls them, such as a
// progress box's worker. A modal run started meanwhile (ExecView) sleeps as usual.
class TPollEvents {
 public:
  TPollEvents();
  ~TPollEvents();
  TPollEvents(const TPollEvents&) = delete;
  TPollEvents& operator=(const TPollEvents&) = delete;
};

class TProgram : public TGroup {
 public:
  explicit TProgram(platform::TTerminal& terminal);
  ~TProgram() override;

  // The program-wide objects (nullptr when absent).
  static TProgram* application;
  static TDeskTop* deskTop;
  static TMenuBar* menuBar;
  static TStatusLine* statusLine;

  platform::TTerminal& Terminal() const { return terminal_; }

  // Makes and inserts the desktop, the status line and the menu bar. Call once.
  void InitViews();
  // The desktop between the top and bottom lines; the status line on the bottom line; the menu
  // bar on the top line. Each may return nullptr to have none.
  virtual std::unique_ptr<TDeskTop> InitDesktop(const TRect& bounds);
  virtual std::unique_ptr<TStatusLine> InitStatusLine(const TRect& bounds);
  virtual std::unique_ptr<TMenuBar> InitMenuBar(const TRect& bounds);

  // Handles events until cmQuit ends the run.
  virtual void Run();
  // The next event: a queued one, else terminal input (waiting no longer than the next second
  // of the clock, and not at all under TPollEvents), else evNothing after the idle step. Keys and clicks on the status
  // line become its commands here, and Ctrl-F5 becomes cmResize. A paste from the terminal becomes the command cmPaste,
  // whose infoPtr is the pasted text (a const std::string, kept until the next paste): only a field that takes it acts
  // on it, so pasted text never works as keys. A quit from the terminal's small-screen notice becomes cmQuit.
  void GetEvent(TEvent& event) override;
  void PutEvent(const TEvent& event) override;
  // Drops the keys, clicks and pastes already waiting, queued or at the terminal, then shows the
  // screen: a question that has just opened takes its answer only from input given once it could
  // be seen.
  void DropWaitingInput();
  // Alt-1 ... Alt-9 select the window of that number; cmQuit ends the run.
  void HandleEvent(TEvent& event) override;
  // The idle step: the status line follows the help context, and cmCommandSetChanged is
  // broadcast when commands were enabled or disabled since the last idle step.
  virtual void Idle();

  // The application palette of the display's colour mode (63 entries).
  TPalette GetPalette() const override;
  platform::TColorMode ScreenMode() const { return screenMode_; }
  // Chooses the palette variant (and shadows and markers) and redraws everything.
  void SetScreenMode(platform::TColorMode mode);
  bool Monochrome() const { return screenMode_ == platform::TColorMode::Monochrome; }

  // The help context of what the user is looking at: the focused view's, or the highlighted menu
  // item's while a menu is open.
  std::uint16_t CurrentHelpCtx();

  // True when the desktop's current window lets the focus go.
  bool CanMoveFocus();
  // `view` when it is valid (Valid(cmValid)); otherwise it is destroyed and nullptr returned.
  template <class T>
  std::unique_ptr<T> ValidView(std::unique_ptr<T> view) {
    if (view && !view->Valid(cmValid)) view.reset();
    return view;
  }
  // Inserts a valid window into the desktop when the focus may move; returns it, or nullptr
  // (the window is then destroyed).
  TWindow* InsertWindow(std::unique_ptr<TWindow> window);
  // Runs a valid dialog modally on the desktop, loading it from `data` first and storing it back
  // unless it was cancelled; destroys it and returns the command that ended it (cmCancel when
  // the dialog was not valid).
  std::uint16_t ExecuteDialog(std::unique_ptr<TDialog> dialog, void* data);

  // Copies the screen and the cursor to the terminal.
  void Present();

  // The view running modally now (ExecView), or nullptr when only the program runs.
  TView* ModalView() const { return modalView_; }
  void SetModalView(TView* view) { modalView_ = view; }
  // How many TPollEvents are in force (ExecView sets it to 0 for its run).
  int PollDepth() const { return pollDepth_; }
  void SetPollDepth(int depth) { pollDepth_ = depth; }

  // The command set (see TView::CommandEnabled).
  TCommandSet& Commands() { return commands_; }
  void NoteCommandsChanged() { commandSetChanged_ = true; }

 private:
  void HandleInput(const platform::TInput& input, TEvent& event);
  void ScreenResized();
  void UpdateCursor();
  int IdleTimeoutMs();

  platform::TTerminal& terminal_;
  platform::TColorMode screenMode_;
  std::deque<TEvent> pending_;
  std::string pasted_;  // the text of the last paste, which cmPaste points to
  TCommandSet commands_;
  bool commandSetChanged_ = false;
  TView* modalView_ = nullptr;
  int pollDepth_ = 0;
  friend class TPollEvents;
  TSecondTimer secondTimer_;
};
