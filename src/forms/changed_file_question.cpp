#include "forms/changed_file_question.h"

#include <string>

#include "forms/choice_box.h"
#include "framework/commands.h"

TChangedFileChoice AskAboutChangedFile(std::string_view label, std::string_view fileName, bool withSaveAs) {
  const std::string message = std::string(label) + " : " + std::string(fileName) +
                              "\rAnother program changed the file since it was read or saved here...";
  // Asked so that no key typed before it was seen answers it: Overwrite loses the other's change.
  const TChoice withSaveAsButtons[] = {{cmYes, " Save ~A~s "}, {cmNo, "~O~verwrite"}, {cmCancel, "~C~ancel"}};
  const TChoice overwriteButtons[] = {{cmNo, "~O~verwrite"}, {cmCancel, "~C~ancel"}};
  // The focus starts on a button that loses nothing: Save As, or else Cancel.
  const std::uint16_t answer = withSaveAs ? GuardedChoiceBox("WARNING", message, withSaveAsButtons, 0)
                                          : GuardedChoiceBox("WARNING", message, overwriteButtons, 1);
  switch (answer) {
    case cmYes: return TChangedFileChoice::SaveAs;
    case cmNo: return TChangedFileChoice::Overwrite;
    default: return TChangedFileChoice::Cancel;
  }
}
