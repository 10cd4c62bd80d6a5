// TView: a rectangle of the screen that draws itself and answers events. Every visible thing of
// the framework (frames, windows, controls, menus, the desktop, the application) is a view.
//
// A view lives in a group (its owner, see group.h), which owns it, draws it in its place and
// hands it events. Coordinates of a view (origin) are relative to its owner; a view draws in its
// own coordinates, (0, 0) being its top-left cell.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "framework/commands.h"
#include "framework/draw_buffer.h"
#include "framework/event.h"
#include "framework/geometry.h"
#include "framework/palettes.h"

class TGroup;

// Options (TView::options): fixed traits of a view.
inline constexpr std::uint16_t ofSelectable = 0x0001;   // can take the focus
inline constexpr std::uint16_t ofTopSelect = 0x0002;    // comes to the front when selected (windows)
inline constexpr std::uint16_t ofFirstClick = 0x0004;   // the click that selects it also acts
inline constexpr std::uint16_t ofFramed = 0x0008;       // reserved: frames draw no joins for it
inline constexpr std::uint16_t ofPreProcess = 0x0010;   // sees key and command events before the focused view
inline constexpr std::uint16_t ofPostProcess = 0x0020;  // sees them after the focused view
inline constexpr std::uint16_t ofBuffered = 0x0040;     // a group that keeps its picture in a buffer
inline constexpr std::uint16_t ofTileable = 0x0080;
inline constexpr std::uint16_t ofCenterX = 0x0100;  // centred horizontally when inserted
inline constexpr std::uint16_t ofCenterY = 0x0200;
inline constexpr std::uint16_t ofCentered = ofCenterX | ofCenterY;
inline constexpr std::uint16_t ofValidate = 0x0400;  // asked Valid(cmReleasedFocus) before it loses the focus

// State flags (TView::state), changed only through SetState.
inline constexpr std::uint16_t sfVisible = 0x0001;
inline constexpr std::uint16_t sfCursorVis = 0x0002;
inline constexpr std::uint16_t sfCursorIns = 0x0004;  // block cursor (overwrite mode)
inline constexpr std::uint16_t sfShadow = 0x0008;
inline constexpr std::uint16_t sfActive = 0x0010;    // in the active window
inline constexpr std::uint16_t sfSelected = 0x0020;  // the current view of its owner
inline constexpr std::uint16_t sfFocused = 0x0040;   // selected, and every owner is focused
inline constexpr std::uint16_t sfDragging = 0x0080;
inline constexpr std::uint16_t sfDisabled = 0x0100;  // gets no key, command or mouse events
inline constexpr std::uint16_t sfModal = 0x0200;     // running ExecView
inline constexpr std::uint16_t sfDefault = 0x0400;
inline constexpr std::uint16_t sfExposed = 0x0800;  // visible, and its owners all the way up

// Grow modes (TView::growMode): which edges follow the owner's bottom-right corner when the
// owner changes size; gfGrowRel keeps the edges at the same fraction of the owner instead.
inline constexpr std::uint8_t gfGrowLoX = 0x01;
inline constexpr std::uint8_t gfGrowLoY = 0x02;
inline constexpr std::uint8_t gfGrowHiX = 0x04;
inline constexpr std::uint8_t gfGrowHiY = 0x08;
inline constexpr std::uint8_t gfGrowAll = 0x0F;
inline constexpr std::uint8_t gfGrowRel = 0x10;

// Drag modes (TView::dragMode and DragView): move and/or size, and which edges of the limits
// the view may not cross.
inline constexpr std::uint8_t dmDragMove = 0x01;
inline constexpr std::uint8_t dmDragGrow = 0x02;
inline constexpr std::uint8_t dmLimitLoX = 0x10;
inline constexpr std::uint8_t dmLimitLoY = 0x20;
inline constexpr std::uint8_t dmLimitHiX = 0x40;
inline constexpr std::uint8_t dmLimitHiY = 0x80;
inline constexpr std::uint8_t dmLimitAll = 0xF0;

