/*
 * Builds the paths of the two printer files, prepares both at start-up, and loads and saves the
 * selected printer as one fixed-size record. OpenPrinterFiles comes first and ends with
 * EnsureSelectedFile, so that LoadSelected later finds a file of the right size. Reading goes
 * through a size check and ReadAt, saving through a file that is replaced as a whole.
 */
#include "printers/printer_selection.h"

#include <utility>

#include "printers/record_access.h"
#include "util/files.h"
#include "util/io_error.h"
#include "util/program_dir.h"
#include "util/replacing_file.h"

std::string PrinterFilePath(std::string_view fileName, std::string_view directory) {
  std::string path(directory);
  if (path.empty() || path.back() != '/') path += '/';
  return path + std::string(fileName);
}

std::string PrinterFilePath(std::string_view fileName) { return PrinterFilePath(fileName, ProgramFolders.settings); }

std::string PrinterDatabaseToRead(const TProgramFolders& folders) {
  std::string own = PrinterFilePath(kPrinterDatabaseFile, folders.settings);
  if (!folders.Installed() || FileExists(own)) return own;
  return PrinterFilePath(kPrinterDatabaseFile, folders.data);
}

TPrinterFileError OpenPrinterFiles(TPrinterDatabase& database, const TProgramFolders& folders) {
  // Neither file can be made without the folder, so this failure returns at once and names the
  // folder instead of a file.
  if (const std::int16_t error = MakeSettingsFolder(folders); error != ioOk) return {folders.settings, error};
  std::string databaseFile = PrinterFilePath(kPrinterDatabaseFile, folders.settings);
  std::string selectedFile = PrinterFilePath(kSelectedPrinterFile, folders.settings);
  const std::int16_t opened = database.Open(
      databaseFile, folders.Installed() ? PrinterFilePath(kPrinterDatabaseFile, folders.data) : "");
  // Runs before the database's error is looked at, so a failed database does not keep the
  // selection file from being made. If both fail, the database's error is reported.
  const std::int16_t ensured = EnsureSelectedFile(selectedFile);
  if (opened != ioOk) return {std::move(databaseFile), opened};
  if (ensured != ioOk) return {std::move(selectedFile), ensured};
  return {};
}

std::int16_t EnsureSelectedFile(const std::string& fileName) {
  const TFileSizeResult file = RegularFileSize(fileName);
  if (file.error == ioOk && file.size == TPrinterInfo::kSize) return ioOk;
  // Only a missing file or one of the wrong size is rewritten; one that cannot be looked at keeps
  // its content.
  if (file.error != ioOk && file.error != ioFileNotFound) return file.error;
  return SaveSelected(fileName, TPrinterInfo{});
}

std::int16_t LoadSelected(const std::string& fileName, TPrinterInfo& printer) {
  printer = TPrinterInfo{};
  const TFileSizeResult file = RegularFileSize(fileName);
  // For a wrong size file.error is ioOk, so the caller gets success and a cleared printer.
  if (file.error != ioOk || file.size != TPrinterInfo::kSize) return file.error;
  TPrinterInfo::TBytes bytes{};
  // ReadAt opens the file anew and can still fail; the printer is filled only after the whole
  // record was read.
  if (const std::int16_t error = ReadAt(fileName, 0, bytes); error != ioOk) return error;
  printer = TPrinterInfo::FromBytes(bytes);
  return ioOk;
}

std::int16_t SaveSelected(const std::string& fileName, const TPrinterInfo& printer, const TFileIdentity& expected,
                          TFileIdentity* written) {
  const TPrinterInfo::TBytes bytes = printer.Bytes();
  // Replaced in one step, so that the file is always one whole record, the old one or the new.
  TReplacingFile file(fileName, TBackup::None);
  file.ExpectFile(expected);
  if (!file.IsOpen() || !file.Write(bytes.data(), bytes.size())) return file.Error();
  const std::int16_t error = file.Commit();
  // A failed commit leaves the caller's identity as it was.
  if (error == ioOk && written != nullptr) *written = file.Written();
  return error;
}
