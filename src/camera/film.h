// The Chess Camera's film: 32 photo frames, each a position with a caption and an orientation,
// the set of frames that hold a photo, the frame shown, and the film's print flags.
#pragma once

#include <array>
#include <bitset>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "chess/position.h"
#include "game/game_record.h"
#include "util/pstring.h"

// Print flags of a film (its FilmFormat).
inline constexpr std::uint16_t ffPrintEmptyFrames = 1;
inline constexpr std::uint16_t ffInvertedAllowed = 2;
inline constexpr std::uint16_t ffPrintFrameNumbers = 4;
inline constexpr std::uint16_t ffPrintMoveStatus = 8;
inline constexpr std::uint16_t ffPrintFileNames = 16;
inline constexpr std::uint16_t kNewFilmFormat = 31;  // all five

inline constexpr int kFilmFrames = 32;

struct TPhotoFrame {
  static constexpr std::size_t kSize = 359;  // bytes of a frame record in the film file

  TPosition Position = EmptyBoard();  // EmptyBoard when the frame is empty
  TPString<255> Caption;              // title of the window the photo was taken from
  bool Inverted = false;              // show and print from Black's side

  void Read(const std::uint8_t* from);
  void Write(std::uint8_t* to) const;
};

class TRecordSource;
class TProgressSink;
struct TFileResult;

// A film is a game record that uses only its Changed, Current, Format and FileName: Current is
// the position of the frame shown, Format.InvertDiagrams its orientation, and Format.NotationType
// holds the film's print flags.
class TFilm : public TGameRecord {
 public:
  TFilm();
  // An empty film: 32 empty frames, frame 1 shown, no file, all print flags, unchanged.
  void Init();

  std::uint16_t FilmFormat() const { return Format.NotationType; }
  void SetFilmFormat(std::uint16_t flags) { Format.NotationType = flags; }

  // Frame n, 1 to 32.
  const TPhotoFrame& Frame(int n) const { return frames_.at(static_cast<std::size_t>(n - 1)); }
  // True when frame n holds a photo.
  bool HasPhoto(int n) const { return IsFrameNumber(n) && snapshots_.test(static_cast<std::size_t>(n)); }
  int PhotoCount() const { return static_cast<int>(snapshots_.count()); }
  // The number of the frame shown, 1 to 32.
  int CurrentFrame() const { return currentFrame_; }

  // Stores a photo into frame n; a position other than EmptyBoard makes it an occupied frame.
  void SetFrame(int n, const TPosition& position, std::string_view caption, bool inverted);
  // Empties frame n.
  void ClearFrame(int n);
  // Turns frame n to the other side and marks the film changed; whether it holds a photo stays.
  void InvertFrame(int n);
  // Exchanges frames a and b, photos and all; nothing when a equals b.
  void SwapFrames(int a, int b);
  // Shows frame n. Leaves Changed as it was.
  void SelectFrame(int n);

  static bool IsFrameNumber(int n) { return n >= 1 && n <= kFilmFrames; }

  std::uint8_t SwapMark = 0;  // frame chosen by the first press of Move, 0 when none

 private:
  friend TFileResult ReadFilm(TFilm& film, TRecordSource& source, TProgressSink& progress);
  TPhotoFrame& FrameRef(int n) { return frames_.at(static_cast<std::size_t>(n - 1)); }

  std::array<TPhotoFrame, kFilmFrames> frames_{};
  std::bitset<256> snapshots_;  // numbers of the frames that hold a photo
  int currentFrame_ = 1;
};
