#pragma once
// The invitation log entries waiting to be sent, oldest first, written and
// read as the plain list of entries.
//
// The store is held at its cap: every new entry past it drops the oldest.
// Dropping from the front of a plain list moves every entry after it, a
// thousand entries for each new one; here a dropped entry is only counted
// as gone, and the live entries move down once the gone ones are as many
// as they are (one move per dropped entry; the list holds at most twice
// the live entries). Whatever reads the
// list as a whole (the serializer, through tie()) sees the live entries
// alone, moved down first; the JSON and MessagePack writers read the live
// entries where they lie (serialElements()), so that a snapshot of the
// store moves nothing. A new entry at the cap takes the dropped oldest
// one's storage (pushOverOldest()).
#include <algorithm>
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
  using const_iterator = Entries::const_iterator;

  AttentionLogList() = default;
  explicit AttentionLogList(Entries entries) noexcept : entries_(std::move(entries)) {}
  // A copy holds the live entries alone.
  AttentionLogList(const AttentionLogList& other) : entries_(other.begin(), other.end()) {}
  AttentionLogList(AttentionLogList&& other) noexcept
      : entries_(std::move(other.entries_)), gone_(std::exchange(other.gone_, 0)) {
    other.entries_.clear();
  }
  AttentionLogList& operator=(const AttentionLogList& other) {
    if (this != &other) {
      Entries copy(other.begin(), other.end());
      entries_.swap(copy);
      gone_ = 0;
    }
    return *this;
  }
  AttentionLogList& operator=(AttentionLogList&& other) noexcept {
    if (this != &other) {
      entries_ = std::move(other.entries_);
      gone_ = std::exchange(other.gone_, 0);
      other.entries_.clear();
    }
    return *this;
  }
  ~AttentionLogList() = default;

  std::size_t size() const noexcept { return entries_.size() - gone_; }
  bool empty() const noexcept { return size() == 0; }
  const_iterator begin() const noexcept { return entries_.begin() + static_cast<std::ptrdiff_t>(gone_); }
  const_iterator end() const noexcept { return entries_.end(); }
  const value_type& operator[](std::size_t i) const noexcept { return entries_[gone_ + i]; }
  const value_type& front() const noexcept { return entries_[gone_]; }
  const value_type& back() const noexcept { return entries_.back(); }

  void push_back(const value_type& entry) { entries_.push_back(entry); }
  void push_back(value_type&& entry) { entries_.push_back(std::move(entry)); }
  // A new newest entry, empty, for the caller to fill.
  value_type& pushEmpty() { return entries_.emplace_back(); }
  // Drops the oldest entry and makes its storage the newest one, for the
  // caller to set every field of (at the cap, assigning the new texts over
  // the old ones' storage allocates nothing). The list must not be empty.
  value_type& pushOverOldest() {
    // Room first: the oldest entry moves straight to the back, from storage
    // the push does not reallocate.
    if (entries_.size() == entries_.capacity()) entries_.reserve(2 * entries_.size());
    entries_.push_back(std::move(entries_[gone_]));
    dropOldest(1);
    return entries_.back();
  }
  void assign(std::size_t count, const value_type& entry) {
    entries_.assign(count, entry);
    gone_ = 0;
  }
  void clear() noexcept {
    entries_.clear();
    gone_ = 0;
  }
  // Drops the `count` oldest entries (at most all of them).
  void dropOldest(std::size_t count) {
    gone_ += std::min(count, size());
    if (gone_ >= size()) moveDown();
  }
  // Hands every live entry over, oldest first, and is left empty.
  Entries take() {
    moveDown();
    Entries out;
    out.swap(entries_);
    return out;
  }

  // The live entries in place, oldest first.
  std::span<const value_type> serialElements() const noexcept { return {entries_.data() + gone_, size()}; }

  // The serialized value: the live entries as a plain list (the gone ones
  // are moved out of the way first, so that a reader can also fill it).
  auto tie() const {
    moveDown();
    return std::tie(entries_);
  }

  friend bool operator==(const AttentionLogList& a, const AttentionLogList& b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end());
  }

 private:
  void moveDown() const {
    if (gone_ == 0) return;
    entries_.erase(entries_.begin(), entries_.begin() + static_cast<std::ptrdiff_t>(gone_));
    gone_ = 0;
  }
  // Mutable for tie(): moving the live entries down changes no entry.
  mutable Entries entries_;
  // How many of the first entries are gone.
  mutable std::size_t gone_ = 0;
};

}  // namespace vavuzav::context::attention::data
