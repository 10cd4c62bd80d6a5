/*
 * Read fills ready_ on its own thread and Next empties it on the caller's. Parsing and importing
 * run outside the lock; mutex_ guards ready_ and finished_, and changed_ signals both new games
 * and free room.
 */
#include "pgn_import_ahead.h"

TGamesAhead::TGamesAhead(std::string_view text)
    : reader_(text), thread_([this](const std::stop_token& stop) { Read(stop); }) {}

TGamesAhead::~TGamesAhead() {
  // The stop request also ends a wait for room, so join cannot hang on a full queue.
  thread_.request_stop();
  thread_.join();
}

void TGamesAhead::Read(const std::stop_token& stop) {
  while (!stop.stop_requested()) {
    auto next = std::make_unique<TImportedGame>();
    const bool read = reader_.Next(next->pgn);
    if (read) next->imported = ImportPgnGame(next->pgn, next->game);
    std::unique_lock lock(mutex_);
    if (!read) {
      finished_ = true;
      changed_.notify_all();
      return;
    }
    // A full queue is refilled once half of it is taken, so that the threads seldom wake each other.
    if (ready_.size() >= kAhead && !changed_.wait(lock, stop, [&] { return ready_.size() <= kAhead / 2; })) return;
    ready_.push_back(std::move(next));
    if (ready_.size() == 1) changed_.notify_all();
  }
}

std::unique_ptr<TImportedGame> TGamesAhead::Next() {
  std::unique_lock lock(mutex_);
  changed_.wait(lock, [&] { return !ready_.empty() || finished_; });
  // Games still queued after finished_ is set are handed out before null.
  if (ready_.empty()) return nullptr;
  std::unique_ptr<TImportedGame> game = std::move(ready_.front());
  ready_.pop_front();
  if (ready_.size() == kAhead / 2) changed_.notify_all();
  return game;
}
