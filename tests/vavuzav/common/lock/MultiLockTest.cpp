/*
 * Checks a lock that several holders share around one acquired value. The first lock call runs the
 * acquire callback and stores its result, further calls only add a key, and the unlock that
 * removes the last key hands the value to the release callback. A key works for one unlock, and a
 * wrong unlock raises a ClientError and leaves the state as it was.
 */
#include <gtest/gtest.h>

#include <vector>

#include "vavuzav/common/lock/MultiLock.hpp"

namespace {

using vavuzav::common::lock::MultiLock;
using vavuzav::error::ClientError;

// Gives 0 when f raises nothing; exceptions other than ClientError pass through and fail the test.
lang::Int codeOf(const std::function<void()>& f) {
  try {
    f();
  } catch (const ClientError& e) {
    return e.code();
  }
  return 0;
}

TEST(MultiLock, AcquiresOnFirstLockReleasesOnLastUnlock) {
  MultiLock<int> lock;
  int acquired = 0;
  std::vector<int> released;
  auto acquire = [&] { return 100 + ++acquired; };
  auto release = [&](int v) { released.push_back(v); };
  auto k1 = lock.lock(acquire);
  auto k2 = lock.lock(acquire);
  EXPECT_NE(k1, k2);
  lock.unlock(k1, release);
  EXPECT_EQ(acquired, 1);
  EXPECT_TRUE(released.empty());
  lock.unlock(k2, release);
  EXPECT_EQ(released, std::vector<int>{101});
  EXPECT_TRUE(lock.state().is<MultiLock<int>::State::Unlocked>());
}

TEST(MultiLock, WrongUnlocksRaiseAndKeepTheState) {
  MultiLock<int> lock;
  auto nop = [](int) {};
  auto k1 = lock.lock([] { return 1; });
  auto k2 = lock.lock([] { return 2; });
  lock.unlock(k1, nop);
  // k2 still holds the lock, so the spent key is the error (8511); once no key is left, the same
  // call reports an unlocked lock (8510).
  EXPECT_EQ(codeOf([&] { lock.unlock(k1, nop); }), 8511);
  ASSERT_TRUE(lock.state().is<MultiLock<int>::State::Locked>());
  EXPECT_EQ(lock.state().as<MultiLock<int>::State::Locked>().keys.size(), 1u);
  lock.unlock(k2, nop);
  EXPECT_EQ(codeOf([&] { lock.unlock(k2, nop); }), 8510);
  try {
    lock.unlock(k2, nop);
  } catch (const ClientError& e) {
    EXPECT_EQ(e.messageText(), "没有被锁定");
  }
  lock.lock([] { return 3; });
  try {
    lock.unlock(k1, nop);
  } catch (const ClientError& e) {
    EXPECT_EQ(e.messageText(), "该键未用于锁定。");
  }
}

TEST(MultiLock, ReleaseRunsAfterTheLockIsFreeSoItMayLockAgain) {
  MultiLock<int> lock;
  int acquired = 0;
  auto key = lock.lock([&] { return ++acquired; });
  vavuzav::common::lock::LockKeyRef again;
  // If the state were cleared only after this callback, the inner lock would join the old keys and
  // acquired would stay at 1.
  lock.unlock(key, [&](int v) {
    EXPECT_EQ(v, 1);
    again = lock.lock([&] { return ++acquired; });
  });
  EXPECT_EQ(acquired, 2);
  ASSERT_TRUE(lock.state().is<MultiLock<int>::State::Locked>());
  EXPECT_EQ(lock.state().as<MultiLock<int>::State::Locked>().value, 2);
}

TEST(MultiLock, FailedAcquireLeavesItUnlocked) {
  MultiLock<int> lock;
  EXPECT_THROW(lock.lock([]() -> int { throw std::runtime_error("x"); }), std::runtime_error);
  EXPECT_TRUE(lock.state().is<MultiLock<int>::State::Unlocked>());
}

}  // namespace
