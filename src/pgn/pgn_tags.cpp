/*
 * Carries game information from PGN tags into the record's fixed-size fields and back.
 * TagsToGameInfo and GameInfoToTags are the two directions; MergedTags runs both to find which
 * fields were edited since the tags were read and rewrites just the tags behind those. Dates go
 * through CompletePgnDate and the 100-year window that starts at kFirstGameYear, and a date
 * outside it leaves the field empty instead of coming back in a wrong century. Result markers and
 * states are mapped apart from the tags.
 */
#include "pgn/pgn_tags.h"

#include <algorithm>
#include <charconv>
#include <optional>

#include "chess/position.h"
#include "pgn/pgn_charset.h"
#include "util/dates.h"
#include "util/text.h"

namespace {

// PGN's ways of saying that a value is not known.
bool IsUnknownMarker(std::string_view text) { return text == "?" || text == "-" || text == "??"; }

// The tag's value as a record text, empty when the tag is missing or its value unknown.
std::string Known(const std::vector<TGameTag>& tags, std::string_view name) {
  const std::string* value = FindTag(tags, name);
  if (value == nullptr) return "";
  const std::string text = Trim(Utf8ToRecordText(*value));
  return IsUnknownMarker(text) ? "" : text;
}

bool IsEcoCode(std::string_view text) {
  return text.size() == 3 && text[0] >= 'A' && text[0] <= 'E' && text[1] >= '0' && text[1] <= '9' && text[2] >= '0' &&
         text[2] <= '9';
}

std::string OrUnknown(std::string_view text) {
  const std::string value = RecordTextToUtf8(Trim(text));
  return value.empty() ? "?" : value;
}

// A whole number of exactly `digits` digits, or -1.
int DatePart(std::string_view text, std::size_t digits) {
  int value = 0;
  if (text.size() != digits) return -1;
  // from_chars stops at the first character that fits no number, so the end is compared as well:
  // "1x" yields 1 but is refused. It accepts a minus sign, so a year such as "-123" is left to
  // CompletePgnDate's test.
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  return error == std::errc() && end == text.data() + text.size() ? value : -1;
}

// Puts the text into the field, cut to its size without the blanks that cutting leaves at the end.
// A text that cutting leaves as an unknown marker ("? ... A" to "?") stays unknown, so that the
// field reads back the same from its own export.
template <std::size_t N>
void SetField(TPString<N>& field, std::string_view text) {
  const std::string cut = TrimRight(text.substr(0, std::min(text.size(), N)));
  field = IsUnknownMarker(cut) ? std::string() : cut;
}

}  // namespace

std::vector<std::string> TagsToGameInfo(const std::vector<TGameTag>& pgn, TGameInfo& info) {
  std::vector<std::string> dropped;
  SetField(info.White, Known(pgn, "White"));
  SetField(info.Black, Known(pgn, "Black"));
  SetField(info.WhiteRating, Known(pgn, "WhiteElo"));
  SetField(info.BlackRating, Known(pgn, "BlackElo"));
  SetField(info.Tournament, Known(pgn, "Event"));
  SetField(info.RoundNum, Known(pgn, "Round"));
  const std::string* date = FindTag(pgn, "Date");
  info.TournDate = date != nullptr ? PgnDateToGameDate(*date) : "";
  if (const std::optional<TDate> full = date != nullptr ? CompletePgnDate(*date) : std::nullopt;
      full && info.TournDate.length == 0) {
    // With a year in range the field can be empty only because ValidDate refused the formatted
    // text, hence the two reasons.
    dropped.push_back("date " + Trim(*date) + " dropped: " +
                      (YearFitsGameDate(full->year) ? "a game file's date has no year ending in 00"
                                                    : "a game file's date keeps only the years 1950 to 2049"));
  }
  std::string opening = Known(pgn, "Opening");
  const std::string variation = Known(pgn, "Variation");
  if (!opening.empty() && !variation.empty()) opening += ", " + variation;
  // ECO is used only without an opening name, and a variation alone is ignored. "Sicilian" with
  // "Najdorf" becomes "Sicilian, Najdorf", cut to the field by SetField.
  SetField(info.Opening, opening.empty() ? Known(pgn, "ECO") : opening);
  return dropped;
}

std::vector<TPgnTag> GameInfoToTags(const TGameInfo& info) {
  std::vector<TPgnTag> tags = {
      {"Event", OrUnknown(info.Tournament.View())},
      {"Site", "?"},
      {"Date", GameDateToPgnDate(info.TournDate.View())},
      {"Round", OrUnknown(info.RoundNum.View())},
      {"White", OrUnknown(info.White.View())},
      {"Black", OrUnknown(info.Black.View())},
  };
  const auto addKnown = [&tags](std::string_view name, std::string_view value) {
    if (!Trim(value).empty()) tags.push_back({std::string(name), RecordTextToUtf8(Trim(value))});
  };
  addKnown("WhiteElo", info.WhiteRating.View());
  addKnown("BlackElo", info.BlackRating.View());
  const std::string opening = Trim(info.Opening.View());
  // The field holds a name or a code, so its form decides the tag: "B20" goes to ECO, "Sicilian"
  // to Opening.
  addKnown(IsEcoCode(opening) ? "ECO" : "Opening", opening);
  return tags;
}

void SetTag(std::vector<TPgnTag>& tags, std::string_view name, std::string value) {
  const auto found = std::find_if(tags.begin(), tags.end(), [name](const TPgnTag& tag) { return tag.name == name; });
  if (found != tags.end()) {
    found->value = std::move(value);
  } else {
    tags.push_back({std::string(name), std::move(value)});
  }
}

