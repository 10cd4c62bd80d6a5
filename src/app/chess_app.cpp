/*
 * Ties the program together: the constructor puts the views, gadgets, camera and banner in place,
 * and events then pass through one chain of handlers. Menus and status keys only produce command
 * numbers. HandleEvent guards cmQuit, lets the base class act, then offers what is left to the
 * camera, the file commands and the other command groups, clearing the event once one of them
 * takes it. Idle refreshes whatever must follow the program's state. The camera pointer is shared
 * by the quit guard, the camera commands, printing and the quit state.
 */
#include "app/chess_app.h"

#include <string>
#include <string_view>
#include <utility>

#include "app/app_commands.h"
#include "app/camera_commands_app.h"
#include "app/diagram_commands.h"
#include "app/file_commands.h"
#include "app/gadgets.h"
#include "app/game_commands.h"
#include "app/help_commands.h"
#include "app/help_contexts.h"
#include "app/hint_status_line.h"
#include "app/interchange_commands.h"
#include "app/pgn_save.h"
#include "app/print_commands.h"
#include "app/printer_commands.h"
#include "app/quit_state.h"
#include "app/startup_banner.h"
#include "camera/camera_commands.h"
#include "framework/desktop.h"
#include "framework/menu_view.h"
#include "printers/printer_commands.h"
#include "window/chess_windows.h"
#include "window/comment_edit.h"
#include "window/game_dialogs.h"
#include "window/screen_glyphs.h"
#include "window/undo_items.h"
#include "window/variation_list.h"
#include "window/window_commands.h"

namespace {

constexpr int kGadgetWidth = 9;

// Application palette entries 81 to 92: banner, choice boxes, the Chess Window button shadow, and
// the focused button of a guarded question (bright on black: not inverse in monochrome either).
constexpr std::uint8_t kProgramColors[] = {0x5F, 0x57, 0x4F, 0x42, 0x47, 0x70, 0x71, 0x74, 0x7E, 0x40, 0x10, 0x0F};

// One row of the menu table: an item, a line between items, or the end of a menu with its title.
struct TMenuRow {
  enum class TKind { Item, Line, Menu };
  TKind kind;
  std::string text;  // the item's text or the menu's title
  // A view, so the text must outlive the row; the menu table passes literals. The item text is an
  // owned string because the Undo and Redo texts come from calls.
  std::string_view keyText;
  std::uint16_t key;
  std::uint16_t command;
  std::uint16_t context;
};

// `keyText` is only shown, while `key` is what the menu binds. Undo shows Ctrl-Z but leaves `key`
// at kbNoKey; the keystroke itself is bound in the Chess Window's status definition.
TMenuRow Item(std::string text, std::uint16_t command, std::uint16_t context, std::string_view keyText = "",
              std::uint16_t key = kbNoKey) {
  return {TMenuRow::TKind::Item, std::move(text), keyText, key, command, context};
}
TMenuRow Line() { return {TMenuRow::TKind::Line, "", "", kbNoKey, 0, 0}; }
TMenuRow Menu(std::string title, std::uint16_t context) {
  return {TMenuRow::TKind::Menu, std::move(title), "", kbNoKey, 0, context};
}

}  // namespace

TChessApp::TChessApp(platform::TTerminal& terminal) : TBaseApp(terminal) {
  // Virtual calls reach this class's InitMenuBar and InitStatusLine from here on, which they would
  // not do from a base constructor. It also has to come before CreateCameraWindow, which returns
  // nullptr while there is no desktop, and before the banner is inserted.
  InitViews();
  InstallPgnSaving();

  const TRect screen = GetExtent();
  // The right and bottom edges are exclusive: on a screen 80 columns wide the clock takes columns
  // 71 to 79 of the top row. The memory gadget takes the same columns of the bottom row.
  clock_ = Insert(std::make_unique<TClockGadget>(TRect(screen.b.x - kGadgetWidth, 0, screen.b.x, 1), terminal.Clock()));
  freeMem_ = Insert(
      std::make_unique<TFreeMemGadget>(TRect(screen.b.x - kGadgetWidth, screen.b.y - 1, screen.b.x, screen.b.y)));
  camera_ = CreateCameraWindow();

  // Replaces the 07 that ChessAppPalette leaves in these entries: i = 0 sets entry 81 and i = 11
  // sets entry 92. This is done before the banner, which uses some of them, is inserted.
  for (int i = 0; i < static_cast<int>(std::size(kProgramColors)); ++i) {
    SetAppPaletteEntry(81 + i, kProgramColors[i]);
  }

  deskTop->Insert(std::make_unique<TStartupBanner>(deskTop->size.x));
  ShowEditHistory(nullptr);  // no game yet: nothing to undo
  // One pass by hand, so the gadgets and the terminal's quit state are up to date before the first
  // event.
  Idle();
}

