// The question a save asks before it replaces a file that another program changed or replaced
// since this one read or last wrote it (util/file_identity.h).
#pragma once

#include <string_view>

enum class TChangedFileChoice { SaveAs, Overwrite, Cancel };

// "LABEL : NAME" and that another program changed the file: save under another name (the first
// button, which loses nothing; offered only `withSaveAs`), overwrite that change, or cancel.
TChangedFileChoice AskAboutChangedFile(std::string_view label, std::string_view fileName, bool withSaveAs = true);
