#pragma once
// Walks a copy of a sequence taken when the iterator was made, so changes to
// the source while walking neither disturb the walk nor invalidate it.
//   for (auto it = set.iterator(); it.hasNext();) use(it.next());
//   for (const auto& x : set.iterator()) use(x);
#include <cstddef>
#include <utility>
#include <vector>

#include "lang/TextError.hpp"

namespace vavuzav::common::ds {

template <class T>
class SnapshotIterator {
 public:
  explicit SnapshotIterator(std::vector<T> items) : items_(std::move(items)) {}

  bool hasNext() const noexcept { return pos_ < items_.size(); }
  // Past the end this fails like reading an absent value.
  T next() {
    if (!hasNext()) throw lang::TextError("No Value");
    return items_[pos_++];
  }

  auto begin() const { return items_.begin() + static_cast<std::ptrdiff_t>(pos_); }
  auto end() const { return items_.end(); }

 private:
  std::vector<T> items_;
  std::size_t pos_ = 0;
};

}  // namespace vavuzav::common::ds
