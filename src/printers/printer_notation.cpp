/*
 * Translates between printer records and "Field = value" lines, with one table, `kFields`, saying
 * for each name how its value is reached and limited. Parsing splits the text into lines, looks
 * the name up in the table and hands the value to SetField, which single-field edits use too;
 * formatting walks the same table through FieldText. SetField and the helpers that check values
 * report a fault as a message, where an empty string means success, and the parser puts the line
 * number before it.
 */
#include "printers/printer_notation.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <optional>
#include <type_traits>
#include <utility>

#include "printers/printer_codes.h"
#include "printers/printer_ranges.h"
#include "util/text.h"

namespace {

// Also supplies the limits named in the refusal message for Flags.
constexpr TNumberRange kFlagsRange{0, 255};
// Field names are padded to this width before " = ".
constexpr std::size_t kKeyWidth = 11;
constexpr char kCommentMark = ';';

// The kind selects the branch in SetField and FieldText, and with it which members of TFieldAccess
// are used: Flags and Switch entries leave the accessors null, so those branches reach the record
// directly.
enum class TFieldKind { Flags, Name, Code, Real, Switch };

// One field of the record as the notation names it. The name and the codes are reached through
// `text` and `setText`, with room for `maxLength` bytes; reals through `real`, within `range`.
struct TFieldAccess {
  std::string_view key;
  TFieldKind kind;
  std::size_t maxLength = 0;
  std::string_view (*text)(const TPrinterInfo&) = nullptr;
  void (*setText)(TPrinterInfo&, std::string_view) = nullptr;
  TReal48 TPrinterInfo::*real = nullptr;
  TNumberRange range{};
};

// The member is a template argument, so the lambdas capture nothing and can be stored as plain
// function pointers. The limit comes from the string type itself: 25 for Pitch10, 50 for Name.
template <auto Member>
constexpr TFieldAccess TextField(std::string_view key, TFieldKind kind = TFieldKind::Code) {
  using TText = std::remove_cvref_t<decltype(std::declval<TPrinterInfo&>().*Member)>;
  return {key, kind, TText::Capacity(), [](const TPrinterInfo& p) { return (p.*Member).View(); },
          [](TPrinterInfo& p, std::string_view v) { (p.*Member).Assign(v); }};
}

constexpr TFieldAccess RealField(std::string_view key, TReal48 TPrinterInfo::*member, const TNumberRange& range) {
  return {key, TFieldKind::Real, 0, nullptr, nullptr, member, range};
}

// Every field: the name that starts a description, then the others in record order.
const std::array<TFieldAccess, 24> kFields = {{
    TextField<&TPrinterInfo::Name>("Name", TFieldKind::Name),
    {"Flags", TFieldKind::Flags},
    TextField<&TPrinterInfo::Pitch10>("Pitch10"),
    TextField<&TPrinterInfo::Pitch12>("Pitch12"),
    TextField<&TPrinterInfo::Pitch17>("Pitch17"),
    TextField<&TPrinterInfo::Spacing6>("Spacing6"),
    TextField<&TPrinterInfo::Spacing8>("Spacing8"),
    TextField<&TPrinterInfo::Spacing12>("Spacing12"),
    TextField<&TPrinterInfo::SetUp>("SetUp"),
    TextField<&TPrinterInfo::Reset>("Reset"),
    TextField<&TPrinterInfo::FormFeed>("FormFeed"),
    TextField<&TPrinterInfo::Graphics1>("Graphics1"),
    TextField<&TPrinterInfo::Graphics2>("Graphics2"),
    TextField<&TPrinterInfo::Graphics3>("Graphics3"),
    TextField<&TPrinterInfo::Graphics4>("Graphics4"),
    TextField<&TPrinterInfo::PixUp>("PixUp"),
    TextField<&TPrinterInfo::PixDown>("PixDown"),
    TextField<&TPrinterInfo::PixLeft>("PixLeft"),
    TextField<&TPrinterInfo::PixRight>("PixRight"),
    RealField("AreaWidth", &TPrinterInfo::AreaWidth, kAreaInchesRange),
    RealField("AreaLength", &TPrinterInfo::AreaLength, kAreaInchesRange),
    RealField("DpiH", &TPrinterInfo::DpiH, kDpiRange),
    RealField("DpiV", &TPrinterInfo::DpiV, kDpiRange),
    {"RasterStyle", TFieldKind::Switch},
}};

// A carriage return is dropped at the end only, which lets text with CR LF line ends be read. The
// result is a view into the caller's text and must not outlive it.
std::string_view TrimSpace(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.remove_suffix(1);
  return s;
}

// The pointer leads into `kFields`, and the parser relies on that when it subtracts the start of
// the table to get the field's index.
const TFieldAccess* FindField(std::string_view key) {
  for (const TFieldAccess& field : kFields) {
    if (SameFolded(field.key, key)) return &field;
  }
  return nullptr;
}

std::string Quoted(std::string_view value) { return "'" + std::string(value) + "'"; }

// The whole text must be the number: "10.5in" is refused because reading stops before its end. The
// finite test is needed because from_chars accepts "inf" and "nan".
std::optional<double> ParseReal(std::string_view text) {
  double value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) return std::nullopt;
  return value;
}

