// How a save or load of a document file ended.
#pragma once

#include <cstdint>

enum class TFileOutcome : std::uint8_t {
  Done,        // the whole file was written or read
  Cancelled,   // the user cancelled; a save leaves the files as they were
  Incomplete,  // a load stopped at a cut or invalid record (what came before it was read), or left
               // out damaged records (`unreadRecords`) and read the others
  Failed,      // a disk or file error; `error` names it
};

struct TFileResult {
  TFileOutcome outcome = TFileOutcome::Done;
  std::int16_t error = 0;  // the error table's number when Failed (util/io_error.h), else 0
  int unreadRecords = 0;   // damaged records a load left out
  // Of a load that stopped early (Incomplete, stopped): the records (moves, frames) read whole,
  // and the byte of the file at which the record or block that could not be read began.
  bool stopped = false;
  int recordsRead = 0;
  std::uint64_t stoppedAt = 0;
  // Of a save that put its file in place (Done): 0, or the error of the folder sync that was to
  // make it last through a crash.
  std::int16_t folderSyncError = 0;

  bool Ok() const { return outcome == TFileOutcome::Done; }
  static TFileResult Fail(std::int16_t code) { return {TFileOutcome::Failed, code}; }
  static TFileResult StoppedAt(std::uint64_t byte, int recordsRead) {
    TFileResult result{TFileOutcome::Incomplete, 0};
    result.stopped = true;
    result.recordsRead = recordsRead;
    result.stoppedAt = byte;
    return result;
  }
};
