// Asks the terminal at start-up whether it draws images, and how large its cells are in pixels.
#pragma once

#include "platform/image_answers.h"

namespace platform {

// Sends the queries to outFd and reads inFd (in raw mode) until the device attributes come, for
// at most timeoutMs in all. Bytes that are no answer come back in `other`.
TImageAnswers QueryImageSupport(int inFd, int outFd, int timeoutMs);

// The cell size from the window size in pixels where the terminal tells it (0 x 0 where not).
void CellPixelsOfWindow(int fd, int& width, int& height);

}  // namespace platform
