// The games of a PGN file read and imported on a thread of their own, ahead of the one that names
// and saves them: while the saving waits on the file system, the next games are played through.
// The file is read as a stream, a game at a time, so that only the games ahead are held. The
// games come out in the order of the file, each with everything its import gave.
#pragma once

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <istream>
#include <memory>
#include <mutex>
#include <stop_token>
#include <thread>

#include "game/game_record.h"
#include "pgn/pgn_game_stream.h"
#include "pgn/pgn_import.h"
#include "pgn/pgn_reader.h"

struct TImportedGame {
  TPgnGame pgn;      // its line counted in the whole file
  TGameRecord game;  // without a file name
  TPgnImport imported;
};

class TGamesAhead {
 public:
  // Starts reading `in`, which must outlive the object.
  explicit TGamesAhead(std::istream& in);
  // Stops the reading thread and waits for it.
  ~TGamesAhead();
  TGamesAhead(const TGamesAhead&) = delete;
  TGamesAhead& operator=(const TGamesAhead&) = delete;

  // The next game of the file, waiting for it; null when there are no more.
  std::unique_ptr<TImportedGame> Next();
  // Why there are no more games (End, NotText or ReadFailed), once Next gave null.
  TPgnStreamStatus Status();

 private:
  // Games read ahead at most: enough to keep both threads busy, few enough to hold little memory.
  static constexpr std::size_t kAhead = 64;

  void Read(const std::stop_token& stop);
  // Queues the game, waiting while the queue is full; false when told to stop.
  bool Queue(std::unique_ptr<TImportedGame> game, const std::stop_token& stop);

  TPgnGameStream stream_;
  std::mutex mutex_;
  std::condition_variable_any changed_;
  std::deque<std::unique_ptr<TImportedGame>> ready_;
  bool finished_ = false;
  TPgnStreamStatus status_ = TPgnStreamStatus::End;
  std::jthread thread_;  // last, so that it starts once everything it uses is made
};