std::optional<unsigned> ParseByte(std::string_view text) {
  int base = 10;
  // A bare "0x" is too short for this branch; it is read as decimal, stops at the 'x' and is
  // refused. "0x7E" gives 126.
  if (text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) {
    text.remove_prefix(2);
    base = 16;
  }
  unsigned value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, base);
  if (text.empty() || error != std::errc() || end != text.data() + text.size() || !kFlagsRange.Contains(value))
    return std::nullopt;
  return value;
}

std::optional<bool> ParseSwitch(std::string_view text) {
  for (const std::string_view yes : {"yes", "y", "1"}) {
    if (SameFolded(text, yes)) return true;
  }
  for (const std::string_view no : {"no", "n", "0"}) {
    if (SameFolded(text, no)) return false;
  }
  return std::nullopt;
}

// Each branch checks the value completely before it assigns, so a refused value leaves the record
// unchanged.
std::string SetField(TPrinterInfo& printer, const TFieldAccess& field, std::string_view value) {
  const std::string key(field.key);
  switch (field.kind) {
    case TFieldKind::Flags: {
      const auto flags = ParseByte(value);
      if (!flags) return OutOfRangeText(key, value, kFlagsRange);
      printer.Flags = static_cast<std::uint8_t>(*flags);
      return {};
    }
    case TFieldKind::Name:
      // A name is stored as typed, without the '#' notation, so "#027" in a name stays four
      // characters.
      if (value.empty()) return "Name: the name is empty";
      if (value.size() > field.maxLength) {
        return "Name: " + std::to_string(value.size()) + " characters, at most " + std::to_string(field.maxLength);
      }
      field.setText(printer, value);
      return {};
    case TFieldKind::Code: {
      // Decoded uncut, because the limit applies to the bytes and not to the text: "#027E" is five
      // characters but two bytes. An empty value is accepted and clears the code.
      const std::string code = TextToCode(value);
      if (code.size() > field.maxLength) {
        return key + ": " + std::to_string(code.size()) + " bytes, at most " + std::to_string(field.maxLength);
      }
      field.setText(printer, code);
      return {};
    }
    case TFieldKind::Real: {
      const auto real = ParseReal(value);
      if (!real || !field.range.Contains(*real)) return OutOfRangeText(key, value, field.range);
      printer.*field.real = DoubleToReal48(*real);
      return {};
    }
    case TFieldKind::Switch: {
      const auto raster = ParseSwitch(value);
      if (!raster) return key + ": " + Quoted(value) + " is not yes or no";
      printer.RasterStyle = *raster ? 1 : 0;
      return {};
    }
  }
  return {};
}

// The counterpart of SetField: a kind added to one needs its branch in the other, or what is shown
// cannot be read back.
std::string FieldText(const TPrinterInfo& printer, const TFieldAccess& field) {
  switch (field.kind) {
    case TFieldKind::Flags: {
      char text[8];
      std::snprintf(text, sizeof text, "0x%02X", printer.Flags);
      return text;
    }
    case TFieldKind::Name: return std::string(field.text(printer));
    case TFieldKind::Code: return CodeToText(field.text(printer));
    case TFieldKind::Real: return RealText(printer.*field.real);
    case TFieldKind::Switch: return printer.IsRaster() ? "yes" : "no";
  }
  return {};
}

std::string LineError(int line, std::string_view message) {
  return "line " + std::to_string(line) + ": " + std::string(message);
}

// Why the description whose fields are `given` cannot be printed with: the first real it leaves
// out (a printer needs its page and resolution); empty when it gives them all.
std::string MissingReal(const std::array<bool, kFields.size()>& given) {
  for (std::size_t i = 0; i < kFields.size(); ++i) {
    if (kFields[i].kind == TFieldKind::Real && !given[i])
      return "the description gives no " + std::string(kFields[i].key) + ", " + RangeText(kFields[i].range);
  }
  return {};
}

}  // namespace

// Unlike the parser, this does not ask for the four reals, since it changes one field of a record
// that already exists.
std::string SetPrinterField(TPrinterInfo& printer, std::string_view field, std::string_view value) {
  const TFieldAccess* access = FindField(field);
  if (access == nullptr) return "unknown field " + Quoted(field);
  return SetField(printer, *access, value);
}

