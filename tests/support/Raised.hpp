#pragma once
// The exception of type E that a call raises, or none when it raises none
// (any other exception passes through and fails the test):
//   auto e = vztest::raised<TenuError>([&] { gear.addNeedTask(k); });
//   ASSERT_TRUE(e); EXPECT_EQ(e->code(), 2001);
#include <optional>
#include <utility>

namespace vztest {

template <class E, class F>
std::optional<E> raised(F&& f) {
  try {
    std::forward<F>(f)();
  } catch (const E& e) {
    return e;
  }
  return std::nullopt;
}

}  // namespace vztest
