#include "app/chess_app.h"

#include "app/app_commands.h"
#include "app/camera_commands_app.h"
#include "app/file_commands.h"
#include "app/gadgets.h"
#include "app/game_commands.h"
#include "app/help_commands.h"
#include "app/help_contexts.h"
#include "app/interchange_commands.h"
#include "app/pgn_save.h"
#include "app/hint_status_line.h"
#include "app/print_commands.h"
#include "app/printer_commands.h"
#include "app/quit_state.h"
#include "app/startup_banner.h"
#include "camera/camera_commands.h"
#include "framework/desktop.h"
#include "framework/menu_view.h"
#include "printers/printer_commands.h"
#include "window/game_dialogs.h"
#include "window/undo_items.h"
#include "window/window_commands.h"

namespace {

constexpr int kGadgetWidth = 9;

// Application palette entries 81 to 92: banner, choice boxes, the Chess Window button shadow, and
// the focused button of a guarded question (bright on black: not inverse in monochrome either).
constexpr std::uint8_t kProgramColors[] = {0x5F, 0x57, 0x4F, 0x42, 0x47, 0x70, 0x71, 0x74, 0x7E, 0x40, 0x10, 0x0F};

}  // namespace

TChessApp::TChessApp(platform::TTerminal& terminal) : TBaseApp(terminal) {
  InitViews();
  InstallPgnSaving();

  const TRect screen = GetExtent();
  clock_ = Insert(std::make_unique<TClockGadget>(
      TRect(screen.b.x - kGadgetWidth, 0, screen.b.x, 1), terminal.Clock()));
  freeMem_ = Insert(std::make_unique<TFreeMemGadget>(
      TRect(screen.b.x - kGadgetWidth, screen.b.y - 1, screen.b.x, screen.b.y)));
  camera_ = CreateCameraWindow();

  for (int i = 0; i < static_cast<int>(std::size(kProgramColors)); ++i) {
    SetAppPaletteEntry(81 + i, kProgramColors[i]);
  }

  deskTop->Insert(std::make_unique<TStartupBanner>(deskTop->size.x));
  ShowEditHistory(nullptr);  // no game yet: nothing to undo
  Idle();
}

TChessApp::~TChessApp() = default;

std::unique_ptr<TMenuBar> TChessApp::InitMenuBar(const TRect& bounds) {
  BuildMenus();
  return MakeMenuBar(TRect(bounds.a.x, bounds.a.y, bounds.b.x, bounds.a.y + 1));
}

std::unique_ptr<TStatusLine> TChessApp::InitStatusLine(const TRect& bounds) {
  BuildStatusDefs();
  return MakeStatusLine(TRect(bounds.a.x, bounds.b.y - 1, bounds.b.x, bounds.b.y));
}

std::unique_ptr<TStatusLine> TChessApp::MakeStatusLine(const TRect& bounds) {
  return std::make_unique<THintStatusLine>(bounds, TakeStatusDefs());
}

