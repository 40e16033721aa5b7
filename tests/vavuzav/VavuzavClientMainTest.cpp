#include "vavuzav/VavuzavClientMain.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "jp/tenu/util/Delay.hpp"
#include "jp/tenu/util/Note.hpp"
#include "platform/runtime/HeadlessRuntime.hpp"
#include "vavuzav/Boot.hpp"
#include "vavuzav/DevSwitcher.hpp"
#include "vavuzav/common/data/scene/SceneKind.hpp"
#include "vavuzav/context/reproduce/LogicStatus.hpp"
#include "vavuzav/context/reproduce/SnapshotImpl.hpp"
#include "vavuzav/context/Hook.hpp"
#include "vavuzav/context/Logic.hpp"
#include "vavuzav/context/debug/GlobalDebugCommandInterpreter.hpp"
#include "vavuzav/context/debug/GlobalDebugInput.hpp"
#include "vavuzav/context/global/GlobalLogic.hpp"
#include "vavuzav/context/Top.hpp"
#include "vavuzav/context/remote/Remote.hpp"
#include "vavuzav/mainrun/MainRunScript.hpp"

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

// A scripted input the logic fails on (a master file missing) restarts the
// client; once the new tree runs, nothing of the old one is left: the top
// object, every booked section and the scene it was in are freed, so that
// restarts do not pile up old trees in a long session.
TEST(VavuzavClientMainTest, ASoftRestartFreesTheOldTreeWhole) {
  ClientFixture f;
  Boot boot(f.runtime);
  f.runtime.runFrames(5);
  const auto steps = mainrun::MainRunScript::parse(
      "1 send [\"FileNotFound\",[\"Error\",\"master/config/config.csv\"]]\n");
  ASSERT_EQ(steps.size(), 1u);
  std::vector<std::pair<std::string, std::weak_ptr<const void>>> held;
  {
    const auto old = VavuzavClientMain::top();
    ASSERT_TRUE(old);
    held.emplace_back("the top object", old);
    std::set<std::string> fields{"remote"};
    for (const auto& h : old->handOvers()) {
      fields.insert(h.receiver);
      fields.insert(h.provider);
    }
    for (const auto& field : fields) {
      if (auto* section = old->section(field)) held.emplace_back("section " + field, section->weak_from_this());
    }
    held.emplace_back("the root logic", old->logic().weak_from_this());
    ASSERT_TRUE(old->logic().state());
    held.emplace_back("the scene " + old->logic().state()->sceneName(), old->logic().state());
    ASSERT_GT(held.size(), 10u);
    f.runtime.guarded([&] { mainrun::MainRunScript::send(steps[0], *old->hook().dispatcher()); });
  }
  f.runtime.runFrames(3);
  const auto& fresh = VavuzavClientMain::top();
  ASSERT_TRUE(fresh);
  ASSERT_EQ(fresh->startSnapshot()->logicStatus->errorMessage.size(), 1u);
  bool restarted = false;
  for (const auto& e : f.events) restarted = restarted || e.find("restart after 1 error(s)") != std::string::npos;
  EXPECT_TRUE(restarted);
  for (const auto& [what, weak] : held) EXPECT_TRUE(weak.expired()) << what << " outlived the restart";
  f.runtime.runFrames(60);
  EXPECT_FALSE(fresh->gearOutside().isDisposed());
}

// A developer's Reboot, run inside a logic step of the tree it ends, does
// not dispose that tree under the step that runs it: the step and the rest
// of its frame finish on the old tree, and the client is rebuilt, from a
// fresh configuration, when that frame ends; the old tree is then freed.
TEST(VavuzavClientMainTest, ARebootRestartsTheClientWhenTheFrameThatRanItEnds) {
  ClientFixture f;
  Boot boot(f.runtime);
  f.runtime.runFrames(5);
  std::weak_ptr<const void> oldTree;
  bool ran = false;
  bool aliveAfterCommand = false;
  std::int64_t ranAtFrame = 0;
  {
    const auto old = VavuzavClientMain::top();
    ASSERT_TRUE(old);
    oldTree = old;
    context::Top* raw = old.get();
    old->logicUpdateDispatcher().add([&, raw] {
      if (ran) return;
      ran = true;
      ranAtFrame = jp::tenu::util::Delay::currentFrame();
      raw->logic().debugCommands().execute(context::debug::GlobalDebugInput::Reboot{lang::None});
      aliveAfterCommand = VavuzavClientMain::top().get() == raw && !raw->gearOutside().isDisposed() &&
                          raw->logic().state() != nullptr;
    });
  }
  for (int i = 0; i < 5 && !ran; ++i) f.runtime.runFrames(1);
  ASSERT_TRUE(ran);
  EXPECT_TRUE(aliveAfterCommand);
  EXPECT_EQ(jp::tenu::util::Delay::currentFrame(), ranAtFrame + 1);
  const auto fresh = VavuzavClientMain::top();
  ASSERT_TRUE(fresh);
  EXPECT_NE(std::static_pointer_cast<const void>(fresh), oldTree.lock());
  EXPECT_TRUE(fresh->startSnapshot()->logicStatus->errorMessage.empty());
  f.runtime.runFrames(3);
  EXPECT_TRUE(oldTree.expired());
  EXPECT_FALSE(fresh->gearOutside().isDisposed());
  EXPECT_GE(fresh->logic().steps(), 2);
}

