/*
 * Checks how the frame loop turns elapsed timer time into logic steps, and in which order it calls
 * its host and its view. The recording host and view write into one list, so the calls of both
 * show in sequence. A test moves the host's timer by hand, runs a frame, then reads the list, the
 * number of logic steps or the backlog. The first frame takes one step whatever the timer says, so
 * tests about later frames run one beforehand.
 */
#include "vavuzav/context/top/FrameLoop.hpp"

#include <gtest/gtest.h>

#include "jp/tenu/util/TenuError.hpp"
#include "vavuzav/view/empty/EmptyView.hpp"

#include <memory>
#include <string>
#include <vector>

namespace vavuzav::context::top {
namespace {

// The view's frame calls, written to the host's list.
class RecordingView final : public view::empty::EmptyView {
 public:
  explicit RecordingView(std::vector<std::string>& calls) : calls_(calls) {}
  void asyncUpdate() override { calls_.push_back("viewAsync"); }
  void earlyUpdate() override { calls_.push_back("early"); }
  void draw(lang::Int n) override { calls_.push_back("draw" + std::to_string(n)); }
  void debugDraw(lang::Int n) override { calls_.push_back("debugDraw" + std::to_string(n)); }

 private:
  std::vector<std::string>& calls_;
};

// Records every call; the timer is advanced by the test between frames and
// by stepCostMs during every logic update.
struct RecordingHost : FrameLoopHost {
  std::vector<std::string> calls;
  // Must stay declared after calls, because the view keeps a reference to that list.
  std::shared_ptr<RecordingView> recordingView = std::make_shared<RecordingView>(calls);
  double now = 0;
  double rate = 1;
  double stepCostMs = 0;
  bool active = true;
  bool canProgress = true;

  bool isApplicationActive() override { return active; }
  view::View& view() override { return *recordingView; }
  void perFrameUpdates() override { calls.push_back("perFrame"); }
  double timerMs() override { return now; }
  double speedRate() override { return rate; }
  void startOutFramePhase() override { calls.push_back("out"); }
  void startInFramePhase() override { calls.push_back("in"); }
  void endPhase() override { calls.push_back("end"); }
  void reproduceUpdate() override { calls.push_back("replay"); }
  bool checkCanProgress() override { return canProgress; }
  void hookAsyncUpdate() override { calls.push_back("hook"); }
  void logicUpdate() override {
    calls.push_back("logic");
    // Makes the update itself cost time, so the loop can run into its budget in the middle of a
    // frame.
    now += stepCostMs;
  }
  void soundUpdate() override { calls.push_back("sound"); }
  void countSteps(lang::Int n) override { calls.push_back("count" + std::to_string(n)); }
  void checkUserOperations(bool a) override { calls.push_back(a ? "userOps" : "userOpsInactive"); }

