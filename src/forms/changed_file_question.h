// The question a save asks before it replaces a file that another program changed or replaced
// since this one read or last wrote it (util/file_identity.h).
#pragma once

#include <string_view>

enum class TChangedFileChoice { SaveAs, Overwrite, Cancel };

// "LABEL : NAME" and that another program changed the file, as a guarded question: save under
// another name (offered only `withSaveAs`), overwrite that change, or cancel. The focus starts on
// Save As, or without it on Cancel.
TChangedFileChoice AskAboutChangedFile(std::string_view label, std::string_view fileName, bool withSaveAs = true);