// An error that recurs at every start restarts the client three times;
// the fourth within a minute of frames ends it with one fatal line, its
// tree disposed.
TEST(VavuzavClientMainTest, AnErrorAtEveryStartEndsTheClientAfterThreeRestarts) {
  ClientFixture f;
  Boot boot(f.runtime);
  // A new top object may take the old one's address: compare owners.
  std::weak_ptr<context::Top> armed;
  for (int i = 0; i < 60 && VavuzavClientMain::fatal().isNone(); ++i) {
    const auto& top = VavuzavClientMain::top();
    if (top && armed.lock() != top) {
      armed = top;
      top->logicUpdateDispatcher().add([] { throw std::runtime_error("every time"); });
    }
    f.runtime.runFrames(1);
  }
  ASSERT_TRUE(VavuzavClientMain::fatal().isSome());
  EXPECT_NE(VavuzavClientMain::fatal().get().find("every time"), std::string::npos);
  int restarts = 0;
  int fatals = 0;
  for (const auto& e : f.events) {
    restarts += e.find("restart after") != std::string::npos ? 1 : 0;
    fatals += e.find("fatal: ") != std::string::npos ? 1 : 0;
  }
  EXPECT_EQ(restarts, VavuzavClientMain::kRestartLimit);
  EXPECT_EQ(fatals, 1);
  EXPECT_TRUE(VavuzavClientMain::top()->gearOutside().isDisposed());
  // Nothing runs on: no further restart, no further line.
  const auto lines = f.events.size();
  f.runtime.runFrames(5);
  EXPECT_EQ(f.events.size(), lines);
}

// Errors further apart than the window each restart the client.
TEST(VavuzavClientMainTest, ErrorsAMinuteApartRestartEveryTime) {
  ClientFixture f;
  Boot boot(f.runtime);
  f.runtime.runFrames(3);
  for (int round = 0; round < VavuzavClientMain::kRestartLimit + 2; ++round) {
    const auto top = VavuzavClientMain::top();
    ASSERT_TRUE(top);
    bool thrown = false;
    top->logicUpdateDispatcher().add([&thrown] {
      if (thrown) return;
      thrown = true;
      throw std::runtime_error("now and then");
    });
    f.runtime.runFrames(3);
    ASSERT_TRUE(thrown);
    f.runtime.runFrames(VavuzavClientMain::kRestartWindowFrames);
  }
  EXPECT_TRUE(VavuzavClientMain::fatal().isNone());
  EXPECT_FALSE(VavuzavClientMain::top()->gearOutside().isDisposed());
}

// The configuration's start snapshot reaches the root logic (a copy of
// it: what a start writes into it stays with that start).
TEST(VavuzavClientMainTest, TheConfiguredStartSnapshotReachesTheRootLogic) {
  ClientFixture f;
  Boot boot(f.runtime);
  f.runtime.runFrames(2);
  auto config = DevSwitcher::CONFIG_LOCAL.create();
  auto status = std::make_shared<context::reproduce::LogicStatus>();
  status->loadedData = lang::Some(common::data::save::LoadedData{});
  config->snapshot = std::make_shared<context::reproduce::SnapshotImpl>(context::reproduce::SnapshotImpl{
      context::reproduce::SnapshotKind::Scene{common::data::scene::SceneKind{common::data::scene::SceneKind::Home{lang::None}}}, status});
  VavuzavClientMain::start({error::ErrorInfo{{}, "E1", {}, "shown"}}, lang::None, config);
  f.runtime.runFrames(3);
  const auto& top = VavuzavClientMain::top();
  ASSERT_TRUE(top);
  EXPECT_EQ(top->logic().state()->sceneName(), "Home");
  EXPECT_TRUE(config->snapshot->logicStatus->errorMessage.empty());
}

}  // namespace
}  // namespace vavuzav
