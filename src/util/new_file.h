// The steps that writing a file beside its name is made of, shared by the single save
// (util/replacing_file.h) and the batch of new files (util/file_batch.h).
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

// Creates a new, empty file beside `name` under the first free one of NAME.new, NAME.new2...
// (a limited number of tries; a name too long for the ending is cut to make room). The file is
// locked (flock) for as long as the descriptor stays open, which marks it as being written: a
// clean-up by another save or another program leaves it alone. The descriptor, with `newName`
// set; or -1 with errno set.
int CreateNewFileBeside(const std::string& name, std::string& newName);
// The same for a name in the system's spelling (util/system_names.h), giving the new name in
// that spelling.
int CreateNewSystemFileBeside(const std::string& systemName, std::string& systemNewName);
// Removes the new files that an interrupted save of the name left: regular files of exactly the
// names CreateNewFileBeside gives that no open descriptor holds locked, nothing else. A batch
// (util/file_batch.h) and a single save clean up alike.
void RemoveStaleNewFiles(const std::string& name);
// The same for a name in the system's spelling.
void RemoveStaleSystemNewFiles(const std::string& systemName);
// Writes every byte to the descriptor; 0, or the errno of the failure.
int WriteAllBytes(int fd, const std::uint8_t* from, std::size_t size);
// Writes the directory's entries to the disk; 0, or the errno of the failure. A file system that
// cannot sync directories, and a directory the user may not read, count as done.
int SyncDirectory(const std::string& directory);
