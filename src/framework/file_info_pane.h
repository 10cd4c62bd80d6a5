// TFileInfoPane: the two lines under the file dialog's list. The first shows the directory and
// the wildcard listed; the second the focused entry's name, size ("Directory" for a directory),
// and the date and time it was last changed.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "framework/file_directory.h"
#include "framework/view.h"

class TFileInfoPane : public TView {
 public:
  explicit TFileInfoPane(const TRect& bounds);

  // Shows `entry` of `directory` (nullptr: no entry) listed through `wildcard`; the entry's
  // details are read now, once.
  void ShowEntry(std::string_view directory, std::string_view wildcard, const TFileEntry* entry);

  void Draw() override;
  TPalette GetPalette() const override;  // information pane: dialog colour 30

 private:
  std::string pathLine_;
  std::optional<TFileEntry> entry_;
  std::optional<TFileDetails> details_;
};
