/*
 * Checks the order in which a pick list keeps its entries, its state at the start, and the key
 * made from a printer name. Entries stand sorted by key, not by text, and Insert returns the index
 * where the new entry landed.
 */
#include "printers/pick_collection.h"

#include <gtest/gtest.h>

namespace {

std::vector<std::int16_t> Values(const TPickCollection& list) {
  std::vector<std::int16_t> values;
  for (int i = 0; i < list.Count(); ++i) values.push_back(list.At(i).value);
  return values;
}

TEST(PickCollection, ANewEntryStandsBeforeEntriesWithTheSameKey) {
  TPickCollection list(20);
  EXPECT_EQ(list.Insert("Alpha", "ALPHA", 1), 0);
  // The second Alpha takes index 0 and pushes the first to 1, so Beta lands at 2.
  EXPECT_EQ(list.Insert("Alpha", "ALPHA", 2), 0);
  EXPECT_EQ(list.Insert("Beta", "BETA", 3), 2);
  EXPECT_EQ(Values(list), (std::vector<std::int16_t>{2, 1, 3}));
}

TEST(PickCollection, KeysCompareAsByteStrings) {
  TPickCollection list;
  // The literal is split because a B straight after \x8E would be read as another hex digit.
  list.Insert("b",
              "\x8E"
              "B",
              1);  // a CP437 letter sorts after every ASCII one
  list.Insert("c", "ABC", 2);
  list.Insert("d", "AB", 3);  // a shorter prefix first
  list.Insert("e", "Ab", 4);  // lower case after upper case
  list.Insert("f", "", 5);
  EXPECT_EQ(Values(list), (std::vector<std::int16_t>{5, 3, 2, 4, 1}));
}

TEST(PickCollection, StartsWithMarkingAllowedAndNoChoice) {
  TPickCollection list;
  list.Insert("x", "X", 7);
  list.At(0).SetMarked(true);
  EXPECT_EQ(list.At(0).flags, TPickItem::kMarked);
  EXPECT_TRUE(list.MarkingAllowed);
  EXPECT_EQ(list.ChosenIndex, -1);
  list.Clear();
  EXPECT_TRUE(list.Empty());
}

TEST(PrinterKey, UpperCasesOnlyTheLettersAToZ) {
  EXPECT_EQ(PrinterKey("Epson fx-80 (9-pin)"), "EPSON FX-80 (9-PIN)");
  EXPECT_EQ(PrinterKey("caf\x82"), "CAF\x82");
}

}  // namespace
