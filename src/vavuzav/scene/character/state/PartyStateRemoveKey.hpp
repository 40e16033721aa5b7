#pragma once
// A key that removes a party-screen state: each key is drawn from a running
// counter (incremented, its new value the key). `none` is the first key the
// start-up routine draws; it stands for no state.
#include <string_view>

#include "lang/Int.hpp"

namespace vavuzav::scene::character::state {

struct PartyStateRemoveKey {
  static constexpr std::string_view kTypeName = "vavuzav.scene.character.state.PartyStateRemoveKey";
  lang::Int value = 0;

  static PartyStateRemoveKey next() noexcept;
  static PartyStateRemoveKey none() noexcept { return PartyStateRemoveKey{none_}; }
  static void initStatic() noexcept { none_ = next().value; }
  bool operator==(const PartyStateRemoveKey&) const = default;

 private:
  static inline lang::Int counter_ = 0;
  static inline lang::Int none_ = 0;
};

inline PartyStateRemoveKey PartyStateRemoveKey::next() noexcept { return PartyStateRemoveKey{++counter_}; }

}  // namespace vavuzav::scene::character::state