std::vector<TPgnTag> MergedTags(std::vector<TPgnTag> kept, const TGameInfo& info) {
  // What the kept tags give as fields is the measure of change, not the tags' own text. A long
  // event name cut on reading, or the date 1858.11.02 that the field cannot hold, compares equal
  // and so keeps its full tag.
  TGameInfo before;
  TagsToGameInfo(kept, before);
  const std::vector<TPgnTag> fromRecord = GameInfoToTags(info);
  const auto recordValue = [&fromRecord](std::string_view name) {
    const std::string* value = FindTag(fromRecord, name);
    return value != nullptr ? *value : std::string("?");
  };
  struct TField {
    bool changed;
    std::string_view tag;
  };
  const TField fields[] = {
      {before.White.View() != info.White.View(), "White"},
      {before.Black.View() != info.Black.View(), "Black"},
      {before.Tournament.View() != info.Tournament.View(), "Event"},
      {before.RoundNum.View() != info.RoundNum.View(), "Round"},
      {before.TournDate.View() != info.TournDate.View(), "Date"},
  };
  for (const TField& field : fields) {
    if (field.changed) SetTag(kept, field.tag, recordValue(field.tag));
  }
  // A rating without a value has no tag in GameInfoToTags, so clearing it removes the kept one.
  const auto setOrErase = [&kept](std::string_view name, const std::string* value) {
    if (value != nullptr) {
      SetTag(kept, name, *value);
    } else {
      std::erase_if(kept, [name](const TPgnTag& tag) { return tag.name == name; });
    }
  };
  if (before.WhiteRating.View() != info.WhiteRating.View()) setOrErase("WhiteElo", FindTag(fromRecord, "WhiteElo"));
  if (before.BlackRating.View() != info.BlackRating.View()) setOrErase("BlackElo", FindTag(fromRecord, "BlackElo"));
  if (before.Opening.View() != info.Opening.View()) {
    // The opening the record gives replaces the tags that gave it.
    std::erase_if(kept, [](const TPgnTag& tag) { return tag.name == "Opening" || tag.name == "Variation"; });
    if (const std::string* eco = FindTag(fromRecord, "ECO")) {
      SetTag(kept, "ECO", *eco);
    } else if (const std::string* opening = FindTag(fromRecord, "Opening")) {
      SetTag(kept, "Opening", *opening);
    }
  }
  return kept;
}

std::optional<TDate> CompletePgnDate(std::string_view value) {
  const std::string trimmed = Trim(value);
  // The views below point into `trimmed`, which must live until the parts are read.
  const std::string_view date = trimmed;
  // The positions are fixed: year at 0, month at 5, day at 8, with the same separator at 4 and 7,
  // so "1994.03-15" is refused.
  if (date.size() != 10) return std::nullopt;
  const char separator = date[4];
  if ((separator != '.' && separator != '-' && separator != '/') || date[7] != separator) return std::nullopt;
  const TDate parts{DatePart(date.substr(0, 4), 4), DatePart(date.substr(5, 2), 2), DatePart(date.substr(8, 2), 2)};
  if (parts.year <= 0 || !IsCalendarDate(parts.year, parts.month, parts.day)) return std::nullopt;
  return parts;
}

bool YearFitsGameDate(int year) { return year >= kFirstGameYear && year < kFirstGameYear + 100; }

std::string PgnDateToGameDate(std::string_view value) {
  const std::optional<TDate> parts = CompletePgnDate(value);
  if (!parts || !YearFitsGameDate(parts->year)) return "";
  const std::string text = FormatDate(parts->year, parts->month, parts->day);
  // Checked once more as text, since a date can be real and have a year in range and still not be
  // valid in the record's format.
  return ValidDate(text) ? text : "";
}

std::string GameDateToPgnDate(std::string_view date) {
  const TDate parts = ParseDate(date);
  const std::string monthAndDay = ZeroPad(IntText(parts.month), 2) + "." + ZeroPad(IntText(parts.day), 2);
  if (ValidDate(date)) {
    // Two-digit years below 50 belong to the next century: 7 gives 20 and so 2007, 94 gives 19 and
    // so 1994.
    const int century = parts.year % 100 < kFirstGameYear % 100 ? kFirstGameYear / 100 + 1 : kFirstGameYear / 100;
    return IntText(century * 100 + parts.year % 100) + "." + monthAndDay;
  }
  // Month and day without a year, as in a leap year so that February 29 stays.
  const bool knownDay = parts.year == 0 && IsCalendarDate(2024, parts.month, parts.day);
  return knownDay ? "????." + monthAndDay : "????.??.??";
}

std::string ResultOfState(std::uint8_t state) {
  switch (state) {
    case stWhiteCheckmated:
    case stWhiteResigns:
    case stWhiteLostOnTime: return "0-1";
    case stBlackCheckmated:
    case stBlackResigns:
    case stBlackLostOnTime: return "1-0";
    case stWhiteStalemated:
    case stBlackStalemated:
    case stDrawAgreed:
    case stDrawByRepetition: return "1/2-1/2";
    default: return "*";
  }
}

// A marker does not tell mate from resignation, so a win is recorded as the loser's resignation or
// loss on time. ResultOfState turns these states back into the same markers. Text other than the
// three results, the empty one included, gives stNoSide.
std::uint8_t StateOfResult(std::string_view result, bool timeForfeit) {
  if (result == "1-0") return timeForfeit ? stBlackLostOnTime : stBlackResigns;
  if (result == "0-1") return timeForfeit ? stWhiteLostOnTime : stWhiteResigns;
  if (result == "1/2-1/2") return stDrawAgreed;
  return stNoSide;
}
