#include "util/child_groups.h"

#include <signal.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdlib>

namespace {

// Print jobs run one at a time; a few slots leave room.
constexpr int kSlots = 8;
// How long a group has after SIGTERM before SIGKILL, in steps of kStep.
constexpr int kPatienceSteps = 100;
constexpr long kStepNanoseconds = 10'000'000;

struct TSlot {
  std::atomic<pid_t> leader{0};
  std::atomic<int> input{-1};
};
TSlot slots[kSlots];
std::atomic<bool> atExitRegistered{false};

static_assert(std::atomic<pid_t>::is_always_lock_free, "the table is read in signal handlers");

// True once the leader has ended (it is then reaped), or cannot be waited for.
bool LeaderEnded(pid_t leader) {
  int status = 0;
  pid_t waited;
  do {
    waited = ::waitpid(leader, &status, WNOHANG);
  } while (waited < 0 && errno == EINTR);
  return waited != 0;
}

void Pause() {
  const timespec step{0, kStepNanoseconds};
  ::nanosleep(&step, nullptr);
}

}  // namespace

int RegisterChildGroup(pid_t leader, int input) {
  if (!atExitRegistered.exchange(true)) std::atexit(EndChildGroups);
  for (int i = 0; i < kSlots; ++i) {
    pid_t free = 0;
    if (slots[i].leader.compare_exchange_strong(free, leader)) {
      slots[i].input.store(input);
      return i;
    }
  }
  return -1;
}

void ForgetChildInput(int slot) {
  if (slot >= 0 && slot < kSlots) slots[slot].input.store(-1);
}

void ForgetChildGroup(int slot) {
  if (slot < 0 || slot >= kSlots) return;
  slots[slot].input.store(-1);
  slots[slot].leader.store(0);
}

void EndChildGroups() {
  const int savedErrno = errno;
  pid_t leaders[kSlots] = {};
  // End of input first, then SIGTERM to every group, so that all of them get their second at once.
  for (int i = 0; i < kSlots; ++i) {
    leaders[i] = slots[i].leader.exchange(0);
    if (const int input = slots[i].input.exchange(-1); input >= 0) ::close(input);
    if (leaders[i] > 0) ::kill(-leaders[i], SIGTERM);
  }
  for (int step = 0; step < kPatienceSteps; ++step) {
    bool running = false;
    for (pid_t& leader : leaders) {
      if (leader > 0 && LeaderEnded(leader)) leader = 0;
      running = running || leader > 0;
    }
    if (!running) break;
    Pause();
  }
  for (const pid_t leader : leaders) {
    if (leader <= 0) continue;
    ::kill(-leader, SIGKILL);
    LeaderEnded(leader);
  }
  errno = savedErrno;
}
