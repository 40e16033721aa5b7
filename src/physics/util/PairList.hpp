#pragma once
// A list of pairs of objects (shapes, or bodies) with the contact through
// which each was recorded. Entries keep the two objects in the order they
// were added; lookups ignore that order and compare by identity. Entry
// records are allocated in doublings of the capacity (8 at first) and
// reused; removal moves the last live entry into the hole.
#include <cstdint>
#include <vector>

#include "physics/dynamics/constraint/contact/Contact.hpp"

namespace physics::util {

template <class T>
class PairList {
 public:
  using Contact = dynamics::constraint::contact::Contact;

  struct Entry {
    const T* first = nullptr;
    const T* second = nullptr;
    Contact* contact = nullptr;
  };

  static constexpr std::int32_t kInitialCapacity = 8;

  PairList() : pairs(kInitialCapacity) {}

  void addPair(const T& first, const T& second, Contact& contact) {
    if (num == capacity) expand();
    pairs[static_cast<std::size_t>(num)] = Entry{&first, &second, &contact};
    ++num;
  }

  void expand() {
    capacity *= 2;
    pairs.resize(static_cast<std::size_t>(capacity));
  }

  // The first live entry of the two, in either order, takes the last live
  // entry's references.
  void removePair(const T& first, const T& second) noexcept {
    for (std::int32_t i = 0; i < num; ++i) {
      if (holdsPair(pairs[static_cast<std::size_t>(i)], &first, &second)) {
        --num;
        pairs[static_cast<std::size_t>(i)] = pairs[static_cast<std::size_t>(num)];
        pairs[static_cast<std::size_t>(num)] = Entry{};
        return;
      }
    }
  }

  // With a second object: whether a live entry holds the two; without one:
  // whether a live entry holds the object on either side.
  bool contains(const T& object, const T* other = nullptr) const noexcept {
    for (std::int32_t i = 0; i < num; ++i) {
      if (matches(pairs[static_cast<std::size_t>(i)], &object, other)) return true;
    }
    return false;
  }

  // The same matching, true at the first matching entry whose contact is
  // colliding.
  bool containsColliding(const T& object, const T* other = nullptr) const noexcept {
    for (std::int32_t i = 0; i < num; ++i) {
      const Entry& e = pairs[static_cast<std::size_t>(i)];
      if (matches(e, &object, other) && e.contact->isColliding()) return true;
    }
    return false;
  }

  // Entries of the pair recorded through `from` are recorded through `to`
  // from now on.
  void replaceContact(const T& first, const T& second, const Contact& from, Contact& to) noexcept {
    for (std::int32_t i = 0; i < num; ++i) {
      Entry& e = pairs[static_cast<std::size_t>(i)];
      if (e.contact == &from && holdsPair(e, &first, &second)) e.contact = &to;
    }
  }

  void clear() noexcept {
    for (std::int32_t i = num - 1; i >= 0; --i) pairs[static_cast<std::size_t>(i)] = Entry{};
    num = 0;
  }

  std::int32_t get_length() const noexcept { return num; }

  std::vector<Entry> pairs;
  std::int32_t num = 0;
  std::int32_t capacity = kInitialCapacity;

 private:
  static bool holdsPair(const Entry& e, const T* a, const T* b) noexcept {
    return (e.first == a && e.second == b) || (e.first == b && e.second == a);
  }
  static bool matches(const Entry& e, const T* a, const T* b) noexcept {
    return b == nullptr ? e.first == a || e.second == a : holdsPair(e, a, b);
  }
};

}  // namespace physics::util
