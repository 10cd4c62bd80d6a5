/*
 * Converts the game and format information between their structs and fixed-size byte records.
 * VisitFields hands a pointer to each stored member to a visitor in file order, and overloads
 * chosen by the member's type do the conversion. ReadFields and WriteFields advance a byte pointer
 * by each field's stored size, so a field's offset follows from the fields listed before it. A new
 * field therefore needs a place in the list and a kSize to match.
 */
#include "game/game_info.h"

#include <algorithm>
#include <type_traits>

#include "util/byte_order.h"

namespace {

// The fields of each record in stored order, as pointers to members: the one list that reading,
// writing, comparing and the size check go through.
template <class Visit>
constexpr void VisitFields(std::type_identity<TGameInfo>, Visit&& visit) {
  // The order of these calls is the file layout: White starts at byte 0, Black at 31, WhiteRating
  // at 62.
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

// The tag argument picks the overload by record type, so a size can be computed without having a
// record.
template <class Visit>
constexpr void VisitFields(std::type_identity<TFormatInfo>, Visit&& visit) {
  visit(&TFormatInfo::PlyPerDiagram);
  visit(&TFormatInfo::StartAtPly);
  visit(&TFormatInfo::EndAtPly);
  visit(&TFormatInfo::NotationType);
  visit(&TFormatInfo::UserNotes);
  visit(&TFormatInfo::InvertDiagrams);
}

// The bytes a field of each kind takes in its record.
template <class Field>
struct TStoredSize;
// A string takes its length byte and its full capacity, however short the text is.
template <std::size_t N>
struct TStoredSize<TPString<N>> : std::integral_constant<std::size_t, N + 1> {};
template <std::size_t N>  // reals, and bytes kept as they were read
struct TStoredSize<std::array<std::uint8_t, N>> : std::integral_constant<std::size_t, N> {};
template <>
struct TStoredSize<std::uint16_t> : std::integral_constant<std::size_t, 2> {};
template <>
struct TStoredSize<bool> : std::integral_constant<std::size_t, 1> {};

// The pointer is unnamed because only its type matters: Field is deduced from it.
template <class Info, class Field>
constexpr std::size_t StoredSize(Field Info::*) {
  return TStoredSize<Field>::value;
}

template <std::size_t N>
void ReadField(const std::uint8_t* from, TPString<N>& text) {
  text.Read(from);
}
template <std::size_t N>
void ReadField(const std::uint8_t* from, std::array<std::uint8_t, N>& bytes) {
  std::copy_n(from, N, bytes.begin());
}
// The cast restores values above 32767: 40000 is written as -25536 and comes back as 40000.
void ReadField(const std::uint8_t* from, std::uint16_t& value) { value = static_cast<std::uint16_t>(ReadInt16(from)); }
// A nonzero byte reads as true and is written back as 1, so a stored 2 does not survive a round
// trip.
void ReadField(const std::uint8_t* from, bool& value) { value = from[0] != 0; }

template <std::size_t N>
void WriteField(std::uint8_t* to, const TPString<N>& text) {
  text.Write(to);
}
template <std::size_t N>
void WriteField(std::uint8_t* to, const std::array<std::uint8_t, N>& bytes) {
  std::copy(bytes.begin(), bytes.end(), to);
}
void WriteField(std::uint8_t* to, std::uint16_t value) { WriteInt16(to, static_cast<std::int16_t>(value)); }
void WriteField(std::uint8_t* to, bool value) { to[0] = value ? 1 : 0; }

template <class Info>
constexpr std::size_t StoredSizeOf() {
  std::size_t size = 0;
  VisitFields(std::type_identity<Info>{}, [&size](auto field) { size += StoredSize(field); });
  return size;
}
// The fields add up to 31 + 31 + 11 + 11 + 51 + 51 + 6 + 9 + 7 = 208. The check catches a missing
// or resized field, but not two fields that changed places.
static_assert(StoredSizeOf<TGameInfo>() == TGameInfo::kSize);
static_assert(StoredSizeOf<TFormatInfo>() == TFormatInfo::kSize);

template <class Info>
void ReadFields(Info& info, const std::uint8_t* from) {
  // `from` is captured by reference so that its advance carries over to the next field; it is this
  // function's own copy, and the caller's pointer stays put.
  VisitFields(std::type_identity<Info>{}, [&info, &from](auto field) {
    ReadField(from, info.*field);
    from += StoredSize(field);
  });
}

template <class Info>
void WriteFields(const Info& info, std::uint8_t* to) {
  VisitFields(std::type_identity<Info>{}, [&info, &to](auto field) {
    WriteField(to, info.*field);
    to += StoredSize(field);
  });
}

}  // namespace

// The caller must supply kSize readable bytes, as no length is passed.
void TGameInfo::Read(const std::uint8_t* from) { ReadFields(*this, from); }
void TGameInfo::Write(std::uint8_t* to) const { WriteFields(*this, to); }

bool operator==(const TGameInfo& a, const TGameInfo& b) {
  bool same = true;
  // The visit cannot stop early, but once a difference is found the remaining comparisons are
  // skipped.
  VisitFields(std::type_identity<TGameInfo>{}, [&](auto field) { same = same && a.*field == b.*field; });
  return same;
}

void TFormatInfo::Read(const std::uint8_t* from) { ReadFields(*this, from); }
void TFormatInfo::Write(std::uint8_t* to) const { WriteFields(*this, to); }
