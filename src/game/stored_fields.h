// Reading and writing a game-file record through its one field list. A record type lists its
// fields in stored order, as pointers to members, in a VisitFields(std::type_identity<Record>,
// visit) found beside it; the size check, reading and writing all go through that list.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <type_traits>

#include "util/byte_order.h"
#include "util/pstring.h"

namespace stored_fields {

// The bytes a field of each kind takes in its record.
template <class Field>
struct TStoredSize;
template <std::size_t N>
struct TStoredSize<TPString<N>> : std::integral_constant<std::size_t, N + 1> {};
template <std::size_t N>  // reals, and bytes kept as they were read
struct TStoredSize<std::array<std::uint8_t, N>> : std::integral_constant<std::size_t, N> {};
template <>
struct TStoredSize<std::uint16_t> : std::integral_constant<std::size_t, 2> {};
template <>
struct TStoredSize<std::int16_t> : std::integral_constant<std::size_t, 2> {};
template <>
struct TStoredSize<bool> : std::integral_constant<std::size_t, 1> {};

template <class Record, class Field>
constexpr std::size_t StoredSize(Field Record::*) {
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
inline void ReadField(const std::uint8_t* from, std::uint16_t& value) {
  value = static_cast<std::uint16_t>(ReadInt16(from));
}
inline void ReadField(const std::uint8_t* from, std::int16_t& value) { value = ReadInt16(from); }
inline void ReadField(const std::uint8_t* from, bool& value) { value = from[0] != 0; }

template <std::size_t N>
void WriteField(std::uint8_t* to, const TPString<N>& text) {
  text.Write(to);
}
template <std::size_t N>
void WriteField(std::uint8_t* to, const std::array<std::uint8_t, N>& bytes) {
  std::copy(bytes.begin(), bytes.end(), to);
}
inline void WriteField(std::uint8_t* to, std::uint16_t value) { WriteInt16(to, static_cast<std::int16_t>(value)); }
inline void WriteField(std::uint8_t* to, std::int16_t value) { WriteInt16(to, value); }
inline void WriteField(std::uint8_t* to, bool value) { to[0] = value ? 1 : 0; }

}  // namespace stored_fields

template <class Record>
constexpr std::size_t StoredSizeOf() {
  std::size_t size = 0;
  VisitFields(std::type_identity<Record>{}, [&size](auto field) { size += stored_fields::StoredSize(field); });
  return size;
}

template <class Record>
void ReadFields(Record& record, const std::uint8_t* from) {
  VisitFields(std::type_identity<Record>{}, [&record, &from](auto field) {
    stored_fields::ReadField(from, record.*field);
    from += stored_fields::StoredSize(field);
  });
}

template <class Record>
void WriteFields(const Record& record, std::uint8_t* to) {
  VisitFields(std::type_identity<Record>{}, [&record, &to](auto field) {
    stored_fields::WriteField(to, record.*field);
    to += stored_fields::StoredSize(field);
  });
}
