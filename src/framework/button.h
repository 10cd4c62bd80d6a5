// TButton: a push button with a caption ("~O~kay": O is its hot letter) and a shadow. Pressing
// it posts its command (or broadcasts it, with the button as information). It presses on a
// click, on Alt with its hot letter, on the letter alone once the focused control has passed the
// key on, on space or Enter while it is focused, and, as the default button, on cmDefault.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "framework/view.h"

// Button flags.
inline constexpr std::uint8_t bfNormal = 0x00;
inline constexpr std::uint8_t bfDefault = 0x01;    // the dialog's default button (Enter presses it)
inline constexpr std::uint8_t bfLeftJust = 0x02;   // caption at the left instead of centred
inline constexpr std::uint8_t bfBroadcast = 0x04;  // broadcasts its command instead of posting it
inline constexpr std::uint8_t bfGrabFocus = 0x08;  // takes the focus when clicked

class TButton : public TView {
 public:
  TButton(const TRect& bounds, std::string_view title, std::uint16_t command, std::uint8_t flags);

  const std::string& Title() const { return title_; }
  std::uint16_t Command() const { return command_; }
  std::uint8_t Flags() const { return flags_; }
  // True while this button is the one that cmDefault (Enter in a dialog) presses.
  bool AmDefault() const { return amDefault_; }

  // Sends the command: broadcast to the owner with this button as information (bfBroadcast), or
  // posted as a command event. Tells input lines to record their history first.
  virtual void Press();
  // Draws the button up or held down.
  void DrawState(bool down);

  void Draw() override;
  void HandleEvent(TEvent& event) override;
  void SetState(std::uint16_t aState, bool enable) override;
  // normal, default, selected, disabled text; normal, default, selected hot letter; shadow
  TPalette GetPalette() const override;

 private:
  // A focused button that is not the default one takes the default role while it has the focus.
  void MakeDefault(bool enable);
  void TrackMouse(TEvent& event);
  void DrawTitle(TDrawBuffer& row, int right, int start, std::uint16_t colors, bool down) const;

  std::string title_;
  std::uint16_t command_;
  std::uint8_t flags_;
  bool amDefault_;
};
