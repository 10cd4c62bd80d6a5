/*
 * Holds the one table that ties each help context number to a topic name and a status line hint,
 * and hands it out as a read-only view. The numbers come from several headers: most from this
 * program's context list, those of the Chess Window, the camera and the game dialogs from the
 * headers of their own modules. The table is built at compile time and never changes while the
 * program runs, so callers need no set-up call before reading it.
 */
#include "app/help_contexts.h"

#include "camera/camera_commands.h"
#include "window/game_dialogs.h"
#include "window/window_commands.h"

namespace {

// Rows stand in ascending number order, so a new one belongs at its number's place: hcUndo (20046)
// follows hcUndeletePrinters (20045), and hcMoves (21001) comes after hcHelpIndex (20055). The
// numbers have gaps, so a row is found by comparing `context`, not by using it as an index. The
// topic is not always the constant's name without its prefix: hcSelectGameFile leads to
// "OpenGameAsk" and hcHelpIndex to "Index". hcMenuFirst and hcMenuLast only mark a range and have
// no row.
constexpr THelpContext kHelpContexts[] = {
    {hcDesktop, "Desktop", ""},
    {hcChessWindow, "ChessWindow", ""},
    {hcCamera, "Camera", ""},
    {hcRenameSource, "RenameSource", "Enter the file name to be changed"},
    {hcRenameTarget, "RenameTarget", "Enter the file's new name"},
    {hcDeleteAsk, "DeleteAsk", "Enter the file name to erase"},
    {hcCopySource, "CopySource", "Enter the file name to duplicate"},
    {hcCopyTarget, "CopyTarget", "Enter the name of the duplicate file"},
    {hcSelectGameFile, "OpenGameAsk", "Enter the Game file name to load"},
    {hcAbout, "About", "The development of the Velmarch program."},
    {hcUsingHelp, "UsingHelp", "How to navigate the Velmarch Help System"},
    {hcHelpMenu, "HelpMenu", "Functions that access the Velmarch Help System"},
    {hcRenameFile, "RenameFile", "Assign a new name to a disk file"},
    {hcDeleteFile, "DeleteFile", "Erase a disk file"},
    {hcCopyFile, "CopyFile", "Make a duplicate copy of a disk file"},
    {hcSystemMenu, "SystemMenu", "Functions that manipulate files and directories"},
    {hcSaveGame, "SaveGame", "Store the current Chess Window in a disk file"},
    {hcSaveGameAs, "SaveGameAs", "Store the current Chess Window in a NEW disk file"},
    {hcOpenGame, "OpenGame", "Reads a previuosly saved game from a disk file"},
    {hcNewGame, "NewGame", "Opens a new Chess Window"},
    {hcEditGameInfo, "EditGameInfo", "Edit the Chess Window Game Information"},
    {hcEditFormatInfo, "EditFormat", "Edit the Chess Window Format Information"},
    {hcPrintGame, "PrintGame", "Prints the game in the current Chess Window"},
    {hcPrintDesktop, "PrintDesktop", "Prints up to 4 games on one report"},
    {hcCloseGame, "CloseGame", "Close the current Chess Window"},
    {hcGameMenu, "GameMenu", "Functions that manipulate Chess Windows"},
    {hcSaveFilm, "SaveFilm", "Store the current \"film\" in a disk file"},
    {hcSaveFilmAs, "SaveFilmAs", "Store the current \"film\" in a NEW disk file"},
    {hcLoadFilm, "LoadFilm", "Reads previously saved \"film\" from a disk file"},
    {hcNewFilm, "NewFilm", "Resets the current \"film\" to its empty state"},
    {hcFilmFormat, "FilmFormat", "Set the Chess Camera Format Information"},
    {hcPrintFilm, "PrintFilm", "Print the current \"film\" in the Camera"},
    {hcHideCamera, "HideCamera", "Takes the Camera off the Desktop..."},
    {hcShowCamera, "ShowCamera", "Display the Camera on the Desktop"},
    {hcCameraMenu, "CameraMenu", "Functions that manipulate the Chess Camera"},
    {hcPrinterInfo, "PrinterInfo", "Displays the name of the current Print Device"},
    {hcSelectPrinter, "SelectPrinter", "Choose your printer from a list"},
    {hcPrinterMenu, "PrinterMenu", "Functions relating to your Printer"},
    {hcEditMoveNote, "MoveNote", ""},
    {hcAddPrinter, "AddPrinter", "Add a new printer to the list of printers"},
    {hcEditPrinter, "EditPrinter", "Change the codes of printers in the list"},
    {hcDeletePrinters, "DeletePrinters", "Remove printers from the list"},
    {hcUndeletePrinters, "UndeletePrinters", "Bring back printers removed from the list"},
    {hcUndo, "Undo", "Take back the last change to the game in the Chess Window"},
    {hcRedo, "Redo", "Make the change undone last in the Chess Window again"},
    {hcExportPgnFile, "ExportPgnFile", "Enter the PGN file name to write the game to"},
    {hcCopyFen, "CopyFen", "Puts the displayed position on the clipboard as FEN"},
    {hcCopyPgn, "CopyPgn", "Puts the game in the current Chess Window on the clipboard as PGN"},
    {hcNewGameFromFen, "NewGameFromFen", "Opens a new Chess Window from a position in FEN"},
    {hcExportPgn, "ExportPgn", "Writes the game in the current Chess Window to a PGN file"},
    {hcSupport, "Support", "How to contact Orvane Software"},
    {hcHelpIndex, "Index", "An alphabetical listing of available Help topics"},
    {hcMoves, "Moves", ""},
    {hcKeys, "Keys", ""},
    {hcFiles, "Files", ""},
    {hcPrinterPort, "PrinterPort", ""},
    {hcChangeDir, "ChangeDir", "Change the current directory..."},
    {hcDosShell, "DosShell", "Go to DOS command line..."},
    {hcExit, "Exit", "Exit the Velmarch Program..."},
};

}  // namespace

// The span points into the static table, so nothing is copied and it stays valid for the whole
// run. Its length comes from the array itself, so an added row needs no count changed elsewhere.
std::span<const THelpContext> HelpContexts() { return kHelpContexts; }