TChessApp::~TChessApp() = default;

std::unique_ptr<TMenuBar> TChessApp::InitMenuBar(const TRect& bounds) {
  // The menus must be collected first, since MakeMenuBar works from what the builder holds. The
  // bar gets only the top row of `bounds`.
  BuildMenus();
  return MakeMenuBar(TRect(bounds.a.x, bounds.a.y, bounds.b.x, bounds.a.y + 1));
}

std::unique_ptr<TStatusLine> TChessApp::InitStatusLine(const TRect& bounds) {
  // Same order as for the menu bar: the definitions are closed first, then MakeStatusLine takes
  // them. The line gets only the bottom row of `bounds`.
  BuildStatusDefs();
  return MakeStatusLine(TRect(bounds.a.x, bounds.b.y - 1, bounds.b.x, bounds.b.y));
}

std::unique_ptr<TStatusLine> TChessApp::MakeStatusLine(const TRect& bounds) {
  // TakeStatusDefs hands the definitions over, so another status line would need BuildStatusDefs
  // to run again.
  return std::make_unique<THintStatusLine>(bounds, TakeStatusDefs());
}

void TChessApp::BuildMenus() {
  // Each menu's items and lines in order, closed by the row that names the menu.
  const TMenuRow rows[] = {
      Item("~R~eName File", cmRenameFile, hcRenameFile),
      Item("Delete File", cmDeleteFile, hcDeleteFile),
      Item("~C~opy File", cmCopyFile, hcCopyFile),
      Line(),
      Item("Change ~D~ir", cmChangeDirectory, hcChangeDir),
      Item("~S~hell to DOS", cmDosShell, hcDosShell),
      Line(),
      Item("E~x~it", cmQuit, hcExit, "Alt-X", kbAltX),
      Menu("~S~ystem", hcSystemMenu),

      Item("~S~ave Game", cmSaveGame, hcSaveGame),
      Item("Save ~A~s...", cmSaveGameAs, hcSaveGameAs),
      Item("~O~pen Game...", cmOpen, hcOpenGame),
      Item("~N~ew Game", cmNew, hcNewGame),
      Line(),
      Item(UndoItemText(""), cmUndoEdit, hcUndo, "Ctrl-Z"),
      Item(RedoItemText(""), cmRedoEdit, hcRedo, "Ctrl-Y"),
      Item("Edit ~G~ame Info", cmEditGameInfo, hcEditGameInfo),
      Item("Edit ~F~ormat Info", cmEditFormatInfo, hcEditFormatInfo),
      Item("Edit Co~m~ment...", cmEditComment, hcEditComment),
      Item("~V~ariations...", cmListVariations, hcVariations),
      Item("Main ~L~ine", cmMainLine, hcMainLine),
      Item("~P~rint Game", cmPrintGame, hcPrintGame),
      Item("Print ~4~ Games", cmPrintDesktop, hcPrintDesktop),
      Item("~C~lose Game Window", cmClose, hcCloseGame),
      Line(),
      Item("E~x~port as PGN...", cmExportPgn, hcExportPgn),
      Item("New Game f~r~om FEN...", cmNewGameFromFen, hcNewGameFromFen),
      Item("Cop~y~ PGN", cmCopyPgn, hcCopyPgn),
      Item("Copy F~E~N", cmCopyFen, hcCopyFen),
      Item("Save D~i~agram...", cmSaveDiagram, hcSaveDiagram),
      Menu("~G~ame", hcGameMenu),

      Item("~S~ave Film", cmSaveFilm, hcSaveFilm),
      Item("Save ~A~s...", cmSaveFilmAs, hcSaveFilmAs),
      Item("~L~oad Film", cmLoadFilm, hcLoadFilm),
      Item("~N~ew Film", cmNewFilm, hcNewFilm),
      Line(),
      Item("~E~dit Format Info", cmFilmFormat, hcFilmFormat),
      Item("~P~rint Film", cmPrintFilm, hcPrintFilm),
      Item("~H~ide Camera", cmHideCamera, hcHideCamera),
      Item("Show ~C~amera", cmShowCamera, hcShowCamera),
      Menu("~C~amera", hcCameraMenu),

      Item("Show Printer ~I~nfo", cmShowPrinterInfo, hcPrinterInfo),
      Item("~S~elect a Printer", cmSelectPrinter, hcSelectPrinter),
      Line(),
      Item("~A~dd a Printer", cmAddPrinter, hcAddPrinter),
      Item("~E~dit a Printer", cmEditPrinters, hcEditPrinter),
      Item("~D~elete Printers", cmDeletePrinters, hcDeletePrinters),
      Item("~U~ndelete Printers", cmUndeletePrinters, hcUndeletePrinters),
      Menu("~P~rinter", hcPrinterMenu),

      Item("Help ~I~ndex", cmHelpIndex, hcHelpIndex),
      Item("Using ~H~elp", cmUsingHelp, hcUsingHelp),
      Item("About ~V~elmarch", cmAbout, hcAbout),
      Item("~O~rvane Support", cmSupport, hcSupport),
      Menu("~H~elp", hcHelpMenu),
  };
  // Items and lines gather until a Menu row wraps them up: the first eight rows become the System
  // menu. A row placed after the last Menu row would belong to no menu.
  for (const TMenuRow& row : rows) {
    switch (row.kind) {
      case TMenuRow::TKind::Item: AddMenuItem(row.text, row.keyText, row.key, row.command, row.context); break;
      case TMenuRow::TKind::Line: AddMenuLine(); break;
      case TMenuRow::TKind::Menu: CloseSubMenu(row.text, row.context); break;
    }
  }
}

