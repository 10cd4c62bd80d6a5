/*
 * Runs a list box with its scroll bar and checks that the focused item, the top item, the bar and
 * the drawn rows agree. The bar's value follows the focused item, not the top one, and input on
 * the bar moves the focus in turn. Choosing an item sends a broadcast, which a listener view in
 * the same dialog counts, so tests can tell choosing from merely focusing.
 */
#include "framework/list_viewer.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "control_screen.h"
#include "framework/collection.h"
#include "framework/scroll_bar.h"

namespace {

using control_test::Attrs;
using control_test::ControlScreen;
using control_test::DialogAttr;

// Hears which list chose an item.
class TSelectionListener : public TView {
 public:
  // The empty rectangle draws nothing, and the mask has to include broadcasts for the list's
  // message to arrive.
  TSelectionListener() : TView(TRect(0, 0, 0, 0)) { eventMask |= evBroadcast; }
  void HandleEvent(TEvent& event) override {
    if (event.what == evBroadcast && event.message.command == cmListItemSelected) {
      chosenBy = event.message.infoPtr;
      ++count;
    }
  }
  void* chosenBy = nullptr;
  int count = 0;
};

class ListBoxScreen : public ControlScreen {
 protected:
  // Ten items "Item 0" ... "Item 9" in a list of five rows with a scroll bar at its right.
  ListBoxScreen() {
    for (int i = 0; i < 10; ++i) items.Insert(std::make_unique<std::string>("Item " + std::to_string(i)));
    listener = Add(std::make_unique<TSelectionListener>());
    bar = Add(std::make_unique<TScrollBar>(TRect(20, 2, 21, 7)));
    // The list takes the bar in its constructor, so the bar must be created first.
    list = Add(std::make_unique<TListBox>(TRect(2, 2, 20, 7), 1, bar));
    list->NewList(&items);
    Pump();
  }
  // The list's rows, trimmed of trailing blanks.
  std::vector<std::string> Rows() {
    std::vector<std::string> rows;
    for (int y = 0; y < list->size.y; ++y) {
      std::string row = Text(*list, y);
      // For a row of blanks the search gives npos, and npos + 1 is 0, so the whole row is erased.
      row.erase(row.find_last_not_of(' ') + 1);
      rows.push_back(row);
    }
    return rows;
  }
  // The thumb's row on the bar.
  int ThumbRow() {
    // Rows count from the top arrow, so on this five-row bar the thumb can be in rows 1 to 3; -1
    // means that none is drawn.
    for (int y = 0; y < bar->size.y; ++y)
      if (Text(*bar, y) == "\xFE") return y;
    return -1;
  }

