/*
 * Runs a thread that calls syncfs on the folder's file system, pauses and repeats until it is
 * stopped.
 */
#include "util/background_sync.h"

#include <fcntl.h>
#include <unistd.h>

#include <chrono>

#include "util/system_names.h"

TBackgroundSync::TBackgroundSync(const std::string& folder)
    : fd_(::open(NameToSystem(folder).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {
  if (fd_ >= 0) thread_ = std::jthread([this](const std::stop_token& stop) { Run(stop); });
}

TBackgroundSync::~TBackgroundSync() {
  Stop();
  // Closed only after Stop has joined the thread, which uses the descriptor in Run.
  if (fd_ >= 0) ::close(fd_);
}

void TBackgroundSync::Stop() {
  if (!thread_.joinable()) return;
  thread_.request_stop();
  thread_.join();
}

void TBackgroundSync::Run(const std::stop_token& stop) {
  std::unique_lock lock(mutex_);
  while (!stop.stop_requested()) {
    // Failures do not matter here: the final sync reports its own.
    static_cast<void>(::syncfs(fd_));
    // The predicate is never true, so the wait ends on the timeout or at once on a stop request,
    // and Stop need not sit out the pause.
    wake_.wait_for(lock, stop, std::chrono::milliseconds(50), [] { return false; });
  }
}
