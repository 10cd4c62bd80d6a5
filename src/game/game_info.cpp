/*
 * Converts the game and format information to and from their fixed byte blocks and compares two
 * sets of game information. Each record has its own VisitFields overload, and the order of its
 * calls is the file layout, so moving a line there changes how saved games are read.
 */
#include "game/game_info.h"

#include <type_traits>

#include "game/stored_fields.h"

// The fields of each record in stored order, as pointers to members: the one list that reading,
// writing, comparing and the size check go through.
template <class Visit>
static constexpr void VisitFields(std::type_identity<TGameInfo>, Visit&& visit) {
  visit(&TGameInfo::White);
  visit(&TGameInfo::Black);
  visit(&TGameInfo::WhiteRating);
  visit(&TGameInfo::BlackRating);
  visit(&TGameInfo::Opening);
  visit(&TGameInfo::Tournament);
  visit(&TGameInfo::RoundNum);
  visit(&TGameInfo::TournDate);
  visit(&TGameInfo::TournDateRest);
}

template <class Visit>
static constexpr void VisitFields(std::type_identity<TFormatInfo>, Visit&& visit) {
  visit(&TFormatInfo::PlyPerDiagram);
  visit(&TFormatInfo::StartAtPly);
  visit(&TFormatInfo::EndAtPly);
  visit(&TFormatInfo::NotationType);
  visit(&TFormatInfo::UserNotes);
  visit(&TFormatInfo::InvertDiagrams);
}

// A string takes its capacity plus a length byte: 31 + 31 + 11 + 11 + 51 + 51 + 6 + 9, and the 7
// raw bytes make 208.
static_assert(StoredSizeOf<TGameInfo>() == TGameInfo::kSize);
static_assert(StoredSizeOf<TFormatInfo>() == TFormatInfo::kSize);

void TGameInfo::Read(const std::uint8_t* from) { ReadFields(*this, from); }
void TGameInfo::Write(std::uint8_t* to) const { WriteFields(*this, to); }

bool operator==(const TGameInfo& a, const TGameInfo& b) {
  bool same = true;
  // The lambda is generic because the fields differ in type; after the first difference the rest
  // are visited but not compared.
  VisitFields(std::type_identity<TGameInfo>{}, [&](auto field) { same = same && a.*field == b.*field; });
  return same;
}

void TFormatInfo::Read(const std::uint8_t* from) { ReadFields(*this, from); }
void TFormatInfo::Write(std::uint8_t* to) const { WriteFields(*this, to); }
