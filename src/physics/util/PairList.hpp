#pragma once
// A list of pairs of objects (shapes, or bodies) with the contact through
// which each was recorded (the slots and their rules: PairSlots), 8 slots at
// first.
#include <cstddef>
#include <cstdint>

#include "physics/common/PairSlots.hpp"
#include "physics/dynamics/constraint/contact/Contact.hpp"

namespace physics::util {

template <class T>
struct PairListEntry {
  const T* first = nullptr;
  const T* second = nullptr;
  dynamics::constraint::contact::Contact* contact = nullptr;
};

template <class T>
class PairList : public common::PairSlots<PairListEntry<T>> {
  using Slots = common::PairSlots<PairListEntry<T>>;

 public:
  using Contact = dynamics::constraint::contact::Contact;
  using Entry = PairListEntry<T>;

  static constexpr std::int32_t kInitialCapacity = 8;

  PairList() : Slots(kInitialCapacity) {}

  void addPair(const T& first, const T& second, Contact& contact) { this->append(Entry{&first, &second, &contact}); }

  // The same matching as `contains`, true at the first matching entry whose
  // contact is colliding.
  bool containsColliding(const T& object, const T* other = nullptr) const noexcept {
    for (std::int32_t i = 0; i < this->num; ++i) {
      const Entry& e = this->pairs[static_cast<std::size_t>(i)];
      const bool match = other == nullptr ? e.first == &object || e.second == &object : Slots::holdsPair(e, &object, other);
      if (match && e.contact->isColliding()) return true;
    }
    return false;
  }

  // Entries of the pair recorded through `from` are recorded through `to`
  // from now on.
  void replaceContact(const T& first, const T& second, const Contact& from, Contact& to) noexcept {
    for (std::int32_t i = 0; i < this->num; ++i) {
      Entry& e = this->pairs[static_cast<std::size_t>(i)];
      if (e.contact == &from && Slots::holdsPair(e, &first, &second)) e.contact = &to;
    }
  }
};

}  // namespace physics::util
