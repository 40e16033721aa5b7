#pragma once
// The state of a MultiLock: Unlocked, or Locked with the value the acquire
// function returned and the keys that hold the lock, oldest first.
#include <array>
#include <string_view>
#include <tuple>
#include <vector>

#include "lang/Enum.hpp"
#include "vavuzav/common/lock/LockKey.hpp"

namespace vavuzav::common::lock {

namespace MultiLockState_ {
struct Unlocked {
  auto tie() const { return std::tie(); }
  bool operator==(const Unlocked&) const = default;
};
template <class T>
struct Locked {
  T value;
  std::vector<LockKeyRef> keys;
  auto tie() const { return std::tie(value, keys); }
  bool operator==(const Locked&) const = default;
};
}  // namespace MultiLockState_

template <class T>
struct MultiLockState : lang::Enum<MultiLockState_::Unlocked, MultiLockState_::Locked<T>> {
  using lang::Enum<MultiLockState_::Unlocked, MultiLockState_::Locked<T>>::Enum;
  using Unlocked = MultiLockState_::Unlocked;
  using Locked = MultiLockState_::Locked<T>;
  static constexpr std::string_view kTypeName = "vavuzav.common.lock.MultiLockState";
  static constexpr std::array<std::string_view, 2> kConstructors{"Unlocked", "Locked"};
};

}  // namespace vavuzav::common::lock
