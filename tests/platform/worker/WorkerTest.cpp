/*
 * Runs real worker threads against in-memory storage and a scripted transport. The creator shares
 * channels as properties, starts the worker and then calls poll, which is what brings states and
 * messages to its listeners on its own thread. The Echo program answers over those channels,
 * reporting its thread and storage, so that a test can see from outside how the worker was set up.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <mutex>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "platform/file/MemoryFileSystem.hpp"
#include "platform/http/ScriptedTransport.hpp"
#include "platform/worker/Worker.hpp"

namespace {

using platform::worker::MessageChannel;
using platform::worker::Worker;
using platform::worker::WorkerContext;
using platform::worker::WorkerEnvironment;
using platform::worker::WorkerProgram;
using platform::worker::WorkerState;

// A thread id has no direct conversion to a string, so it is streamed; the text can then travel in
// a message and be compared.
std::string threadName() {
  std::ostringstream s;
  s << std::this_thread::get_id();
  return s.str();
}

// Answers every text on "in" with the text, the worker's thread and what it
// sees of its storage; floods "out" at start when told to.
class Echo final : public WorkerProgram {
 public:
  explicit Echo(int flood) : flood_(flood) {}
  // Order matters: the flood goes out before the program listens on "in", so with more messages
  // than the channel holds, start itself blocks in send.
  void start(WorkerContext& c) override {
    in_ = c.properties().channel("in");
    out_ = c.properties().channel("out");
    c.trace("echo started");
    // Compares the queue objects themselves: the storage must have been built on the loop's queue.
    // When there is no storage, the first test keeps the null pointer from being dereferenced.
    const bool ownQueue = c.files() && c.files()->eventQueue() == c.loop().events();
    files_ = c.files() ? (ownQueue ? "own queue" : "other queue") : "no files";
    for (int i = 0; i < flood_; ++i) out_->send(std::string("flood"));
    c.loop().listen(in_, [this] {
      auto m = in_->receive();
      out_->send(std::vector<std::string>{std::get<std::string>(*m), threadName(), files_});
    });
  }

 private:
  int flood_;
  std::shared_ptr<MessageChannel> in_, out_;
  std::string files_;
};

struct WorkerFixture : ::testing::Test {
  // The trace callback can run on the worker's thread, so traced is read and written under this
  // lock.
  std::mutex mutex;
  std::vector<std::string> traced;
  // The trace callback holds a pointer to the fixture; each test's Worker is a local and so is
  // gone before the fixture is.
  WorkerEnvironment environment() {
    WorkerEnvironment env;
    env.files = [](std::shared_ptr<platform::EventQueue> q) {
      return std::make_shared<platform::file::MemoryFileSystem>(std::move(q));
    };
    env.http = [] { return std::make_unique<platform::http::ScriptedTransport>(); };
    env.trace = [this](const std::string& line) {
      std::lock_guard lock(mutex);
      traced.push_back(line);
    };
    return env;
  }
  static Worker::ProgramLoader loader(int flood = 0) {
    return [flood](const lang::Bytes& image) -> std::unique_ptr<WorkerProgram> {
      if (image == lang::Bytes{'e', 'c', 'h', 'o'}) return std::make_unique<Echo>(flood);
      return nullptr;
    };
  }
  // Polls about once a millisecond until the condition holds. The condition is tested before the
  // time, so one that already holds succeeds without a poll; false means the time ran out.
  static bool pollUntil(Worker& w, const std::function<bool()>& done, int ms = 5000) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
    while (!done()) {
      if (std::chrono::steady_clock::now() > end) return false;
      w.poll();
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
  }
};

TEST_F(WorkerFixture, TheProgramRunsOnItsOwnThreadAndTheCreatorHearsOfItOnlyByPolling) {
  Worker w({'e', 'c', 'h', 'o'}, true, loader(), environment());
  auto in = w.createMessageChannel();
  auto out = w.createMessageChannel();
  // Set before start, because the program fetches both channels as soon as it starts.
  w.setSharedProperty("in", in);
  w.setSharedProperty("out", out);
  std::vector<std::string> heard;
  std::vector<std::string> states;
  w.addStateListener([&](WorkerState s) { states.push_back(std::string(lang::constructorName(s)) + " on " + threadName()); });
  w.listen(out, [&] {
    auto m = out->receive();
    for (const auto& part : std::get<std::vector<std::string>>(*m)) heard.push_back(part);
  });
  w.start();
  std::this_thread::sleep_for(std::chrono::milliseconds(50));
  EXPECT_TRUE(states.empty());  // not before a poll
  ASSERT_TRUE(pollUntil(w, [&] { return !states.empty(); }));
  EXPECT_EQ(states, (std::vector<std::string>{"Running on " + threadName()}));
  in->trySend(std::string("ping"));
  ASSERT_TRUE(pollUntil(w, [&] { return heard.size() == 3; }));
  EXPECT_EQ(heard[0], "ping");
  EXPECT_NE(heard[1], threadName());
  EXPECT_EQ(heard[2], "own queue");
  w.terminate();
  EXPECT_EQ(w.state(), WorkerState::Terminated);
  std::lock_guard lock(mutex);
  EXPECT_EQ(traced, (std::vector<std::string>{"echo started"}));
}

TEST_F(WorkerFixture, AWorkerWithoutFileAccessHasNoStorage) {
  Worker w({'e', 'c', 'h', 'o'}, false, loader(), environment());
  auto in = w.createMessageChannel();
  auto out = w.createMessageChannel();
  w.setSharedProperty("in", in);
  w.setSharedProperty("out", out);
  std::vector<std::string> heard;
  w.listen(out, [&] { heard = std::get<std::vector<std::string>>(*out->receive()); });
  w.start();
  in->trySend(std::string("x"));
  ASSERT_TRUE(pollUntil(w, [&] { return !heard.empty(); }));
  EXPECT_EQ(heard[2], "no files");
}

TEST_F(WorkerFixture, AnImageThatNamesNoProgramNeverRuns) {
  Worker w({'n', 'o', 'n', 'e'}, true, loader(), environment());
  bool running = false;
  w.addStateListener([&](WorkerState) { running = true; });
  w.start();
  EXPECT_FALSE(pollUntil(w, [&] { return running; }, 200));
  w.terminate();
}

TEST_F(WorkerFixture, TerminateReleasesAWorkerWaitingToSendAndStopsAllReports) {
  Worker w({'e', 'c', 'h', 'o'}, true, loader(100), environment());
  auto out = w.createMessageChannel();
  w.setSharedProperty("in", w.createMessageChannel());
  w.setSharedProperty("out", out);
  int notices = 0;
  w.listen(out, [&] { ++notices; });
  w.start();
  // The channel fills at 64 and the worker waits; nothing is taken off it.
  std::this_thread::sleep_for(std::chrono::milliseconds(50));
  w.terminate();
  // The notices of the 64 queued messages are still outstanding; a poll after terminate must not
  // deliver them.
  w.poll();
  EXPECT_EQ(notices, 0);
  EXPECT_TRUE(out->closed());
}

}  // namespace
