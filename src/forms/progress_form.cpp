/*
 * Draws a percentage bar, shows it in a movable box with lines of text and a Cancel button, and
 * runs a worker function while that box is up. The worker runs on the caller's stack, so the box
 * handles input only when the worker calls SetPercent or ProcessEvents. GetEvent catches the
 * cancel commands met there and sets the flag that the worker polls. The bar reads the form's
 * percentage through a pointer, so the number is changed first and the bar redrawn after it.
 */
#include "forms/progress_form.h"

#include <algorithm>
#include <memory>
#include <string>

#include "framework/button.h"
#include "framework/desktop.h"
#include "framework/dialog.h"
#include "framework/static_text.h"

namespace {

constexpr std::uint8_t kBarPalette[] = {1, 19, 19};
// Draw indexes this by column up to kWidth - 1, so it must keep at least 42 characters.
constexpr std::string_view kScaleNumbers = "0                  50                  100";
constexpr std::uint8_t kShade = 0xB1;  // ▒

// ├───┴───┴───┴───┴───┼───┴───┴───┴───┴───┤ and a blank: a tick every fourth column, the
// middle mark under 50.
std::string ScaleRuler() {
  // One edge mark and two halves of five groups of four make 41 characters; the blank added at the
  // end makes the 42 that Draw indexes.
  std::string ruler = "\xC3";
  for (int half = 0; half < 2; ++half) {
    for (int group = 0; group < 5; ++group) {
      ruler += "\xC4\xC4\xC4";
      ruler += group < 4 ? '\xC1' : half == 0 ? '\xC5' : '\xB4';
    }
  }
  return ruler + ' ';
}

constexpr int kFormWidth = 50;
constexpr int kFormHeight = 12;
constexpr TPoint kBarAt{3, 5};
constexpr int kCancelRow = 9;
constexpr int kLineColumn = 3;
constexpr int kLineWidth = 42;

// Half the spare space goes to the left and above, rounded by integer division: a box 42 wide on a
// desktop of 80 starts at column 19.
TRect CentredOnDeskTop(int width, int height) {
  const TPoint desk = TProgram::deskTop->size;
  const int x = (desk.x - width) / 2;
  const int y = (desk.y - height) / 2;
  return {x, y, x + width, y + height};
}

// Takes the form off the desktop and gives the application its help context back, also when the
// worker ends with an exception.
class TShownForm {
 public:
  // The initializer reads the old help context before the body overwrites it.
  TShownForm(TProgressForm* form, std::uint16_t helpCtx) : form_(form), savedHelpCtx_(TProgram::application->helpCtx) {
    TProgram::application->helpCtx = helpCtx;
  }
  ~TShownForm() {
    TProgram::deskTop->Delete(form_);
    TProgram::application->helpCtx = savedHelpCtx_;
  }
  // A copy would take the same form off the desktop a second time.
  TShownForm(const TShownForm&) = delete;
  TShownForm& operator=(const TShownForm&) = delete;

 private:
  TProgressForm* form_;
  std::uint16_t savedHelpCtx_;
};

}  // namespace

// ---- TProgressBar

TProgressBar::TProgressBar(TPoint at, const std::uint16_t* percent)
    : TView(TRect(at.x, at.y, at.x + kWidth, at.y + kHeight)), percent_(percent) {
  options |= ofCenterX;
}

void TProgressBar::Draw() {
  const auto scale = static_cast<std::uint8_t>(GetColor(1));
  const auto empty = static_cast<std::uint8_t>(GetColor(2));
  const auto filled = static_cast<std::uint8_t>(GetColor(3));
  const auto put = [this](int row, int column, std::uint8_t ch, std::uint8_t attr) {
    cells_[static_cast<std::size_t>(row * kWidth + column)] = TCell{ch, attr};
  };
  static const std::string ruler = ScaleRuler();
  // Integer division rounds down, so the last cell fills only at 100: 50 gives 20 cells, 99 gives
  // 40 and 100 gives 41.
  const int filledCells = std::min<int>(*percent_, 100) * kBarCells / 100;
  for (int x = 0; x < kWidth; ++x) {
    put(0, x, static_cast<std::uint8_t>(kScaleNumbers[static_cast<std::size_t>(x)]), scale);
    put(1, x, static_cast<std::uint8_t>(ruler[static_cast<std::size_t>(x)]), scale);
    // Column 41 lies past the 41 cells of the bar and takes the scale colour, like the blank that
    // ends the ruler.
    put(2, x, x < filledCells ? kShade : ' ', x < filledCells ? filled : x < kBarCells ? empty : scale);
  }
  WriteBuf(0, 0, kWidth, kHeight, cells_.data());
}

