// TFormWindow: the program's window for forms. It is a framework window with dialog behaviour
// of its own and a vocabulary for building it from controls: each add operation creates a
// control at a place in the window (or centred, for -1), inserts it, and binds a data control to
// the variable it edits. Run loads every control from its variable, runs the window modally and,
// unless the user cancelled, stores every control back.
//
// Keys, in this order: Enter on a focused button presses it; DefaultKeys broadcast cmDefault
// (none at first); CancelKeys post cmCancel (Esc); NextKeys (Tab, Enter, Down) and PrevKeys
// (Shift-Tab, Up) move the focus through the controls in the order they were added, wrapping.
// When the focus leaves a control with ofValidate, the control is asked Valid(cmValidField),
// then FieldValid and FieldExit; a control that refuses gets the focus back. OK (cmOK) in a
// modal form first asks Valid(cmValidForm) of every such control.
//
// Colours 1 to 32 are the application's gray dialog entries 32 to 63; colours 33 to 57 are
// application entries 72 to 96 (the fields use 37 to 41, entries 76 to 80).
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "forms/date_field.h"
#include "forms/field_link.h"
#include "forms/form_commands.h"
#include "forms/key_set.h"
#include "forms/logical_field.h"
#include "forms/number_field.h"
#include "forms/text_field.h"
#include "framework/cluster.h"
#include "framework/collection.h"
#include "framework/program.h"
#include "framework/window.h"
#include "util/pstring.h"
#include "util/real48.h"

class TButton;
class TLabel;
class TStaticText;

// The control that the last add operation of any form window created (nullptr when it created
// nothing). Read it right after an add operation to keep the new control.
inline TView* LastView = nullptr;

class TFormWindow : public TWindow {
 public:
  static constexpr int kPaletteSize = 57;
  static constexpr int kFieldLinkLimit = 10;
  static constexpr int kFieldLinkDelta = 5;

  // x2 == -1: the low byte of x1 is the width and the window is centred horizontally on the
  // desktop; y2 == -1 likewise with y1 and the height. The title is cut to 80 characters. The
  // window moves and closes but neither grows nor zooms.
  TFormWindow(int x1, int y1, int x2, int y2, std::string_view aTitle, short aNumber);
  ~TFormWindow() override;

  TKeySet CancelKeys;   // Esc
  TKeySet DefaultKeys;  // none
  TKeySet NextKeys;     // Tab, Enter, Down
  TKeySet PrevKeys;     // Shift-Tab, Up

  // The first and last control added with AddView (nullptr until then); they stay what they
  // were when a descendant deletes the control.
  TView* FirstField() const { return firstField_; }
  TView* LastField() const { return lastField_; }
  // The control that held the focus when the focus check last ran.
  TView* LastFocused() const { return lastFocused_; }
  const TCollection<TFieldLink>& FieldLinks() const { return fieldLinks_; }
  // Captions collected by AddItem for the next cluster, and the widest of them (without '~').
  const std::vector<std::string>& PendingItems() const { return pendingItems_; }
  int PendingWidth() const { return pendingWidth_; }
  std::uint8_t ButtonFlags() const { return buttonFlags_; }

  // The column or row at which something `w` wide or `h` high is centred in the window.
  int CenterX(int w) const { return (size.x - w) / 2; }
  int CenterY(int h) const { return (size.y - h) / 2; }

  // ---- Building. Columns and rows are inside the window, frame included; -1 centres.
  // Inserts `view` (nothing for nullptr) and makes it LastView (and LastField, and FirstField
  // when it is the first).
  TView* AddView(std::unique_ptr<TView> view);
  template <class T>
  T* AddView(std::unique_ptr<T> view) {
    return static_cast<T*>(AddView(std::unique_ptr<TView>(std::move(view))));
  }
  TStaticText* AddStaticText(int x, int y, std::string_view text);
  // A label `text` names `link`: its hot letter and a click focus it.
  TLabel* AddLabel(int x, int y, std::string_view text, TView* link);
  // A button with the flags set by SetButtonFlags, which then go back to 0.
  TButton* AddButton(int x, int y, std::string_view caption, std::uint16_t command);
  void SetButtonFlags(std::uint8_t buttonFlags) { buttonFlags_ = buttonFlags; }
  // A caption for the next cluster.
  void AddItem(std::string_view caption);
  // A cluster of the pending captions, bound to its word (a bit per box, or the chosen button);
  // nothing (and LastView nullptr) without pending captions.
  TCheckBoxes* AddTickBoxes(int x, int y, std::uint16_t* data);
  TRadioButtons* AddRadioButtons(int x, int y, std::uint16_t* data);
  // A text field showing `width` characters of up to MaxLen data characters (its picture's, or
  // `maxLen` for an empty picture).
  template <std::size_t N>
  TTextField* AddTextField(int x, int y, TPString<N>* data, int width, int maxLen, std::string_view picture) {
    auto field = MakeTextField(x, y, width, maxLen, picture);
    return AddField(std::move(field), data);
  }
  // A date field; an empty picture is "##/##/##".
  TDateField* AddDateField(int x, int y, TPString<8>* data, std::string_view picture);
  // A logical field; an empty picture is "L" (T and F).
  TLogicalField* AddLogicalField(int x, int y, bool* data, std::string_view picture);
  TNumberField* AddNumberField(int x, int y, double* data, int width, int decimals, std::string_view picture);
  TNumberField* AddNumberField(int x, int y, TReal48* data, int width, int decimals, std::string_view picture);
  // Static text showing `text` through a picture, `width` characters for an empty one.
  TStaticText* AddFormattedText(int x, int y, std::string_view text, int width, std::string_view picture);

