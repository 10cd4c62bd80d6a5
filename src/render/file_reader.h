// A printer stream read from a file a piece at a time, for the interpreter.
#pragma once

#include <cstdint>
#include <string>

#include "render/job_interpreter.h"

// The bytes of the file `name` from `from` up to `end` (its size when it was looked at). A read
// that fails ends the stream and leaves its error (util/io_error.h) in `error`, which must outlive
// the reader.
TStreamReader FileReader(std::string name, std::uint64_t from, std::uint64_t end, std::int16_t& error);