void TChessApp::BuildStatusDefs() {
  // Context 0 gets F1 alone, with no text on the line.
  AddStatusKey("", kbF1, cmHelp);
  CloseStatusDef(0, 0);

  AddStatusKey("~Alt-X~ Quit", kbAltX, cmQuit);
  AddStatusKey("~F1~ Help", kbF1, cmHelp);
  AddStatusKey("~F3~ Open", kbF3, cmOpen);
  AddStatusKey("~F4~ New", kbF4, cmNew);
  AddStatusKey("~F10~ Menu", kbF10, cmMenu);
  CloseStatusDef(hcDesktop, hcDesktop);

  AddStatusKey("~F1~ Help", kbF1, cmHelp);
  AddStatusKey("~F2~ Save", kbF2, cmSaveGame);
  AddStatusKey("~F5~ Info", kbF5, cmEditGameInfo);
  AddStatusKey("~F6~ Format", kbF6, cmEditFormatInfo);
  AddStatusKey("~F7~ Print", kbF7, cmPrintGame);
  AddStatusKey("~F8~ Close", kbF8, cmClose);
  AddStatusKey("~F9~ Photo", kbF9, cmTakePhoto);
  // The keys from here to the end of this definition work without being shown, which leaves the
  // row to the seven labelled ones. Ctrl-Z and Alt-Backspace both undo.
  AddStatusKey("", kbF3, cmOpen);
  AddStatusKey("", kbF4, cmNew);
  AddStatusKey("", kbF10, cmMenu);
  AddStatusKey("", kbIns, cmCycleDisplay);
  AddStatusKey("", kbCtrlZ, cmUndoEdit);
  AddStatusKey("", kbAltBack, cmUndoEdit);
  AddStatusKey("", kbCtrlY, cmRedoEdit);
  AddStatusKey("", kbCtrlE, cmEditComment);
  AddStatusKey("", kbCtrlL, cmListVariations);
  AddStatusKey("", kbCtrlU, cmMainLine);
  CloseStatusDef(hcChessWindow, hcChessWindow);

  // The function keys change meaning with the context: F2 saves the film here and the game in a
  // Chess Window. A new key must therefore be added to each definition where it should work.
  AddStatusKey("~F1~ Help", kbF1, cmHelp);
  AddStatusKey("~F2~ Save", kbF2, cmSaveFilm);
  AddStatusKey("~F5~ Move", kbF5, cmMoveFrame);
  AddStatusKey("~F6~ Format", kbF6, cmFilmFormat);
  AddStatusKey("~F7~ Print", kbF7, cmPrintFilm);
  AddStatusKey("~F8~ Hide", kbF8, cmHideCamera);
  AddStatusKey("~F9~ Invert", kbF9, cmInvertFrame);
  AddStatusKey("", kbF10, cmMenu);
  AddStatusKey("", kbDel, cmClearFrame);
  AddStatusKey("", kbIns, cmCycleDisplay);
  CloseStatusDef(hcCamera, hcCamera);

  AddStatusKey("~F1~ Help", kbF1, cmHelp);
  CloseStatusDef(hcMenuFirst, hcMenuLast);
}

