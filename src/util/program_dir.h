// The directory of the program file, where the data files live.
#pragma once

#include <string>

// The full path of the running executable, or an empty string when the system does not say.
std::string ExecutablePath();

// Without a trailing separator; set at start-up before the application exists.
extern std::string ProgramDir;

// The directory part of a program path as the system gives it (made absolute against the current
// directory), in the program's form of names, without a trailing separator; "/" for a program in
// the root.
std::string DirectoryOfProgram(const std::string& programPath);
