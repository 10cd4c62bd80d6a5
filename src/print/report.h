// The printed reports on games: a game with a diagram every so many plies, a game with a diagram at
// every marked move, and up to four games of the desktop side by side; and the print entry that
// prepares every report (the film's included) and runs it.
//
// A report is page header lines, rows of four diagrams and four-column lines of the game score
// under them, all through the print device.
#pragma once

#include <array>
#include <variant>

#include "camera/film.h"
#include "game/game_record.h"
#include "print/report_job.h"

// The games of the desktop's four window slots; null where a slot holds no Chess Window.
using TDesktopGames = std::array<const TGameRecord*, 4>;

// What to print: one game (report mode 0), the film (mode 1) or the desktop (mode 2).
using TReportSubject = std::variant<const TGameRecord*, const TFilm*, TDesktopGames>;

inline constexpr std::string_view kReadyQuestion = "Verify printer is on and ready...";
inline constexpr std::string_view kNoMovesMessage = "Print job cancelled... No moves entered in this game.";
inline constexpr std::string_view kNoGamesMessage = "Print job cancelled... No games on DeskTop.";

// The print entry. Runs "Select a Printer" when none is selected, loads the piece images of the
// selected printer from `imageDirectory`, asks for the printer to be ready and prints the report of
// the subject: a game with a PlyPerDiagram of 0 gets the marked-diagram report. A failed load, a
// printer too narrow for diagrams and a printer error are shown as errors; nothing is printed
// without a printer that is ready.
void PrintReport(TPrintDevice& device, TPieceImageSet& images, std::string_view imageDirectory,
                 TReportQuestions& questions, TProgressSink* progress, const TReportSubject& subject);

// The reports, for a job whose images are loaded and layout set.
void PrintSelectedDiagrams(TReportJob& job, const TGameRecord& game);
void PrintMarkedDiagrams(TReportJob& job, const TGameRecord& game);
void PrintDesktopGames(TReportJob& job, const TDesktopGames& games);
