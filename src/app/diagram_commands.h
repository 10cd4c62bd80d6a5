// The Game menu's Save Diagram...: the position on the board of the Chess Window in front as a
// picture, a PNG or an SVG by the file's extension.
#pragma once

#include <cstdint>

inline constexpr std::uint16_t cmSaveDiagram = 10024;

// Asks for the file (a name without extension becomes NAME.PNG), asks before replacing one that
// exists, and writes the position shown, seen from the side the board shows. A file that cannot be
// written gets a message box saying why; the status line says where the picture went.
void SaveDiagram();

// Runs the command above; false for any other command.
bool HandleDiagramCommand(std::uint16_t command);
