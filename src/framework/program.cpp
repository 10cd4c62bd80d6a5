/*
 * Runs the application: it holds the screen buffer, fetches events and hands out the views that
 * the rest of the program reaches through static pointers. GetEvent takes queued events first and
 * reads the terminal only when the queue is empty, running Idle and Present before it sleeps.
 * Events then pass through the status line, which may turn them into commands, and on to
 * HandleEvent. Changes to the command set are only noted at first; Idle broadcasts them once for
 * the whole batch. InitViews must follow construction, since it calls virtual functions that an
 * application overrides.
 */
#include "framework/program.h"

#include "framework/desktop.h"
#include "framework/dialog.h"
#include "framework/menu_view.h"
#include "framework/status_line.h"
#include "framework/window.h"

// These pointers own nothing: the views belong to the program as a group, and a pointer stays null
// when its Init function returned none.
TProgram* TProgram::application = nullptr;
TDeskTop* TProgram::deskTop = nullptr;
TMenuBar* TProgram::menuBar = nullptr;
TStatusLine* TProgram::statusLine = nullptr;

namespace {

// Commands that only make sense while a window is selected.
const TCommandSet kWindowCommands{cmZoom, cmClose, cmResize, cmNext, cmPrev};

}  // namespace

TProgram::TProgram(platform::TTerminal& terminal)
    : TGroup({0, 0, terminal.Columns(), terminal.Rows()}),
      terminal_(terminal),
      screenMode_(terminal.ColorMode()),
      commands_(TCommandSet::All()) {
  application = this;
  commands_.Disable(kWindowCommands);
  // The root has no owner that could show, select or focus it, so it takes these states itself.
  state = sfVisible | sfSelected | sfFocused | sfModal | sfExposed;
  options = ofBuffered;
  AllocateBuffer();
}

TProgram::~TProgram() {
  // The subviews go first (their destructors still see the program), then the pointers.
  while (Count() > 0) Delete(At(Count() - 1));
  deskTop = nullptr;
  menuBar = nullptr;
  statusLine = nullptr;
  // Cleared only if it still points here, so that destroying one program does not unregister
  // another.
  if (application == this) application = nullptr;
}

// On an 80 x 25 screen the menu bar gets row 0, the desktop rows 1-23 and the status line row 24.
// All three are made before any is inserted, so an Init function cannot yet find the others
// through the static pointers.
void TProgram::InitViews() {
  TRect r = GetExtent();
  std::unique_ptr<TDeskTop> desk = InitDesktop({r.a.x, r.a.y + 1, r.b.x, r.b.y - 1});
  std::unique_ptr<TStatusLine> status = InitStatusLine({r.a.x, r.b.y - 1, r.b.x, r.b.y});
  std::unique_ptr<TMenuBar> menu = InitMenuBar({r.a.x, r.a.y, r.b.x, r.a.y + 1});
  if (desk) deskTop = Insert(std::move(desk));
  if (status) statusLine = Insert(std::move(status));
  if (menu) menuBar = Insert(std::move(menu));
}

std::unique_ptr<TDeskTop> TProgram::InitDesktop(const TRect& bounds) { return std::make_unique<TDeskTop>(bounds); }

std::unique_ptr<TStatusLine> TProgram::InitStatusLine(const TRect& bounds) {
  // The range 0 to 0xFFFF spans all 16-bit help contexts, so this one definition serves
  // everywhere.
  return std::make_unique<TStatusLine>(bounds, std::vector<TStatusDef>{{0,
                                                                        0xFFFF,
                                                                        {{"~Alt-X~ Exit", kbAltX, cmQuit},
                                                                         {"", kbF10, cmMenu},
                                                                         {"", kbAltF3, cmClose},
                                                                         {"", kbF5, cmZoom},
                                                                         {"", kbCtrlF5, cmResize},
                                                                         {"", kbF6, cmNext}}}});
}

std::unique_ptr<TMenuBar> TProgram::InitMenuBar(const TRect& bounds) {
  return std::make_unique<TMenuBar>(bounds, TMenu{});
}

void TProgram::Run() { Execute(); }

// ---- Events

int TProgram::IdleTimeoutMs() {
  const platform::TClock& clock = terminal_.Clock();
  return secondTimer_.TimeoutMs(clock.MonotonicMs(), clock.Now().second);
}

