// TFieldLink: the tie between a data control of a form window and the variable it edits. The
// link owns neither. Each kind of variable has its link, so a control is only ever bound to a
// variable of its own type: a length-prefixed string of any capacity for text and date fields,
// a word for clusters, a Boolean for logical fields, a double or a six-byte real for numbers.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <vector>

#include "framework/view.h"
#include "util/pstring.h"
#include "util/real48.h"

class TFieldLink {
 public:
  explicit TFieldLink(TView* view) : View(view) {}
  TFieldLink(const TFieldLink&) = delete;
  TFieldLink& operator=(const TFieldLink&) = delete;
  virtual ~TFieldLink() = default;

  TView* const View;

  // The variable's address.
  virtual const void* Data() const = 0;
  // The control takes the variable's value (its SetData).
  virtual void Load() = 0;
  // The variable takes the control's value (its GetData).
  virtual void Store() = 0;
};

// A variable laid out exactly as the control's data (a cluster's word, a field's Boolean or
// double).
template <class T>
class TValueLink final : public TFieldLink {
 public:
  TValueLink(TView* view, T* data) : TFieldLink(view), data_(data) {
    if (view->DataSize() != sizeof(T)) throw std::logic_error("a control bound to a variable of another size");
  }

  const void* Data() const override { return data_; }
  void Load() override { View->SetData(data_); }
  void Store() override { View->GetData(data_); }

 private:
  T* data_;
};

// A length-prefixed string variable of capacity N, for a control whose data is a length-prefixed
// string of at most N characters; storing zeroes the whole variable first.
template <std::size_t N>
class TStringLink final : public TFieldLink {
 public:
  TStringLink(TView* view, TPString<N>* data) : TFieldLink(view), data_(data) {
    if (view->DataSize() > N + 1) throw std::logic_error("a field that holds more characters than its variable");
  }

  const void* Data() const override { return data_; }
  void Load() override {
    std::vector<std::uint8_t> record(std::max(View->DataSize(), N + 1));
    WritePString(record.data(), record.size() - 1, data_->View());
    View->SetData(record.data());
  }
  void Store() override {
    std::vector<std::uint8_t> record(std::max<std::size_t>(View->DataSize(), 1), 0);
    View->GetData(record.data());
    *data_ = TPString<N>();
    data_->Assign(ReadPString(record.data(), record.size() - 1));
  }

 private:
  TPString<N>* data_;
};

// A six-byte real variable for a number field (whose data is a double). The variable is written
// only when the field's number differs from it, so a text that is no number leaves it as it was.
class TReal48Link final : public TFieldLink {
 public:
  TReal48Link(TView* view, TReal48* data) : TFieldLink(view), data_(data) {}

  const void* Data() const override { return data_; }
  void Load() override {
    double value = Real48ToDouble(*data_);
    View->SetData(&value);
  }
  void Store() override {
    const double old = Real48ToDouble(*data_);
    double value = old;
    View->GetData(&value);
    if (value != old) *data_ = DoubleToReal48(value);
  }

 private:
  TReal48* data_;
};
