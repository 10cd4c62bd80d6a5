// The clean-up of a folder before many new files are written into it (an import): the new files
// that interrupted saves left beside names of one ending are removed, in one listing of the
// folder, by the rule each save of such a name applies to its own (util/new_file.h).
#pragma once

#include <string>
#include <string_view>

// Cleans up, as RemoveStaleNewFiles does, every name ending in `ending` (".VM5") that the folder
// holds a new file of (NAME.new, NAME.new2...), whether or not the name itself is there.
void RemoveStaleNewFilesIn(const std::string& folder, std::string_view ending);
