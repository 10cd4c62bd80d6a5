/*
 * Keeps the photo frames and the set of occupied ones in step, and converts a frame to and from
 * its bytes in the film file. Edits ignore frame numbers out of range and otherwise mark the film
 * changed. They leave the shown position alone, so a change to the frame on show appears there
 * only after another SelectFrame.
 */
#include "camera/film.h"

#include <algorithm>
#include <utility>

void TPhotoFrame::Read(const std::uint8_t* from) {
  std::copy_n(from, Position.cell.size(), Position.cell.begin());
  // The caption takes 256 bytes from 102, a length byte and 255 characters, which puts the flag at
  // 358, the last byte of the record.
  Caption.Read(from + 102);
  Inverted = from[358] != 0;
}

void TPhotoFrame::Write(std::uint8_t* to) const {
  std::copy(Position.cell.begin(), Position.cell.end(), to);
  Caption.Write(to + 102);
  to[358] = Inverted ? 1 : 0;
}

TFilm::TFilm() { Init(); }

void TFilm::Init() {
  TGameRecord::Init("", EmptyBoard());
  frames_.fill(TPhotoFrame{});
  snapshots_.reset();
  SwapMark = 0;
  currentFrame_ = 1;
  SetFilmFormat(kNewFilmFormat);
}

void TFilm::SetFrame(int n, const TPosition& position, std::string_view caption, bool inverted) {
  if (!IsFrameNumber(n)) return;
  TPhotoFrame& frame = FrameRef(n);
  frame.Position = position;
  frame.Caption = caption;
  frame.Inverted = inverted;
  if (position != EmptyBoard()) snapshots_.set(static_cast<std::size_t>(n));
  Changed = true;
}

void TFilm::ClearFrame(int n) {
  if (!IsFrameNumber(n)) return;
  TPhotoFrame& frame = FrameRef(n);
  frame.Position = EmptyBoard();
  frame.Caption = "";
  frame.Inverted = false;
  snapshots_.reset(static_cast<std::size_t>(n));
  Changed = true;
}

void TFilm::InvertFrame(int n) {
  if (!IsFrameNumber(n)) return;
  FrameRef(n).Inverted = !FrameRef(n).Inverted;
  Changed = true;
}

void TFilm::SwapFrames(int a, int b) {
  if (!IsFrameNumber(a) || !IsFrameNumber(b) || a == b) return;
  std::swap(FrameRef(a), FrameRef(b));
  // The bit of a is saved before it is overwritten: with a photo in 3 but not in 7, swapping them
  // clears bit 3, then sets bit 7.
  const bool aHasPhoto = snapshots_.test(static_cast<std::size_t>(a));
  snapshots_.set(static_cast<std::size_t>(a), snapshots_.test(static_cast<std::size_t>(b)));
  snapshots_.set(static_cast<std::size_t>(b), aHasPhoto);
  Changed = true;
}

void TFilm::SelectFrame(int n) {
  if (!IsFrameNumber(n)) return;
  currentFrame_ = n;
  ShowPosition(Frame(n).Position);
  Format.InvertDiagrams = Frame(n).Inverted;
}
