#pragma once
// The invitation log entries waiting to be sent, oldest first, written and
// read as the plain list of entries.
//
// The store is held at its cap: every new entry past it drops the oldest.
// Dropping from the front of a plain list moves every entry after it, a
// thousand entries for each new one; here the entries form a ring at the
// cap: a new entry is made over the oldest one, in its place
// (pushOverOldest()), and the oldest is then the one after it. No entry
// moves, and the new one's texts reuse the dropped one's storage. The list
// is put back in plain order (the oldest first in storage) only where a
// caller needs it laid out so: a push at the end of a full ring, a drop of
// the oldest, the hand-over of a batch and whatever reads the list as a
// whole (the serializer, through tie()); the JSON and MessagePack writers
// read the live entries where they lie, in their two runs
// (serialElements()), so that a snapshot of the store moves nothing.
#include <algorithm>
#include <compare>
#include <cstddef>
#include <iterator>
#include <span>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

#include "vavuzav/remote/attention/logger/AttentionLog.hpp"

namespace vavuzav::context::attention::data {

class AttentionLogList {
 public:
  static constexpr std::string_view kTypeName = "vavuzav.context.attention.data.AttentionLogList";
  using value_type = ::vavuzav::remote::attention::logger::AttentionLog;
  using Entries = std::vector<value_type>;

  // The entries oldest first, across the ring's wrap.
  class const_iterator {
   public:
    using iterator_category = std::random_access_iterator_tag;
    using value_type = AttentionLogList::value_type;
    using difference_type = std::ptrdiff_t;
    using pointer = const value_type*;
    using reference = const value_type&;

    const_iterator() = default;
    reference operator*() const noexcept { return list_->at(i_); }
    pointer operator->() const noexcept { return &list_->at(i_); }
    reference operator[](difference_type n) const noexcept { return list_->at(i_ + static_cast<std::size_t>(n)); }
    const_iterator& operator++() noexcept {
      ++i_;
      return *this;
    }
    const_iterator operator++(int) noexcept {
      const_iterator was = *this;
      ++i_;
      return was;
    }
    const_iterator& operator--() noexcept {
      --i_;
      return *this;
    }
    const_iterator operator--(int) noexcept {
      const_iterator was = *this;
      --i_;
      return was;
    }
    const_iterator& operator+=(difference_type n) noexcept {
      i_ += static_cast<std::size_t>(n);
      return *this;
    }
    const_iterator& operator-=(difference_type n) noexcept {
      i_ -= static_cast<std::size_t>(n);
      return *this;
    }
    friend const_iterator operator+(const_iterator it, difference_type n) noexcept { return it += n; }
    friend const_iterator operator+(difference_type n, const_iterator it) noexcept { return it += n; }
    friend const_iterator operator-(const_iterator it, difference_type n) noexcept { return it -= n; }
    friend difference_type operator-(const const_iterator& a, const const_iterator& b) noexcept {
      return static_cast<difference_type>(a.i_) - static_cast<difference_type>(b.i_);
    }
    friend bool operator==(const const_iterator& a, const const_iterator& b) noexcept { return a.i_ == b.i_; }
    friend std::strong_ordering operator<=>(const const_iterator& a, const const_iterator& b) noexcept {
      return a.i_ <=> b.i_;
    }

   private:
    friend class AttentionLogList;
    const_iterator(const AttentionLogList* list, std::size_t i) noexcept : list_(list), i_(i) {}
    const AttentionLogList* list_ = nullptr;
    std::size_t i_ = 0;
  };

  // The live entries where they lie: the oldest ones from the ring's start
  // to the storage's end, then the rest from the storage's start (empty
  // when the list is in plain order).
  struct Runs {
    std::span<const value_type> first;
    std::span<const value_type> second;
  };

  AttentionLogList() = default;
  explicit AttentionLogList(Entries entries) noexcept : entries_(std::move(entries)) {}
  // A copy holds the entries in plain order.
  AttentionLogList(const AttentionLogList& other) : entries_(other.begin(), other.end()) {}
  AttentionLogList(AttentionLogList&& other) noexcept
      : entries_(std::move(other.entries_)), head_(std::exchange(other.head_, 0)) {
    other.entries_.clear();
  }
  AttentionLogList& operator=(const AttentionLogList& other) {
    if (this != &other) {
      Entries copy(other.begin(), other.end());
      entries_.swap(copy);
      head_ = 0;
    }
    return *this;
  }
  AttentionLogList& operator=(AttentionLogList&& other) noexcept {
    if (this != &other) {
      entries_ = std::move(other.entries_);
      head_ = std::exchange(other.head_, 0);
      other.entries_.clear();
    }
    return *this;
  }
  ~AttentionLogList() = default;

  std::size_t size() const noexcept { return entries_.size(); }
  bool empty() const noexcept { return entries_.empty(); }
  const_iterator begin() const noexcept { return {this, 0}; }
  const_iterator end() const noexcept { return {this, size()}; }
  const value_type& operator[](std::size_t i) const noexcept { return at(i); }
  const value_type& front() const noexcept { return entries_[head_]; }
  const value_type& back() const noexcept { return entries_[(head_ == 0 ? entries_.size() : head_) - 1]; }

  void push_back(const value_type& entry) {
    straighten();
    entries_.push_back(entry);
  }
  void push_back(value_type&& entry) {
    straighten();
    entries_.push_back(std::move(entry));
  }
  // A new newest entry, empty, for the caller to fill.
  value_type& pushEmpty() {
    straighten();
    return entries_.emplace_back();
  }
  // Drops the oldest entry and makes its storage the newest one, for the
  // caller to set every field of (assigning the new texts over the old
  // ones' storage allocates nothing). The list must not be empty.
  value_type& pushOverOldest() noexcept {
    value_type& made = entries_[head_];
    if (++head_ == entries_.size()) head_ = 0;
    return made;
  }
  void assign(std::size_t count, const value_type& entry) {
    entries_.assign(count, entry);
    head_ = 0;
  }
  void clear() noexcept {
    entries_.clear();
    head_ = 0;
  }
  // Drops the `count` oldest entries (at most all of them).
  void dropOldest(std::size_t count) {
    straighten();
    entries_.erase(entries_.begin(), entries_.begin() + static_cast<std::ptrdiff_t>(std::min(count, size())));
  }
  // Hands every live entry over, oldest first, and is left empty.
  Entries take() {
    straighten();
    Entries out;
    out.swap(entries_);
    return out;
  }

  // The live entries in place, oldest first.
  Runs serialElements() const noexcept {
    const std::span<const value_type> all(entries_);
    return {all.subspan(head_), all.first(head_)};
  }

  // The serialized value: the live entries as a plain list (put in plain
  // order first, so that a reader can also fill it).
  auto tie() const {
    straighten();
    return std::tie(entries_);
  }

  friend bool operator==(const AttentionLogList& a, const AttentionLogList& b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end());
  }

 private:
  const value_type& at(std::size_t i) const noexcept {
    const std::size_t j = head_ + i;
    return entries_[j < entries_.size() ? j : j - entries_.size()];
  }
  // The oldest entry first in storage.
  void straighten() const {
    if (head_ == 0) return;
    std::rotate(entries_.begin(), entries_.begin() + static_cast<std::ptrdiff_t>(head_), entries_.end());
    head_ = 0;
  }
  // Mutable for tie(): putting the entries in plain order changes no entry.
  mutable Entries entries_;
  // Where the oldest entry lies; the entries before it are the newest.
  mutable std::size_t head_ = 0;
};

}  // namespace vavuzav::context::attention::data
