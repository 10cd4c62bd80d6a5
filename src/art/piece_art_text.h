// The text of the shipped piece art (data/pieces/pieces.txt), built into the program.
#pragma once

extern const char* const kPieceArtText;