class TView {
 public:
  explicit TView(const TRect& bounds);
  TView(const TView&) = delete;
  TView& operator=(const TView&) = delete;
  // A view destroyed while still in a group leaves the group first.
  virtual ~TView();

  // Fields. Change origin and size with Locate (or ChangeBounds), state with SetState.
  TPoint origin;                                                  // top-left cell, in the owner's coordinates
  TPoint size;                                                    // columns and rows
  TPoint cursor;                                                  // the cursor cell, in the view's coordinates
  std::uint16_t options = 0;                                      // of* bits
  std::uint16_t state = sfVisible;                                // sf* bits
  std::uint16_t eventMask = evMouseDown | evKeyDown | evCommand;  // the events it wants
  std::uint16_t helpCtx = hcNoContext;
  std::uint8_t growMode = 0;           // gf* bits
  std::uint8_t dragMode = dmLimitLoY;  // dm* bits

  TGroup* Owner() const { return owner_; }

  // ---- Geometry
  TRect GetBounds() const;  // in the owner's coordinates
  TRect GetExtent() const;  // (0, 0) to size
  // The part of the view that is not cut off by the edges of its owners, in its coordinates.
  TRect GetClipRect() const;
  // Sets origin and size; draws nothing.
  void SetBounds(const TRect& bounds);
  // Takes new bounds and redraws the view (a group lays out its subviews by their grow modes).
  virtual void ChangeBounds(const TRect& bounds);
  // The bounds this view takes when its owner grows by `delta`, by its grow mode and size limits.
  virtual void CalcBounds(TRect& bounds, TPoint delta);
  // Smallest and largest size (default: nothing, and the owner's size).
  virtual void SizeLimits(TPoint& min, TPoint& max) const;
  // Moves and sizes the view within its size limits and redraws what it uncovers.
  void Locate(TRect bounds);
  void MoveTo(int x, int y);
  void GrowTo(int x, int y);
  TPoint MakeGlobal(TPoint local) const;
  TPoint MakeLocal(TPoint global) const;
  bool MouseInView(TPoint global) const;
  bool ContainsMouse(const TEvent& event) const;
  // Moves (dmDragMove) or sizes (dmDragGrow) the view with the mouse while the button that
  // started `event` is held, or, when `event` is not a mouse press, with the keyboard: arrows move
  // (Ctrl-arrows by 8), Shift-arrows size, Home/End/PgUp/PgDn go to the limits, Enter keeps the
  // place, Esc puts the view back. The view stays inside `limits` by the dmLimit* bits of `mode`
  // (at least one cell of it always stays inside).
  void DragView(TEvent& event, std::uint8_t mode, TRect limits, TPoint minSize, TPoint maxSize);

  // ---- Drawing
  // Paints the whole view (default: blanks in colour 1).
  virtual void Draw();
  // Draws the view now if it can be seen.
  void DrawView();
  // True when the view and every owner are visible and in an exposed application.
  bool Exposed() const;
  // Write cells at (x, y) of the view; what lies outside the view, outside its owners or under
  // views in front of it is cut off.
  void WriteBuf(int x, int y, int w, int h, const TCell* cells);           // h rows of w cells each
  void WriteBuf(int x, int y, int w, int h, const TDrawBuffer& buffer);    // row r is buffer[r * w ...]
  void WriteLine(int x, int y, int w, int h, const TDrawBuffer& buffer);   // the same line h times
  void WriteStr(int x, int y, std::string_view text, std::uint8_t color);  // color: palette index
  void WriteChar(int x, int y, char c, std::uint8_t color, int count);

  // ---- Colours
  virtual TPalette GetPalette() const;  // default: empty (colours pass to the owner)
  // The attribute of colour `color` of this view, through the palettes of the owner chain.
  std::uint8_t MapColor(std::uint8_t color) const;
  // Two colours at once: the low byte maps to the low byte of the result, the high to the high.
  std::uint16_t GetColor(std::uint16_t colors) const;

