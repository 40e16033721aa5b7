// The order in which one frame calls the view, around the log's phases and
// the logic steps, checked as the sequence of calls it makes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "vavuzav/view/ViewFrame.hpp"
#include "vavuzav/view/empty/EmptyView.hpp"

namespace {

using namespace vavuzav::view;

// Records the view's frame calls and the hooks' calls in one shared list, so that their relative
// order can be compared as plain text. Frame describes one situation, builds the view and the
// hooks from it, runs ViewFrame once and returns the list. The test then compares that list with
// the expected sequence for each case.
class RecordingView final : public empty::EmptyView {
 public:
  explicit RecordingView(std::vector<std::string>& calls) : calls_(calls) {}
  void asyncUpdate() override { calls_.push_back("asyncUpdate"); }
  void earlyUpdate() override { calls_.push_back("earlyUpdate"); }
  void draw(lang::Int steps) override { calls_.push_back("draw " + std::to_string(steps)); }
  void debugDraw(lang::Int steps) override { calls_.push_back("debugDraw " + std::to_string(steps)); }

 private:
  // Not owned: the list must outlive the view. Frame::run declares it before the view for that
  // reason.
  std::vector<std::string>& calls_;
};

struct Frame {
  bool active = true;
  lang::Int due = 1;
  // Whether the log lets the logic progress, asked once per step and once
  // before drawing.
  std::vector<bool> progress;
  // How many times the time check may be asked before it reports the step time as spent; 100 is
  // out of reach for these cases, 1 is spent at the first question.
  lang::Int budgetSteps = 100;

  std::vector<std::string> run() {
    std::vector<std::string> calls;
    auto view = std::make_shared<RecordingView>(calls);
    std::size_t asked = 0;
    lang::Int stepsRun = 0;
    // The inner lambda copies the pointer what, because the parameter is gone by the time the hook
    // runs; the list is taken by reference.
    auto say = [&](const char* what) { return [&calls, what] { calls.push_back(what); }; };
    // The hooks are filled by position, so their order here must match the members of
    // ViewFrameHooks. Once the progress list is used up the answer is true, so an empty list means
    // never held back.
    ViewFrameHooks hooks{
        [&] { return active; },
        say("sections"),
        [&] { return due; },
        say("outFrame+hook"),
        say("endPhase+logUpdate"),
        [&] { return asked < progress.size() ? progress[asked++] : true; },
        say("inFrame"),
        say("endPhase"),
        [&] { calls.push_back("logic"); },
        [&] { return ++stepsRun >= budgetSteps; },
        say("outFrame"),
        say("sound"),
    };
    ViewFrame::run(*view, hooks);
    return calls;
  }
};

using Calls = std::vector<std::string>;

TEST(ViewFrame, CallOrder) {
  struct Case {
    const char* what;
    Frame frame;
    Calls expected;
  };
  // The two-step case shows outFrame+hook only between steps, not before the first. In the
  // held-back case the first false skips the step from inFrame on and the second drops the draw,
  // yet debugDraw still counts 1. With a budget of 1, three due steps end after one, and both
  // draws get 1, not 3.
  const Case cases[] = {
      {"inactive", {false, 1, {}, 100}, {}},
      {"no step: debugDraw(0), no early update, no draw",
       {true, 0, {}, 100},
       {"asyncUpdate", "sections", "debugDraw 0", "sound"}},
      {"two steps",
       {true, 2, {}, 100},
       {"asyncUpdate", "sections", "endPhase+logUpdate", "inFrame", "earlyUpdate", "endPhase", "logic",
        "outFrame+hook", "endPhase+logUpdate", "inFrame", "earlyUpdate", "endPhase", "logic", "debugDraw 2", "draw 2",
        "outFrame", "sound"}},
      {"held back: no early update, debugDraw but no draw",
       {true, 1, {false, false}, 100},
       {"asyncUpdate", "sections", "endPhase+logUpdate", "debugDraw 1", "outFrame", "sound"}},
      {"step time spent after the first of three steps",
       {true, 3, {}, 1},
       {"asyncUpdate", "sections", "endPhase+logUpdate", "inFrame", "earlyUpdate", "endPhase", "logic", "debugDraw 1",
        "draw 1", "outFrame", "sound"}},
  };
  // Copied because run() is not const: it uses up the members through its hooks.
  for (auto c : cases) EXPECT_EQ(c.frame.run(), c.expected) << c.what;
}

}  // namespace
