#pragma once
// A counted lock within the one logic thread. The first lock() runs the
// acquire function; later ones only add a key. The unlock() that removes the
// last key frees the lock first and then runs the release function with the
// acquired value, so the release function may lock again. It blocks nothing.
//
//   MultiLock<int> input;
//   auto key = input.lock([&] { return disableTouches(); });
//   input.unlock(key, [&](int token) { enableTouches(token); });
#include <algorithm>
#include <memory>
#include <string_view>
#include <utility>

#include "lang/Int.hpp"
#include "vavuzav/common/lock/LockKey.hpp"
#include "vavuzav/common/lock/MultiLockState.hpp"
#include "vavuzav/error/ClientError.hpp"

namespace vavuzav::common::lock {

template <class T>
class MultiLock {
 public:
  static constexpr std::string_view kTypeName = "vavuzav.common.lock.MultiLock";
  static constexpr lang::Int kNotLockedCode = 8510;
  static constexpr std::string_view kNotLocked = "没有被锁定";
  static constexpr lang::Int kNotHolderCode = 8511;
  static constexpr std::string_view kNotHolder = "该键未用于锁定。";

  using State = MultiLockState<T>;

  template <class Acquire>
  LockKeyRef lock(Acquire&& acquire) {
    auto key = std::make_shared<const LockKey>();
    if (auto* locked = state_.template getIf<typename State::Locked>()) {
      locked->keys.push_back(key);
    } else {
      // Nothing changes when the acquire function throws.
      T value = std::forward<Acquire>(acquire)();
      state_ = typename State::Locked{std::move(value), {key}};
    }
    return key;
  }

  // Raises 8510 when unlocked and 8511 for a key that does not hold the lock;
  // the state is then unchanged.
  template <class Release>
  void unlock(const LockKeyRef& key, Release&& release) {
    auto* locked = state_.template getIf<typename State::Locked>();
    if (locked == nullptr) throw ::vavuzav::error::ClientError(kNotLockedCode, std::string(kNotLocked));
    auto it = std::find(locked->keys.begin(), locked->keys.end(), key);
    if (it == locked->keys.end()) throw ::vavuzav::error::ClientError(kNotHolderCode, std::string(kNotHolder));
    locked->keys.erase(it);
    if (!locked->keys.empty()) return;
    T value = std::move(locked->value);
    state_ = typename State::Unlocked{};
    std::forward<Release>(release)(std::move(value));
  }

  const State& state() const noexcept { return state_; }

 private:
  State state_ = typename State::Unlocked{};
};

}  // namespace vavuzav::common::lock
