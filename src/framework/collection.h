// Owning, indexed collections of objects, and sorted collections ordered by a key.
#pragma once

#include <algorithm>
#include <cstddef>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

// What every collection can tell without knowing its item type: list views show any collection
// through this, and descendants give the text of an item.
class TCollectionBase {
 public:
  TCollectionBase() = default;
  TCollectionBase(const TCollectionBase&) = delete;
  TCollectionBase& operator=(const TCollectionBase&) = delete;
  virtual ~TCollectionBase() = default;

  virtual int Count() const = 0;
};

// A growable array of owned items, kept in insertion order. The collection destroys its items
// when they are freed and when it is destroyed; `AtDelete` hands an item back to the caller.
// An index outside the collection throws std::out_of_range: it is a programming error, never a
// user's.
template <class T>
class TCollection : public TCollectionBase {
 public:
  // `limit` is the room reserved at first, `delta` the number of items by which the room grows.
  explicit TCollection(int limit = 10, int delta = 5) : delta_(delta) { SetLimit(limit); }

  int Count() const override { return static_cast<int>(items_.size()); }
  int Limit() const { return limit_; }
  int Delta() const { return delta_; }

  T* At(int index) const { return items_.at(CheckIndex(index, Count())).get(); }
  T* First() const { return items_.empty() ? nullptr : items_.front().get(); }
  T* Last() const { return items_.empty() ? nullptr : items_.back().get(); }

  // The index of the very object `item` (not of an equal one), or -1.
  virtual int IndexOf(const T* item) const {
    for (int i = 0; i < Count(); ++i)
      if (items_[static_cast<std::size_t>(i)].get() == item) return i;
    return -1;
  }

  // Puts `item` before the item at `index` (at the end for index == Count()).
  void AtInsert(int index, std::unique_ptr<T> item) {
    CheckIndex(index, Count() + 1);
    if (Count() == limit_) SetLimit(limit_ + std::max(delta_, 1));
    items_.insert(items_.begin() + index, std::move(item));
  }
  // Replaces the item at `index`, destroying the old one.
  void AtPut(int index, std::unique_ptr<T> item) { items_.at(CheckIndex(index, Count())) = std::move(item); }
  // Takes the item at `index` out of the collection and gives it to the caller.
  std::unique_ptr<T> AtDelete(int index) {
    CheckIndex(index, Count());
    auto item = std::move(items_[static_cast<std::size_t>(index)]);
    items_.erase(items_.begin() + index);
    return item;
  }
  // Removes and destroys the item at `index`.
  void AtFree(int index) { AtDelete(index); }

  // Adds an item where the collection keeps it (a plain collection appends) and returns its
  // index, or -1 when the collection refused it (the item is then destroyed).
  virtual int Insert(std::unique_ptr<T> item) {
    AtInsert(Count(), std::move(item));
    return Count() - 1;
  }
  // Takes `item` out without destroying it; nullptr when it is not in the collection.
  std::unique_ptr<T> Delete(const T* item) {
    const int index = IndexOf(item);
    return index < 0 ? nullptr : AtDelete(index);
  }
  // Removes and destroys `item`; nothing when it is not in the collection.
  void Free(const T* item) { Delete(item); }
  // Removes and destroys every item.
  void FreeAll() { items_.clear(); }

  // Room for at least `limit` items (never less than the count).
  void SetLimit(int limit) {
    limit_ = std::max(limit, Count());
    items_.reserve(static_cast<std::size_t>(std::max(limit_, 0)));
  }

  template <class F>
  void ForEach(F&& action) const {
    for (int i = 0; i < Count(); ++i) action(*items_[static_cast<std::size_t>(i)]);
  }
  // The first item for which `test` holds, or nullptr.
  template <class F>
  T* FirstThat(F&& test) const {
    for (const auto& item : items_)
      if (test(*item)) return item.get();
    return nullptr;
  }
  // The last item for which `test` holds, or nullptr.
  template <class F>
  T* LastThat(F&& test) const {
    for (auto it = items_.rbegin(); it != items_.rend(); ++it)
      if (test(**it)) return it->get();
    return nullptr;
  }

 protected:
  static std::size_t CheckIndex(int index, int end) {
    if (index < 0 || index >= end) throw std::out_of_range("collection index out of range");
    return static_cast<std::size_t>(index);
  }

 private:
  std::vector<std::unique_ptr<T>> items_;
  int limit_ = 0;
  int delta_;
};

// A collection kept in the order of its items' keys. A descendant says what the key of an item
// is (`KeyOf`) and how two keys compare (`Compare`: negative, zero or positive). Without
// duplicates an item whose key is already present is refused; with duplicates a new item goes
// before the items whose keys equal its own.
template <class T, class K = T>
class TSortedCollection : public TCollection<T> {
 public:
  explicit TSortedCollection(int limit = 10, int delta = 5) : TCollection<T>(limit, delta) {}

  void SetDuplicates(bool allowed) { duplicates_ = allowed; }

  virtual const K& KeyOf(const T& item) const = 0;
  virtual int Compare(const K& a, const K& b) const = 0;

  // True when an item with `key` is present; `index` is then the first such item, otherwise the
  // place where an item with that key would be inserted.
  virtual bool Search(const K& key, int& index) const {
    int low = 0;
    int high = this->Count();
    while (low < high) {
      const int middle = low + (high - low) / 2;
      if (Compare(KeyOf(*this->At(middle)), key) < 0)
        low = middle + 1;
      else
        high = middle;
    }
    index = low;
    return low < this->Count() && Compare(KeyOf(*this->At(low)), key) == 0;
  }

  int Insert(std::unique_ptr<T> item) override {
    int index = 0;
    if (Search(KeyOf(*item), index) && !duplicates_) return -1;
    this->AtInsert(index, std::move(item));
    return index;
  }

  int IndexOf(const T* item) const override {
    if (item == nullptr) return -1;
    int index = 0;
    if (!Search(KeyOf(*item), index)) return -1;
    for (; index < this->Count() && Compare(KeyOf(*this->At(index)), KeyOf(*item)) == 0; ++index)
      if (this->At(index) == item) return index;
    return -1;
  }

 private:
  bool duplicates_ = false;
};

// Strings in byte order, without duplicates: the lists of list boxes and input histories.
class TStringCollection : public TSortedCollection<std::string> {
 public:
  using TSortedCollection::TSortedCollection;

  const std::string& KeyOf(const std::string& item) const override { return item; }
  int Compare(const std::string& a, const std::string& b) const override;
};

// A collection of strings in the order inserted (for lists that are not sorted).
using TStringList = TCollection<std::string>;
