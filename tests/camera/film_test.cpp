/*
 * Pins down how a film behaves in memory: 32 frames numbered from 1, a current frame that is
 * shown, and a Changed flag that tells whether there is something to save. Changes to frames raise
 * the flag, while selecting a frame only changes what is shown. Several tests set Changed to false
 * after their setup, since SetFrame has already raised it and the later checks would prove
 * nothing.
 */
#include "camera/film.h"

#include <gtest/gtest.h>

#include "chess/moves.h"

namespace {

// The move text is five characters wide, so the trailing blank belongs to it.
TPosition AfterE4() { return MakeMove(StartPosition(), "e2e4 ", false); }

TEST(Film, ANewFilmHasThirtyTwoEmptyFramesAndAllPrintFlags) {
  TFilm film;
  EXPECT_EQ(film.FilmFormat(), 31);
  EXPECT_EQ(film.CurrentFrame(), 1);
  EXPECT_EQ(film.Current(), EmptyBoard());
  EXPECT_EQ(film.PhotoCount(), 0);
  EXPECT_EQ(film.SwapMark, 0);
  EXPECT_FALSE(film.Changed);
  EXPECT_TRUE(film.FileName.empty());
  for (int n = 1; n <= kFilmFrames; ++n) {
    EXPECT_EQ(film.Frame(n).Position, EmptyBoard());
    EXPECT_TRUE(film.Frame(n).Caption.Empty());
    EXPECT_FALSE(film.Frame(n).Inverted);
  }
}

TEST(Film, SetFrameStoresAPhotoAndAnEmptyBoardStaysEmpty) {
  TFilm film;
  film.SetFrame(3, AfterE4(), "Game 1", true);
  EXPECT_TRUE(film.HasPhoto(3));
  EXPECT_TRUE(film.Changed);
  EXPECT_EQ(film.Frame(3).Caption.Str(), "Game 1");
  EXPECT_TRUE(film.Frame(3).Inverted);

  // The position decides whether a frame holds a photo: an empty board with a caption is stored
  // but not counted.
  film.SetFrame(4, EmptyBoard(), "Nothing", false);
  EXPECT_FALSE(film.HasPhoto(4));
  EXPECT_EQ(film.Frame(4).Caption.Str(), "Nothing");

  film.Changed = false;
  // Numbers outside 1 to 32 are ignored without raising Changed. SwapFrames must also leave frame
  // 3 alone when its other frame is invalid.
  for (const int n : {0, 33, -1}) {
    film.SetFrame(n, AfterE4(), "x", false);
    film.ClearFrame(n);
    film.InvertFrame(n);
    film.SwapFrames(n, 3);
  }
  EXPECT_FALSE(film.Changed);
  EXPECT_EQ(film.PhotoCount(), 1);
}

TEST(Film, ClearFrameEmptiesAndAlwaysMarksTheFilmChanged) {
  TFilm film;
  // Frame 7 is already empty, and clearing it still marks the film changed.
  film.ClearFrame(7);
  EXPECT_TRUE(film.Changed);
  film.SetFrame(7, AfterE4(), "Photo", true);
  film.ClearFrame(7);
  EXPECT_FALSE(film.HasPhoto(7));
  EXPECT_EQ(film.Frame(7).Position, EmptyBoard());
  EXPECT_TRUE(film.Frame(7).Caption.Empty());
  EXPECT_FALSE(film.Frame(7).Inverted);
}

TEST(Film, InvertFrameTurnsTheFrameAndMarksTheFilmChanged) {
  TFilm film;
  film.SetFrame(2, AfterE4(), "Photo", false);
  film.Changed = false;
  film.InvertFrame(2);
  EXPECT_TRUE(film.Frame(2).Inverted);
  EXPECT_TRUE(film.Changed);
  EXPECT_TRUE(film.HasPhoto(2));
  film.InvertFrame(2);
  EXPECT_FALSE(film.Frame(2).Inverted);
  EXPECT_EQ(film.Frame(2).Caption.Str(), "Photo");
}

TEST(Film, SwapFramesMovesContentsAndPhotos) {
  TFilm film;
  film.SetFrame(1, AfterE4(), "First", true);
  film.Changed = false;
  // Swapping a frame with itself is no change, so the flag must stay down.
  film.SwapFrames(3, 3);
  EXPECT_FALSE(film.Changed);
  film.SwapFrames(1, 5);
  EXPECT_TRUE(film.Changed);
  EXPECT_FALSE(film.HasPhoto(1));
  EXPECT_TRUE(film.HasPhoto(5));
  EXPECT_EQ(film.Frame(5).Caption.Str(), "First");
  EXPECT_TRUE(film.Frame(5).Inverted);
  EXPECT_EQ(film.Frame(1).Position, EmptyBoard());
}

TEST(Film, SelectFrameShowsTheFrameAndItsOrientation) {
  TFilm film;
  film.SetFrame(2, AfterE4(), "Turned", true);
  film.Changed = false;
  film.SelectFrame(2);
  EXPECT_EQ(film.CurrentFrame(), 2);
  EXPECT_EQ(film.Current(), AfterE4());
  EXPECT_TRUE(film.Format.InvertDiagrams);
  EXPECT_FALSE(film.Changed);
  // An invalid number leaves the earlier selection in place.
  for (const int n : {0, 33}) film.SelectFrame(n);
  EXPECT_EQ(film.CurrentFrame(), 2);
  // Frame 1 was never set, so its orientation must replace the turned one left by frame 2.
  film.SelectFrame(1);
  EXPECT_EQ(film.Current(), EmptyBoard());
  EXPECT_FALSE(film.Format.InvertDiagrams);
}

}  // namespace