void TProgram::HandleInput(const platform::TInput& input, TEvent& event) {
  using platform::TInputKind;
  // Resize and None leave the event at evNothing; a resize is dealt with on the spot and never
  // reaches the views as an event.
  event = TEvent{};
  switch (input.kind) {
    case TInputKind::Key: event = TEvent::Key(input.keyCode, input.shift); break;
    case TInputKind::MouseDown:
    case TInputKind::MouseUp:
    case TInputKind::MouseMove:
    case TInputKind::MouseAuto:
    case TInputKind::MouseWheel:
      event.what = input.kind == TInputKind::MouseDown   ? evMouseDown
                   : input.kind == TInputKind::MouseUp   ? evMouseUp
                   : input.kind == TInputKind::MouseMove ? evMouseMove
                   : input.kind == TInputKind::MouseAuto ? evMouseAuto
                                                         : evMouseWheel;
      event.mouse.where = {input.x, input.y};
      event.mouse.buttons = input.buttons;
      event.mouse.doubleClick = input.doubleClick;
      event.mouse.controlKeyState = input.shift;
      event.mouse.wheel = input.wheel;
      break;
    case TInputKind::Resize: ScreenResized(); break;
    case TInputKind::Quit: event = TEvent::Command(cmQuit); break;
    case TInputKind::Paste:
      // The event carries only a pointer, so the text has to live in a member that outlasts this
      // call.
      pasted_ = input.text;
      event = TEvent::Command(cmPaste, &pasted_);
      break;
    case TInputKind::None: break;
  }
}

void TProgram::GetEvent(TEvent& event) {
  event = TEvent{};
  if (pending_.empty()) {
    // The idle step runs as soon as the input is quiet, so the status line and the command set
    // follow each event at once; then the loop sleeps until input or the next clock second
    // (unless events are being polled, or the idle step queued one).
    platform::TInput input = terminal_.WaitInput(0);
    if (input.kind == platform::TInputKind::None) {
      Idle();
      // Idle may have queued something, such as a command posted by a view. In that case the sleep
      // is skipped and the event is picked up further down.
      if (pending_.empty()) {
        Present();
        if (pollDepth_ == 0) {
          input = terminal_.WaitInput(IdleTimeoutMs());
          // The wait ran out without input, so the idle step runs again before evNothing is
          // returned; this keeps idle work going while the user does nothing.
          if (input.kind == platform::TInputKind::None) Idle();
        }
      }
    }
    HandleInput(input, event);
  }
  // Real input goes first if it was read in this call; whatever is queued then waits for the next
  // one.
  if (event.what == evNothing && !pending_.empty()) {
    event = pending_.front();
    pending_.pop_front();
  }
  // The status line sees each key, but a click only when it is itself the view found under the
  // mouse, so a view lying over it keeps its clicks.
  if (statusLine != nullptr &&
      (event.what == evKeyDown || (event.what == evMouseDown && FirstThat([&](const TView* v) {
                                                                  return v->ContainsMouse(event);
                                                                }) == static_cast<TView*>(statusLine)))) {
    static_cast<TView*>(statusLine)->HandleEvent(event);
  }
  // Ctrl-F5 moves or sizes the focused window by keyboard, whatever the status line says.
  if (event.what == evKeyDown && event.keyDown.keyCode == kbCtrlF5) event = TEvent::Command(cmResize);
}

void TProgram::PutEvent(const TEvent& event) { pending_.push_back(event); }

void TProgram::DropWaitingInput() {
  // Other commands and broadcasts stay queued, since they are the program's own messages and not
  // answers typed too early.
  std::erase_if(pending_, [](const TEvent& e) {
    return (e.what & (evKeyDown | evMouse)) != 0 || (e.what == evCommand && e.message.command == cmPaste);
  });
  // At most this many, so that a terminal that never stops sending cannot hold the question up.
  constexpr int kMostDropped = 4096;
  for (int dropped = 0; dropped < kMostDropped; ++dropped) {
    const platform::TInput input = terminal_.WaitInput(0);
    if (input.kind == platform::TInputKind::None) break;
    // A resize still has to be acted on, or the screen shown below would have the old size.
    if (input.kind == platform::TInputKind::Resize) ScreenResized();
  }
  // Shown only now: whatever comes after this was given with the question in sight.
  Present();
}

TPollEvents::TPollEvents() {
  // A count and not a flag, so that these objects can nest: when an inner one ends, the outer one
  // still keeps GetEvent from sleeping.
  if (TProgram::application != nullptr) ++TProgram::application->pollDepth_;
}

TPollEvents::~TPollEvents() {
  // The test keeps the count from going below zero if it was set to 0 in the meantime.
  if (TProgram::application != nullptr && TProgram::application->pollDepth_ > 0) --TProgram::application->pollDepth_;
}

void TProgram::HandleEvent(TEvent& event) {
  if (event.what == evKeyDown) {
    const char c = AltKeyChar(event.keyDown.keyCode);
    // Alt-3 becomes a broadcast with infoInt 3, sent straight to the desktop. If a view clears it,
    // the key is used up; otherwise the key goes on to the group as usual.
    if (c >= '1' && c <= '9' && deskTop != nullptr) {
      TEvent select = TEvent::Broadcast(cmSelectWindowNum);
      select.message.infoInt = c - '0';
      static_cast<TView*>(deskTop)->HandleEvent(select);
      if (select.what == evNothing) ClearEvent(event);
    }
  }
  TGroup::HandleEvent(event);
  // Tested after the group has had the event, so a view that clears cmQuit keeps the program
  // running.
  if (event.what == evCommand && event.message.command == cmQuit) {
    EndModal(cmQuit);
    ClearEvent(event);
  }
}

