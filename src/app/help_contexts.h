// The program's help contexts: the number each view, menu, menu item and dialog carries, and one
// table that gives every context the name of its help topic and the hint the status line shows.
// The Chess Window's, the camera's and the game dialogs' contexts are named where those are
// built (hcChessWindow, hcCamera, hcEditGameInfo, hcEditFormatInfo, hcEditMoveNote).
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

// The start-up banner, current whenever no game or camera window is.
inline constexpr std::uint16_t hcDesktop = 10001;

// Menus, menu items and the program's file dialogs: the range that shows only the F1 key.
inline constexpr std::uint16_t hcMenuFirst = 20000;
inline constexpr std::uint16_t hcRenameSource = 20002;
inline constexpr std::uint16_t hcRenameTarget = 20003;
inline constexpr std::uint16_t hcDeleteAsk = 20004;
inline constexpr std::uint16_t hcCopySource = 20005;
inline constexpr std::uint16_t hcCopyTarget = 20006;
inline constexpr std::uint16_t hcSelectGameFile = 20007;
inline constexpr std::uint16_t hcAbout = 20009;
inline constexpr std::uint16_t hcUsingHelp = 20013;
inline constexpr std::uint16_t hcHelpMenu = 20014;
inline constexpr std::uint16_t hcRenameFile = 20015;
inline constexpr std::uint16_t hcDeleteFile = 20016;
inline constexpr std::uint16_t hcCopyFile = 20017;
inline constexpr std::uint16_t hcSystemMenu = 20018;
inline constexpr std::uint16_t hcSaveGame = 20019;
inline constexpr std::uint16_t hcSaveGameAs = 20020;
inline constexpr std::uint16_t hcOpenGame = 20021;
inline constexpr std::uint16_t hcNewGame = 20022;
inline constexpr std::uint16_t hcPrintGame = 20025;
inline constexpr std::uint16_t hcPrintDesktop = 20026;
inline constexpr std::uint16_t hcCloseGame = 20027;
inline constexpr std::uint16_t hcGameMenu = 20028;
inline constexpr std::uint16_t hcSaveFilm = 20029;
inline constexpr std::uint16_t hcSaveFilmAs = 20030;
inline constexpr std::uint16_t hcLoadFilm = 20031;
inline constexpr std::uint16_t hcNewFilm = 20032;
inline constexpr std::uint16_t hcFilmFormat = 20033;
inline constexpr std::uint16_t hcPrintFilm = 20034;
inline constexpr std::uint16_t hcHideCamera = 20035;
inline constexpr std::uint16_t hcShowCamera = 20036;
inline constexpr std::uint16_t hcCameraMenu = 20037;
inline constexpr std::uint16_t hcPrinterInfo = 20038;
inline constexpr std::uint16_t hcSelectPrinter = 20039;
inline constexpr std::uint16_t hcPrinterMenu = 20040;
inline constexpr std::uint16_t hcAddPrinter = 20042;
inline constexpr std::uint16_t hcEditPrinter = 20043;
inline constexpr std::uint16_t hcDeletePrinters = 20044;
inline constexpr std::uint16_t hcUndeletePrinters = 20045;
inline constexpr std::uint16_t hcUndo = 20046;
inline constexpr std::uint16_t hcRedo = 20047;
inline constexpr std::uint16_t hcExportPgnFile = 20049;
inline constexpr std::uint16_t hcCopyFen = 20050;
inline constexpr std::uint16_t hcCopyPgn = 20051;
inline constexpr std::uint16_t hcNewGameFromFen = 20052;
inline constexpr std::uint16_t hcExportPgn = 20053;
inline constexpr std::uint16_t hcSupport = 20054;
inline constexpr std::uint16_t hcHelpIndex = 20055;
inline constexpr std::uint16_t hcMenuLast = 20056;

// Topics that only the help text's cross-references lead to.
inline constexpr std::uint16_t hcMoves = 21001;
inline constexpr std::uint16_t hcKeys = 21002;
inline constexpr std::uint16_t hcFiles = 21003;
inline constexpr std::uint16_t hcPrinterPort = 21004;

// The three standard System items (Change Dir, Shell to DOS, Exit), outside every status range.
inline constexpr std::uint16_t hcChangeDir = 65286;
inline constexpr std::uint16_t hcDosShell = 65287;
inline constexpr std::uint16_t hcExit = 65288;

struct THelpContext {
  std::uint16_t context;
  std::string_view topic;  // the topic's name in the help text
  std::string_view hint;   // the status line's hint; empty for none
};

// Every help context of the program, in number order, each once.
std::span<const THelpContext> HelpContexts();
