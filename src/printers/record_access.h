// Reads and writes of bytes at their place in a regular file, for files of fixed-size records that
// are changed one record at a time. Each call opens the file, does its one transfer and closes it
// again, so no handle stays open between operations. Errors come back as the error numbers of
// util/io_error.h (ioOk on success); nothing here shows a message or ends the program. Only regular
// files are used: a directory, device or pipe of that name is refused at once, never waited on.
#pragma once

#include <cstdint>
#include <span>
#include <string>

struct TFileSizeResult {
  std::uint64_t size = 0;
  std::int16_t error = 0;
};

// The size of an existing regular file.
TFileSizeResult RegularFileSize(const std::string& name);
// Creates the file empty when there is no entry of that name; an existing file is left alone.
std::int16_t CreateEmptyFile(const std::string& name);
// Reads exactly to.size() bytes from `offset`; a file that ends before them is a read error.
std::int16_t ReadAt(const std::string& name, std::uint64_t offset, std::span<std::uint8_t> to);
// The whole content of a regular file.
std::int16_t ReadWholeFile(const std::string& name, std::string& content);
// Writes the bytes at `offset` of an existing file, growing it when they reach past its end. A
// write that fails while growing the file cuts it back to its old size.
std::int16_t WriteAt(const std::string& name, std::uint64_t offset, std::span<const std::uint8_t> from);
