#pragma once
// An insertion-ordered set over an ISet of the element's kind; membership
// follows that set's rule.
//   OrderedSet<std::string> paths;
//   paths.fromArray({"b", "a", "b"});   // b, a
#include <algorithm>
#include <initializer_list>
#include <memory>
#include <string_view>
#include <utility>
#include <vector>

#include "lang/Int.hpp"
#include "lang/Option.hpp"
#include "vavuzav/common/ds/ISet.hpp"
#include "vavuzav/common/ds/KeyStore.hpp"
#include "vavuzav/common/ds/OrderedMapErrors.hpp"
#include "vavuzav/common/ds/Set.hpp"
#include "vavuzav/common/ds/SnapshotIterator.hpp"

namespace vavuzav::common::ds {

template <class T>
class OrderedSet {
 public:
  static constexpr std::string_view kTypeName = "vavuzav.common.ds.OrderedSet";

  OrderedSet() : set_(Set::create<T>()) {}
  // The set must be empty: ClientError 8600 otherwise.
  explicit OrderedSet(std::shared_ptr<ISet<T>> set) : set_(set ? std::move(set) : Set::create<T>()) {
    if (!set_->isEmpty()) throwStoreNotEmpty();
  }

  // Appends an element not yet present; a present one changes nothing.
  void add(const T& element) {
    if (!set_->contains(element)) ord_.push_back(element);
    set_->add(element);
  }
  template <class Range>
  void addAll(const Range& elements) {
    for (const auto& x : elements) add(x);
  }
  void addAll(std::initializer_list<T> elements) { addAll<std::initializer_list<T>>(elements); }
  void addOption(const lang::Option<T>& option) {
    if (option.isSome()) add(option.get());
  }
  // Removes the element from the set and from the order.
  void remove(const T& element) {
    if (!set_->contains(element)) return;
    set_->remove(element);
    ord_.erase(std::find_if(ord_.begin(), ord_.end(), [&](const T& x) { return sameKey(x, element); }));
  }
  bool contains(const T& element) const { return set_->contains(element); }
  bool isEmpty() const { return set_->isEmpty(); }
  lang::Int length() const noexcept { return static_cast<lang::Int>(ord_.size()); }
  std::vector<T> toArray() const { return ord_; }
  // Walks a copy of the order taken now.
  SnapshotIterator<T> iterator() const { return SnapshotIterator<T>(ord_); }
  // Removes every element, then adds the given ones in order (repeats are
  // dropped); returns this set.
  template <class Range>
  OrderedSet& fromArray(const Range& array) {
    for (const auto& x : toArray()) remove(x);
    addAll(array);
    return *this;
  }
  OrderedSet& fromArray(std::initializer_list<T> array) { return fromArray<std::initializer_list<T>>(array); }

 private:
  std::shared_ptr<ISet<T>> set_;
  std::vector<T> ord_;
};

}  // namespace vavuzav::common::ds
