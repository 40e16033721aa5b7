/*
 * Checks that a list of functions is called in order while one of them grows or shrinks that same
 * list.
 */
#include "jp/tenu/kabo/util/ListCall.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace {

using jp::tenu::kabo::util::ListCall;
using ::testing::ElementsAre;

TEST(ListCall, ReadsTheLengthOnceAndSurvivesChangesToTheList) {
  std::vector<std::function<void()>> list;
  std::vector<int> calls;
  list.push_back([&] {
    calls.push_back(1);
    // Grows the list (and moves its storage) while this function runs.
    for (int i = 0; i < 16; ++i) list.push_back([&] { calls.push_back(99); });
  });
  list.push_back([&] { calls.push_back(2); });
  ListCall::call(list);
  EXPECT_THAT(calls, ElementsAre(1, 2));

  // The first function cuts the list to one entry, so the second, which would have recorded 6,
  // must be skipped although it stood there when the call began.
  std::vector<std::function<void(int)>> shrinking;
  std::vector<int> seen;
  shrinking.push_back([&](int v) {
    seen.push_back(v);
    shrinking.resize(1);
  });
  shrinking.push_back([&](int v) { seen.push_back(v + 1); });
  ListCall::withArgument(shrinking, 5);
  EXPECT_THAT(seen, ElementsAre(5));
}

}  // namespace
