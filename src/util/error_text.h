// The fixed texts of error codes: DOS errors, run-time I/O, critical and fatal errors, and the
// database-file errors of the error reporter's table.
#pragma once

#include <cstdint>
#include <string>

// One blank, the words of the code, then blanks up to 39 characters; empty for code 0 and for
// codes outside every table and group.
std::string ErrorText(std::int16_t code);
// The words alone, without the padding (for error boxes).
std::string ErrorWords(std::int16_t code);
