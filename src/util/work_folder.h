// A hidden folder of this process's own inside another (FOLDER/.new.PID.N), for files that are not
// to be seen under their names yet. It is locked (flock) for as long as the object lives, which
// marks it as in use: a work folder that no running process holds locked is stale (its process
// was killed), and RemoveStaleWorkFolders removes it with its files, so that an interrupted run
// leaves nothing behind for long and never disturbs one that is running.
#pragma once

#include <string>

// Removes the stale work folders of `folder` with their files.
void RemoveStaleWorkFolders(const std::string& folder);

class TWorkFolder {
 public:
  // The work folder `number` of this process in `folder`.
  TWorkFolder(const std::string& folder, int number);
  ~TWorkFolder();  // removes the work folder with the files left in it
  TWorkFolder(const TWorkFolder&) = delete;
  TWorkFolder& operator=(const TWorkFolder&) = delete;

  // 0 once made; else the errno of the failure.
  int Errno() const { return errno_; }
  // The open work folder (for the *at calls), or -1.
  int Fd() const { return fd_; }

 private:
  std::string systemPath_;  // as the system spells it
  int fd_ = -1;
  int errno_ = 0;
};