  // A label and its field on one row; LastView is the field. x == -1 centres both together.
  template <std::size_t N>
  TTextField* AddLabeledTextField(int x, int y, std::string_view label, TPString<N>* data, int width, int maxLen,
                                  std::string_view picture) {
    const TLabeledPlace place = PlaceLabeled(x, y, label, width);
    return Labeled(place, label, AddTextField(place.fieldX, place.y, data, width, maxLen, picture));
  }
  template <std::size_t N>
  TTextField* AddLabeledTextField(int x, int y, std::string_view label, TPString<N>* data, int width,
                                  std::string_view picture) {
    return AddLabeledTextField(x, y, label, data, width, width, picture);
  }
  TDateField* AddLabeledDateField(int x, int y, std::string_view label, TPString<8>* data, std::string_view picture);
  TLogicalField* AddLabeledLogicalField(int x, int y, std::string_view label, bool* data, std::string_view picture);
  TNumberField* AddLabeledNumberField(int x, int y, std::string_view label, double* data, int width, int decimals,
                                      std::string_view picture);
  TNumberField* AddLabeledNumberField(int x, int y, std::string_view label, TReal48* data, int width, int decimals,
                                      std::string_view picture);

  // Colour `index` (1-based) of the window becomes application entry `color`.
  void SetPaletteEntry(int index, std::uint8_t color);

  // ---- Data and focus
  // Extra check of a control after its own Valid(cmValidField) (default: passes).
  virtual bool FieldValid(TView* field);
  // Every linked control's data into its variable, in the order of adding.
  virtual void GetAllData();
  // Every linked control loaded from its variable and redrawn.
  virtual void SetAllData();
  // The focus leaves a validated control that passed its checks (default: lets it go).
  virtual bool FieldExit(TView* field);
  // The focus enters a validated control (default: nothing).
  virtual void FieldEnter(TView* field);
  // Loads the controls, focuses the first and runs the window modally on the desktop; unless
  // the run ends with cmCancel, stores the controls back. Returns the command that ended the
  // run. The caller keeps the window and destroys it afterwards.
  virtual std::uint16_t Run();
  // The modeless form of Run: loads the controls, focuses the first and inserts the window into
  // the desktop, which owns it from then on. Returns the window (nullptr without a desktop).
  template <class T>
  static T* Show(std::unique_ptr<T> window) {
    if (!window || TProgram::deskTop == nullptr) return nullptr;
    window->PrepareToShow();
    return static_cast<T*>(InsertIntoDeskTop(std::move(window)));
  }
  // Focus to the first selectable control in the order of adding.
  virtual void FocusFirst();

  TPalette GetPalette() const override;
  void HandleEvent(TEvent& event) override;
  // cmCancel: true. cmValidForm: every validated control passes (the focused one first, then
  // from the last added back); the first that fails gets the focus. Others: every subview agrees.
  bool Valid(std::uint16_t command) override;

 private:
  struct TLabeledPlace {
    int fieldX;
    int y;
    int labelX;
  };

  std::unique_ptr<TTextField> MakeTextField(int x, int y, int width, int maxLen, std::string_view picture);
  std::unique_ptr<TNumberField> MakeNumberField(int x, int y, int width, int decimals, std::string_view picture);
  // The bounds of a field view `width` + 2 wide at (x + 1, y); x centres for `centreWidth`.
  TRect FieldBounds(int x, int y, int centreWidth, int viewWidth) const;
  // Binds the field to the variable, loads it and inserts it.
  template <class F, class T>
  F* AddField(std::unique_ptr<F> field, T* data) {
    if (data != nullptr) AddLink(MakeLink(field.get(), data));
    return AddView(std::move(field));
  }
  template <std::size_t N>
  static std::unique_ptr<TFieldLink> MakeLink(TView* view, TPString<N>* data) {
    return std::make_unique<TStringLink<N>>(view, data);
  }
  static std::unique_ptr<TFieldLink> MakeLink(TView* view, TReal48* data) {
    return std::make_unique<TReal48Link>(view, data);
  }
  template <class T>
  static std::unique_ptr<TFieldLink> MakeLink(TView* view, T* data) {
    return std::make_unique<TValueLink<T>>(view, data);
  }
  void AddLink(std::unique_ptr<TFieldLink> link);
  // Where a label and a field `width` wide go; the label's column is x.
  TLabeledPlace PlaceLabeled(int x, int y, std::string_view label, int width) const;
  template <class F>
  F* Labeled(const TLabeledPlace& place, std::string_view label, F* field) {
    AddLabel(place.labelX, place.y, label, field);
    LastView = field;
    return field;
  }
  std::unique_ptr<TSItem> TakePendingItems();
  // The bounds of a cluster of the pending items at (x, y), -1 centring it; false (and no
  // LastView) when no item is pending.
  bool PendingClusterBounds(int x, int y, TRect& bounds);
  // The last control added is still in the window (a descendant may have deleted it).
  bool HasLastField() const;
  void PrepareToShow();
  static TView* InsertIntoDeskTop(std::unique_ptr<TView> window);
  // A modal run ends with cmCancel only when the fields allow closing.
  void CloseModal() override;
  // cmOK (when the form is valid), cmCancel, cmYes and cmNo end a modal run.
  void HandleModalEnd(TEvent& event);
  void HandleRoleKey(TEvent& event);
  void CheckFocus();
  bool PassesChecks(TView* field);

  std::uint8_t pendingWidth_ = 0;
  std::vector<std::string> pendingItems_;
  std::uint8_t buttonFlags_ = 0;
  TView* firstField_ = nullptr;
  TCollection<TFieldLink> fieldLinks_{kFieldLinkLimit, kFieldLinkDelta};
  TView* lastField_ = nullptr;
  TView* lastFocused_ = nullptr;
  std::array<std::uint8_t, kPaletteSize> palette_{};
  bool checkingFocus_ = false;
};