void TChessApp::HandleEvent(TEvent& event) {
  // The quit guard: the program goes on while the film or a Chess Window keeps its unsaved
  // changes. The film is asked first, so that a Cancel there leaves every game open.
  if (event.what == evCommand && event.message.command == cmQuit &&
      (!MayQuitWithFilm(camera_) || !CloseChessWindows())) {
    // Clearing the event and returning keeps cmQuit from the base class, so the program goes on
    // running.
    ClearEvent(event);
    return;
  }
  TBaseApp::HandleEvent(event);
  // An event the base class has handled is no longer a command, so Change Dir, for one, stops
  // here.
  if (event.what != evCommand) return;
  // This comes before the switch, so film commands never reach the handlers below. That is why
  // Print Film needs its own call to HandlePrintCommand here.
  if (HandleCameraCommand(event.message.command, camera_, this)) {
    // Print Film shows the camera, then prints its film.
    if (event.message.command == cmPrintFilm) HandlePrintCommand(cmPrintFilm, camera_);
    ClearEvent(event);
    return;
  }
  switch (event.message.command) {
    case cmNew: NewGame(); break;
    case cmOpen: OpenGame(); break;
    case cmRenameFile: RenameFileCommand(); break;
    case cmDeleteFile: DeleteFileCommand(); break;
    case cmCopyFile: CopyFileCommand(); break;
    default:
      // Each handler returns false for a command it does not know, and the chain stops at the
      // first that returns true. A new group of commands joins here with the same convention.
      if (!HandleHelpCommand(event.message.command) && !HandlePrinterCommand(event.message.command) &&
          !HandleInterchangeCommand(event.message.command) && !HandleDiagramCommand(event.message.command) &&
          !HandlePrintCommand(event.message.command, camera_)) {
        // Nobody took the command, so the event is left uncleared.
        return;
      }
  }
  ClearEvent(event);
}

void TChessApp::GetEvent(TEvent& event) {
  TBaseApp::GetEvent(event);
  // Help is answered as the event is fetched, before HandleEvent sees it, with the help context of
  // that moment.
  AnswerHelpRequest(event, CurrentHelpCtx());
}

void TChessApp::Idle() {
  TBaseApp::Idle();
  // Worked out anew on each pass, so the terminal's answer follows changes to the film and the
  // games.
  Terminal().SetQuitState(QuitState(camera_));
  // Both gadget pointers start as null and are set only after InitViews, so an earlier pass must
  // skip them.
  if (clock_ != nullptr) clock_->Update();
  if (freeMem_ != nullptr) freeMem_->Update();
  // Once, when the first board shows on a terminal without Unicode: how to see piece pictures.
  if (!pictureNoteShown_ && !Terminal().Unicode() && FrontChessWindow() != nullptr) {
    pictureNoteShown_ = true;
    ShowStatusNotice(kPictureLocaleNote);
  }
}
