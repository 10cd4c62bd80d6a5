// Screen glyphs: pieces as pictures on the text screen. Where the original loaded its glyph file
// into a second font for bright characters, a terminal that shows Unicode (our "VGA") shows the
// file's pictures of the piece-part codes, drawn bright, as Braille cells; every other character
// keeps the terminal's own glyph.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "glyphs/glyph_font.h"
#include "platform/cell_glyph.h"
#include "platform/terminal.h"

// The glyph file, looked for in the current directory at start-up.
inline constexpr std::string_view kGlyphFileName = "TEXTGRX.VMG";

// True for the 52 codes whose glyphs are parts of the board's piece pictures: 01-06, 08-0E and
// 80-A6.
bool IsPiecePartCode(std::uint8_t code);

// The pictures that show the font's piece-part glyphs as Braille cells; every other code keeps
// its normal glyph.
platform::TGlyphOverrides PiecePartOverrides(const TGlyphFont& font);

// What the line pictures' codes show on a terminal without Unicode, where the look-alikes of the
// box-drawing characters would make the kinds hard to tell apart ("+++" for a rook, "+-+" for a
// king): outlines of ASCII characters with each kind's letter inside, "[R]" over "(_)" for a
// rook. Every other code keeps its look-alike.
platform::TGlyphOverrides AsciiLinePictures();

// The status line's note, shown once when a board first shows on a terminal without Unicode.
inline constexpr std::string_view kPictureLocaleNote = "A UTF-8 locale (LANG=C.UTF-8) shows the pieces as pictures";

// True when the terminal can show glyph pictures: it shows Unicode.
bool HasVGA(const platform::TTerminal& terminal);

// Reads the glyph file and shows its piece pictures on the terminal from its next Present, with
// the solid pictures' blocks (solid_pieces.h); true
// when it was loaded. Without VGA, or when the file is missing or holds fewer than 4096 bytes,
// nothing changes and the result is false.
bool LoadGlyphFile(platform::TTerminal& terminal, std::string_view name);

// The start-up steps: with VGA the terminal shows its normal glyphs, then the glyph file is loaded
// from the current directory or, when it is not there, from the program's directory. True when
// the pictures were loaded: only then can the board start with glyph pictures (without them it
// would show the bare characters of the piece parts). With VGA the terminal shows the solid
// pictures' blocks either way (solid_pieces.h, in the blocks chosen before); without VGA the
// board's line pictures take their ASCII outlines with letters.
bool InitScreenGlyphs(platform::TTerminal& terminal, const std::string& programDir);
