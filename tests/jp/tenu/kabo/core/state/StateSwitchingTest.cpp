/*
 * Drives a state switcher with states that record what happens to them, and compares the record
 * with the expected order. A switch calls the enter handlers, treats the old state, calls the
 * assignment handlers, then prepares the new state and runs it. States and their children write to
 * one shared event list, and hooks on a state let a test ask for another switch from inside a
 * preparation, run or dispose step. The switcher has to be initialised as the top of its tree
 * before the first switch, which the fixture does.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "jp/tenu/kabo/core/GearHolderImpl.hpp"
#include "jp/tenu/kabo/core/state/StateGearHolderImpl.hpp"
#include "jp/tenu/kabo/core/state/StateSwitcherGearHolderLowLevelImpl.hpp"
#include "jp/tenu/util/TenuError.hpp"
#include "support/NoteCapture.hpp"
#include "support/Raised.hpp"

namespace {

using jp::tenu::kabo::core::Gear;
using jp::tenu::kabo::core::GearHolderImpl;
using jp::tenu::kabo::core::GearPhase;
using jp::tenu::kabo::core::GearPreparationTool;
using jp::tenu::kabo::core::state::StateGearHolder;
using jp::tenu::kabo::core::state::StateGearHolderImpl;
using jp::tenu::kabo::core::state::StateSwitcherGear;
using jp::tenu::kabo::core::state::StateSwitcherGearHolderLowLevelImpl;
using jp::tenu::util::TenuError;
using ::testing::Contains;
using ::testing::ElementsAre;

using Events = std::vector<std::string>;

// A state that logs its preparation, both run handlers and its disposal under its own name. The
// hooks and withChild are read when the handlers run, not at construction, so a test sets them
// after creating the state but before the switch that should see them.
class State : public StateGearHolderImpl {
 public:
  State(std::string name, std::shared_ptr<Events> ev) : name_(std::move(name)), ev_(std::move(ev)) {
    gear.addPreparationHandler([this](GearPreparationTool& tool) {
      ev_->push_back(name_ + ".prep");
      if (onPrep) onPrep();
      // The child is booked during preparation; setting the flag once the state is prepared has no
      // effect.
      if (withChild) {
        auto child = std::make_shared<Leaf>(name_ + ".child", ev_);
        tool.bookChild(child);
      }
    });
    gear.addRunHandler([this] {
      ev_->push_back(name_ + ".run");
      if (onRun) onRun();
    });
    // A second run handler shows whether the remaining run handlers are still called when the
    // first one has switched the state away.
    gear.addRunHandler([this] { ev_->push_back(name_ + ".run2"); });
    gear.disposeTask([this] {
      ev_->push_back(name_ + ".dispose");
      if (onDispose) onDispose();
    });
  }
  Gear& g() { return gear; }
  std::string toString() const override { return name_; }

  std::function<void()> onPrep, onRun, onDispose;
  bool withChild = false;

 private:
  class Leaf : public GearHolderImpl {
   public:
    Leaf(std::string name, std::shared_ptr<Events> ev) {
      // Name and list are captured by value, so this handler does not reach back into the state
      // that made the leaf.
      gear.disposeTask([name, ev] { ev->push_back(name + ".dispose"); });
    }
  };
  std::string name_;
  std::shared_ptr<Events> ev_;
};

// Makes the inherited gears reachable for the tests. The name returned by toString shows up in the
// note text checked for a switch.
class Switcher : public StateSwitcherGearHolderLowLevelImpl {
 public:
  StateSwitcherGear& sw() { return stateSwitcherGear; }
  Gear& g() { return gear; }
  std::string toString() const override { return "switcher"; }
};

struct Fixture {
  std::shared_ptr<Events> ev = std::make_shared<Events>();
  std::shared_ptr<Switcher> switcher = std::make_shared<Switcher>();
  // Runs after the member initialisers, so the switcher exists by now.
  Fixture() { switcher->g().initializeTop(); }
  std::shared_ptr<State> state(const std::string& name) { return std::make_shared<State>(name, ev); }
};

TEST(StateSwitching, TheOrderOfOneSwitch) {
  vztest::NoteCapture cap;
  Fixture f;
  // Three enter handlers and two assignment handlers, so that the order within each group is
  // checked as well as the order of the groups.
  for (int i = 1; i <= 3; ++i) {
    f.switcher->sw().addEnterStateChangeHandler(
        [&, i](const StateSwitcherGear::StatePtr& next) { f.ev->push_back("enter" + std::to_string(i) + ":" + next->toString()); });
  }
  std::shared_ptr<State> current;
  f.switcher->sw().addStateAssignmentHandler([&](const StateSwitcherGear::StatePtr& next) {
    f.ev->push_back("assign1");
    // The downcast holds because this test passes nothing but State objects to changeState.
    current = std::static_pointer_cast<State>(next);
  });
  f.switcher->sw().addStateAssignmentHandler([&](const StateSwitcherGear::StatePtr&) { f.ev->push_back("assign2"); });

  auto a = f.switcher->sw().changeState(f.state("A"));
  a->withChild = true;  // too late for A: it is prepared already
  // No dispose entry between enter and assign: the first switch has no old state to treat.
  EXPECT_THAT(*f.ev, ElementsAre("enter1:A", "enter2:A", "enter3:A", "assign1", "assign2", "A.prep", "A.run", "A.run2"));
  EXPECT_EQ(current, a);
  EXPECT_FALSE(a->getStateGear().changeStateLock());
  EXPECT_EQ(a->getStateGear().switcher(), &f.switcher->sw());

  auto b = f.state("B");
  b->withChild = true;
  f.switcher->sw().changeState(b);
  // Drops the events of the switch from A to B, leaving just those of B to C to compare.
  f.ev->clear();
  auto c = f.state("C");
  f.switcher->sw().changeState(c);
  // The old state goes before the new one is assigned, and a disposed state's own handler is
  // called before that of its child.
  EXPECT_THAT(*f.ev, ElementsAre("enter1:C", "enter2:C", "enter3:C", "B.dispose", "B.child.dispose", "assign1",
                                 "assign2", "C.prep", "C.run", "C.run2"));
  EXPECT_EQ(b->g().phase(), GearPhase::Dispose);
  EXPECT_EQ(f.switcher->sw().stateHolder(), c);
  // Only C is left as a child: A and B were taken out of the tree when they were replaced.
  EXPECT_EQ(f.switcher->g().numChildren(), 1);
  EXPECT_THAT(cap.texts(), Contains("[Note]ChangeState state=C (from [StateSwitcherGear holder=switcher]) "
                                    "<GearSystem, StateChange>"));
}

TEST(StateSwitching, SwitchesAskedForDuringASwitchAreRefused) {
  Fixture f;
  auto a = f.switcher->sw().changeState(f.state("A"));
  std::optional<TenuError> fromDispose, fromPrep;
  // Called while A is being disposed, in the middle of the switch to B. Catching the error here
  // lets the outer switch carry on to its end.
  a->onDispose = [&] { fromDispose = vztest::raised<TenuError>([&] { f.switcher->sw().changeState(f.state("X")); }); };
  auto b = f.state("B");
  // The same attempt from B's preparation, a later step of the same switch. It is refused too, so
  // the lock reaches at least from the treatment of the old state to the preparation of the new
  // one.
  b->onPrep = [&] { fromPrep = vztest::raised<TenuError>([&] { f.switcher->sw().changeState(f.state("Y")); }); };
  f.switcher->sw().changeState(b);
  ASSERT_TRUE(fromDispose);
  EXPECT_EQ(fromDispose->code(), 1003);
  EXPECT_EQ(fromDispose->message(), "changeStateが２重に呼び出されました。");
  EXPECT_EQ(fromDispose->pos().className, "jp.tenu.kabo.core.state.StateSwitcherGear");
  ASSERT_TRUE(fromPrep);
  EXPECT_EQ(fromPrep->code(), 1003);
  EXPECT_EQ(f.switcher->sw().stateHolder(), b);

  // A failing step passes to the caller and leaves the switcher usable.
  f.switcher->sw().addEnterStateChangeHandler([](const StateSwitcherGear::StatePtr&) {
    throw std::runtime_error("refused");
  });
  EXPECT_THROW(f.switcher->sw().changeState(f.state("Z")), std::runtime_error);
  // The lock must be released when a handler throws, or each later switch would fail with code
  // 1003.
  EXPECT_FALSE(f.switcher->sw().changeLock());
}

TEST(StateSwitching, ASwitchFromTheNewStatesRunHandlerIsTaken) {
  Fixture f;
  auto a = f.state("A");
  auto b = f.state("B");
  // By the time the run handlers are called the lock is open again, so this nested switch is
  // accepted, in contrast to one from preparation.
  a->onRun = [&] { f.switcher->sw().changeState(b); };
  f.switcher->sw().changeState(a);
  // The nested switch completes inside A's first run handler. A is disposed there and B is
  // prepared and run, and only then does the outer call return to A's remaining run handler, which
  // puts A.run2 last.
  EXPECT_THAT(*f.ev, ElementsAre("A.prep", "A.run", "A.dispose", "B.prep", "B.run", "B.run2", "A.run2"));
  EXPECT_EQ(a->g().phase(), GearPhase::Dispose);
  EXPECT_EQ(f.switcher->sw().stateHolder(), b);
}

TEST(StateSwitching, AnOwnTreatmentMayKeepTheOldState) {
  Fixture f;
  std::vector<std::string> treated;
  // This handler takes the place of the default disposal. It just notes the old state and leaves
  // it alone.
  f.switcher->sw().setLastStateTreatmentHandler(
      [&](const StateSwitcherGear::StatePtr& old) { treated.push_back(old->toString()); });
  // Only one treatment can be set; the second is refused with code 1004 and the first stays in
  // force, as the list of treated states shows.
  auto second = vztest::raised<TenuError>(
      [&] { f.switcher->sw().setLastStateTreatmentHandler([](const StateSwitcherGear::StatePtr&) {}); });
  ASSERT_TRUE(second);
  EXPECT_EQ(second->code(), 1004);
  EXPECT_EQ(second->message(), "既にlastStateTreatmentが登録されています function");
  auto a = f.switcher->sw().changeState(f.state("A"));
  auto b = f.switcher->sw().changeState(f.state("B"));
  // One entry after two switches: the handler is not called for the first, where no old state
  // exists.
  EXPECT_THAT(treated, ElementsAre("A"));
  // A was neither disposed nor removed, so it remains a child beside B and is still in its Middle
  // phase.
  EXPECT_EQ(f.switcher->g().numChildren(), 2);
  EXPECT_EQ(a->g().phase(), GearPhase::Middle);
}

TEST(StateSwitching, SwitchingToTheCurrentStateAgainFails) {
  Fixture f;
  auto a = f.switcher->sw().changeState(f.state("A"));
  // Passing the state that is already current ends in an error, but the lock is released all the
  // same.
  auto e = vztest::raised<TenuError>([&] { f.switcher->sw().changeState(a); });
  ASSERT_TRUE(e);
  EXPECT_EQ(e->code(), 2003);
  EXPECT_FALSE(f.switcher->sw().changeLock());
}

TEST(StateSwitching, AStateAddedOutsideASwitcherNeverRuns) {
  Fixture f;
  auto loose = f.state("loose");
  // Added straight to the gear, past changeState. The state is prepared like any child, but its
  // run handlers are not called, its lock stays closed and it knows no switcher.
  f.switcher->g().addChild(loose);
  EXPECT_THAT(*f.ev, ElementsAre("loose.prep"));
  EXPECT_TRUE(loose->getStateGear().changeStateLock());
  EXPECT_EQ(loose->getStateGear().switcher(), nullptr);
}

TEST(StateSwitching, DisposingTheSwitcherReleasesItsStates) {
  Fixture f;
  auto a = f.state("A");
  // The state holds its switcher: a cycle the disposal must break.
  a->onRun = [back = f.switcher] { (void)back; };
  // Observes the state without keeping it alive.
  std::weak_ptr<State> weakA = a;
  // Moved, so the test keeps no strong reference of its own. Otherwise the weak pointer could not
  // expire whatever the disposal did.
  f.switcher->sw().changeState(std::move(a));
  f.switcher->g().disposeTop();
  EXPECT_THAT(*f.ev, ElementsAre("A.prep", "A.run", "A.run2", "A.dispose"));
  EXPECT_EQ(f.switcher->sw().stateHolder(), nullptr);
  EXPECT_TRUE(weakA.expired());
}

}  // namespace
