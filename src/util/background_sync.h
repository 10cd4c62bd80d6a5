// Writes the data of a folder's file system out to the disk every 50 ms on a thread of its own
// while many files are written there, so that the sync that must come at the end finds little
// left to wait for. It makes nothing safe by itself: the final sync is still needed.
#pragma once

#include <condition_variable>
#include <mutex>
#include <stop_token>
#include <string>
#include <thread>

class TBackgroundSync {
 public:
  // Starts syncing the file system of the folder; does nothing when the folder cannot be opened.
  explicit TBackgroundSync(const std::string& folder);
  ~TBackgroundSync();  // stops
  TBackgroundSync(const TBackgroundSync&) = delete;
  TBackgroundSync& operator=(const TBackgroundSync&) = delete;

  // Stops syncing and waits for the sync under way, if any; once stopped, it stays stopped.
  void Stop();

 private:
  void Run(const std::stop_token& stop);

  int fd_ = -1;
  std::mutex mutex_;
  std::condition_variable_any wake_;
  std::jthread thread_;  // last, so that it starts once everything it uses is made
};
