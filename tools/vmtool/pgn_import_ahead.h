// The games of a PGN text read and imported on a thread of their own, ahead of the one that names
// and saves them: while the saving waits on the file system, the next games are played through.
// The games come out in the order of the text, each with everything its import gave.
#pragma once

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <memory>
#include <mutex>
#include <stop_token>
#include <string_view>
#include <thread>

#include "game/game_record.h"
#include "pgn/pgn_import.h"
#include "pgn/pgn_reader.h"

struct TImportedGame {
  TPgnGame pgn;
  TGameRecord game;  // without a file name
  TPgnImport imported;
};

class TGamesAhead {
 public:
  // Starts reading `text`, which must outlive the object.
  explicit TGamesAhead(std::string_view text);
  // Stops the reading thread and waits for it.
  ~TGamesAhead();
  TGamesAhead(const TGamesAhead&) = delete;
  TGamesAhead& operator=(const TGamesAhead&) = delete;

  // The next game of the text, waiting for it; null when there are no more.
  std::unique_ptr<TImportedGame> Next();

 private:
  // Games read ahead at most: enough to keep both threads busy, few enough to hold little memory.
  static constexpr std::size_t kAhead = 64;

  void Read(const std::stop_token& stop);

  TPgnReader reader_;
  std::mutex mutex_;
  std::condition_variable_any changed_;
  std::deque<std::unique_ptr<TImportedGame>> ready_;
  bool finished_ = false;
  std::jthread thread_;  // last, so that it starts once everything it uses is made
};
