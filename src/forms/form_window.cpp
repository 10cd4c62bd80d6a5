// Building a form window: its construction and the add operations.
#include "forms/form_window.h"

#include <algorithm>

#include "framework/button.h"
#include "framework/desktop.h"
#include "framework/label.h"
#include "framework/static_text.h"

namespace {

constexpr std::size_t kMaxTitleLength = 80;
// The desktop of the standard screen, for a window built while there is none.
constexpr TPoint kStandardDeskTopSize{80, 23};
// Date texts have two-digit years, so date fields show six digits.
constexpr std::string_view kDefaultDatePicture = "##/##/##";
constexpr std::string_view kDefaultLogicalPicture = "L";

TPoint DeskTopSize() { return TProgram::deskTop != nullptr ? TProgram::deskTop->size : kStandardDeskTopSize; }

// An x2 of -1 means that x1 holds a width, and a y2 of -1 that y1 holds a height; that direction
// is then centred. On a desktop 80 columns wide, a width of 50 gives x1 = 15 and x2 = 65. Only the
// low byte of the size counts, so 300 would be taken as 44.
TRect FormBounds(int x1, int y1, int x2, int y2) {
  const TPoint desk = DeskTopSize();
  if (x2 == -1) {
    const int width = x1 & 0xFF;
    x1 = (desk.x - width) / 2;
    x2 = x1 + width;
  }
  if (y2 == -1) {
    const int height = y1 & 0xFF;
    y1 = (desk.y - height) / 2;
    y2 = y1 + height;
  }
  return {x1, y1, x2, y2};
}

std::string_view CutTitle(std::string_view title) { return title.substr(0, std::min(title.size(), kMaxTitleLength)); }

std::string_view Defaulted(std::string_view picture, std::string_view fallback) {
  return picture.empty() ? fallback : picture;
}

// Fields edit from the start in insert mode; the first typed character replaces the value.
void SetEditFlags(TTextField& field, std::uint16_t on, std::uint16_t off) {
  // `off` is cleared after `on` is set, so a bit named in both ends up clear; bits named in
  // neither keep their value.
  field.SetFieldFlags(static_cast<std::uint16_t>((field.FieldFlags() | on) & ~off));
}

}  // namespace