void TChessApp::BuildMenus() {
  AddMenuItem("~R~eName File", "", kbNoKey, cmRenameFile, hcRenameFile);
  AddMenuItem("Delete File", "", kbNoKey, cmDeleteFile, hcDeleteFile);
  AddMenuItem("~C~opy File", "", kbNoKey, cmCopyFile, hcCopyFile);
  AddMenuLine();
  AddMenuItem("Change ~D~ir", "", kbNoKey, cmChangeDirectory, hcChangeDir);
  AddMenuItem("~S~hell to DOS", "", kbNoKey, cmDosShell, hcDosShell);
  AddMenuLine();
  AddMenuItem("E~x~it", "Alt-X", kbAltX, cmQuit, hcExit);
  CloseSubMenu("~S~ystem", hcSystemMenu);

  AddMenuItem("~S~ave Game", "", kbNoKey, cmSaveGame, hcSaveGame);
  AddMenuItem("Save ~A~s...", "", kbNoKey, cmSaveGameAs, hcSaveGameAs);
  AddMenuItem("~O~pen Game...", "", kbNoKey, cmOpen, hcOpenGame);
  AddMenuItem("~N~ew Game", "", kbNoKey, cmNew, hcNewGame);
  AddMenuLine();
  AddMenuItem("Edit ~G~ame Info", "", kbNoKey, cmEditGameInfo, hcEditGameInfo);
  AddMenuItem("Edit ~F~ormat Info", "", kbNoKey, cmEditFormatInfo, hcEditFormatInfo);
  AddMenuItem("~P~rint Game", "", kbNoKey, cmPrintGame, hcPrintGame);
  AddMenuItem("Print ~4~ Games", "", kbNoKey, cmPrintDesktop, hcPrintDesktop);
  AddMenuItem("~C~lose Game Window", "", kbNoKey, cmClose, hcCloseGame);
  AddMenuLine();
  AddMenuItem("E~x~port as PGN...", "", kbNoKey, cmExportPgn, hcExportPgn);
  AddMenuItem("New Game f~r~om FEN...", "", kbNoKey, cmNewGameFromFen, hcNewGameFromFen);
  AddMenuItem("Cop~y~ PGN", "", kbNoKey, cmCopyPgn, hcCopyPgn);
  AddMenuItem("Copy F~E~N", "", kbNoKey, cmCopyFen, hcCopyFen);
  AddMenuLine();
  AddMenuItem(UndoItemText(""), "Ctrl-Z", kbNoKey, cmUndoEdit, hcUndo);
  AddMenuItem(RedoItemText(""), "Ctrl-Y", kbNoKey, cmRedoEdit, hcRedo);
  CloseSubMenu("~G~ame", hcGameMenu);

  AddMenuItem("~S~ave Film", "", kbNoKey, cmSaveFilm, hcSaveFilm);
  AddMenuItem("Save ~A~s...", "", kbNoKey, cmSaveFilmAs, hcSaveFilmAs);
  AddMenuItem("~L~oad Film", "", kbNoKey, cmLoadFilm, hcLoadFilm);
  AddMenuItem("~N~ew Film", "", kbNoKey, cmNewFilm, hcNewFilm);
  AddMenuLine();
  AddMenuItem("~E~dit Format Info", "", kbNoKey, cmFilmFormat, hcFilmFormat);
  AddMenuItem("~P~rint Film", "", kbNoKey, cmPrintFilm, hcPrintFilm);
  AddMenuItem("~H~ide Camera", "", kbNoKey, cmHideCamera, hcHideCamera);
  AddMenuItem("Show ~C~amera", "", kbNoKey, cmShowCamera, hcShowCamera);
  CloseSubMenu("~C~amera", hcCameraMenu);

  AddMenuItem("Show Printer ~I~nfo", "", kbNoKey, cmShowPrinterInfo, hcPrinterInfo);
  AddMenuItem("~S~elect a Printer", "", kbNoKey, cmSelectPrinter, hcSelectPrinter);
  AddMenuLine();
  AddMenuItem("~A~dd a Printer", "", kbNoKey, cmAddPrinter, hcAddPrinter);
  AddMenuItem("~E~dit a Printer", "", kbNoKey, cmEditPrinters, hcEditPrinter);
  AddMenuItem("~D~elete Printers", "", kbNoKey, cmDeletePrinters, hcDeletePrinters);
  AddMenuItem("~U~ndelete Printers", "", kbNoKey, cmUndeletePrinters, hcUndeletePrinters);
  CloseSubMenu("~P~rinter", hcPrinterMenu);

  AddMenuItem("Help ~I~ndex", "", kbNoKey, cmHelpIndex, hcHelpIndex);
  AddMenuItem("Using ~H~elp", "", kbNoKey, cmUsingHelp, hcUsingHelp);
  AddMenuItem("About ~V~elmarch", "", kbNoKey, cmAbout, hcAbout);
  AddMenuItem("~O~rvane Support", "", kbNoKey, cmSupport, hcSupport);
  CloseSubMenu("~H~elp", hcHelpMenu);
}

void TChessApp::BuildStatusDefs() {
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
  AddStatusKey("", kbF3, cmOpen);
  AddStatusKey("", kbF4, cmNew);
  AddStatusKey("", kbF10, cmMenu);
  AddStatusKey("", kbIns, cmCycleDisplay);
  AddStatusKey("", kbCtrlZ, cmUndoEdit);
  AddStatusKey("", kbAltBack, cmUndoEdit);
  AddStatusKey("", kbCtrlY, cmRedoEdit);
  CloseStatusDef(hcChessWindow, hcChessWindow);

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
    ClearEvent(event);
    return;
  }
  TBaseApp::HandleEvent(event);
  if (event.what != evCommand) return;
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
      if (!HandleHelpCommand(event.message.command) && !HandlePrinterCommand(event.message.command) &&
          !HandleInterchangeCommand(event.message.command) &&
          !HandlePrintCommand(event.message.command, camera_)) {
        return;
      }
  }
  ClearEvent(event);
}

void TChessApp::GetEvent(TEvent& event) {
  TBaseApp::GetEvent(event);
  AnswerHelpRequest(event, CurrentHelpCtx());
}

void TChessApp::Idle() {
  TBaseApp::Idle();
  Terminal().SetQuitState(QuitState(camera_));
  if (clock_ != nullptr) clock_->Update();
  if (freeMem_ != nullptr) freeMem_->Update();
}
