// The fixture film of tests/camera/data/fixture.CAM: three photos, one turned, one caption that
// was longer before, and print flags other than the new film's.
#pragma once

#include <string>

#include "camera/film.h"
#include "chess/moves.h"

namespace test_support {

inline TFilm FixtureFilm(const std::string& fileName) {
  TFilm film;
  film.FileName = fileName;
  film.SetFilmFormat(ffPrintFrameNumbers | ffPrintMoveStatus);
  const TPosition e4 = MakeMove(StartPosition(), "e2e4 ", false);
  film.SetFrame(1, StartPosition(), "New Game", false);
  film.SetFrame(2, e4, "A long caption first", true);
  film.SetFrame(2, e4, "Game 2", true);
  film.SetFrame(32, MakeMove(e4, "e7e5 ", false), "/games/.../OPEN.VM5", false);
  return film;
}

}  // namespace test_support
