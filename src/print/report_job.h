// What every report works with while it runs: the device, the loaded piece images and their
// layout, the questions it may put to the user, the progress box and the progress counters.
#pragma once

#include <string_view>

#include "game/game_record.h"
#include "print/diagram.h"
#include "print/piece_images.h"
#include "print/print_device.h"
#include "util/progress.h"
#include "util/real48.h"

// The questions and messages of printing; the application answers them with its boxes.
class TReportQuestions {
 public:
  virtual ~TReportQuestions() = default;
  // Runs "Select a Printer"; afterwards the device holds whatever printer is selected.
  virtual void SelectPrinter() = 0;
  // "Verify printer is on and ready..." with OK and Cancel; true for OK.
  virtual bool ConfirmReady() = 0;
  // An information box with an OK button.
  virtual void Inform(std::string_view text) = 0;
  // An error box.
  virtual void ShowError(std::string_view text) = 0;
};

struct TReportJob {
  TPrintDevice& device;
  TPieceImageSet& images;
  TReportQuestions& questions;
  TProgressSink* progress = nullptr;  // no box: nothing shown, never cancelled
  TDiagramLayout layout{};
  long done = 0;
  long total = 0;
  bool started = false;  // StartJob was sent: the device's error is this job's

  // Starts the job on the device.
  void Start();
  // Stops a started job that turned out to have nothing to print: the message is shown, and the
  // printer keeps what it has (Reset and SetUp) without the end of a job.
  void Abandon(std::string_view message);

  // Progress line 1 to 3, when there is a box.
  void SetLine(int line, std::string_view text) const;
  // A caption line with the progress counters.
  void Caption(const TFourCaptions& captions) const;
  // A row of diagrams; false when the job must stop (the user cancelled or the printer failed),
  // after ending the job.
  bool Row(const TFourPositions& positions);
};

// A ply figure of a game's format (a real holding a whole number) rounded, halves away from zero,
// and kept between 0 and 100000 so that no count of plies runs away.
int WholePlies(const TReal48& value);

// The result line under a game's score: the recorded result, else the state after the last move.
TFourCaptions ResultCaptions(const TGameRecord& game);
