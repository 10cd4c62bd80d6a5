/*
 * Prints a film's frames as rows of four diagrams, each row followed by two caption lines. The two
 * halves are checked for photos first, and that alone decides which rows the loop runs through.
 * Each row starts as four empty frames with blank captions, and only slots with a photo are filled
 * in before the row goes to the job. A film without photos is abandoned, and a row the job does
 * not complete ends the report before EndJob.
 */
#include "print/film_print.h"

#include <algorithm>

#include "chess/notation.h"
#include "util/text.h"

namespace {

constexpr int kFramesInHalf = 16;
constexpr std::size_t kWholeCaption = 26;
constexpr std::size_t kFileNameChars = 8;

bool HalfHasPhoto(const TFilm& film, int half) {
  for (int f = half * kFramesInHalf + 1; f <= (half + 1) * kFramesInHalf; ++f) {
    if (film.HasPhoto(f)) return true;
  }
  return false;
}

// Frame f's diagram and its two caption lines, as the film's print flags say.
void FillFrame(const TFilm& film, int f, TPosition& slot, std::string& line1, std::string& line2) {
  const std::uint16_t flags = film.FilmFormat();
  const TPhotoFrame& frame = film.Frame(f);
  // Only the diagram is turned; the status text below is taken from the position as stored in the
  // frame.
  slot = frame.Inverted && (flags & ffInvertedAllowed) != 0 ? RotatePosition(frame.Position) : frame.Position;
  line1 = (flags & ffPrintFrameNumbers) != 0 ? IntText(f) : "  ";
  if ((flags & ffPrintMoveStatus) != 0) line1 += "  " + StatusText(frame.Position.State());
  if ((flags & ffPrintFileNames) != 0) line2 = FrameFileCaption(frame.Caption.View());
}

}  // namespace

std::string FrameFileCaption(std::string_view caption) {
  if (caption.size() <= kWholeCaption) return std::string(caption);
  const std::size_t slash = caption.find_last_of("\\/");
  // The 27 characters of "C:\GAMES\TOURNAMENT1994.PGN" are one too many, so the name is cut out as
  // "TOURNAMENT1994" and returned as "TOURNAME".
  std::string_view name = slash == std::string_view::npos ? caption : caption.substr(slash + 1);
  const std::size_t dot = name.rfind('.');
  if (dot != std::string_view::npos) name = name.substr(0, dot);
  while (!name.empty() && name.back() == '.') name.remove_suffix(1);
  return std::string(name.substr(0, kFileNameChars));
}

void PrintFilm(TReportJob& job, const TFilm& film) {
  job.SetLine(2, "Printing Selected Positions...");
  job.SetLine(3, " ");
  job.done = 0;
  job.Start();
  const bool firstHalf = HalfHasPhoto(film, 0);
  const bool secondHalf = HalfHasPhoto(film, 1);
  if (!firstHalf && !secondHalf) {
    job.Abandon(kNoSnapshotsMessage);
    return;
  }
  const int firstRow = firstHalf ? 1 : 5;
  const int lastRow = secondHalf ? 8 : 4;
  job.total = secondHalf ? 32 : 16;
  const TPosition& emptyFrame = (film.FilmFormat() & ffPrintEmptyFrames) != 0 ? EmptyBoard() : BlankPosition();

  for (int row = firstRow; row <= lastRow; ++row) {
    TFourPositions slots;
    slots.fill(emptyFrame);
    TFourCaptions line1;
    TFourCaptions line2;
    for (std::size_t j = 0; j < slots.size(); ++j) {
      // Row 5 with j = 2 gives frame 4 * 4 + 2 + 1 = 19, the third frame of the second half.
      const int f = 4 * (row - 1) + static_cast<int>(j) + 1;
      if (film.HasPhoto(f)) FillFrame(film, f, slots[j], line1[j], line2[j]);
    }
    if (!job.Row(slots)) return;
    job.done += 4;
    job.Caption(line1);
    job.Caption(line2);
  }
  job.device.EndJob();
}
