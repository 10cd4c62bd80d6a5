/*
 * Draws the time and the free memory as small text views. Each Update builds fresh text and
 * compares it with shown_; only a difference is stored and redrawn, so Update can be called often
 * at little cost. Draw takes its text from shown_ and never asks the clock or the system.
 */
#include "app/gadgets.h"

#include "platform/system_info.h"
#include "util/text.h"

namespace {

// Colour 1 of either gadget is entry 2 of its owner's palette.
constexpr std::uint8_t kGadgetPalette[] = {2};

std::string TwoDigits(int n) { return ZeroPad(IntText(n), 2); }

}  // namespace

TClockGadget::TClockGadget(const TRect& bounds, const platform::TClock& clock) : TView(bounds), clock_(clock) {
  growMode = gfGrowLoX | gfGrowHiX;
}

void TClockGadget::Draw() {
  TDrawBuffer buffer;
  buffer.MoveChar(0, ' ', MapColor(1), size.x);
  buffer.MoveStr(0, Justify(">" + shown_, static_cast<std::size_t>(size.x)), MapColor(1));
  WriteLine(0, 0, size.x, 1, buffer);
}

TPalette TClockGadget::GetPalette() const { return kGadgetPalette; }

void TClockGadget::Update() {
  const auto now = clock_.Now();
  std::string text = TwoDigits(now.hour) + ":" + TwoDigits(now.minute) + ":" + TwoDigits(now.second);
  if (text != shown_) {
    shown_ = std::move(text);
    DrawView();
  }
}

TFreeMemGadget::TFreeMemGadget(const TRect& bounds) : TView(bounds) { growMode = gfGrowAll; }

void TFreeMemGadget::Draw() {
  TDrawBuffer buffer;
  buffer.MoveStr(0, Justify(">" + shown_, static_cast<std::size_t>(size.x)), MapColor(1));
  WriteLine(0, 0, size.x, 1, buffer);
}

TPalette TFreeMemGadget::GetPalette() const { return kGadgetPalette; }

void TFreeMemGadget::Update() {
  std::string text = FreeMemText(platform::FreeMemoryBytes(), size.x);
  if (text != shown_) {
    shown_ = std::move(text);
    DrawView();
  }
}

// Divides by 1024 until digits and unit fit. In 9 columns 1000000000 is one digit too long, so it
// becomes 976562K; the division drops the remainder.
std::string TFreeMemGadget::FreeMemText(std::uint64_t bytes, int width) {
  const char* units[] = {"", "K", "M", "G", "T"};
  for (const char* unit : units) {
    std::string text = std::to_string(bytes) + unit;
    if (text.size() <= static_cast<std::size_t>(width)) return text;
    bytes /= 1024;
  }
  return std::to_string(bytes) + "P";
}