  // Counts entries in calls, so clearing the list also sets this count back to 0.
  lang::Int logicSteps() const {
    lang::Int n = 0;
    for (const auto& c : calls) n += c == "logic" ? 1 : 0;
    return n;
  }
};

struct Frame {
  double afterMs;   // timer advance before the frame
  lang::Int steps;  // logic steps expected
  double rest;      // pending steps left
};

struct Scenario {
  const char* name;
  double rate;
  double stepCostMs;
  std::vector<Frame> frames;
};

TEST(FrameLoopTest, StepsAndBacklogFollowTheTimer) {
  // A step is 1000/60 ms, so 100 ms is worth six. From an empty backlog three run and three wait;
  // the next 100 ms makes nine, clamped to seven, and four wait. In the 20 ms row the first
  // frame's own step has already moved the timer, so the second frame sees 20 + 30 = 50 ms, three
  // steps, of which two run. At double rate 100 ms is worth twelve: six run and six wait.
  const std::vector<Scenario> scenarios = {
      {"first frame takes one step however late", 1, 0, {{5000, 1, 0}}},
      {"a 50 ms frame adds three steps", 1, 0, {{0, 1, 0}, {50, 3, 0}}},
      {"100 ms frames clamp the backlog to 7", 1, 0, {{0, 1, 0}, {100, 3, 3}, {100, 3, 4}, {100, 3, 4}}},
      {"a 2 s stall costs at most 7 steps", 1, 0, {{0, 1, 0}, {2000, 3, 4}, {0, 3, 1}, {0, 1, 0}}},
      {"20 ms steps stop at the frame budget", 1, 20, {{0, 1, 0}, {30, 2, 1}}},
      {"half rate caps a frame at one step", 0.5, 0, {{0, 1, 0}, {100, 1, 1.5}}},
      {"double rate takes up to six", 2, 0, {{0, 1, 0}, {100, 6, 6}}},
      {"rate 0 adds no time", 0, 0, {{0, 1, 0}, {1000, 0, 0}, {1000, 0, 0}}},
  };
  for (const auto& s : scenarios) {
    SCOPED_TRACE(s.name);
    RecordingHost host;
    host.rate = s.rate;
    host.stepCostMs = s.stepCostMs;
    FrameLoop loop(host);
    for (size_t f = 0; f < s.frames.size(); ++f) {
      SCOPED_TRACE(f);
      host.now += s.frames[f].afterMs;
      // The list is not cleared between frames, so the steps of one frame are a difference.
      const auto before = host.logicSteps();
      loop.frame();
      EXPECT_EQ(host.logicSteps() - before, s.frames[f].steps);
      EXPECT_DOUBLE_EQ(loop.restFrame(), s.frames[f].rest);
    }
  }
}

// Floating-point time may fall a hair short of a whole step. A shortfall of 5e-11 still counts as
// a step, one of 1e-7 does not.
TEST(FrameLoopTest, TolerantFloorCountsANearlyWholeStep) {
  for (const auto& [pending, steps] : std::vector<std::pair<double, lang::Int>>{{0.99999999995, 1}, {0.9999999, 0}}) {
    RecordingHost host;
    FrameLoop loop(host);
    loop.frame();
    host.now += pending * 1000 / 60;
    const auto before = host.logicSteps();
    loop.frame();
    EXPECT_EQ(host.logicSteps() - before, steps) << pending;
  }
}

// At rate 0 no time is added, so the steps seen come from the first frame and from the reset, one
// each, and the frame after each of them adds none.
TEST(FrameLoopTest, ResetRestFrameTakesExactlyOneStepAgain) {
  RecordingHost host;
  host.rate = 0;
  FrameLoop loop(host);
  loop.frame();
  loop.frame();
  EXPECT_EQ(host.logicSteps(), 1);
  loop.resetRestFrame();
  loop.frame();
  loop.frame();
  EXPECT_EQ(host.logicSteps(), 2);
}

// The phase opened by "out" at the end of a frame is closed by the "end" that begins the next
// frame's step 0. Only the later step opens its own "out" phase, with the hook inside it. Both
// draw calls receive the number of steps, here 2.
TEST(FrameLoopTest, CallsFollowTheStepOrder) {
  RecordingHost host;
  FrameLoop loop(host);
  int handlerRuns = 0;
  loop.logicUpdateDispatcher().add([&] {
    ++handlerRuns;
    host.calls.push_back("handler");
  });
  loop.frame();
  host.calls.clear();
  host.now += 1000.0 / 30;  // two steps
  loop.frame();
  const std::vector<std::string> expected = {
      "viewAsync", "perFrame", "end", "replay", "in", "early", "end", "logic", "handler",        // step 0
      "out", "hook", "end", "replay", "in", "early", "end", "logic", "handler",                // step 1
      "debugDraw2", "draw2", "out", "sound", "count2", "userOps"};
  EXPECT_EQ(host.calls, expected);
  // One run from the first frame, whose calls were cleared, and two from this one.
  EXPECT_EQ(handlerRuns, 3);
}

// 5 ms is 0.3 of a step, too little to run one.
TEST(FrameLoopTest, AFrameWithoutStepsNeitherDrawsNorOpensAPhase) {
  RecordingHost host;
  FrameLoop loop(host);
  loop.frame();
  host.calls.clear();
  host.now += 5;
  loop.frame();
  EXPECT_EQ(host.calls,
            (std::vector<std::string>{"viewAsync", "perFrame", "debugDraw0", "sound", "count0", "userOps"}));
}

// The two due steps still pass through their phases, are counted and leave the backlog, but the
// early update, the logic update and the draw are left out.
TEST(FrameLoopTest, WithheldProgressKeepsPhasesAndCountsDownTheBacklog) {
  RecordingHost host;
  FrameLoop loop(host);
  loop.frame();
  host.calls.clear();
  host.canProgress = false;
  host.now += 1000.0 / 30;
  loop.frame();
  const std::vector<std::string> expected = {"viewAsync", "perFrame", "end",        "replay", "out",
                                             "hook",      "end",      "replay",     "debugDraw2", "out",
                                             "sound",     "count2",   "userOps"};
  EXPECT_EQ(host.calls, expected);
  EXPECT_DOUBLE_EQ(loop.restFrame(), 0);
}

TEST(FrameLoopTest, AnInactiveFrameOnlyChecksUserOperations) {
  RecordingHost host;
  FrameLoop loop(host);
  host.now = 100;
  loop.frame();
  host.calls.clear();
  host.active = false;
  host.now += 3000;
  loop.frame();
  EXPECT_EQ(host.calls, (std::vector<std::string>{"userOpsInactive"}));
  // The last time stays at 100, so the 3000 ms of the pause count in the next active frame: 180
  // steps, clamped to seven, three run and four left.
  EXPECT_DOUBLE_EQ(loop.lastTime(), 100);
  // Back to active, the whole pause arrives at once and is clamped.
  host.active = true;
  host.calls.clear();
  loop.frame();
  EXPECT_EQ(host.logicSteps(), 3);
  EXPECT_DOUBLE_EQ(loop.restFrame(), 4);
}

// The error raised by the inner execute leaves through frame() uncaught.
TEST(FrameLoopTest, ANestedRunOfTheLogicUpdateHandlersIsRefused) {
  RecordingHost host;
  FrameLoop loop(host);
  loop.logicUpdateDispatcher().add([&] { loop.logicUpdateDispatcher().execute(); });
  EXPECT_THROW(loop.frame(), jp::tenu::util::TenuError);
}

}  // namespace
}  // namespace vavuzav::context::top
