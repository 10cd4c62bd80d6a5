// TStatusLine: the bottom line. It shows the keys of the status definition whose help-context
// range holds the current help context, followed by the hint of that context; a key works (its
// command is posted) whether or not its text is shown, as long as its command is enabled.
// Disabled keys are greyed. The line follows the current help context at every idle step. A notice
// (what a command did, a short hint) shows in place of keys and hint until the next key.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "framework/view.h"

struct TStatusItem {
  std::string text;  // "~F1~ Help"; empty: the key works but is not shown
  std::uint16_t keyCode = 0;
  std::uint16_t command = 0;
};

struct TStatusDef {
  std::uint16_t min = 0;  // help-context range min ... max
  std::uint16_t max = 0xFFFF;
  std::vector<TStatusItem> items;
};

class TStatusLine : public TView {
 public:
  // Definitions are searched in order; the first whose range holds the context is used.
  TStatusLine(const TRect& bounds, std::vector<TStatusDef> defs);
  ~TStatusLine() override;

  const std::vector<TStatusDef>& Defs() const { return defs_; }

  void Draw() override;
  // Keys of the current definition become their commands (in place, so the event goes on as a
  // command); a click on a shown key posts its command on release; cmCommandSetChanged redraws.
  void HandleEvent(TEvent& event) override;
  // Status colours as the menu's: 1 normal, 2 disabled, 3 hot letter, 4 selected, 5 selected
  // disabled, 6 selected hot letter.
  TPalette GetPalette() const override;
  // The text shown after the keys for a help context (default: empty).
  virtual std::string Hint(std::uint16_t helpCtx);
  // Takes the application's current help context; redraws when it changed.
  void Update();
  // Shows `text` in place of the keys and the hint until the next key.
  void ShowNotice(std::string_view text);

 private:
  void FindItems();
  void DrawSelect(const TStatusItem* selected);
  const TStatusItem* ItemAt(TPoint local) const;

  std::vector<TStatusDef> defs_;
  const TStatusDef* current_ = nullptr;
  std::string notice_;
};

// ShowNotice on the program's status line, when it has one.
void ShowStatusNotice(std::string_view text);