void TProgram::Idle() {
  if (statusLine != nullptr) statusLine->Update();
  if (commandSetChanged_) {
    // Reset before the broadcast, so that a command enabled or disabled by a receiver sets it
    // again and is announced in the next idle step.
    commandSetChanged_ = false;
    Message(this, evBroadcast, cmCommandSetChanged, nullptr);
  }
}

// ---- Screen

TPalette TProgram::GetPalette() const { return StandardAppPalette(screenMode_); }

void TProgram::SetScreenMode(platform::TColorMode mode) {
  // Set before the repaint, because GetPalette reads it for the colours of everything drawn below.
  screenMode_ = mode;
  // Hidden and shown again, so that every buffered group paints itself afresh.
  SetState(sfExposed, false);
  SetState(sfExposed, true);
  DrawView();
}

void TProgram::ScreenResized() {
  const TRect wanted{0, 0, terminal_.Columns(), terminal_.Rows()};
  if (wanted != GetBounds()) ChangeBounds(wanted);
}

void TProgram::Present() {
  // The buffer must have the terminal's dimensions when it is handed over, so a size change that
  // no event has reported yet is caught here.
  if (size.x != terminal_.Columns() || size.y != terminal_.Rows()) ScreenResized();
  if (Buffer().empty()) DrawView();
  UpdateCursor();
  terminal_.Present(Buffer());
}

void TProgram::UpdateCursor() {
  // The focused view at the end of the chain of current views.
  TView* v = this;
  // The walk ends at a view that is not a group, or at a group without a current view.
  while (auto* group = dynamic_cast<TGroup*>(v)) {
    if (group->Current() == nullptr) break;
    v = group->Current();
  }
  const auto hidden = [this] { terminal_.SetCursor(0, 0, platform::TCursorShape::Hidden); };
  if (v == this || (v->state & (sfCursorVis | sfFocused | sfVisible)) != (sfCursorVis | sfFocused | sfVisible))
    return hidden();
  // The cursor cell must be inside the view and every owner and not under a view in front.
  TPoint p = v->cursor;
  // Each round checks one level and then shifts the point into the owner's coordinates: a cursor
  // at (2, 1) in a view with origin (10, 5) is at (12, 6) in its owner. Views with a higher index
  // lie in front, so only those after this one can cover it.
  for (const TView* u = v; u->Owner() != nullptr; u = u->Owner()) {
    if (!u->GetExtent().Contains(p) || (u->state & sfVisible) == 0) return hidden();
    const TGroup* owner = u->Owner();
    p += u->origin;
    for (int i = owner->IndexOf(u) + 1; i < owner->Count(); ++i) {
      const TView* front = owner->At(i);
      if ((front->state & sfVisible) != 0 && front->GetBounds().Contains(p)) return hidden();
    }
  }
  // The loop stops at the program itself, which has no owner, so its own extent is checked here,
  // with the point now in screen coordinates.
  if (!GetExtent().Contains(p)) return hidden();
  terminal_.SetCursor(p.x, p.y,
                      (v->state & sfCursorIns) != 0 ? platform::TCursorShape::Block : platform::TCursorShape::Normal);
}

// ---- Helpers for windows and dialogs

std::uint16_t TProgram::CurrentHelpCtx() {
  TView* top = TopView();
  return top != nullptr ? top->GetHelpCtx() : hcNoContext;
}

bool TProgram::CanMoveFocus() { return deskTop == nullptr || deskTop->Valid(cmReleasedFocus); }

TWindow* TProgram::InsertWindow(std::unique_ptr<TWindow> window) {
  window = ValidView(std::move(window));
  // Returning here destroys the window, since the function owns it until Insert takes it over.
  if (!window || deskTop == nullptr || !CanMoveFocus()) return nullptr;
  return deskTop->Insert(std::move(window));
}

std::uint16_t TProgram::ExecuteDialog(std::unique_ptr<TDialog> dialog, void* data) {
  dialog = ValidView(std::move(dialog));
  if (!dialog || deskTop == nullptr) return cmCancel;
  if (data != nullptr) dialog->SetData(data);
  // The dialog is only lent to the desktop for the run. It stays owned here, so its fields can
  // still be read afterwards, and it is destroyed on return.
  const std::uint16_t result = deskTop->ExecView(dialog.get());
  // After cmCancel the caller's data keeps the values it had before; any other command stores the
  // fields back.
  if (result != cmCancel && data != nullptr) dialog->GetData(data);
  return result;
}
