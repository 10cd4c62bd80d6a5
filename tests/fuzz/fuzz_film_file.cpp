// Any bytes as a film file: the reader must not crash, hang or read out of bounds, and the film it
// builds must survive writing and reading again unchanged.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "camera/film_file.h"
#include "chess/notation.h"

namespace {

std::vector<std::uint8_t> Written(const TFilm& film) {
  TMemorySink sink;
  TNoProgress none;
  if (!WriteFilm(film, sink, none).Ok()) std::abort();
  return sink.Bytes();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  TNoProgress none;
  TFilm film;
  TMemorySource source({data, size});
  ReadFilm(film, source, none);

  // Everything the camera window and the film printout ask of a loaded film.
  for (int n = 1; n <= kFilmFrames; ++n) {
    film.SelectFrame(n);
    (void)StatusText(film.Current().State());
    (void)film.Frame(n).Caption.Str();
  }

  const std::vector<std::uint8_t> first = Written(film);
  TFilm again;
  TMemorySource reread(first);
  if (!ReadFilm(again, reread, none).Ok() || again.PhotoCount() != film.PhotoCount()) std::abort();
  if (Written(again) != first) std::abort();
  return 0;
}
