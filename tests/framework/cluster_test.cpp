#include "framework/cluster.h"

#include <gtest/gtest.h>

#include <cstdint>

#include "control_screen.h"
#include "framework/button.h"

namespace {

using control_test::Attrs;
using control_test::ControlScreen;
using control_test::DialogAttr;

std::uint16_t DataOf(TCluster& cluster) {
  std::uint16_t value = 0xFFFF;
  EXPECT_EQ(cluster.DataSize(), sizeof value);
  cluster.GetData(&value);
  return value;
}

class ClusterScreen : public ControlScreen {
 protected:
  // A button first, so that the focus can be elsewhere.
  ClusterScreen() { button = Add(std::make_unique<TButton>(TRect(26, 8, 36, 10), "O~K~", cmOK, bfNormal)); }
  TButton* button = nullptr;
};

TEST_F(ClusterScreen, CheckBoxesShowEachBitAndToggleWithSpaceClickAndHotLetters) {
  auto* boxes = Add(std::make_unique<TCheckBoxes>(TRect(2, 2, 20, 5), SItems({"~W~hite", "~B~lack", "~N~otes"})));
  const std::uint16_t bits = 0b101;
  boxes->SetData(&bits);
  Pump();
  EXPECT_EQ(Text(*boxes, 0), " [X] White        ");
  EXPECT_EQ(Text(*boxes, 1), " [ ] Black        ");
  EXPECT_EQ(Text(*boxes, 2), " [X] Notes        ");
  // The item with the cursor shows selected while the cluster is focused; hot letters stand out.
  EXPECT_EQ(Attributes(*boxes, 0, 0, 7), Attrs(DialogAttr(17), 5) + char(DialogAttr(18)) + char(DialogAttr(17)));
  EXPECT_EQ(Attributes(*boxes, 1, 0, 7), Attrs(DialogAttr(16), 5) + char(DialogAttr(18)) + char(DialogAttr(16)));

  Key(kbSpace);  // item 0 off
  Key(kbDown);
  Key(kbSpace);  // item 1 on
  EXPECT_EQ(boxes->Sel(), 1);
  EXPECT_EQ(DataOf(*boxes), 0b110);

  Click(*boxes, 8, 2);  // item 2 off
  EXPECT_EQ(DataOf(*boxes), 0b010);

  button->Focus();
  Key(kbAltW);  // focuses the cluster and toggles item 0
  EXPECT_EQ(dialog->Current(), boxes);
  EXPECT_EQ(boxes->Sel(), 0);
  Type("n");  // the letter alone, now that the cluster is focused
  EXPECT_EQ(DataOf(*boxes), 0b111);
  EXPECT_EQ(Text(*boxes, 1), " [X] Black        ");
  EXPECT_TRUE(app.commands.empty());
}

TEST_F(ClusterScreen, RadioButtonsFollowTheArrowsAndClicks) {
  auto* radio = Add(
      std::make_unique<TRadioButtons>(TRect(2, 2, 20, 6), SItems({"~Q~ueen", "~R~ook", "~B~ishop", "K~n~ight"})));
  Pump();
  EXPECT_EQ(Text(*radio, 0), " (\x07) Queen        ");
  EXPECT_EQ(Text(*radio, 1), " ( ) Rook         ");

  Key(kbUp);  // wraps to the last item, which becomes the value
  EXPECT_EQ(DataOf(*radio), 3);
  EXPECT_EQ(Text(*radio, 3), " (\x07) Knight       ");
  EXPECT_EQ(Text(*radio, 0), " ( ) Queen        ");
  Key(kbDown);
  EXPECT_EQ(DataOf(*radio), 0);
  Click(*radio, 6, 2);
  EXPECT_EQ(DataOf(*radio), 2);
  Key(kbAltR);
  EXPECT_EQ(DataOf(*radio), 1);
}

TEST_F(ClusterScreen, RadioButtonsSetDataMovesTheCursorToTheChosenItem) {
  auto* radio = Add(std::make_unique<TRadioButtons>(TRect(2, 2, 20, 5), SItems({"One", "Two", "Three"})));
  const std::uint16_t chosen = 2;
  radio->SetData(&chosen);
  Pump();
  EXPECT_EQ(radio->Sel(), 2);
  EXPECT_EQ(Text(*radio, 2), " (\x07) Three        ");
  EXPECT_EQ(terminal.CursorX(), radio->MakeGlobal({2, 2}).x);
  EXPECT_EQ(terminal.CursorY(), radio->MakeGlobal({2, 2}).y);
  // A value past the items marks none and leaves the cursor on the last item.
  const std::uint16_t outside = 9;
  radio->SetData(&outside);
  Pump();
  EXPECT_EQ(radio->Sel(), 2);
  EXPECT_EQ(Text(*radio, 2), " ( ) Three        ");
}

TEST_F(ClusterScreen, MoreItemsThanRowsRunIntoColumns) {
  auto* radio = Add(
      std::make_unique<TRadioButtons>(TRect(2, 2, 32, 4), SItems({"one", "two", "three", "four", "five"})));
  Pump();
  // Each column starts six past the widest caption of the one before.
  EXPECT_EQ(Text(*radio, 0), " (\x07) one  ( ) three  ( ) five ");
  EXPECT_EQ(Text(*radio, 1), " ( ) two  ( ) four            ");

  struct TStep {
    std::uint16_t key;
    int sel;
  };
  for (const TStep step : {TStep{kbRight, 2}, TStep{kbRight, 4}, TStep{kbRight, 1}, TStep{kbLeft, 4}, TStep{kbLeft, 2},
                           TStep{kbLeft, 0}, TStep{kbLeft, 4}}) {
    Key(step.key);
    EXPECT_EQ(radio->Sel(), step.sel);
  }
  Click(*radio, 12, 1);
  EXPECT_EQ(DataOf(*radio), 3);
  // Where a column has no item, a click chooses nothing.
  Click(*radio, 22, 1);
  EXPECT_EQ(DataOf(*radio), 3);
}

}  // namespace
