/*
 * Shared helpers that check and convert a command's arguments. Each check reports its own fault
 * through Fail, as one line on err, and returns false, so the caller has only the exit status left
 * to return.
 */
#include "command.h"

#include <charconv>
#include <ostream>

#include "chess/fen.h"
#include "printers/printer_selection.h"

int TCommandCall::Fail(std::string_view message) const {
  err << "vmtool " << name << ": " << message << '\n';
  return kExitFailure;
}

bool TCommandCall::ArgumentCount(std::size_t least, std::size_t most, std::string_view usage) const {
  if (args.size() >= least && args.size() <= most) return true;
  Fail(std::string(args.size() < least ? "missing argument" : "too many arguments") + "; usage: vmtool " +
       std::string(name) + " " + std::string(usage));
  return false;
}

bool TCommandCall::ReadPosition(std::string_view text, TPosition& pos) const {
  if (text == "startpos") {
    pos = StartPosition();
    return true;
  }
  const TFenResult fen = ParseFen(text);
  if (!fen.Ok()) {
    Fail("bad FEN: " + fen.error);
    return false;
  }
  // Repairs are only reported: the mended position is still accepted. A bad FEN returns earlier,
  // leaving pos untouched.
  for (const std::string& repair : fen.repairs) err << "vmtool " << name << ": FEN " << repair << '\n';
  pos = fen.position;
  return true;
}

bool TCommandCall::ReadDepth(std::string_view text, int& depth) const {
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), depth);
  // The end check refuses trailing characters: "12x" parses as 12 but stops at the x. "31" fails
  // on range, yet depth already holds 31.
  if (error == std::errc() && end == text.data() + text.size() && depth >= 0 && depth <= 30) return true;
  Fail("bad depth '" + std::string(text) + "': expected a whole number from 0 to 30");
  return false;
}

std::string_view ShownMove(std::string_view text) {
  while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
  // Still a view of the caller's characters, which must outlive it.
  return text;
}

TProgramFolders ToolFolders() { return ThisProgramFolders("vmtool", kPrinterDatabaseFile); }
