// File names as the program holds them (CP437 text, like every string) and as the system takes
// and lists them (UTF-8 bytes). Every name crosses between the two through this pair only.
//
// A character of a system name that has a CP437 picture (other than the control pictures and the
// house) becomes that code. Every other byte of it, whether of a character CP437 lacks, of bytes
// that are no valid UTF-8, or of a control character, becomes the stand-in: the house 0x7F
// followed by the byte in two hexadecimal digits ("Łódź" is held as "⌂C5⌂81ód⌂C5⌂BA"). 0x7F
// cannot be typed, so a stand-in never clashes with a name the user wrote, and every name the
// system lists opens again exactly.
#pragma once

#include <string>
#include <string_view>

// The system's bytes for a name of the program: each code as the UTF-8 of its picture, each
// stand-in as its byte.
std::string NameToSystem(std::string_view name);

// The program's form of a name the system lists or returns; NameToSystem gives the bytes back.
std::string NameFromSystem(std::string_view systemName);
