#include "vavuzav/VavuzavClientMain.hpp"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "jp/tenu/util/Delay.hpp"
#include "jp/tenu/util/Note.hpp"
#include "platform/runtime/HeadlessRuntime.hpp"
#include "vavuzav/Boot.hpp"
#include "vavuzav/context/reproduce/LogicStatus.hpp"
#include "vavuzav/context/reproduce/SnapshotImpl.hpp"

namespace vavuzav {
namespace {

struct ClientFixture {
  platform::runtime::HeadlessRuntime runtime;
  std::vector<std::string> events;

  explicit ClientFixture(platform::runtime::HeadlessRuntime::Options options = {}) : runtime(options) {
    jp::tenu::util::Delay::resetForTesting();
    VavuzavClientMain::setEventListener([this](const std::string& line) {
      events.push_back("[" + std::to_string(runtime.frameCount()) + "] " + line);
    });
  }
  ~ClientFixture() { VavuzavClientMain::shutdown(); }
};

TEST(VavuzavClientMainTest, MainStartsTheTopObjectOnTheSecondFrame) {
  ClientFixture f;
  Boot boot(f.runtime);
  EXPECT_TRUE(boot.started());
  f.runtime.runFrames(1);
  EXPECT_FALSE(VavuzavClientMain::top());
  f.runtime.runFrames(1);
  ASSERT_TRUE(VavuzavClientMain::top());
  ASSERT_FALSE(f.events.empty());
  EXPECT_EQ(f.events.front(), "[2] _main on frame 2");
  // Whole milliseconds at 60 Hz: 16 or 17 between frames, so a frame now
  // and then takes no step and a later one two; over a second it evens out.
  const auto& logic = VavuzavClientMain::top()->logic();
  f.runtime.runFrames(3);
  const auto early = logic.steps();
  EXPECT_GE(early, 2);
  f.runtime.runFrames(60);
  EXPECT_GE(logic.steps() - early, 59);
  EXPECT_LE(logic.steps() - early, 61);
}

TEST(VavuzavClientMainTest, AStageWithoutSizeDelaysTheBoot) {
  ClientFixture f({.stageWidth = 0});
  Boot boot(f.runtime);
  f.runtime.runFrames(5);
  EXPECT_FALSE(boot.started());
  f.runtime.setStageSize(1080, 1920);
  f.runtime.runFrames(1);
  EXPECT_TRUE(boot.started());
}

TEST(VavuzavClientMainTest, AnErrorInALogicStepRestartsTheClientOnce) {
  ClientFixture f;
  Boot boot(f.runtime);
  f.runtime.runFrames(3);
  const auto first = VavuzavClientMain::top();
  ASSERT_TRUE(first);
  const auto tagsBefore = jp::tenu::util::Note::tagState();
  EXPECT_EQ(f.runtime.uncaughtErrorListenerCount(), 1u);

  for (int round = 0; round < 2; ++round) {
    const auto old = VavuzavClientMain::top();
    int staleReplies = 0;
    bool thrown = false;
    old->logicUpdateDispatcher().add([&] {
      if (thrown) return;
      thrown = true;
      // A reply pending for the old tree when the error strikes.
      ASSERT_TRUE(old->remote());
      old->remote()->getBugReportUrl([&](const std::string&) { ++staleReplies; });
      throw std::runtime_error("injected");
    });
    // Frames until one takes a step and the step throws.
    auto stepsBefore = jp::tenu::util::Delay::currentFrame();
    for (int i = 0; i < 5 && !thrown; ++i) {
      stepsBefore = jp::tenu::util::Delay::currentFrame();
      f.runtime.runFrames(1);
    }
    ASSERT_TRUE(thrown);
    // Rebuilt at the end of the failing frame, by the same scheduler.
    const auto fresh = VavuzavClientMain::top();
    ASSERT_TRUE(fresh);
    EXPECT_NE(fresh, old);
    EXPECT_EQ(jp::tenu::util::Delay::currentFrame(), stepsBefore + 1);
    const auto& errors = fresh->startSnapshot()->logicStatus->errorMessage;
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0].code, "E");
    EXPECT_EQ(errors[0].internalMessage, "injected");
    f.runtime.runFrames(3);
    EXPECT_EQ(staleReplies, 0);
    EXPECT_GE(fresh->logic().steps(), 2);
  }
  EXPECT_EQ(f.runtime.uncaughtErrorListenerCount(), 1u);
  EXPECT_EQ(jp::tenu::util::Note::tagState(), tagsBefore);
}

}  // namespace
}  // namespace vavuzav
