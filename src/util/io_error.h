// File errors as the run-time error numbers of the error reporter's table, so that a failed save or
// load can be shown in the same words ("Disk Write Error", "File Access Denied", ...).
#pragma once

#include <cstdint>
#include <string>

// The error numbers that file operations report; 0 means success.
inline constexpr std::int16_t ioOk = 0;
inline constexpr std::int16_t ioFileNotFound = 2;
inline constexpr std::int16_t ioPathNotFound = 3;
inline constexpr std::int16_t ioTooManyOpenFiles = 4;
inline constexpr std::int16_t ioAccessDenied = 5;
inline constexpr std::int16_t ioInvalidHandle = 6;
inline constexpr std::int16_t ioRenameAcrossDrives = 17;
inline constexpr std::int16_t ioDiskReadError = 100;
inline constexpr std::int16_t ioDiskWriteError = 101;
inline constexpr std::int16_t ioFileNotAssigned = 102;
inline constexpr std::int16_t ioWriteProtected = 150;
inline constexpr std::int16_t ioDriveNotReady = 152;
// A write that the device or command refused ("Device Write Fault").
inline constexpr std::int16_t ioDeviceWriteFault = 160;
// Not in the table: a save found that another program changed or replaced the file since this
// one read or last wrote it, and replaced nothing.
inline constexpr std::int16_t ioChangedElsewhere = 1001;

// What was being done when an error occurred; it decides the number of errors that have no more
// specific one (an unexpected error while reading is a read error, while writing a write error).
enum class TIoAction { Open, Create, Read, Write, Rename, Delete };

// The error number for a POSIX errno value met during the action; ioOk for 0.
std::int16_t IoErrorCode(int errnoValue, TIoAction action);
// The system's words for an errno value ("Permission denied", "No space left on device").
std::string SystemErrorWords(int errnoValue);
