/*
 * Turns an error code into words in two stages: an exact match in a fixed table wins, and a code
 * missing there falls back to the name of its numeric group. ErrorWords does the lookup, and
 * ErrorText builds on it to make a padded line for the report. An empty result from ErrorWords
 * means the code has no text, and ErrorText passes that emptiness on.
 */
#include "util/error_text.h"

#include <algorithm>
#include <iterator>

#include "util/text.h"

namespace {

struct TErrorEntry {
  std::int16_t code;
  const char* words;
};

// The search is linear and stops at the first match, so the order of entries is free but a second
// entry for a code would never be found. The longest words take 37 characters, 38 with the leading
// blank of ErrorText, so they fit kErrorTextWidth; check this when adding an entry.
constexpr TErrorEntry kErrors[] = {
    {-1, "Operation Failed"},
    {2, "File Not Found"},
    {3, "Path Not Found"},
    {4, "Too Many Open Files"},
    {5, "File Access Denied"},
    {6, "Invalid File Handle"},
    {12, "Invalid File Access Code"},
    {15, "Invalid Drive Number"},
    {16, "Cannot Remove Current Directory"},
    {17, "Cannot Rename Across Drives"},
    {100, "Disk Read Error"},
    {101, "Disk Write Error"},
    {102, "File Not Assigned"},
    {103, "File Not Open"},
    {104, "File Not Open For Input"},
    {105, "File Not Open For Output"},
    {106, "Invalid Numeric Format"},
    {150, "Disk Is Write-Protected"},
    {151, "Unknown Unit"},
    {152, "Drive Not Ready"},
    {153, "Unknown Command"},
    {154, "CRC Error In Data"},
    {155, "Bad Drive Request Structure Length"},
    {156, "Disk Seek Error"},
    {157, "Unknown Media Type"},
    {158, "Sector Not Found"},
    {159, "Printer Out Of Paper"},
    {160, "Device Write Fault"},
    {161, "Device Read Fault"},
    {200, "Division By Zero"},
    {201, "Range Check Error"},
    {202, "Stack Overflow Error"},
    {203, "Heap Overflow Error"},
    {204, "Invalid Pointer Operation"},
    {205, "Floating Point Overflow"},
    {206, "Floating Point Underflow"},
    {207, "Invalid Floating Point Operation"},
    {501, "Invalid Operation"},
    {502, "End of File Reached"},
    {503, "Number of Fields Out of Range for DBF"},
    {504, "Invalid Field Name or Type"},
    {505, "Value of ID for Properly Opened File"},
    {506, "DBF File Not properly Opened"},
    {507, "General Error Condition"},
    {508, "File not in .DBF format"},
    {509, "File not in .NDX format"},
    {510, "Key not found or .NDX file empty"},
    {511, "Key not found, but next was located"},
    {512, "At end of index file"},
    {513, "At top of index file"},
    {514, "Memory Allocation Error"},
    {515, "Not Found"},
    {516, "File not in .DBT format or corrupt"},
    {517, "Error with expression in evaluate"},
    {518, "NDX File Not properly Opened"},
    {519, "DBT File Not properly Opened"},
    {520, "Record meeting condition Reached"},
    {521, "Illegal character in field name"},
    {522, "Field type must be MCNL or D"},
    {523, "DField width out of range"},
    {524, "Number of decimal placs out of range"},
    {525, "No match on join field"},
    {526, "Record number out of range"},
    {540, "File/record locked"},
    {541, "File/record locked by self"},
    {542, "Rec locked by self"},
    {543, "DBF locked by self"},
    {544, "NrRecs bytes locked by self"},
    {545, "File/record never locked by self"},
    {546, "File/record not locked"},
    {547, "Illegal locking action"},
    {548, "Maximum number of indexes open"},
};

constexpr std::size_t kErrorTextWidth = 39;

}  // namespace

std::string ErrorWords(std::int16_t code) {
  const auto* entry = std::find_if(std::begin(kErrors), std::end(kErrors),
                                   [code](const TErrorEntry& e) { return e.code == code; });
  // The table goes before the ranges, which overlap it: 2 gives "File Not Found", while 7 has no
  // entry and gives "DOS Error".
  if (entry != std::end(kErrors)) return entry->words;
  if (code >= 1 && code <= 99) return "DOS Error";
  if (code >= 100 && code <= 149) return "I/O Error";
  if (code >= 150 && code <= 199) return "Critical Error";
  if (code >= 200 && code <= 255) return "Fatal Error";
  // Codes such as 0, -2, 300 and 549 end here, because no range covers negative numbers or
  // anything above 255.
  return {};
}

std::string ErrorText(std::int16_t code) {
  const std::string words = ErrorWords(code);
  // Tested before the blank is added, since otherwise a code without words would give a non-empty
  // line.
  if (words.empty()) return {};
  return FitText(" " + words, kErrorTextWidth);
}
