/*
 * Makes record strings printable on one line and turns a load's result into an exit status, with
 * any message on the error stream.
 */
#include "record_text.h"

#include <ostream>

#include "util/error_text.h"

std::string ShownText(std::string_view bytes) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string out;
  for (const char c : bytes) {
    // Where char is signed, codes from 0x80 up would be negative without this cast and fail the
    // 0x20 test below.
    const auto code = static_cast<unsigned char>(c);
    if (c == '\\') {
      // Doubling keeps a literal \x09 in a name, shown as \\x09, distinct from an escaped tab.
      out += "\\\\";
    } else if (code >= 0x20 && code != 0x7F) {
      out += c;
    } else {
      out += "\\x";
      out += kHex[code >> 4];
      out += kHex[code & 0x0F];
    }
  }
  return out;
}

std::string_view YesNo(bool value) { return value ? "yes" : "no"; }

int LoadOutcome(const TCommandCall& call, std::string_view file, const TFileResult& result) {
  switch (result.outcome) {
    case TFileOutcome::Failed: return call.Fail(std::string(file) + ": " + ErrorWords(result.error));
    case TFileOutcome::Incomplete:
      call.err << "vmtool " << call.name << ": " << file;
      if (result.unreadRecords > 0) {
        const bool one = result.unreadRecords == 1;
        call.err << ": the file is damaged; " << result.unreadRecords << (one ? " record" : " records")
                 << " could not be read and " << (one ? "was" : "were") << " left out\n";
      } else {
        call.err << ": the file is cut short or damaged; what is shown was read before that point\n";
      }
      return 1;
    // A cancelled load ends like a finished one, with no message and status 0.
    case TFileOutcome::Done:
    case TFileOutcome::Cancelled: break;
  }
  return 0;
}
