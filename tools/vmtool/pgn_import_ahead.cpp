/*
 * A reading thread parses and imports games into a bounded queue, which Next empties in order. The
 * mutex guards the queue, the end flag and the status, and one condition variable wakes either
 * side.
 */
#include "pgn_import_ahead.h"

TGamesAhead::TGamesAhead(std::istream& in)
    : stream_(in), thread_([this](const std::stop_token& stop) { Read(stop); }) {}

TGamesAhead::~TGamesAhead() {
  thread_.request_stop();
  thread_.join();
}

void TGamesAhead::Read(const std::stop_token& stop) {
  TPgnGameText text;
  TPgnStreamStatus status = TPgnStreamStatus::Game;
  while (!stop.stop_requested() && (status = stream_.Next(text)) == TPgnStreamStatus::Game) {
    TPgnReader reader(text.text);
    while (true) {
      auto next = std::make_unique<TImportedGame>();
      if (!reader.Next(next->pgn)) break;
      next->pgn.line += text.firstLine - 1;
      next->imported = ImportPgnGame(next->pgn, next->game);
      if (!Queue(std::move(next), stop)) return;
    }
  }
  std::lock_guard lock(mutex_);
  status_ = status;
  finished_ = true;
  changed_.notify_all();
}

bool TGamesAhead::Queue(std::unique_ptr<TImportedGame> game, const std::stop_token& stop) {
  std::unique_lock lock(mutex_);
  // A full queue is refilled once half of it is taken, so that the threads seldom wake each other.
  if (ready_.size() >= kAhead && !changed_.wait(lock, stop, [&] { return ready_.size() <= kAhead / 2; })) return false;
  ready_.push_back(std::move(game));
  // Next waits only on an empty queue, so only the first game queued needs to wake it.
  if (ready_.size() == 1) changed_.notify_all();
  return true;
}

std::unique_ptr<TImportedGame> TGamesAhead::Next() {
  std::unique_lock lock(mutex_);
  // Games still queued when reading ends are handed out before null.
  changed_.wait(lock, [&] { return !ready_.empty() || finished_; });
  if (ready_.empty()) return nullptr;
  std::unique_ptr<TImportedGame> game = std::move(ready_.front());
  ready_.pop_front();
  // A waiting reader resumes at 32 games; as they leave singly, the size cannot skip that value.
  if (ready_.size() == kAhead / 2) changed_.notify_all();
  return game;
}

TPgnStreamStatus TGamesAhead::Status() {
  std::lock_guard lock(mutex_);
  return status_;
}