TFormWindow::TFormWindow(int x1, int y1, int x2, int y2, std::string_view aTitle, short aNumber)
    : TWindow(FormBounds(x1, y1, x2, y2), CutTitle(aTitle), aNumber) {
  // Without a grow mode the form keeps its size when the desktop is resized.
  growMode = 0;
  flags = wfMove | wfClose;
  CancelKeys.Add(kbEsc);
  NextKeys.Add(kbTab);
  NextKeys.Add(kbEnter);
  NextKeys.Add(kbDown);
  PrevKeys.Add(kbShiftTab);
  PrevKeys.Add(kbUp);
  // Colours 1-32: the gray dialog entries 32-63; colours 33-57: the form entries 72-96.
  for (int i = 0; i < kPaletteSize; ++i)
    palette_[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(i < 32 ? 32 + i : 72 + (i - 32));
}

TFormWindow::~TFormWindow() {
  // The subviews go in the base destructor, after this body, so pointers to them are dropped here
  // while IndexOf can still find them. LastView may belong to another form and is cleared only
  // when it is this window or one of its views.
  lastFocused_ = nullptr;
  if (LastView == this || (LastView != nullptr && IndexOf(LastView) >= 0)) LastView = nullptr;
}

TPalette TFormWindow::GetPalette() const { return palette_; }

void TFormWindow::SetPaletteEntry(int index, std::uint8_t color) {
  // Colours count from 1 and the array from 0; an index outside the palette is ignored.
  if (index >= 1 && index <= kPaletteSize) palette_[static_cast<std::size_t>(index - 1)] = color;
}

TView* TFormWindow::AddView(std::unique_ptr<TView> view) {
  // Set before the null test, so that adding a null view also clears LastView instead of leaving
  // the previous view there. The first and last field pointers follow each view added here, static
  // texts and labels included.
  LastView = view.get();
  if (!view) return nullptr;
  TView* p = Insert(std::move(view));
  if (firstField_ == nullptr) firstField_ = p;
  lastField_ = p;
  return p;
}

TStaticText* TFormWindow::AddStaticText(int x, int y, std::string_view text) {
  // The view starts one row high and as wide as the whole text; ChoiceBox enlarges it with GrowTo
  // for a message of several lines.
  const int length = static_cast<int>(text.size());
  if (x == -1) x = CenterX(length);
  if (y == -1) y = CenterY(1);
  return AddView(std::make_unique<TStaticText>(TRect(x, y, x + length, y + 1), text));
}

TLabel* TFormWindow::AddLabel(int x, int y, std::string_view text, TView* link) {
  // CStrLen leaves out the tildes that mark the shortcut letter, so "~N~ame" counts as 4 columns.
  const int length = CStrLen(text);
  if (x == -1) x = CenterX(length);
  if (y == -1) y = CenterY(1);
  return AddView(std::make_unique<TLabel>(TRect(x, y, x + length + 1, y + 1), text, link));
}

TButton* TFormWindow::AddButton(int x, int y, std::string_view caption, std::uint16_t command) {
  const int length = CStrLen(caption);
  if (x == -1) x = CenterX(length + 3);
  if (y == -1) y = CenterY(2);
  // The flags hold for one button only: they are read and reset here, so a caller that wants them
  // again sets them before each button, as ChoiceBox does.
  const std::uint8_t buttonFlags = buttonFlags_;
  buttonFlags_ = 0;
  return AddView(std::make_unique<TButton>(TRect(x, y, x + length + 4, y + 2), caption, command, buttonFlags));
}

void TFormWindow::AddItem(std::string_view caption) {
  pendingItems_.emplace_back(caption);
  // Keeps the widest caption so far. The cut to 255 comes before the cast because the width is a
  // byte, in which 256 would become 0.
  pendingWidth_ = static_cast<std::uint8_t>(std::max<int>(pendingWidth_, std::min(CStrLen(caption), 255)));
}

std::unique_ptr<TSItem> TFormWindow::TakePendingItems() {
  std::unique_ptr<TSItem> list;
  // Each new item goes in front of the list built so far, so walking backwards leaves the captions
  // in the order they were added.
  for (auto it = pendingItems_.rbegin(); it != pendingItems_.rend(); ++it) list = NewSItem(*it, std::move(list));
  pendingItems_.clear();
  pendingWidth_ = 0;
  return list;
}

// Has to run before TakePendingItems, which clears the items and the width measured here. Three
// items with a widest caption of 6 columns, placed at 2, 4, give the bounds 2, 4, 13, 7. With no
// items there is no cluster to add, and LastView becomes null as it does for a null view.
bool TFormWindow::PendingClusterBounds(int x, int y, TRect& bounds) {
  const int rows = static_cast<int>(pendingItems_.size());
  if (rows == 0) {
    LastView = nullptr;
    return false;
  }
  if (x == -1) x = CenterX(pendingWidth_ + 4);
  if (y == -1) y = CenterY(rows);
  bounds = TRect(x, y, x + pendingWidth_ + 5, y + rows);
  return true;
}

TCheckBoxes* TFormWindow::AddTickBoxes(int x, int y, std::uint16_t* data) {
  TRect bounds;
  if (!PendingClusterBounds(x, y, bounds)) return nullptr;
  return AddField(std::make_unique<TCheckBoxes>(bounds, TakePendingItems()), data);
}

TRadioButtons* TFormWindow::AddRadioButtons(int x, int y, std::uint16_t* data) {
  TRect bounds;
  if (!PendingClusterBounds(x, y, bounds)) return nullptr;
  return AddField(std::make_unique<TRadioButtons>(bounds, TakePendingItems()), data);
}

// The view begins one column to the right of x. `centreWidth` matters only when x is -1,
// `viewWidth` sets the real width: at x = 10 a date picture of 8 characters gives a view from
// column 11 up to, but not including, 21.
TRect TFormWindow::FieldBounds(int x, int y, int centreWidth, int viewWidth) const {
  if (x == -1) x = CenterX(centreWidth);
  if (y == -1) y = CenterY(1);
  return {x + 1, y, x + 1 + viewWidth, y + 1};
}

std::unique_ptr<TTextField> TFormWindow::MakeTextField(int x, int y, int width, int maxLen, std::string_view picture) {
  // `width` sizes the view, while `maxLen` only feeds the default template, so the text may be
  // longer than the view is wide.
  auto field = std::make_unique<TTextField>(FieldBounds(x, y, width + 2, width + 2), maxLen, picture);
  SetEditFlags(*field, ffClearOnFirstKey | ffClipboard, 0);
  return field;
}

TDateField* TFormWindow::AddDateField(int x, int y, TPString<8>* data, std::string_view picture) {
  picture = Defaulted(picture, kDefaultDatePicture);
  const int length = static_cast<int>(picture.size());
  auto field = std::make_unique<TDateField>(FieldBounds(x, y, length + 2, length + 2), length, picture);
  // The clipboard flag is taken away to agree with the date field's empty Copy and Paste.
  SetEditFlags(*field, ffClearOnFirstKey, ffClipboard);
  return AddField(std::move(field), data);
}

TLogicalField* TFormWindow::AddLogicalField(int x, int y, bool* data, std::string_view picture) {
  picture = Defaulted(picture, kDefaultLogicalPicture);
  const int length = static_cast<int>(picture.size());
  // The view is 3 columns wide whatever the picture's length, which here only affects centring.
  auto field = std::make_unique<TLogicalField>(FieldBounds(x, y, length + 2, 3), picture);
  SetEditFlags(*field, ffClearOnFirstKey | ffClipboard | ffUpperCase, 0);
  return AddField(std::move(field), data);
}

std::unique_ptr<TNumberField> TFormWindow::MakeNumberField(int x, int y, int width, int decimals,
                                                           std::string_view picture) {
  auto field = std::make_unique<TNumberField>(FieldBounds(x, y, width + 2, width + 2), width, decimals, picture);
  SetEditFlags(*field, ffClearOnFirstKey | ffClipboard, 0);
  return field;
}

TNumberField* TFormWindow::AddNumberField(int x, int y, double* data, int width, int decimals,
                                          std::string_view picture) {
  return AddField(MakeNumberField(x, y, width, decimals, picture), data);
}

TNumberField* TFormWindow::AddNumberField(int x, int y, TReal48* data, int width, int decimals,
                                          std::string_view picture) {
  return AddField(MakeNumberField(x, y, width, decimals, picture), data);
}

TStaticText* TFormWindow::AddFormattedText(int x, int y, std::string_view text, int width, std::string_view picture) {
  // This view is never inserted; it lives just long enough to format the text. Its bounds do not
  // affect FormatValue, so an x or y of -1 can pass through to AddStaticText, which does the
  // centring. The result is fixed text that does not follow later changes of the value.
  TFieldView view(TRect(x, y, x + width, y + 1), width, picture);
  view.LoadValue(text);
  return AddStaticText(x, y, view.FormatValue());
}

// Centres label and field as one unit, which is why -1 is resolved here and not left to the field.
// A label of 6 columns at x = 5 gives fieldX = 11, and FieldBounds then starts the field's view at
// column 12.
TFormWindow::TLabeledPlace TFormWindow::PlaceLabeled(int x, int y, std::string_view label, int width) const {
  const int length = CStrLen(label);
  if (x == -1) x = CenterX(width + length + 2);
  if (y == -1) y = CenterY(1);
  return {x + length, y, x};
}

TDateField* TFormWindow::AddLabeledDateField(int x, int y, std::string_view label, TPString<8>* data,
                                             std::string_view picture) {
  // The default is needed already here, because the picture's length decides the placement.
  picture = Defaulted(picture, kDefaultDatePicture);
  const TLabeledPlace place = PlaceLabeled(x, y, label, static_cast<int>(picture.size()));
  // The field is an argument, so it is built, bound and added before Labeled runs and receives it.
  return Labeled(place, label, AddDateField(place.fieldX, place.y, data, picture));
}

TLogicalField* TFormWindow::AddLabeledLogicalField(int x, int y, std::string_view label, bool* data,
                                                   std::string_view picture) {
  picture = Defaulted(picture, kDefaultLogicalPicture);
  const TLabeledPlace place = PlaceLabeled(x, y, label, static_cast<int>(picture.size()));
  return Labeled(place, label, AddLogicalField(place.fieldX, place.y, data, picture));
}

TNumberField* TFormWindow::AddLabeledNumberField(int x, int y, std::string_view label, double* data, int width,
                                                 int decimals, std::string_view picture) {
  const TLabeledPlace place = PlaceLabeled(x, y, label, width);
  return Labeled(place, label, AddNumberField(place.fieldX, place.y, data, width, decimals, picture));
}

TNumberField* TFormWindow::AddLabeledNumberField(int x, int y, std::string_view label, TReal48* data, int width,
                                                 int decimals, std::string_view picture) {
  const TLabeledPlace place = PlaceLabeled(x, y, label, width);
  return Labeled(place, label, AddNumberField(place.fieldX, place.y, data, width, decimals, picture));
}

// Loading first makes the control show the variable's present value. The list then owns the link,
// but the link owns neither control nor variable, so both must stay alive for as long as it is
// used.
void TFormWindow::AddLink(std::unique_ptr<TFieldLink> link) {
  link->Load();
  fieldLinks_.Insert(std::move(link));
}