TPalette TProgressBar::GetPalette() const { return kBarPalette; }

// ---- TProgressForm

TProgressForm::TProgressForm(std::string_view aTitle, std::uint16_t aHelpCtx)
    : TFormWindow(kFormWidth, kFormHeight, -1, -1, aTitle, wnNoNumber) {
  helpCtx = aHelpCtx;
  eventMask = evMouseDown | evCommand;
  // Assigned rather than or-ed in, so no other window flag stays on.
  flags = wfMove;
  bar_ = AddView(std::make_unique<TProgressBar>(kBarAt, &percent_));
  AddButton(-1, kCancelRow, " ~C~ancel ", cmProgressCancel);
}

TStaticText* TProgressForm::LineView(int line) const {
  return line >= 1 && line <= kLines ? lines_[static_cast<std::size_t>(line - 1)] : nullptr;
}

void TProgressForm::SetLine(int line, std::string_view text) {
  if (line < 1 || line > kLines) return;
  // A reference to the slot, so that the assignment below stores the new view in the array.
  TStaticText*& view = lines_[static_cast<std::size_t>(line - 1)];
  if (view != nullptr) Delete(view);
  view = AddFormattedText(kLineColumn, line, text, kLineWidth, "");
  view->DrawView();
  // Shown at once: a worker may run a while before it next lets events through.
  if (TProgram::application != nullptr) TProgram::application->Present();
}

void TProgressForm::SetPercent(int percent) {
  // Clamped before the cast, since -5 would otherwise wrap to 65531.
  percent_ = static_cast<std::uint16_t>(std::clamp(percent, 0, 100));
  bar_->DrawView();
  // This may open the cancel dialog, so the call can last until the user answers.
  ProcessEvents();
}

void TProgressForm::ProcessEvents() {
  TEvent event;
  // The loop ends when GetEvent reports no event, which is why RunWithProgress has events polled
  // rather than waited for.
  for (GetEvent(event); event.what != evNothing; GetEvent(event)) HandleEvent(event);
}

void TProgressForm::GetEvent(TEvent& event) {
  TFormWindow::GetEvent(event);
  // The Cancel button, and Esc (which the form makes a cmCancel), ask whether to cancel.
  if (event.what == evCommand && (event.message.command == cmProgressCancel || event.message.command == cmCancel)) {
    // The answer replaces the flag, so a worker that has not yet looked at it can still be
    // resumed.
    cancelled_ = ConfirmCancel();
    ClearEvent(event);
  }
}

// ---- Running a worker

bool RunWithProgress(const TProgressWorker& worker, std::string_view title, std::uint16_t helpCtx) {
  if (TProgram::application == nullptr || TProgram::deskTop == nullptr) return false;
  TProgressForm* form = TFormWindow::Show(std::make_unique<TProgressForm>(title, helpCtx));
  if (form == nullptr) return false;
  // Made only once the form is known to exist. It is declared before the polling object, so on the
  // way out polling ends first and the form is taken off after that.
  const TShownForm shown(form, helpCtx);
  // The worker gets the events through the form; waiting for input would stall it.
  const TPollEvents polling;
  worker(*form);
  // True means that the worker ran, also when the user cancelled it.
  return true;
}

bool ConfirmCancel() {
  if (TProgram::deskTop == nullptr) return false;
  auto dialog = std::make_unique<TDialog>(CentredOnDeskTop(42, 8), "");
  dialog->Insert(std::make_unique<TStaticText>(TRect(4, 2, 38, 3), "Verify CANCEL or choose to RESUME."));
  dialog->Insert(std::make_unique<TButton>(TRect(25, 5, 36, 7), "~R~esume", cmNo, bfNormal));
  dialog->Insert(std::make_unique<TButton>(TRect(6, 5, 17, 7), "~C~ancel", cmYes, bfDefault));
  // Only cmYes counts as a cancel; any other command that ends the dialog resumes the work.
  return TProgram::deskTop->ExecView(dialog.get()) == cmYes;
}
