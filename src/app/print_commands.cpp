#include "app/print_commands.h"

#include <chrono>
#include <string>

#include "app/app_commands.h"
#include "camera/camera_commands.h"
#include "camera_window/camera_window.h"
#include "forms/choice_box.h"
#include "forms/progress_form.h"
#include "framework/commands.h"
#include "framework/desktop.h"
#include "framework/message_box.h"
#include "framework/program.h"
#include "print/report.h"
#include "printer_dialogs/printer_dialogs.h"
#include "printer_dialogs/program_printers.h"
#include "render/pdf_target.h"
#include "util/program_dir.h"
#include "window/chess_window.h"
#include "window/chess_windows.h"
#include "window/window_commands.h"

namespace {

// The progress box as the reports see it: polling for a cancel lets the box's events through
// first, so that Cancel works while a row of diagrams prints. The reports poll for every cell of
// every band, and letting events through updates the screen, so it happens at most once per
// interval: often enough for a prompt Cancel, rarely enough not to slow the job.
class TPumpingProgress final : public TProgressSink {
 public:
  explicit TPumpingProgress(TProgressForm& form) : form_(form) {}
  void SetLine(int line, std::string_view text) override { form_.SetLine(line, text); }
  void SetPercent(int percent) override { form_.SetPercent(percent); }
  bool Cancelled() override {
    const auto now = std::chrono::steady_clock::now();
    if (now - lastEvents_ >= kEventInterval) {
      lastEvents_ = now;
      form_.ProcessEvents();
    }
    return form_.Cancelled();
  }

 private:
  static constexpr std::chrono::milliseconds kEventInterval{20};
  TProgressForm& form_;
  std::chrono::steady_clock::time_point lastEvents_{};
};

class TBoxQuestions final : public TReportQuestions {
 public:
  explicit TBoxQuestions(TPrintDevice& device) : device_(device) {}

  void SelectPrinter() override {
    if (ProgramPrinters == nullptr) return;
    ::SelectPrinter(ProgramPrinters->database, ProgramPrinters->selected);
    device_.SetPrinter(ProgramPrinters->selected.printer);
  }
  bool ConfirmReady() override { return MessageBox(kReadyQuestion, mfConfirmation | mfOKCancel) == cmOK; }
  void Inform(std::string_view text) override { MessageBox(text, mfInformation | mfOKButton); }
  void ShowError(std::string_view text) override { ChoiceBox("ERROR", text, cmOK, 0, 0, " ~O~kay "); }

 private:
  TPrintDevice& device_;
};

// The attendant follows the report's progress box while the report runs.
class TAttendance {
 public:
  TAttendance(TBoxAttendant& attendant, TProgressSink& progress) : attendant_(attendant) {
    attendant_.Attend(&progress);
  }
  ~TAttendance() { attendant_.Attend(nullptr); }
  TAttendance(const TAttendance&) = delete;
  TAttendance& operator=(const TAttendance&) = delete;

 private:
  TBoxAttendant& attendant_;
};

void RunReport(std::string_view title, const TReportSubject& subject) {
  TProgramPrinting& printing = *ProgramPrinting;
  // The device follows the selected printer, whichever command chose it last.
  if (ProgramPrinters != nullptr) printing.device.SetPrinter(ProgramPrinters->selected.printer);
  TBoxQuestions questions(printing.device);
  RunWithProgress(
      [&](TProgressForm& form) {
        TPumpingProgress progress(form);
        const TAttendance attendance(printing.attendant, progress);
        PrintReport(printing.device, printing.images, ProgramFolders.data, questions, &progress, subject);
      },
      title, hcNoContext);
}

TDesktopGames DesktopGames() {
  TDesktopGames games{};
  for (int n = 1; n <= kMaxChessWindows; ++n) {
    if (ChessWindows[static_cast<std::size_t>(n)] != nullptr) {
      games[static_cast<std::size_t>(n - 1)] = &ChessWindows[static_cast<std::size_t>(n)]->Game();
    }
  }
  return games;
}

}  // namespace

bool TBoxAttendant::RetryNotReady() {
  return ChoiceBox("ERROR", "Printer not ready...\rTurn it on, load paper, then Retry.", cmYes, cmCancel, 0,
                   " ~R~etry ", "~C~ancel") == cmYes;
}

TProgramPrinting::TProgramPrinting(const TPrinterInfo& selected)
    : port(PrinterTargetFromEnvironment(), &attendant), blocks(port), device(blocks) {
  port.DrawPdfJobsWith(&RenderPdfJob);
  device.SetPrinter(selected);
}

bool HandlePrintCommand(std::uint16_t command, TCameraWindow* camera) {
  switch (command) {
    case cmPrintGame:
      if (ProgramPrinting == nullptr) return true;
      if (TChessWindow* window = FrontChessWindow()) RunReport("Printing Game", &window->Game());
      return true;
    case cmPrintDesktop:
      if (ProgramPrinting != nullptr) RunReport("Printing Games On DeskTop", DesktopGames());
      return true;
    case cmPrintFilm:
      if (ProgramPrinting != nullptr && camera != nullptr) RunReport("Printing Camera", &camera->Film());
      return true;
    default: return false;
  }
}
