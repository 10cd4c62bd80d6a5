/*
 * Turns file bytes into text in two stages: the start of the file settles the encoding, then the
 * bytes are converted under it. Decode collects blocks until there is enough for Settle, and
 * Convert then either rewrites UTF-16 or passes the bytes on while CheckUtf8 refines the encoding.
 * Units and sequences split between blocks wait in members of the decoder, so blocks must arrive
 * in file order and one decoder serves one file. The whole-file functions run a fresh decoder over
 * a single last block.
 */
#include "pgn/pgn_bytes.h"

#include <algorithm>
#include <optional>

#include "util/utf8.h"

namespace {

constexpr std::string_view kUtf8Mark = "\xEF\xBB\xBF";
constexpr std::string_view kUtf16LeMark = "\xFF\xFE";
constexpr std::string_view kUtf16BeMark = "\xFE\xFF";

std::uint8_t Byte(char c) { return static_cast<std::uint8_t>(c); }

// A control byte that no text file holds; the blanks and the DOS end-of-file mark are text.
bool IsStrayControl(std::uint8_t b) {
  return (b < 0x20 && b != '\t' && b != '\n' && b != '\r' && b != '\f' && b != '\v' && b != 0x1A) || b == 0x7F;
}

// UTF-16 without a byte order mark: PGN is mostly ASCII, so one byte of each unit is nearly always
// zero and the other nearly never.
std::optional<TPgnEncoding> Utf16ByZeros(std::string_view start) {
  std::size_t evenZeros = 0;
  std::size_t oddZeros = 0;
  const std::size_t units = start.size() / 2;
  for (std::size_t i = 0; i + 1 < start.size(); i += 2) {
    evenZeros += start[i] == '\0' ? 1 : 0;
    oddZeros += start[i + 1] == '\0' ? 1 : 0;
  }
  // Of 2048 units, at least 1024 must have a zero in one half and at most 128 in the other.
  // Without the test for units, empty input would pass as UTF-16.
  const auto mostly = [units](std::size_t zeros) { return units > 0 && zeros * 2 >= units; };
  const auto seldom = [units](std::size_t zeros) { return zeros * 16 <= units; };
  // An ASCII letter such as 'A' is 41 00 in little-endian order, so its zero falls on the odd
  // offset.
  if (mostly(oddZeros) && seldom(evenZeros)) return TPgnEncoding::Utf16Le;
  if (mostly(evenZeros) && seldom(oddZeros)) return TPgnEncoding::Utf16Be;
  return std::nullopt;
}

bool LooksBinary(std::string_view start) {
  if (start.find('\0') != std::string_view::npos) return true;
  const auto controls = static_cast<std::size_t>(
      std::count_if(start.begin(), start.end(), [](char c) { return IsStrayControl(Byte(c)); }));
  // Both limits must be passed: four control bytes among 63 are refused (64 > 63), but four among
  // 64 are still text.
  return controls >= 4 && controls * 16 > start.size();
}

}  // namespace

TPgnText DecodePgnBytes(std::string_view bytes) {
  TPgnDecoder decoder;
  TPgnText decoded;
  decoded.error = decoder.Decode(bytes, true, decoded.text);
  decoded.encoding = decoder.Encoding();
  decoded.markSize = decoder.MarkSize();
  return decoded;
}

bool IsUtf16PgnFile(std::string_view bytes) {
  TPgnDecoder decoder;
  std::string start;
  static_cast<void>(decoder.Decode(bytes.substr(0, TPgnDecoder::kSniffSize), true, start));
  return decoder.Encoding() == TPgnEncoding::Utf16Le || decoder.Encoding() == TPgnEncoding::Utf16Be;
}

std::size_t TPgnDecoder::Settle(std::string_view start) {
  settled_ = true;
  // Looking at no more than kSniffSize bytes gives the same verdict however the file is cut into
  // blocks.
  start = start.substr(0, kSniffSize);
  if (start.starts_with(kUtf8Mark)) {
    encoding_ = TPgnEncoding::Utf8Bom;
    return kUtf8Mark.size();
  }
  if (start.starts_with(kUtf16LeMark) || start.starts_with(kUtf16BeMark)) {
    encoding_ = start.starts_with(kUtf16LeMark) ? TPgnEncoding::Utf16Le : TPgnEncoding::Utf16Be;
    return kUtf16LeMark.size();
  }
  if (const std::optional<TPgnEncoding> utf16 = Utf16ByZeros(start)) {
    encoding_ = *utf16;
  } else if (LooksBinary(start)) {
    error_ = TPgnBytesError::NotText;
  }
  return 0;
}

