/*
 * Checks how the collections order, find and own their items, using an item type that counts its
 * live instances. Items go in as unique_ptr, so a test can tell from the count whether an
 * operation destroyed an item or handed it back. The sorted collections are then checked for their
 * insertion points, their treatment of equal keys and their byte order.
 */
#include "framework/collection.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// Counts live objects so that tests can see what the collection destroyed.
struct TTracked {
  // Shared by all tests, so the exact counts hold only if each test destroys its items before it
  // ends.
  static inline int live = 0;
  int value;
  std::string key;
  explicit TTracked(int v, std::string k = "") : value(v), key(std::move(k)) { ++live; }
  ~TTracked() { --live; }
  // Without copies, each live object is counted exactly once.
  TTracked(const TTracked&) = delete;
  TTracked& operator=(const TTracked&) = delete;
};

class TKeyedCollection : public TSortedCollection<TTracked, std::string> {
 public:
  using TSortedCollection::TSortedCollection;
  const std::string& KeyOf(const TTracked& item) const override { return item.key; }
  int Compare(const std::string& a, const std::string& b) const override { return a.compare(b); }
};

std::vector<int> Values(const TCollection<TTracked>& c) {
  std::vector<int> values;
  c.ForEach([&](const TTracked& t) { values.push_back(t.value); });
  return values;
}

TEST(Collection, KeepsInsertionOrderAndOwnsItsItems) {
  {
    TCollection<TTracked> c(2, 1);
    for (int v : {1, 2, 3}) EXPECT_EQ(c.Insert(std::make_unique<TTracked>(v)), v - 1);
    c.AtInsert(0, std::make_unique<TTracked>(0));
    // An index equal to the count is allowed and appends: four items are present here.
    c.AtInsert(4, std::make_unique<TTracked>(4));
    EXPECT_EQ(Values(c), (std::vector<int>{0, 1, 2, 3, 4}));
    EXPECT_GE(c.Limit(), 5);
    EXPECT_EQ(TTracked::live, 5);

    // AtDelete hands the item over; AtFree and Free destroy it.
    std::unique_ptr<TTracked> taken = c.AtDelete(1);
    EXPECT_EQ(taken->value, 1);
    c.AtFree(0);
    // After the deletions at 1 and 0 the items are 2, 3, 4, so this destroys 3.
    c.Free(c.At(1));
    EXPECT_EQ(Values(c), (std::vector<int>{2, 4}));
    // Two items remain in the collection and the third is the one held by taken.
    EXPECT_EQ(TTracked::live, 3);

    // One item is created and the replaced 2 is destroyed, so the live count stays at 3.
    c.AtPut(0, std::make_unique<TTracked>(7));
    EXPECT_EQ(Values(c), (std::vector<int>{7, 4}));
    EXPECT_EQ(TTracked::live, 3);
  }
  EXPECT_EQ(TTracked::live, 0);
}

TEST(Collection, FindsItemsByIdentityAndByTest) {
  TCollection<TTracked> c;
  for (int v : {5, 6, 5}) c.Insert(std::make_unique<TTracked>(v));
  // Has the same value as two of the items but another address, so a search by value would wrongly
  // find it.
  TTracked outsider(5);
  EXPECT_EQ(c.IndexOf(c.At(2)), 2);
  EXPECT_EQ(c.IndexOf(&outsider), -1);
  EXPECT_EQ(c.Delete(&outsider), nullptr);

  auto isFive = [](const TTracked& t) { return t.value == 5; };
  EXPECT_EQ(c.FirstThat(isFive), c.At(0));
  EXPECT_EQ(c.LastThat(isFive), c.At(2));
  EXPECT_EQ(c.FirstThat([](const TTracked& t) { return t.value == 9; }), nullptr);
}

TEST(Collection, RejectsIndicesOutsideIt) {
  TCollection<TTracked> c;
  c.Insert(std::make_unique<TTracked>(1));
  EXPECT_THROW(c.At(1), std::out_of_range);
  EXPECT_THROW(c.At(-1), std::out_of_range);
  EXPECT_THROW(c.AtDelete(1), std::out_of_range);
  // With one item, index 1 would still append; 2 is the first index refused.
  EXPECT_THROW(c.AtInsert(2, std::make_unique<TTracked>(2)), std::out_of_range);
  EXPECT_EQ(c.Count(), 1);
}

TEST(SortedCollection, OrdersByKeyAndPutsNewDuplicatesFirst) {
  TKeyedCollection c(20, 5);
  c.SetDuplicates(true);
  EXPECT_EQ(c.Insert(std::make_unique<TTracked>(1, "ALPHA")), 0);
  EXPECT_EQ(c.Insert(std::make_unique<TTracked>(3, "BETA")), 1);
  // The new ALPHA goes in front of the old one, hence index 0 again.
  EXPECT_EQ(c.Insert(std::make_unique<TTracked>(2, "ALPHA")), 0);
  EXPECT_EQ(c.Insert(std::make_unique<TTracked>(0, "AARDVARK")), 0);
  EXPECT_EQ(Values(c), (std::vector<int>{0, 2, 1, 3}));

  int index = -1;
  EXPECT_TRUE(c.Search("ALPHA", index));
  EXPECT_EQ(index, 1);
  // On a miss, index receives the insertion point: ALPS sorts after both ALPHA items and before
  // BETA, at 3. For ZULU it is the count, 4.
  EXPECT_FALSE(c.Search("ALPS", index));
  EXPECT_EQ(index, 3);
  EXPECT_FALSE(c.Search("ZULU", index));
  EXPECT_EQ(index, 4);
  // Among equal keys IndexOf still finds the very item.
  EXPECT_EQ(c.IndexOf(c.At(2)), 2);
}

TEST(SortedCollection, WithoutDuplicatesRefusesAndDestroysAnEqualKey) {
  TKeyedCollection c;
  c.Insert(std::make_unique<TTracked>(1, "KEY"));
  EXPECT_EQ(c.Insert(std::make_unique<TTracked>(2, "KEY")), -1);
  EXPECT_EQ(Values(c), (std::vector<int>{1}));
  // The refused item was passed by ownership, so it must be gone already.
  EXPECT_EQ(TTracked::live, 1);
}

TEST(StringCollection, SortsAsUnsignedBytes) {
  TStringCollection c;
  // The second b is refused, leaving four. Compared as signed bytes, \xF0 would be negative and
  // sort first.
  for (const char* s : {"b", "\xF0 mark", "B", "a", "b"}) c.Insert(std::make_unique<std::string>(s));
  ASSERT_EQ(c.Count(), 4);
  EXPECT_EQ(*c.At(0), "B");
  EXPECT_EQ(*c.At(1), "a");
  EXPECT_EQ(*c.At(2), "b");
  EXPECT_EQ(*c.At(3), "\xF0 mark");
}

}  // namespace
