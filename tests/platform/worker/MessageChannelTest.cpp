/*
 * Checks the bounded queue between two threads: trySend refuses when 64 messages wait, send blocks
 * until there is room, and receive takes the oldest. Notices are counted apart from the messages,
 * and close ends both waiting and delivery.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <thread>
#include <vector>

#include "platform/worker/MessageChannel.hpp"

namespace {

using platform::worker::MessageChannel;
using platform::worker::WorkerMessage;

TEST(MessageChannel, HoldsSixtyFourMessagesInOrderWithOneNoticeEach) {
  auto c = MessageChannel::create();
  int wakeUps = 0;
  c->setWakeUp([&] { ++wakeUps; });
  for (int i = 0; i < 64; ++i) ASSERT_TRUE(c->trySend(std::to_string(i)));
  EXPECT_FALSE(c->trySend(std::string("65th")));
  EXPECT_EQ(wakeUps, 64);
  // Taking the notices returns their count and sets it to zero, without removing any message.
  EXPECT_EQ(c->takeNotices(), 64u);
  EXPECT_EQ(c->takeNotices(), 0u);
  for (int i = 0; i < 64; ++i) EXPECT_EQ(std::get<std::string>(*c->receive()), std::to_string(i));
  EXPECT_FALSE(c->receive());
  EXPECT_FALSE(c->messageAvailable());
}

TEST(MessageChannel, ASendWaitsForRoomAndACloseReleasesIt) {
  auto c = MessageChannel::create();
  for (int i = 0; i < 64; ++i) c->trySend(std::string("x"));
  // -1 means that send has not returned yet; 1 and 0 stand for its result.
  std::atomic<int> sent{-1};
  std::thread waiting([&] { sent = c->send(std::vector<std::string>{"late"}) ? 1 : 0; });
  std::this_thread::sleep_for(std::chrono::milliseconds(20));
  EXPECT_EQ(sent.load(), -1);
  c->receive();
  waiting.join();
  EXPECT_EQ(sent.load(), 1);

  // The late message took the freed place, so the channel is full again and this send can only end
  // through close.
  std::thread blocked([&] { sent = c->send(std::string("never")) ? 1 : 0; });
  std::this_thread::sleep_for(std::chrono::milliseconds(20));
  c->close();
  blocked.join();
  EXPECT_EQ(sent.load(), 0);
  EXPECT_FALSE(c->trySend(std::string("after close")));
  EXPECT_FALSE(c->receive());
}

TEST(MessageChannel, AShareableByteArrayIsOneBufferAndItsSenderKeepsNothing) {
  auto c = MessageChannel::create();
  lang::Bytes mine = {1, 2, 3};
  // The address shows that the buffer is handed over, not copied.
  const std::uint8_t* where = mine.data();
  c->trySend(platform::worker::shareBytes(mine));
  EXPECT_TRUE(mine.empty());
  auto got = std::get<platform::worker::SharedBytes>(*c->receive());
  EXPECT_EQ(got->data(), where);
  EXPECT_EQ(*got, (lang::Bytes{1, 2, 3}));
}

}  // namespace