TPgnBytesError TPgnDecoder::Decode(std::string_view block, bool last, std::string& out) {
  if (error_ != TPgnBytesError::None) return error_;
  if (settled_) {
    Convert(block, last, out);
    return error_;
  }
  // A first block that is long enough, or the only one, is settled in place without being copied
  // to start_.
  if (start_.empty() && (block.size() >= kSniffSize || last)) {
    markSize_ = Settle(block);
    if (error_ == TPgnBytesError::None) Convert(block.substr(markSize_), last, out);
    return error_;
  }
  start_.append(block);
  if (start_.size() < kSniffSize && !last) return error_;
  const std::string start = std::move(start_);
  // A moved-from string has unspecified contents, so it is emptied explicitly.
  start_.clear();
  markSize_ = Settle(start);
  if (error_ == TPgnBytesError::None) Convert(std::string_view(start).substr(markSize_), last, out);
  return error_;
}

void TPgnDecoder::Convert(std::string_view bytes, bool last, std::string& out) {
  if (encoding_ == TPgnEncoding::Utf16Le || encoding_ == TPgnEncoding::Utf16Be) {
    ConvertUtf16(bytes, last, out);
    return;
  }
  out.append(bytes);
  // Latin1 is final: once it is found, later blocks are no longer checked. Text after a UTF-8 mark
  // is not checked either and keeps its encoding.
  if (encoding_ == TPgnEncoding::Ascii || encoding_ == TPgnEncoding::Utf8) CheckUtf8(bytes, last);
}

void TPgnDecoder::ConvertUtf16(std::string_view bytes, bool last, std::string& out) {
  const bool little = encoding_ == TPgnEncoding::Utf16Le;
  const auto put = [&](char16_t unit) {
    const bool high = unit >= 0xD800 && unit <= 0xDBFF;
    const bool low = unit >= 0xDC00 && unit <= 0xDFFF;
    if (highSurrogate_ != 0) {
      const char16_t first = highSurrogate_;
      highSurrogate_ = 0;
      if (low) {
        // For example, D83D DE00 gives 0x10000 + (0x3D << 10) + 0x200 = 0x1F600.
        AppendUtf8(out, 0x10000 + ((static_cast<char32_t>(first) - 0xD800) << 10) + (unit - 0xDC00));
        return;
      }
      AppendUtf8(out, 0xFFFD);  // a first half without its second
    }
    // Also reached after an unpaired first half, since the present unit still counts and may
    // itself begin a new pair.
    if (high) {
      highSurrogate_ = unit;
    } else {
      AppendUtf8(out, low ? 0xFFFD : unit);
    }
  };
  const auto unitOf = [little](char a, char b) {
    return static_cast<char16_t>(little ? Byte(a) | Byte(b) << 8 : Byte(a) << 8 | Byte(b));
  };
  std::size_t at = 0;
  // An empty block leaves the odd byte waiting, as there is nothing yet to join it to.
  if (!pending_.empty() && !bytes.empty()) {
    put(unitOf(pending_[0], bytes[0]));
    pending_.clear();
    at = 1;
  }
  for (; at + 1 < bytes.size(); at += 2) put(unitOf(bytes[at], bytes[at + 1]));
  if (at < bytes.size()) pending_.assign(1, bytes[at]);
  if (!last) return;
  if (!pending_.empty() || highSurrogate_ != 0) AppendUtf8(out, 0xFFFD);  // the file ends inside a unit or pair
  pending_.clear();
  highSurrogate_ = 0;
}

// Convert has already appended these bytes to the output, so pending_ holds only copies for
// checking, and a switch to Latin1 changes no text.
void TPgnDecoder::CheckUtf8(std::string_view bytes, bool last) {
  std::size_t at = 0;
  if (!pending_.empty()) {
    // The rest of the sequence that the last block ended inside.
    const std::size_t length = Utf8SequenceLength(Byte(pending_[0]));
    // Takes only what the sequence lacks: with E2 pending, up to two bytes. Only incomplete
    // sequences of known length are stored, so the subtraction cannot wrap.
    const std::size_t taken = std::min(length - pending_.size(), bytes.size());
    pending_.append(bytes.substr(0, taken));
    at = taken;
    if (pending_.size() < length && !last) return;
    const bool valid = DecodeUtf8(pending_).has_value();
    pending_.clear();
    if (!valid) {
      encoding_ = TPgnEncoding::Latin1;
      return;
    }
    encoding_ = TPgnEncoding::Utf8;
  }
  while (at < bytes.size()) {
    const std::uint8_t lead = Byte(bytes[at]);
    if (lead < 0x80) {
      ++at;
      continue;
    }
    const std::size_t length = Utf8SequenceLength(lead);
    if (length != 0 && at + length > bytes.size() && !last) {
      pending_.assign(bytes.substr(at));
      return;
    }
    // A sequence cut off by a block's end waited above; one cut off by the end of the file counts
    // as invalid.
    if (length == 0 || at + length > bytes.size() || !DecodeUtf8(bytes.substr(at, length))) {
      encoding_ = TPgnEncoding::Latin1;
      return;
    }
    encoding_ = TPgnEncoding::Utf8;
    at += length;
  }
}
