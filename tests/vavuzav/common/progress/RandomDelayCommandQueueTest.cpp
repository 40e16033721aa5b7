/*
 * Checks that queued commands reach the handler in the order they were added, with each delay
 * acting as a minimum. add draws a number of frames from the given range, and one update call
 * stands for one frame.
 */
#include "vavuzav/common/progress/RandomDelayCommandQueue.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace {

using vavuzav::common::progress::RandomDelayCommandQueue;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

TEST(RandomDelayCommandQueue, CommandsLeaveInOrderEachNoEarlierThanItsDelay) {
  std::vector<std::string> out;
  RandomDelayCommandQueue<std::string> queue([&](const std::string& c) { out.push_back(c); }, 1, 3);
  for (const char* c : {"A", "B", "C", "D", "E", "F"}) queue.add(c);
  // The generator seeded with 234324 draws 2, 3, 3, 2, 1, 1 from 1..3.
  std::vector<lang::Int> delays;
  for (const auto& book : queue.commandQueue()) delays.push_back(book.restFrame);
  EXPECT_THAT(delays, ElementsAre(2, 3, 3, 2, 1, 1));

  queue.update();
  EXPECT_THAT(out, IsEmpty());  // E and F are due but wait behind A
  queue.update();
  EXPECT_THAT(out, ElementsAre("A"));
  // The third update makes B and C due; D, E and F were due earlier and leave in the same call.
  queue.update();
  EXPECT_THAT(out, ElementsAre("A", "B", "C", "D", "E", "F"));
  EXPECT_EQ(queue.size(), 0u);
  queue.update();  // empty: nothing happens
}

TEST(RandomDelayCommandQueue, AThrowingHandlerIsNotHandedTheSameCommandAgain) {
  std::vector<int> out;
  RandomDelayCommandQueue<int> queue(
      [&](const int& c) {
        if (c == 2) throw std::runtime_error("refused");
        out.push_back(c);
      },
      0, 0);
  for (int c : {1, 2, 3}) queue.add(c);
  EXPECT_THROW(queue.update(), std::runtime_error);
  // Command 1 was handled and 2 was removed before its handler threw, which leaves 3 for the next
  // update.
  EXPECT_EQ(queue.size(), 1u);
  queue.update();
  EXPECT_THAT(out, ElementsAre(1, 3));
}

}  // namespace
