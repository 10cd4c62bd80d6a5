// Small file services shared by everything that reads or writes files: tests for files and
// directories, copy, delete and rename, and splitting paths. Paths are POSIX paths with '/'
// separators and no drives; every error turns into false, none shows a message. Names are the
// program's CP437 text and go to the system through util/system_names.h.
#pragma once

#include <string>
#include <string_view>

// The full path of the current directory, ending with '/'; "/" when the system does not tell it.
std::string WorkingDirectory();
// True when the directory is now the current one.
bool SetWorkingDirectory(std::string_view name);

// True when the name is not empty and names a regular file that can be opened for reading
// (a directory, a device or a pipe is no file).
bool FileExists(std::string_view name);
// True when the name is not empty and names a directory that could be made the current one.
bool DirExists(std::string_view name);
// True when the name is not empty and a file of that name could be created; an existing file of
// that name is left empty, so callers use it only after FileExists returned false. A pipe or a
// device of that name is no file.
bool CanCreateFile(std::string_view name);
// Copies the whole file; false, with any partial destination removed, when anything failed. A file
// is never copied onto itself.
bool CopyFile(std::string_view source, std::string_view destination);
// The same, telling what failed: 0, or the errno (EINVAL for a source that is no regular file,
// EEXIST for a copy onto the source itself).
int CopyWholeFile(std::string_view source, std::string_view destination);
// True when the file was erased.
bool DeleteFile(std::string_view name);
// Gives the file the new name; 0, or the errno of what failed. An existing file of the new name
// is replaced, in one step, only with `replace` (EEXIST otherwise); when the move fails, that file
// stays as it was. A regular file goes to another file system as a copy that takes the new name in
// one step, after which the original is removed; when it cannot be, nothing changes.
int MoveFile(std::string_view oldName, std::string_view newName, bool replace);
// MoveFile without replacing: true when the file now has the new name.
bool RenameFile(std::string_view oldName, std::string_view newName);
// MoveFile replacing an existing file of the new name: true when the file now has it.
bool ReplaceFile(std::string_view oldName, std::string_view newName);

// The directory part of the full path of the name (the current directory filled in for a relative
// name, "." and ".." resolved), ending with '/'.
std::string DirOfPath(std::string_view name);
// The last component of a path: the file name with its extension ("GAME.VM5" for "/games/GAME.VM5").
std::string_view BaseName(std::string_view name);
// The file name without directory and extension ("GAME" for "/games/GAME.VM5"); a trailing full
// stop is dropped. A leading full stop starts the name, not an extension.
std::string NameOfPath(std::string_view name);
// A path as a window title of at most maxSize columns: the path itself when it fits, else the
// root, ".../" in place of the directories, and the file name ("/.../GAME.VM5").
std::string ShortenedPath(const std::string& path, int maxSize);
// The backup name of a file: same directory, same name, extension ".BAK" (the name cut where it
// would otherwise be longer than a file system takes).
std::string BackupName(std::string_view name);
// True when the file name matches a wildcard of '*' (any run of characters) and '?' (any one
// character), letters compared without regard to case ("*.VM5" matches "game.vm5").
bool MatchesWildcard(std::string_view name, std::string_view wildcard);
