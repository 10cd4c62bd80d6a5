// The two printer files of the program's folders (util/program_dir.h), and the selected-printer file PRINTER.NFO,
// which holds exactly one TPrinterInfo: the printer in use, or a cleared record when none has been
// chosen. Errors come back as the error numbers of util/io_error.h (ioOk on success).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "printers/printer_database.h"
#include "printers/printer_info.h"
#include "util/file_identity.h"
#include "util/io_error.h"
#include "util/program_dir.h"

inline constexpr std::string_view kPrinterDatabaseFile = "PRINTERS.PRF";
inline constexpr std::string_view kSelectedPrinterFile = "PRINTER.NFO";

// The full name of a file in a directory; with the directory left out, in the settings folder of
// ProgramFolders.
std::string PrinterFilePath(std::string_view fileName, std::string_view directory);
std::string PrinterFilePath(std::string_view fileName);
// The printer database a reader of the folders uses: the one in the settings folder, or an
// installed program's shipped one while it has none there.
std::string PrinterDatabaseToRead(const TProgramFolders& folders);

// An error of a printer file and the full name of the file that met it.
struct TPrinterFileError {
  std::string fileName;  // what could not be read or written (empty when nothing failed)
  std::int16_t error = ioOk;

  bool Failed() const { return error != ioOk; }
};

// The start-up step of both files in the settings folder: makes the folder of an installed program,
// opens the database (an installed program's reads the shipped one until its first change; an
// empty PRINTERS.PRF is created when there is neither), then EnsureSelectedFile. Each runs whatever
// the one before gives; the result is the first error, with the name of its file.
[[nodiscard]] TPrinterFileError OpenPrinterFiles(TPrinterDatabase& database, const TProgramFolders& folders);

// At start-up, before the print device loads the selection: a file of any size but 394 bytes is
// overwritten with a cleared record and cut to 394 bytes; a missing one is created that way.
[[nodiscard]] std::int16_t EnsureSelectedFile(const std::string& fileName);
// The selected printer. A file of the wrong size stands for no printer; after an error the printer
// is cleared too.
[[nodiscard]] std::int16_t LoadSelected(const std::string& fileName, TPrinterInfo& printer);
// Makes the record the whole content of the file (created when missing), replacing the file in one
// step so that it always holds one whole record, the old or the new. The print device takes
// its own copy of the record. With a known `expected` identity (the file as read or last written),
// a file that another program changed since is left alone: ioChangedElsewhere. `written`, when
// given, takes the identity of the file written.
[[nodiscard]] std::int16_t SaveSelected(const std::string& fileName, const TPrinterInfo& printer,
                                        const TFileIdentity& expected = {}, TFileIdentity* written = nullptr);
