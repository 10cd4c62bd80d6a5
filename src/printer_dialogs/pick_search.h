// SearchList: the F9 search of a pick dialog. It asks for a text and shows, in a pick dialog of
// their own, the entries whose text contains it (in any case). Marks made or removed there, and
// the mark that its OK gives the chosen entry, carry over to the list; the chosen entry gets the
// focus there.
#pragma once

#include <string>
#include <string_view>

class TPickDialog;

// The text of the box that reports that no entry contains `answer`.
std::string NoMatchText(std::string_view answer);

void SearchList(TPickDialog& dialog);
