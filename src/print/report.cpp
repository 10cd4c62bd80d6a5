/*
 * Takes one print request from check to finished job. PrintReport goes through its conditions in
 * order: a subject, a printer, piece images for its resolution, room for four diagrams, the user's
 * go-ahead. Only then does it let PrintSubject choose the report, which starts the job itself and
 * leaves its outcome in the device's error.
 */
#include "print/report.h"

#include <string>
#include <type_traits>

#include "print/film_print.h"
#include "util/error_text.h"
#include "util/io_error.h"
#include "util/text.h"

namespace {

bool HasSubject(const TReportSubject& subject) {
  return std::visit(
      [](const auto& s) {
        if constexpr (std::is_same_v<std::decay_t<decltype(s)>, TDesktopGames>) {
          // The array counts as a subject even with four null slots; PrintDesktopGames tells the
          // user about that case.
          return true;
        } else {
          return s != nullptr;
        }
      },
      subject);
}

void PrintSubject(TReportJob& job, const TReportSubject& subject) {
  if (const auto* game = std::get_if<const TGameRecord*>(&subject)) {
    // Tested after rounding: 0.4 counts as 0 and gives the marked report, 0.6 counts as 1.
    if (WholePlies((*game)->Format.PlyPerDiagram) != 0) {
      PrintSelectedDiagrams(job, **game);
    } else {
      PrintMarkedDiagrams(job, **game);
    }
  } else if (const auto* film = std::get_if<const TFilm*>(&subject)) {
    PrintFilm(job, **film);
  } else {
    PrintDesktopGames(job, std::get<TDesktopGames>(subject));
  }
}

}  // namespace

void PrintReport(TPrintDevice& device, TPieceImageSet& images, std::string_view imageDirectory,
                 TReportQuestions& questions, TProgressSink* progress, const TReportSubject& subject) {
  if (!HasSubject(subject)) return;
  if (!device.HasPrinter()) questions.SelectPrinter();

  // The resolution is read after the printer choice, which may change it.
  const std::string fileName = PieceImageFileName(imageDirectory, device.DpiH(), device.DpiV());
  const int loaded = images.LoadImages(fileName, device.HasPrinter());
  if (loaded != kImagesLoaded) {
    questions.ShowError(ImageLoadMessage(loaded, fileName));
    return;
  }
  TReportJob job{device, images, questions, progress};
  job.layout = DiagramLayoutOf(device, images);
  if (!job.layout.FitsFourDiagrams()) {
    questions.ShowError(TooNarrowMessage(job.layout, images));
    return;
  }
  if (!questions.ConfirmReady()) return;
  job.SetLine(1, device.Printer().Name.View());
  PrintSubject(job, subject);
  // A job the user cancelled ended as asked: there is nothing to report.
  if (job.started && device.Error() != ioOk && device.Error() != ioPrintCancelled) {
    const std::string words = ErrorWords(device.Error());
    questions.ShowError("Print job failed...\r" + (words.empty() ? std::string("Error") : words) + " (error " +
                        IntText(device.Error()) + ").");
  }
}
