/*
 * Holds the steps the reports share: starting or abandoning the job, progress lines, and rows of
 * diagrams and captions on the device.
 */
#include "print/report_job.h"

#include <algorithm>
#include <cmath>

#include "chess/notation.h"
#include "util/io_error.h"

void TReportJob::Start() {
  device.StartJob();
  started = true;
}

void TReportJob::Abandon(std::string_view message) {
  questions.Inform(message);
  device.CloseJob();
}

void TReportJob::SetLine(int line, std::string_view text) const {
  if (progress != nullptr) progress->SetLine(line, text);
}

void TReportJob::Caption(const TFourCaptions& captions) const {
  PrintCaptionLine(device, layout, captions, progress, done, total);
}

bool TReportJob::Row(const TFourPositions& positions) {
  const TRowResult result = PrintDiagramRow(device, images, positions, progress);
  // A printed row still fails if the device holds an error. The job is ended here, so callers just
  // return.
  if (result == TRowResult::Printed && device.Error() == ioOk) return true;
  device.EndJob();
  return false;
}

int WholePlies(const TReal48& value) {
  // Clamped before rounding so the result fits an int: -3 gives 0, 2.6 gives 3.
  const double plies = std::clamp(Real48ToDouble(value), 0.0, 100000.0);
  return static_cast<int>(std::lround(plies));
}

TFourCaptions ResultCaptions(const TGameRecord& game) {
  std::uint8_t state = game.EndState();
  // Without a recorded result the last position's state is used.
  if (state == stNoSide && game.Count() > 0) state = game.Move(game.Count() - 1).Position.State();
  return {StatusText(state), "", "", ""};
}
