// The characters of PGN texts and of our record strings: PGN files are ISO 8859-1 by the standard
// and often UTF-8 in practice; record strings are code page 437.
#pragma once

#include <string>
#include <string_view>

// A PGN text as code page 437: ASCII as it is, each valid UTF-8 sequence and each other byte
// (read as ISO 8859-1) as its CP437 character, '?' for characters CP437 lacks and for controls.
std::string PgnTextToCp437(std::string_view text);
// A record string as ISO 8859-1 for a PGN file: ASCII as it is, '?' for CP437 characters that
// ISO 8859-1 lacks (box drawing, Greek letters, ...) and for controls.
std::string Cp437ToPgnText(std::string_view text);
// A PGN text in ISO 8859-1 (as the exporter writes it) as UTF-8, for the clipboard.
std::string PgnTextToUtf8(std::string_view text);
