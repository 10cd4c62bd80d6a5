// Process groups of children that must not outlive the program: a print command and whatever it
// started. The handlers of the signals that end the program and the program's exit end every
// group still registered, the way a cancelled job ends its command: end of input, SIGTERM to the
// group, and SIGKILL a second later to a group whose leader is still running.
#pragma once

#include <sys/types.h>

// Registers the group led by `leader` (its own process group), which reads from the program
// through `input` (-1 for none). The slot to forget it by, or -1 when the table is full.
int RegisterChildGroup(pid_t leader, int input);
// The owner is about to close the input itself: ending the group no longer closes it.
void ForgetChildInput(int slot);
// The leader was reaped: nothing of the group is left to end.
void ForgetChildGroup(int slot);
// Ends every registered group as described above and forgets it. Uses only async-signal-safe
// calls on a table of atomics, so that a signal handler may call it, also on a crash.
void EndChildGroups();
