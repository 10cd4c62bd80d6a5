// AskFileName: asks the user for a file name with the framework's file dialog.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// Runs the file dialog on the desktop, opened with `wildcard` (cut to 255 characters, the longest
// path the dialog takes) as its name line's text and as what it lists, titled `title`, with the name line labelled
// "File ~N~ame", the buttons of `options` (fd* bits; the program passes fdOKButton | fdHelpButton) and the help context
// `helpContext`. Returns the full path of the file chosen or typed (the wildcard's extension added to a name typed
// without one), or `defaultName` when the dialog is cancelled.
std::string AskFileName(std::string_view wildcard, std::string_view title, std::string_view defaultName,
                        std::uint16_t options, std::uint16_t helpContext);
