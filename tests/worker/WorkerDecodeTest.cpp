/*
 * Checks the two polled wrappers around the decoding worker: one reports bytes with an id and a
 * key, the other hands on the shared result. Both tests poll until the worker is ready, send text,
 * and poll again until a callback has stored something. The callbacks write into locals, which are
 * declared before the wrapper so that they outlive it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "worker/WorkerDecode.hpp"
#include "worker/WorkerDemo.hpp"
#include "worker/support/WorkerHarness.hpp"

namespace {

using vztest::worker::WorkerHarness;

TEST(WorkerDecode, DecodesEachKeyedTextOnTheWorkerAndHandsOverACopy) {
  WorkerHarness harness;
  std::vector<std::string> got;
  std::vector<int> ready;
  worker::WorkerDecode d(
      3, [&](lang::Int id) { ready.push_back(id); },
      [&](lang::Int id, const std::string& key, lang::Bytes bytes) {
        // Id, key, size and first byte in decimal: "0aFf" under k1 becomes "3:k1:2:10". Without
        // bytes the last part stays blank.
        got.push_back(std::to_string(id) + ":" + key + ":" + std::to_string(bytes.size()) + ":" +
                      (bytes.empty() ? "" : std::to_string(bytes[0])));
      },
      harness.environment());
  ASSERT_TRUE(WorkerHarness::pollUntil([&] { d.poll(); }, [&] { return d.isReady(); }));
  EXPECT_EQ(ready, std::vector<int>{3});
  // The empty text must bring a callback too, or the wait for k3 would time out.
  for (const auto& [key, text] : std::vector<std::pair<std::string, std::string>>{{"k1", "0aFf"}, {"k2", "abc"}, {"k3", ""}}) {
    d.sendText(key, text);
    EXPECT_TRUE(d.isBusy());
    const std::size_t before = got.size();
    ASSERT_TRUE(WorkerHarness::pollUntil([&] { d.poll(); }, [&] { return got.size() > before; }));
    EXPECT_FALSE(d.isBusy());
  }
  EXPECT_EQ(got, (std::vector<std::string>{"3:k1:2:10", "3:k2:1:171", "3:k3:0:"}));
}

TEST(WorkerDemo, HandsOnTheSharedResultItself) {
  WorkerHarness harness;
  bool ready = false;
  platform::worker::SharedBytes got;
  worker::WorkerDemo d([&] { ready = true; }, [&](const platform::worker::SharedBytes& b) { got = b; },
                       harness.environment());
  ASSERT_TRUE(WorkerHarness::pollUntil([&] { d.poll(); }, [&] { return ready; }));
  EXPECT_TRUE(d.isReady());
  d.sendText("0aFf");
  // The pointer starts out null, so a value in it marks the arrival of the result.
  ASSERT_TRUE(WorkerHarness::pollUntil([&] { d.poll(); }, [&] { return got != nullptr; }));
  EXPECT_EQ(*got, (lang::Bytes{0x0A, 0xFF}));
}

}  // namespace
