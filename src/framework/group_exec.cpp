// Modal runs: a view that gets every event until it ends its run.
#include "framework/group.h"
#include "framework/program.h"

namespace {

TView* ModalView() { return TProgram::application != nullptr ? TProgram::application->ModalView() : nullptr; }

void SetModalView(TView* view) {
  if (TProgram::application != nullptr) TProgram::application->SetModalView(view);
}

int PollDepth() { return TProgram::application != nullptr ? TProgram::application->PollDepth() : 0; }

void SetPollDepth(int depth) {
  if (TProgram::application != nullptr) TProgram::application->SetPollDepth(depth);
}

}  // namespace

std::uint16_t TGroup::ExecView(TView* view) {
  if (view == nullptr) return cmCancel;
  const std::uint16_t savedOptions = view->options;
  const bool insertForRun = view->owner_ == nullptr;
  TView* const savedModal = ModalView();
  const int savedPollDepth = PollDepth();
  TView* const savedCurrent = current_;
  TCommandSet savedCommands;
  GetCommands(savedCommands);

  SetModalView(view);
  SetPollDepth(0);
  // While the run lasts, searches for a selectable subview pass over the modal view; its options
  // come back in TRestore.
  view->options &= static_cast<std::uint16_t>(~ofSelectable);
  view->SetState(sfModal, true);
  SetCurrent(view, enterSelect);
  // The empty owner pointer leaves ownership with the caller, so taking the view out later does
  // not destroy it.
  if (insertForRun) InsertChild({view, nullptr}, Count());

  // Undone also when an exception leaves the run, so that no group keeps a view it does not own.
  struct TRestore {
    TGroup& group;
    TView* view;
    bool insertForRun;
    std::uint16_t savedOptions;
    TView* savedModal;
    int savedPollDepth;
    TView* savedCurrent;
    const TCommandSet& savedCommands;
    ~TRestore() {
      // The run may have removed the view that was current before, hence the Holds test. Focus
      // moves back before the modal view is taken out.
      group.SetCurrent(group.Holds(savedCurrent) ? savedCurrent : nullptr, leaveSelect);
      if (insertForRun && group.Holds(view)) group.Remove(view);
      view->SetState(sfModal, false);
      view->options = savedOptions;
      SetModalView(savedModal);
      SetPollDepth(savedPollDepth);
      SetCommands(savedCommands);
    }
  } restore{*this, view, insertForRun, savedOptions, savedModal, savedPollDepth, savedCurrent, savedCommands};

  return view->Execute();
}

std::uint16_t TGroup::Execute() {
  do {
    // Cleared on each pass, so a command that Valid refused does not end the next round at once.
    // As 0 means still running, EndModal(0) cannot end a run.
    endState_ = 0;
    do {
      TEvent event;
      GetEvent(event);
      HandleEvent(event);
      if (event.what != evNothing) EventError(event);
    } while (endState_ == 0);
  } while (!Valid(endState_));
  return endState_;
}

void TGroup::EndModal(std::uint16_t command) {
  // Only the group marked modal by ExecView keeps the command for its own loop; any other leaves
  // it to TView.
  if ((state & sfModal) != 0)
    endState_ = command;
  else
    TView::EndModal(command);
}

void TGroup::EventError(TEvent& event) {
  // An unhandled event climbs from owner to owner and is dropped at a group that has none.
  if (owner_ != nullptr) owner_->EventError(event);
}
