/*
 * Checks the history store, which keeps texts by id outside any object. The fixture therefore
 * clears it before and after each test.
 */
#include "framework/history_list.h"

#include <gtest/gtest.h>

#include <string>

namespace {

class HistoryList : public testing::Test {
 protected:
  void SetUp() override { ClearHistory(); }
  void TearDown() override { ClearHistory(); }
};

TEST_F(HistoryList, KeepsEachIdsTextsMostRecentFirstWithoutRepeats) {
  HistoryAdd(3, "one");
  HistoryAdd(3, "two");
  HistoryAdd(4, "other");
  HistoryAdd(3, "");
  // Adding "one" again moves it to the front, and the empty text before it was not stored, so two
  // entries remain.
  HistoryAdd(3, "one");
  ASSERT_EQ(HistoryCount(3), 2);
  EXPECT_EQ(HistoryStr(3, 0), "one");
  EXPECT_EQ(HistoryStr(3, 1), "two");
  EXPECT_EQ(HistoryStr(3, 2), "");
  EXPECT_EQ(HistoryStr(3, -1), "");
  EXPECT_EQ(HistoryCount(4), 1);
  EXPECT_EQ(HistoryCount(5), 0);
}

TEST_F(HistoryList, DropsTheOldestBeyondTheLimit) {
  // The loop adds one text more than the limit, which pushes out "text 0".
  for (int i = 0; i <= kHistoryLimit; ++i) HistoryAdd(0, "text " + std::to_string(i));
  EXPECT_EQ(HistoryCount(0), kHistoryLimit);
  EXPECT_EQ(HistoryStr(0, 0), "text " + std::to_string(kHistoryLimit));
  EXPECT_EQ(HistoryStr(0, kHistoryLimit - 1), "text 1");
}

}  // namespace
