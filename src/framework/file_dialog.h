// TFileDialog: asks for a file name. A name line (with its history list) over a list of the files
// that match the wildcard and of the directories, an information pane on the focused entry, the
// buttons the options ask for, and Cancel.
//
// Focusing an entry of the list puts its name into the name line (a directory's as "DIR/" and the
// wildcard). A choice button, Enter or a double click then reads the line: a directory or a
// wildcard is listed in place of the old one and the dialog stays; a file name ends the run with
// the button's command. The dialog's data is then the chosen file's full path, with the
// wildcard's extension added to a name typed without one.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "framework/dialog.h"

class TInputLine;
class TFileList;
class TFileInfoPane;

// Button options: the buttons beside the list (at least one choice button; OK when none is asked for).
inline constexpr std::uint16_t fdOKButton = 0x0001;       // "O~K~", cmFileOpen
inline constexpr std::uint16_t fdOpenButton = 0x0002;     // "~O~pen", cmFileOpen
inline constexpr std::uint16_t fdReplaceButton = 0x0004;  // "~R~eplace", cmFileReplace
inline constexpr std::uint16_t fdClearButton = 0x0008;    // "~C~lear", cmFileClear
inline constexpr std::uint16_t fdHelpButton = 0x0010;     // "Help", cmHelp

// The commands that end the dialog's run (besides cmCancel).
inline constexpr std::uint16_t cmFileOpen = 1001;
inline constexpr std::uint16_t cmFileReplace = 1002;
inline constexpr std::uint16_t cmFileClear = 1003;

class TFileDialog : public TDialog {
 public:
  // `wildcard` is the name line's first text and says what to list: "*.VM5" lists the current
  // directory, "/games/*.VM5" or "/games/GAME.VM5" that directory. `inputName` labels the name
  // line, whose entries go to history `historyId`. The dialog is centred.
  TFileDialog(std::string_view wildcard, std::string_view aTitle, std::string_view inputName,
              std::uint16_t buttonOptions, std::uint8_t historyId);

  // The directory listed (a full path ending with '/') and the wildcard it is listed through.
  const std::string& Directory() const { return directory_; }
  const std::string& WildCard() const { return wildcard_; }
  // The full path of the file the name line names, the wildcard's extension added when it has
  // none; empty when the line names no file (a path longer than kMaxPathLength names none).
  std::string FileName() const;

  TInputLine* NameLine() const { return nameLine_; }
  TFileList* FileList() const { return fileList_; }
  TFileInfoPane* InfoPane() const { return infoPane_; }

  // Data: a length-prefixed string of 255 characters. SetData puts it into the name line;
  // GetData gives FileName(), cut to fit (a longer path is to be taken from FileName itself).
  void GetData(void* record) override;
  void HandleEvent(TEvent& event) override;
  // cmFileOpen, cmFileReplace and cmOK: true only for a file name; a directory or wildcard is
  // listed instead, and a name that cannot be a file's is refused with a message ("Invalid
  // directory", "Permission denied: FOLDER" or "Invalid file name").
  bool Valid(std::uint16_t command) override;

 private:
  void InsertButtons(std::uint16_t buttonOptions);
  // Lists `directory` through `wildcard`; false, with nothing changed, when it cannot be read.
  bool ReadDirectory(const std::string& directory, const std::string& wildcard);
  // Tells the user why the name line's text cannot be used, and puts the focus there; false.
  bool Refuse(const std::string& message);
  // The pane and, unless the user is typing there, the name line follow the list's focus.
  void FollowFocusedEntry();

  std::string directory_;
  std::string wildcard_;
  TInputLine* nameLine_ = nullptr;
  TFileList* fileList_ = nullptr;
  TFileInfoPane* infoPane_ = nullptr;
};
