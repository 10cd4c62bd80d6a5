#include "game/game_info.h"

#include <algorithm>

void TGameInfo::Read(const std::uint8_t* from) {
  White.Read(from + 0);
  Black.Read(from + 31);
  WhiteRating.Read(from + 62);
  BlackRating.Read(from + 73);
  Opening.Read(from + 84);
  Tournament.Read(from + 135);
  RoundNum.Read(from + 186);
  TournDate.Read(from + 192);
  std::copy_n(from + 201, TournDateRest.size(), TournDateRest.begin());
}

void TGameInfo::Write(std::uint8_t* to) const {
  White.Write(to + 0);
  Black.Write(to + 31);
  WhiteRating.Write(to + 62);
  BlackRating.Write(to + 73);
  Opening.Write(to + 84);
  Tournament.Write(to + 135);
  RoundNum.Write(to + 186);
  TournDate.Write(to + 192);
  std::copy(TournDateRest.begin(), TournDateRest.end(), to + 201);
}

void TFormatInfo::Read(const std::uint8_t* from) {
  std::copy_n(from + 0, 6, PlyPerDiagram.begin());
  std::copy_n(from + 6, 6, StartAtPly.begin());
  std::copy_n(from + 12, 6, EndAtPly.begin());
  NotationType = static_cast<std::uint16_t>(ReadInt16(from + 18));
  UserNotes = from[20] != 0;
  InvertDiagrams = from[21] != 0;
}

void TFormatInfo::Write(std::uint8_t* to) const {
  std::copy(PlyPerDiagram.begin(), PlyPerDiagram.end(), to + 0);
  std::copy(StartAtPly.begin(), StartAtPly.end(), to + 6);
  std::copy(EndAtPly.begin(), EndAtPly.end(), to + 12);
  WriteInt16(to + 18, static_cast<std::int16_t>(NotationType));
  to[20] = UserNotes ? 1 : 0;
  to[21] = InvertDiagrams ? 1 : 0;
}
