// The program's application on the headless screen, with the idle steps of the screen tests.
#pragma once

#include "app/chess_app.h"
#include "support/idle_steps.h"

using TTestChessApp = test_support::TWithIdleSteps<TChessApp>;
