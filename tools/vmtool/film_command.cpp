// vmtool film FILE.CAM: the print flags, then for each frame that holds a photo its number,
// caption, orientation and status. Exit status 0; 1 when the file is cut short or damaged (what was
// read is printed, and a warning goes to stderr); 2 when it cannot be read.
#include <ostream>

#include "camera/film_file.h"
#include "chess/notation.h"
#include "command.h"
#include "record_text.h"
#include "util/text.h"

namespace {

struct TFlagName {
  std::uint16_t flag;
  const char* label;
};

constexpr TFlagName kFlags[] = {
    {ffPrintEmptyFrames, "Print empty frames"},   {ffInvertedAllowed, "Inverted diagrams allowed"},
    {ffPrintFrameNumbers, "Print frame numbers"}, {ffPrintMoveStatus, "Print move status"},
    {ffPrintFileNames, "Print file names"},
};

}  // namespace

int RunFilm(const TCommandCall& call) {
  if (!call.ArgumentCount(1, 1, "FILE.CAM")) return kExitFailure;
  const std::string file(call.args[0]);
  TFilm film;
  film.FileName = file;
  const TFileResult result = LoadFilm(film);
  if (result.outcome == TFileOutcome::Failed) return LoadOutcome(call, file, result);

  call.out << "File: " << file << '\n' << "Format: " << film.FilmFormat() << '\n';
  for (const TFlagName& flag : kFlags) {
    call.out << flag.label << ": " << YesNo((film.FilmFormat() & flag.flag) != 0) << '\n';
  }
  call.out << "Photos: " << film.PhotoCount() << '\n';
  for (int n = 1; n <= kFilmFrames; ++n) {
    if (!film.HasPhoto(n)) continue;
    const TPhotoFrame& frame = film.Frame(n);
    call.out << "Frame " << n << '\n'
             << "  Caption: " << ShownText(frame.Caption.View()) << '\n'
             << "  Inverted: " << YesNo(frame.Inverted) << '\n'
             << "  Status: " << Trim(StatusText(frame.Position.State())) << '\n';
  }
  return LoadOutcome(call, file, result);
}
