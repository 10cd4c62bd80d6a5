// velmarch: the chess game recorder. Takes no arguments.
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <iostream>

#include "app/chess_app.h"
#include "app/print_commands.h"
#include "platform/ncurses_terminal.h"
#include "platform/picture_setting.h"
#include "printer_dialogs/program_printers.h"
#include "printers/printer_selection.h"
#include "render/page_drawing.h"
#include "util/error_reporter.h"
#include "util/program_dir.h"
#include "window/board_contrast.h"
#include "window/board_piece_images.h"
#include "window/display_mode.h"
#include "window/screen_glyphs.h"
#include "window/solid_pieces.h"

int main(int /*argc*/, char** argv) {
  InitErrorReporter(std::cout);
  ProgramFolders = ThisProgramFolders(argv[0], kPrinterDatabaseFile);
  try {
    platform::TNcursesTerminal terminal;
    ErrorReporter->BeforeReport = [&terminal] { terminal.Suspend(); };
    // The glyph step and the board step: solid piece pictures when the terminal can show them,
    // pixel pieces where it draws images over the glyph pictures, letters where its colours leave
    // the pieces too faint.
    const platform::TTextPictures textPictures = platform::TextPictures(
        std::getenv("VELMARCH_PICTURES"), std::getenv("TMUX"), std::getenv("STY"), std::getenv("TERM"),
        std::getenv("TERM_PROGRAM"));
    SetSolidBlocks(textPictures.sextants ? TSolidBlocks::Sextants : TSolidBlocks::Quadrants);
    const bool glyphPictures = InitScreenGlyphs(terminal, ProgramFolders.data);
    InitBoardDisplay(TBoardScreen{glyphPictures, HasVGA(terminal),
                                  BoardColoursStandOut(terminal.ColorDepth(), terminal.BoardShades()),
                                  textPictures.braille || terminal.DrawsImages()});
    // The image step: where the terminal draws images, the pieces of glyph pictures as images.
    terminal.SetBlockPictures(&BoardPieceImages());
    // The printer step: the database and the selected printer, whose errors show once the
    // screen is up; the program goes on without them.
    TProgramPrinters printers;
    const TPrinterFileError printerStart = StartPrinters(printers, ProgramFolders);
    ProgramPrinters = &printers;
    // The print step: the port, the device with the selected printer, the empty image set.
    TProgramPrinting printing(printers.selected.printer);
    ProgramPrinting = &printing;
    {
      TChessApp app(terminal);
      ShowPrinterFileError(printerStart);
      app.Run();
      // The database's pending change is written while an error can still be shown.
      ShowPrinterFileError(StopPrinters(printers));
    }
    ProgramPrinting = nullptr;
    ProgramPrinters = nullptr;
    ErrorReporter->BeforeReport = nullptr;
    // The drawing library's font caches, filled when a job was drawn into a PDF.
    ReleaseDrawingCaches();
  } catch (const std::exception& error) {
    std::fprintf(stderr, "velmarch: %s\n", error.what());
    return 1;
  }
  return 0;
}
