/*
 * Maps an errno to an error number in two stages. Values with a meaning of their own are settled
 * first, and among them only ENOENT also looks at the action; whatever is left over, such as EIO,
 * takes its number from the action alone.
 */
#include "util/io_error.h"

#include <cerrno>
#include <cstring>

std::int16_t IoErrorCode(int errnoValue, TIoAction action) {
  switch (errnoValue) {
    case 0: return ioOk;
    case ENOENT:
      // Creating, renaming or deleting only fails this way when a directory is missing.
      return action == TIoAction::Open ? ioFileNotFound : ioPathNotFound;
    case ENOTDIR:
    case ENAMETOOLONG:
    case ELOOP: return ioPathNotFound;
    case EMFILE:
    case ENFILE: return ioTooManyOpenFiles;
    case EACCES:
    case EPERM:
    case EISDIR:
    case EEXIST:
    case ENOTEMPTY:
    case ETXTBSY:
    case EBUSY: return ioAccessDenied;
    case EBADF: return ioInvalidHandle;
    case EXDEV: return ioRenameAcrossDrives;
    case EROFS: return ioWriteProtected;
    case ENXIO:
    case ENODEV: return ioDriveNotReady;
    case ENOSPC:
    case EDQUOT:
    case EFBIG: return ioDiskWriteError;
    default: break;
  }
  // EIO gets here: 101 while writing, but 5 while renaming or deleting.
  switch (action) {
    case TIoAction::Read:
    case TIoAction::Open: return ioDiskReadError;
    case TIoAction::Write:
    case TIoAction::Create: return ioDiskWriteError;
    case TIoAction::Rename:
    case TIoAction::Delete: return ioAccessDenied;
  }
  // Reached only if the action is none of the enumerators.
  return ioDiskReadError;
}

std::string SystemErrorWords(int errnoValue) { return std::strerror(errnoValue); }
