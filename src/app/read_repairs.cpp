/*
 * Joins heading and repairs into one text, a line break before each repair, and shows it.
 */
#include "app/read_repairs.h"

#include "framework/message_box.h"

void ShowReadRepairs(std::string_view heading, const std::vector<std::string>& repairs) {
  if (repairs.empty()) return;
  std::string text(heading);
  for (const std::string& repair : repairs) text += "\r" + repair;
  MessageBox(text, mfInformation | mfOKButton);
}
