// glyphgen: builds a glyph file from picture sources (see window/glyph_art.h).
//
//   glyphgen SOURCE... -o FILE    writes the 4096-byte glyph file
//   glyphgen SOURCE... --preview  prints each picture as the terminal shows it, in Braille cells
#include <cstdio>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "glyphs/glyph_art.h"
#include "glyphs/glyph_braille.h"
#include "util/utf8.h"

namespace {

constexpr const char* kUsage = "usage: glyphgen SOURCE... (-o FILE | --preview)\n";

// Adds one file to the shared reader, so the pictures of several sources end up in one font. An
// empty file is no read error here: it reaches the reader as empty text.
bool ReadSource(TGlyphArtReader& reader, const std::string& name) {
  std::ifstream file(name, std::ios::binary);
  std::ostringstream text;
  text << file.rdbuf();
  if (!file) {
    std::cerr << "glyphgen: cannot read " << name << "\n";
    return false;
  }
  if (!reader.Read(text.str(), name)) {
    std::cerr << "glyphgen: " << reader.Error() << "\n";
    return false;
  }
  return true;
}

bool WriteFont(const TGlyphFont& font, const std::string& name) {
  const std::vector<std::uint8_t> bytes = GlyphFontBytes(font);
  std::ofstream file(name, std::ios::binary | std::ios::trunc);
  file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  // Closing first flushes the buffer, so the check below also catches a write that fails only at
  // this point.
  file.close();
  if (!file) {
    std::cerr << "glyphgen: cannot write " << name << "\n";
    return false;
  }
  return true;
}

void Preview(const TGlyphArtReader& reader) {
  for (const TGlyphPicture& picture : reader.Pictures()) {
    std::cout << picture.name << "\n";
    for (const auto& row : picture.cells) {
      std::string line = "  |";
      // A cell without a code prints as a blank, which keeps the frame straight.
      for (const auto& code : row) AppendUtf8(line, code ? BrailleOfGlyph(reader.Font()[*code]) : U' ');
      std::cout << line << "|\n";
    }
  }
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> sources;
  std::string output;
  bool preview = false;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    // A final -o with no name after it fails this test and, as it starts with '-', ends in the
    // usage message.
    if (arg == "-o" && i + 1 < argc) {
      output = argv[++i];
    } else if (arg == "--preview") {
      preview = true;
    } else if (!arg.empty() && arg.front() != '-') {
      sources.push_back(arg);
    } else {
      std::cerr << kUsage;
      return 2;
    }
  }
  // At least one source and exactly one of the two outputs are required. Wrong usage exits with 2,
  // a failed read or write with 1.
  if (sources.empty() || (output.empty() && !preview) || (!output.empty() && preview)) {
    std::cerr << kUsage;
    return 2;
  }
  TGlyphArtReader reader;
  for (const std::string& source : sources) {
    // The first bad source ends the run before the output is opened, so an existing glyph file
    // stays as it was.
    if (!ReadSource(reader, source)) return 1;
  }
  if (preview) {
    Preview(reader);
    return 0;
  }
  return WriteFont(reader.Font(), output) ? 0 : 1;
}
