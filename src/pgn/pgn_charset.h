// The characters of PGN texts and of our record strings: PGN files are ISO 8859-1 by the standard
// and often UTF-8 in practice; a game's annotations hold UTF-8; record strings are code page 437.
#pragma once

#include <string>
#include <string_view>

#include "game/game_annotations.h"

// A PGN text as code page 437: ASCII as it is, each valid UTF-8 sequence and each other byte
// (read as ISO 8859-1) as its CP437 character, '?' for characters CP437 lacks and for controls.
// For file names and messages.
std::string PgnTextToCp437(std::string_view text);
// A PGN text as UTF-8: each valid UTF-8 sequence as it is, each other byte read as ISO 8859-1.
std::string PgnTextToUtf8(std::string_view text);

// A UTF-8 text as a record string: each character CP437 shows as its code, every other byte as
// the stand-in the file names use, so that RecordTextToUtf8 gives the text back whole.
std::string Utf8ToRecordText(std::string_view text);
std::string RecordTextToUtf8(std::string_view text);

// A UTF-8 text as ISO 8859-1, '?' for each character that ISO 8859-1 lacks; `lost` counts them.
std::string Utf8ToLatin1(std::string_view text, int& lost);

// The encoding of a PGN file's text: UTF-8 with a byte order mark, UTF-8 when its bytes are valid
// UTF-8 (ASCII too), else ISO 8859-1.
TTextEncoding PgnTextEncoding(std::string_view text);
// The UTF-8 text as a file of that encoding writes it; `lost` counts the characters it cannot hold.
std::string Utf8InEncoding(std::string_view text, TTextEncoding encoding, int& lost);