TNotationResult ParsePrinterDescriptions(std::string_view text) {
  TNotationResult result;
  // The fields given so far in the current description, by their place in kFields.
  std::array<bool, kFields.size()> given{};
  // Clears the descriptions already read, so that a fault in a later one does not leave the caller
  // with part of the list.
  const auto fail = [&result](int line, std::string_view message) {
    result.printers.clear();
    result.error = LineError(line, message);
    return result;
  };

  int lineNumber = 0;
  int nameLine = 0;  // of the current description
  for (std::size_t start = 0; start < text.size();) {
    // The last line may lack its newline: find then gives npos, the minimum turns it into the
    // text's size, and `start` moves past the end, which stops the loop.
    const std::size_t end = std::min(text.find('\n', start), text.size());
    const std::string_view line = TrimSpace(text.substr(start, end - start));
    start = end + 1;
    ++lineNumber;
    // Skipped lines are counted first, so that error messages give the line number an editor
    // shows. A ';' further along a line belongs to the value.
    if (line.empty() || line.front() == kCommentMark) continue;

    // The split is at the first '=', so a code may contain that character: "Pitch10 = a=b" gives
    // "a=b".
    const std::size_t equals = line.find('=');
    if (equals == std::string_view::npos) return fail(lineNumber, "expected 'Field = value'");
    const std::string_view key = TrimSpace(line.substr(0, equals));
    // Blanks around the value are lost here, which is why a code that begins or ends with one has
    // to write it as "#032".
    const std::string_view value = TrimSpace(line.substr(equals + 1));
    const TFieldAccess* field = FindField(key);
    if (field == nullptr) return fail(lineNumber, "unknown field " + Quoted(key));
    if (field->kind == TFieldKind::Name) {
      // A new Name closes the description before it, so its reals are checked now, before `given`
      // is cleared, and a gap is reported at that description's own Name line. The first Name has
      // nothing before it, hence the test of `nameLine`.
      if (const std::string missing = MissingReal(given); nameLine != 0 && !missing.empty()) {
        return fail(nameLine, missing);
      }
      nameLine = lineNumber;
      TPrinterInfo printer;
      printer.Flags = kNewPrinterFlags;
      result.printers.push_back(printer);
      given.fill(false);
    } else if (result.printers.empty()) {
      return fail(lineNumber, "a description starts with its Name");
    }
    const auto index = static_cast<std::size_t>(field - kFields.data());
    // Name cannot fail here, because it has just cleared `given`; a second Name starts another
    // description instead.
    if (given[index]) return fail(lineNumber, std::string(field->key) + " is given twice");
    given[index] = true;
    if (const std::string error = SetField(result.printers.back(), *field, value); !error.empty()) {
      return fail(lineNumber, error);
    }
  }
  if (result.printers.empty()) result.error = "no printer description (each starts with 'Name = ...')";
  // The last description has no Name after it to trigger this check. Without any description
  // `nameLine` is still 0, and the error set above stands.
  if (const std::string missing = MissingReal(given); nameLine != 0 && !missing.empty()) return fail(nameLine, missing);
  return result;
}

std::string FormatPrinterDescription(const TPrinterInfo& printer, TNameShower showName) {
  std::string out;
  for (const TFieldAccess& field : kFields) {
    std::string key(field.key);
    // The padding lines up the '=' signs; a name longer than the width would be kept whole, since
    // the size never goes below its own length.
    key.resize(std::max(key.size(), kKeyWidth), ' ');
    const bool shownName = field.kind == TFieldKind::Name && showName != nullptr;
    const std::string value = shownName ? showName(printer.Name.View()) : FieldText(printer, field);
    // An empty value leaves no blank after the '=', and such a line reads back as an empty code.
    out += key + " =" + (value.empty() ? "" : " " + value) + "\n";
  }
  return out;
}

std::string RealText(const TReal48& real) {
  const double value = Real48ToDouble(real);
  // The fewest decimals that give the stored bytes back; reals too large for plain decimals (only
  // a damaged record holds them) with an exponent.
  const bool plain = std::fabs(value) < 1e9;
  char text[48];
  // For 10.5, no decimals give "10", which does not convert back to the same bytes; one decimal
  // gives "10.5", which does, and the loop stops. The exponent form starts at 1 because %g treats
  // a precision of 0 as 1. If no attempt matches, the text with 17 digits is returned.
  for (int digits = plain ? 0 : 1; digits <= 17; ++digits) {
    std::snprintf(text, sizeof text, plain ? "%.*f" : "%.*g", digits, value);
    if (const auto back = ParseReal(text); back && DoubleToReal48(*back) == real) break;
  }
  return text;
}
