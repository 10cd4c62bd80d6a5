/*
 * Checks the helpers that test, create, copy, rename and delete files, and those that take path
 * texts apart. The FilesTest cases work on real files in a fresh directory and look at what is
 * left on disk as well as at the returned value. Several of them use a FIFO, because an ordinary
 * open of one blocks until its other end is opened; a helper that opened it that way would hang
 * the test instead of failing it.
 */
#include "util/files.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "support/file_bytes.h"
#include "support/temp_dir.h"

namespace {

using test_support::FileText;

namespace fs = std::filesystem;

class FilesTest : public ::testing::Test {
 protected:
  std::string Path(const std::string& name) const { return dir_ + "/" + name; }
  // Creates or replaces the file and returns its full path. The stream is a temporary, so it is
  // flushed and closed before the path is handed out.
  std::string Make(const std::string& name, const std::string& contents) const {
    std::ofstream(Path(name), std::ios::binary) << contents;
    return Path(name);
  }

  test_support::TTempDir temp_;
  // Must stay declared after temp_: members are initialised in order of declaration, and this one
  // copies its path from temp_.
  const std::string dir_ = temp_.Path();
};

TEST_F(FilesTest, FileExistsOnlyForFilesThatCanBeRead) {
  const std::string file = Make("GAME.VM5", "x");
  ASSERT_EQ(::mkfifo(Path("PIPE").c_str(), 0600), 0);
  EXPECT_TRUE(FileExists(file));
  EXPECT_FALSE(FileExists(""));
  EXPECT_FALSE(FileExists(dir_));
  EXPECT_FALSE(FileExists(Path("MISSING")));
  EXPECT_FALSE(FileExists(Path("PIPE")));  // and does not wait for a writer
  // The device exists and can be opened for reading, so the answer also depends on the kind of
  // file.
  EXPECT_FALSE(FileExists("/dev/null"));
}

TEST_F(FilesTest, DirExistsOnlyForDirectories) {
  const std::string file = Make("F", "");
  EXPECT_TRUE(DirExists(dir_));
  EXPECT_TRUE(DirExists(dir_ + "/"));
  EXPECT_FALSE(DirExists(""));
  EXPECT_FALSE(DirExists(file));
  EXPECT_FALSE(DirExists(Path("NONE")));
}

TEST_F(FilesTest, CanCreateFileLeavesAnEmptyFile) {
  const std::string file = Make("OLD.PRF", "contents");
  // The question is answered by really creating the file: old contents are lost and a new empty
  // file stays behind. Do not ask it about a file whose contents still matter.
  EXPECT_TRUE(CanCreateFile(file));
  EXPECT_EQ(FileText(file), "");
  EXPECT_TRUE(CanCreateFile(Path("NEW.PRF")));
  EXPECT_TRUE(FileExists(Path("NEW.PRF")));
  EXPECT_FALSE(CanCreateFile(""));
  EXPECT_FALSE(CanCreateFile(Path("NO/NEW.PRF")));
  EXPECT_FALSE(CanCreateFile(dir_));
  ASSERT_EQ(::mkfifo(Path("PIPE").c_str(), 0600), 0);
  EXPECT_FALSE(CanCreateFile(Path("PIPE")));  // and does not wait for a reader
}

TEST_F(FilesTest, CopyFileCopiesEveryByte) {
  std::string big;
  // Since 7 is odd, i * 7 runs through all 256 byte values, zero and line ends among them. The
  // length 12345 is no multiple of a usual buffer size, so a last short block is copied too.
  for (int i = 0; i < 12345; ++i) big.push_back(static_cast<char>(i * 7));
  EXPECT_TRUE(CopyFile(Make("BIG", big), Path("BIG.CPY")));
  EXPECT_EQ(FileText(Path("BIG.CPY")), big);
  EXPECT_TRUE(CopyFile(Make("EMPTY", ""), Path("EMPTY.CPY")));
  EXPECT_TRUE(FileExists(Path("EMPTY.CPY")));
  EXPECT_EQ(FileText(Path("EMPTY.CPY")), "");
  // An existing destination is replaced.
  EXPECT_TRUE(CopyFile(Path("EMPTY"), Path("BIG.CPY")));
  EXPECT_EQ(FileText(Path("BIG.CPY")), "");
}

TEST_F(FilesTest, CopyFileFailsWithoutLeavingAPartialFile) {
  const std::string source = Make("SRC", "data");
  EXPECT_FALSE(CopyFile(Path("MISSING"), Path("DEST")));
  EXPECT_FALSE(CopyFile(dir_, Path("DEST")));
  EXPECT_FALSE(CopyFile(source, Path("NO/DEST")));
  EXPECT_FALSE(CopyFile(source, ""));
  EXPECT_FALSE(CopyFile(source, source));
  // The same file under another spelling: comparing the two path texts would not catch it, and
  // opening the destination for writing would empty the source.
  EXPECT_FALSE(CopyFile(source, dir_ + "/./SRC"));
  ASSERT_EQ(::mkfifo(Path("PIPE").c_str(), 0600), 0);
  EXPECT_FALSE(CopyFile(source, Path("PIPE")));  // and does not wait for a reader
  EXPECT_EQ(FileText(source), "data") << "a file copied onto itself is not emptied";
  EXPECT_FALSE(fs::exists(Path("DEST")));
}

TEST_F(FilesTest, CopyFileRemovesTheDestinationWhenTheDiskIsFull) {
  std::string big(20000, 'x');
  const std::string source = Make("SRC", big);
  // The size limit is set in a child process, because a lowered hard limit cannot be raised again
  // without privilege and would hold for the tests that follow.
  const pid_t child = ::fork();
  ASSERT_NE(child, -1);
  if (child == 0) {
    // Writing past the limit raises SIGXFSZ, which ends a process by default. With the signal
    // ignored the write fails with an error, which CopyFile can report.
    std::signal(SIGXFSZ, SIG_IGN);
    // 8000 is below the 20000 bytes of the source, so the copy gets partly written before it
    // fails.
    const rlimit limit{8000, 8000};
    ::setrlimit(RLIMIT_FSIZE, &limit);
    ::_exit(CopyFile(source, Path("DEST")) ? 1 : 0);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  // The child exits with 0 when CopyFile returned false, which is the result wanted here.
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the short copy reported success";
  EXPECT_FALSE(fs::exists(Path("DEST")));
  // Opening /dev/full works, but each write to it fails as if the disk were full.
  EXPECT_FALSE(CopyFile(source, "/dev/full"));
  EXPECT_TRUE(fs::exists("/dev/full")) << "a device destination is never removed";
}

TEST_F(FilesTest, DeleteAndRenameReportWhetherTheyWorked) {
  const std::string a = Make("A", "a");
  const std::string b = Make("B", "b");
  fs::create_directory(Path("SUB"));
  // The system's rename would silently replace b, so RenameFile has to refuse an existing target
  // itself.
  EXPECT_FALSE(RenameFile(a, b)) << "an existing file is never replaced";
  EXPECT_EQ(FileText(b), "b");
  EXPECT_TRUE(RenameFile(a, Path("SUB/A2")));
  EXPECT_EQ(FileText(Path("SUB/A2")), "a");
  EXPECT_FALSE(FileExists(a));
  EXPECT_FALSE(RenameFile(a, Path("C")));
  EXPECT_FALSE(RenameFile("", Path("C")));
  EXPECT_FALSE(RenameFile(b, ""));

  EXPECT_TRUE(DeleteFile(b));
  EXPECT_FALSE(fs::exists(b));
  EXPECT_FALSE(DeleteFile(b));
  EXPECT_FALSE(DeleteFile(Path("SUB")));
  EXPECT_FALSE(DeleteFile(""));
}

TEST(PathParts, DirOfPathIsTheFullDirectoryWithATrailingSlash) {
  const std::string cwd = fs::current_path().string();
  // The root already ends in a slash and must not get a second one.
  const std::string here = cwd == "/" ? "/" : cwd + "/";
  EXPECT_EQ(DirOfPath("GAME.VM5"), here);
  EXPECT_EQ(DirOfPath(""), here);
  EXPECT_EQ(DirOfPath("sub/GAME.VM5"), here + "sub/");
  EXPECT_EQ(DirOfPath("/games/GAME.VM5"), "/games/");
  // Here "." drops out and "old/.." cancels itself. Below, ".." at the root stays at the root and
  // doubled slashes become one.
  EXPECT_EQ(DirOfPath("/games/./old/../GAME.VM5"), "/games/");
  EXPECT_EQ(DirOfPath("/games/"), "/games/");
  EXPECT_EQ(DirOfPath("/"), "/");
  EXPECT_EQ(DirOfPath("/../x"), "/");
  EXPECT_EQ(DirOfPath("//games//GAME.VM5"), "/games/");
}

TEST(PathParts, NameOfPathDropsDirectoryAndExtension) {
  // Only the last extension goes, so a.tar.VM5 gives a.tar. A dot at the very start begins no
  // extension, so .hidden stays whole.
  const std::pair<const char*, const char*> cases[] = {
      {"/games/GAME.VM5", "GAME"}, {"GAME.", "GAME"}, {"GAME", "GAME"}, {"a.tar.VM5", "a.tar"},
      {".hidden", ".hidden"},      {"/games/", ""},   {"", ""},         {"a long name.VM5", "a long name"},
  };
  for (const auto& [path, name] : cases) EXPECT_EQ(NameOfPath(path), name) << path;
  EXPECT_EQ(BackupName("/games/GAME.VM5"), "/games/GAME.BAK");
  EXPECT_EQ(BackupName("/games/GAME"), "/games/GAME.BAK");
}

TEST(PathParts, WildcardsMatchNamesWithoutRegardToCase) {
  struct Case {
    const char* name;
    const char* wildcard;
    bool matches;
  };
  // "*.*" also takes names without a dot, as DOS did, but "*.VM5" does need its dot. The last case
  // has many stars and no c to find, which would keep a matcher that retries every star busy for
  // very long.
  const Case cases[] = {
      {"game.vm5", "*.VM5", true},
      {"GAME.VM5", "*.vm5", true},
      {"GAME.CAM", "*.VM5", false},
      {"GAME.VM5", "*.*", true},
      {"GAME", "*.*", true},
      {"GAME", "*", true},
      {"G1.VM5", "G?.VM5", true},
      {"G12.VM5", "G?.VM5", false},
      {"a.b.VM5", "*.VM5", true},
      {"VM5", "*.VM5", false},
      {"", "*", true},
      {"x", "", false},
      {"aaaaaaaaaaaaaaaaaaaaaaab", "*a*a*a*a*a*a*c", false},
  };
  for (const Case& c : cases) EXPECT_EQ(MatchesWildcard(c.name, c.wildcard), c.matches) << c.name << " " << c.wildcard;
}

}  // namespace

TEST(PathParts, ShortenedPathKeepsTheRootAndTheFileName) {
  EXPECT_EQ(ShortenedPath("/home/ann/games/CLUB.VM5", 40), "/home/ann/games/CLUB.VM5");
  // The full path has 24 characters. "/.../games/CLUB.VM5" would fit with 19, yet all the folders
  // between the root and the name are dropped together.
  EXPECT_EQ(ShortenedPath("/home/ann/games/CLUB.VM5", 20), "/.../CLUB.VM5");
  // A relative path gets no leading slash, and the result is exactly the 12 characters allowed.
  EXPECT_EQ(ShortenedPath("games/archive/CLUB.VM5", 12), ".../CLUB.VM5");
  EXPECT_EQ(ShortenedPath("", 5), "");
}