  TStringList items;
  TSelectionListener* listener = nullptr;
  TScrollBar* bar = nullptr;
  TListBox* list = nullptr;
};

TEST_F(ListBoxScreen, ShowsTheItemsWithTheFocusedOneHighlightedAndTheScrollBarBeside) {
  EXPECT_EQ(Rows(), (std::vector<std::string>{" Item 0", " Item 1", " Item 2", " Item 3", " Item 4"}));
  EXPECT_EQ(Attributes(*list, 0), Attrs(DialogAttr(27), 18));
  EXPECT_EQ(Attributes(*list, 1), Attrs(DialogAttr(26), 18));
  EXPECT_EQ(Text(*bar, 0), "\x1E");
  EXPECT_EQ(Text(*bar, 1), "\xFE");
  EXPECT_EQ(Text(*bar, 2), "\xB1");
  EXPECT_EQ(Text(*bar, 4), "\x1F");
  EXPECT_EQ(Attributes(*bar, 0), std::string(1, char(DialogAttr(5))));
  EXPECT_EQ(Attributes(*bar, 2), std::string(1, char(DialogAttr(4))));
  EXPECT_EQ(bar->MaxVal(), 9);
}

TEST_F(ListBoxScreen, KeysMoveTheFocusAndScrollTheList) {
  struct TStep {
    std::uint16_t key;
    int focused, top;
  };
  // Each step goes on from the one before. End and Home stay within the visible rows: with top 0,
  // End goes to 4, and with top 5, Home goes to 5. PgDn from 5 would reach 10 and stops at 9, the
  // last item, which puts the top at 9 - 4 = 5.
  for (const TStep step : {TStep{kbDown, 1, 0}, TStep{kbEnd, 4, 0}, TStep{kbDown, 5, 1}, TStep{kbPgDn, 9, 5},
                           TStep{kbDown, 9, 5}, TStep{kbHome, 5, 5}, TStep{kbPgUp, 0, 0}, TStep{kbUp, 0, 0},
                           TStep{kbCtrlPgDn, 9, 5}, TStep{kbCtrlPgUp, 0, 0}}) {
    Key(step.key);
    EXPECT_EQ(list->Focused(), step.focused) << platform::KeyName(step.key);
    EXPECT_EQ(list->TopItem(), step.top) << platform::KeyName(step.key);
    EXPECT_EQ(bar->Value(), step.focused);
  }
  Key(kbCtrlPgDn);
  EXPECT_EQ(Rows(), (std::vector<std::string>{" Item 5", " Item 6", " Item 7", " Item 8", " Item 9"}));
  EXPECT_EQ(ThumbRow(), 3);
  EXPECT_EQ(Attributes(*list, 4), Attrs(DialogAttr(27), 18));
}

TEST_F(ListBoxScreen, ClicksFocusAndADoubleClickOrSpaceChoosesTheItem) {
  Click(*list, 5, 3);
  EXPECT_EQ(list->Focused(), 3);
  EXPECT_EQ(listener->count, 0);

  DoubleClick(*list, 5, 2);
  EXPECT_EQ(list->Focused(), 2);
  // The two presses of a double click make one choice, and the single click before it made none.
  EXPECT_EQ(listener->count, 1);
  EXPECT_EQ(listener->chosenBy, list);

  Key(kbSpace);
  EXPECT_EQ(listener->count, 2);
}

TEST_F(ListBoxScreen, TheScrollBarMovesTheFocus) {
  Click(*bar, 0, 4);  // the down arrow
  EXPECT_EQ(list->Focused(), 1);
  Click(*bar, 0, 3);  // the page area below the thumb: a page is the rows less one
  // A page is 5 - 1 = 4 items, so the focus goes from 1 to 5.
  EXPECT_EQ(list->Focused(), 5);
  Click(*bar, 0, 0);  // the up arrow
  EXPECT_EQ(list->Focused(), 4);

  // Dragging the thumb to the bottom goes to the last item.
  terminal.ManualClock().Advance(1000);
  // The thumb's row is read from the screen, because a press elsewhere on the track would page
  // instead of starting a drag.
  const TPoint thumb = bar->MakeGlobal({0, ThumbRow()});
  terminal.InjectMouse(platform::TInputKind::MouseDown, thumb.x, thumb.y, mbLeftButton);
  terminal.InjectMouse(platform::TInputKind::MouseMove, thumb.x, bar->MakeGlobal({0, 3}).y, mbLeftButton);
  terminal.InjectMouse(platform::TInputKind::MouseUp, thumb.x, bar->MakeGlobal({0, 3}).y, 0);
  Pump();
  EXPECT_EQ(list->Focused(), 9);
  EXPECT_EQ(ThumbRow(), 3);
}

TEST_F(ListBoxScreen, AnEmptyListSaysSoAndANewListStartsAtItsTop) {
  TStringList none;
  list->NewList(&none);
  Pump();
  EXPECT_EQ(Rows()[0], " <empty>");
  EXPECT_EQ(Text(*bar, 1), "\xB2");  // nothing to scroll

  // End on the empty list must not leave a focus that the next list would take over.
  Key(kbEnd);
  list->NewList(&items);
  Pump();
  EXPECT_EQ(list->Focused(), 0);
  EXPECT_EQ(Rows()[0], " Item 0");
}

TEST_F(ListBoxScreen, ColumnsShareTheWidthWithADividerBetweenThem) {
  // This list has no scroll bar. Its 20 columns give 20 / 2 + 1 = 11 cells per list column, with
  // the divider in the last cell, column 10.
  auto* wide = Add(std::make_unique<TListBox>(TRect(2, 8, 22, 10), 2, nullptr));
  wide->NewList(&items);
  Pump();
  // Two columns of 11 cells (the second cut by the view): items run down, then across.
  EXPECT_EQ(Text(*wide, 0), " Item 0   \xB3 Item 2  ");
  EXPECT_EQ(Text(*wide, 1), " Item 1   \xB3 Item 3  ");
  EXPECT_EQ(Attributes(*wide, 0, 10, 1), std::string(1, char(DialogAttr(29))));
  // Right moves by one column of two rows, so three presses give 2, 4 and 6. Four items fit, so
  // showing item 6 puts item 4 at the top.
  Key(kbRight);
  EXPECT_EQ(wide->Focused(), 2);
  Key(kbRight);
  Key(kbRight);
  EXPECT_EQ(wide->Focused(), 6);
  EXPECT_EQ(wide->TopItem(), 4);
  EXPECT_EQ(Text(*wide, 0), " Item 4   \xB3 Item 6  ");
}

}  // namespace
