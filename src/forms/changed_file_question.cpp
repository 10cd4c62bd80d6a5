#include "forms/changed_file_question.h"

#include <string>

#include "forms/choice_box.h"
#include "framework/commands.h"

TChangedFileChoice AskAboutChangedFile(std::string_view label, std::string_view fileName, bool withSaveAs) {
  const std::string message = std::string(label) + " : " + std::string(fileName) +
                              "\rAnother program changed the file since it was read or saved here...";
  const std::uint16_t answer = withSaveAs ? ChoiceBox("WARNING", message, cmYes, cmNo, cmCancel, " Save ~A~s ",
                                                      "~O~verwrite", "~C~ancel")
                                          : ChoiceBox("WARNING", message, cmNo, cmCancel, 0, "~O~verwrite", "~C~ancel");
  switch (answer) {
    case cmYes:
      return TChangedFileChoice::SaveAs;
    case cmNo:
      return TChangedFileChoice::Overwrite;
    default:
      return TChangedFileChoice::Cancel;
  }
}
