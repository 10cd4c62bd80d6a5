#include "app/hint_text.h"

#include <algorithm>
#include <iterator>

namespace {

struct THint {
  std::uint16_t context;
  const char* text;
};

constexpr THint kHints[] = {
    {20002, "Enter the file name to be changed"},
    {20003, "Enter the file's new name"},
    {20004, "Enter the file name to erase"},
    {20005, "Enter the file name to duplicate"},
    {20006, "Enter the name of the duplicate file"},
    {20007, "Enter the Game file name to load"},
    {20009, "The development of the Velmarch program."},
    {20013, "How to navigate the Velmarch Help System"},
    {20014, "Functions that access the Velmarch Help System"},
    {20015, "Assign a new name to a disk file"},
    {20016, "Erase a disk file"},
    {20017, "Make a duplicate copy of a disk file"},
    {20018, "Functions that manipulate files and directories"},
    {20019, "Store the current Chess Window in a disk file"},
    {20020, "Store the current Chess Window in a NEW disk file"},
    {20021, "Reads a previuosly saved game from a disk file"},
    {20022, "Opens a new Chess Window"},
    {20023, "Edit the Chess Window Game Information"},
    {20024, "Edit the Chess Window Format Information"},
    {20025, "Prints the game in the current Chess Window"},
    {20026, "Prints up to 4 games on one report"},
    {20027, "Close the current Chess Window"},
    {20028, "Functions that manipulate Chess Windows"},
    {20029, "Store the current \"film\" in a disk file"},
    {20030, "Store the current \"film\" in a NEW disk file"},
    {20031, "Reads previously saved \"film\" from a disk file"},
    {20032, "Resets the current \"film\" to its empty state"},
    {20033, "Set the Chess Camera Format Information"},
    {20034, "Print the current \"film\" in the Camera"},
    {20035, "Takes the Camera off the Desktop..."},
    {20036, "Display the Camera on the Desktop"},
    {20037, "Functions that manipulate the Chess Camera"},
    {20038, "Displays the name of the current Print Device"},
    {20039, "Choose your printer from a list"},
    {20040, "Functions relating to your Printer"},
    {20042, "Add a new printer to the list of printers"},
    {20043, "Change the codes of printers in the list"},
    {20044, "Remove printers from the list"},
    {20045, "Bring back printers removed from the list"},
    {20049, "Enter the PGN file name to write the game to"},
    {20050, "Puts the displayed position on the clipboard as FEN"},
    {20051, "Puts the game in the current Chess Window on the clipboard as PGN"},
    {20052, "Opens a new Chess Window from a position in FEN"},
    {20053, "Writes the game in the current Chess Window to a PGN file"},
    {20054, "How to contact Orvane Software"},
    {20055, "An alphabetical listing of available Help topics"},
    {65286, "Change the current directory..."},
    {65287, "Go to DOS command line..."},
    {65288, "Exit the Velmarch Program..."},
};

}  // namespace

std::string HintText(std::uint16_t helpCtx) {
  const auto* hint = std::find_if(std::begin(kHints), std::end(kHints),
                                  [helpCtx](const THint& h) { return h.context == helpCtx; });
  return hint != std::end(kHints) ? hint->text : "";
}
