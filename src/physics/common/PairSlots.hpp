#pragma once
// A list of pairs of objects (shapes, or bodies) for the contact events of
// both physics engines. Entry has the members `first` and `second`
// (pointers, null in a free slot) and whatever else its engine records with
// a pair. Slots 0 to num - 1 are in use, in the order of the reports; when
// they are all in use the capacity doubles and the earlier entries keep
// their slots. Removal takes the first entry holding the pair in either
// order and moves the last entry into its place. Lookups compare by
// identity and ignore the order of the two.
#include <cstddef>
#include <cstdint>
#include <vector>

namespace physics::common {

template <class Entry>
class PairSlots {
 public:
  explicit PairSlots(std::int32_t initialCapacity) : pairs(slot(initialCapacity)), capacity(initialCapacity) {}

  void append(const Entry& entry) {
    if (num == capacity) expand();
    pairs[slot(num)] = entry;
    ++num;
  }

  void expand() {
    capacity *= 2;
    pairs.resize(slot(capacity));
  }

  // Whether an entry held the pair (and is gone now).
  template <class T>
  bool removePair(const T& first, const T& second) noexcept {
    for (std::int32_t i = 0; i < num; ++i) {
      if (holdsPair(pairs[slot(i)], &first, &second)) {
        --num;
        pairs[slot(i)] = pairs[slot(num)];
        pairs[slot(num)] = Entry{};
        return true;
      }
    }
    return false;
  }

  // The first entry in use that holds the pair (with `other`) or the object
  // on either side (without), or none.
  template <class T>
  const Entry* find(const T& object, const T* other = nullptr) const noexcept {
    for (std::int32_t i = 0; i < num; ++i) {
      const Entry& e = pairs[slot(i)];
      if (other == nullptr ? e.first == &object || e.second == &object : holdsPair(e, &object, other)) return &e;
    }
    return nullptr;
  }

  template <class T>
  bool contains(const T& object, const T* other = nullptr) const noexcept {
    return find(object, other) != nullptr;
  }

  // Frees the slots from the last in use down to the first; the capacity
  // stays.
  void clear() noexcept {
    for (std::int32_t i = num - 1; i >= 0; --i) pairs[slot(i)] = Entry{};
    num = 0;
  }

  std::int32_t get_length() const noexcept { return num; }

  static bool holdsPair(const Entry& e, const void* a, const void* b) noexcept {
    return (e.first == a && e.second == b) || (e.first == b && e.second == a);
  }

  std::vector<Entry> pairs;
  std::int32_t num = 0;
  std::int32_t capacity;

 private:
  static std::size_t slot(std::int32_t i) noexcept { return static_cast<std::size_t>(i); }
};

}  // namespace physics::common