  // ---- Cursor (shown on the terminal while the view is focused and the cell is not covered)
  void ShowCursor();
  void HideCursor();
  void NormalCursor();  // underline shape (insert mode)
  void BlockCursor();   // block shape (overwrite mode)
  void SetCursor(int x, int y);

  // ---- State
  virtual void SetState(std::uint16_t aState, bool enable);
  bool GetState(std::uint16_t aState) const { return (state & aState) == aState; }
  void Show();
  void Hide();
  // Makes this view the current one of its owner (and brings it to the front with ofTopSelect).
  void Select();
  // Selects this view and every owner up the chain, unless the view that holds the focus now
  // refuses to let it go (ofValidate and Valid(cmReleasedFocus) false). True when it worked.
  bool Focus();
  // Brings the view to the front of its owner.
  void MakeFirst();
  // Puts the view directly in front of `target` (nullptr: behind every other subview).
  void PutInFrontOf(TView* target);

  // ---- Events
  virtual void HandleEvent(TEvent& event);
  // The next event, through the owner chain from the application.
  virtual void GetEvent(TEvent& event);
  // Queues an event for the application's next GetEvent.
  virtual void PutEvent(const TEvent& event);
  // Waits for an event of a kind in `mask` or a mouse release; true unless it was the release.
  // Other events are dropped meanwhile.
  bool MouseEvent(TEvent& event, std::uint16_t mask);
  // Waits for a key; other events are dropped meanwhile.
  void KeyEvent(TEvent& event);
  // Marks the event handled: what becomes evNothing and infoPtr this view.
  void ClearEvent(TEvent& event);
  // Ends the modal run of the nearest modal view (this one or an owner) with `command`.
  virtual void EndModal(std::uint16_t command);
  // A modal run of a plain view ends at once (cmCancel); groups run an event loop.
  virtual std::uint16_t Execute();
  // The nearest modal view: this view or an owner with sfModal (the application at the bottom).
  TView* TopView();

  // ---- Data and validation
  // Whether the view agrees to `command` (cmValid after construction, cmReleasedFocus before
  // losing the focus, cmClose, cmOK ... before a window closes). Default: true.
  virtual bool Valid(std::uint16_t command);
  // Bytes that GetData and SetData move (default 0).
  virtual std::size_t DataSize();
  virtual void GetData(void* record);
  virtual void SetData(const void* record);
  // The help context in force in this view (hcDragging while it is dragged).
  virtual std::uint16_t GetHelpCtx() const;

  // ---- Commands (program-wide; without an application every command counts as enabled)
  static bool CommandEnabled(std::uint16_t command);
  static void EnableCommand(std::uint16_t command);
  static void DisableCommand(std::uint16_t command);
  static void EnableCommands(const TCommandSet& commands);
  static void DisableCommands(const TCommandSet& commands);
  static void GetCommands(TCommandSet& commands);
  static void SetCommands(const TCommandSet& commands);

  // ---- Screen-mode facts
  static TPoint ShadowSize();        // (2, 1); (0, 0) on a monochrome display
  static std::uint8_t ShadowAttr();  // 0x08
  static bool ShowMarkers();         // true on a monochrome display: controls mark focus with » «

 protected:
  // Redraws the view and the cells its shadow covers.
  void DrawShow();
  // Redraws what lies under the view (and its shadow) in the owner.
  void DrawHide();
  // Redraws what lies under `r` (owner coordinates) in the owner.
  void DrawUnderRect(const TRect& r);

 private:
  friend class TGroup;
  void WriteRow(int x, int y, const TCell* cells, int count);

  TGroup* owner_ = nullptr;
};

// Sends an event (what, command, infoPtr) to `receiver`'s HandleEvent and returns the infoPtr of
// the handled event (the view that cleared it), or nullptr when nobody handled it or there is no
// receiver.
void* Message(TView* receiver, std::uint16_t what, std::uint16_t command, void* infoPtr);
