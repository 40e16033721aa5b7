/*
 * Drives gears through creation, preparation, run and disposal, and checks both the order of the
 * handlers and the errors raised by calls made in the wrong phase. Most tests build holders from
 * the leaves up, call initializeTop on the root and compare the shared event list with an exact
 * sequence, clearing it between steps. Children reach a parent either by being booked, which its
 * preparation passes on, or through addChild once the parent is initialised. Refused calls are
 * caught where they happen, often inside a handler, and their code and message are checked
 * afterwards.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "jp/tenu/kabo/core/Gear.hpp"
#include "jp/tenu/kabo/core/GearNeedTask.hpp"
#include "jp/tenu/kabo/core/RecordingHolder.hpp"
#include "jp/tenu/util/TenuError.hpp"
#include "lang/TextError.hpp"
#include "support/Raised.hpp"

namespace {

// The enumerators must stay in the same order as the names in kConstructors below, because
// messages and toString print tasks by name.
enum class LoadTask { Master, Assets, Sound };

}  // namespace

// The anonymous namespace is closed around this because a specialisation of a lang template has to
// be declared in a namespace that encloses lang. It also has to come before the first use of
// LoadTask as a need task.
template <>
struct lang::EnumInfo<LoadTask> {
  static constexpr std::string_view kTypeName = "test.LoadTask";
  static constexpr std::array<std::string_view, 3> kConstructors{"Master", "Assets", "Sound"};
};

namespace {

using jp::tenu::kabo::core::Gear;
using jp::tenu::kabo::core::GearNeedTask;
using jp::tenu::kabo::core::GearPhase;
using jp::tenu::kabo::core::GearPreparationTool;
using jp::tenu::util::TenuError;
using vztest::Events;
using vztest::PlainHolder;
using vztest::RecordingHolder;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::StartsWith;

// Each test takes its own list. It is shared by pointer because every holder of the tree appends
// to it and keeps it alive.
std::shared_ptr<Events> events() { return std::make_shared<Events>(); }

// A parent prepares first, then each booked child goes through its whole preparation and run
// before the next one starts, and the parent runs last. Disposal goes the other way through the
// children: the parent reports first, then C, B and A, and below A again A2 before A1.
TEST(GearLifeCycle, ATreeInitialisesInBookingOrderAndDisposesNewestFirst) {
  auto ev = events();
  auto a1 = RecordingHolder::make("A1", ev);
  auto a2 = RecordingHolder::make("A2", ev);
  auto a = RecordingHolder::make("A", ev, {a1, a2});
  auto b = RecordingHolder::make("B", ev);
  auto c = RecordingHolder::make("C", ev);
  auto root = RecordingHolder::make("root", ev, {a, b, c});
  std::vector<GearPhase> phasesSeenByA;
  // A's handlers read the root's phase, not A's own. Both readings are Fulfill, so the root has
  // already left Preparation when its first child prepares.
  a->onPrep = [&](GearPreparationTool&) { phasesSeenByA.push_back(root->g().phase()); };
  a->onRun = [&] { phasesSeenByA.push_back(root->g().phase()); };

  root->g().initializeTop();
  EXPECT_THAT(*ev, ElementsAre("root.prep", "A.prep", "A1.prep", "A1.run", "A2.prep", "A2.run", "A.run", "B.prep",
                               "B.run", "C.prep", "C.run", "root.run"));
  EXPECT_THAT(phasesSeenByA, ElementsAre(GearPhase::Fulfill, GearPhase::Fulfill));
  EXPECT_EQ(root->g().phase(), GearPhase::Middle);
  EXPECT_EQ(root->g().numChildren(), 3);
  EXPECT_EQ(a->g().parent(), &root->g());
  // The need task list is empty because Core, pending from construction, is finished once the gear
  // has run.
  EXPECT_EQ(root->g().toString(), "[Gear holder=root phase=Middle childList=3 needTasks=[]]");

  ev->clear();
  // With the local pointer reset and the book emptied by the preparation, the tree is the only
  // owner of A1, so the weak pointer shows whether disposal releases it.
  std::weak_ptr<RecordingHolder> weakA1 = a1;
  a1.reset();
  root->g().disposeTop();
  EXPECT_THAT(*ev, ElementsAre("root.dispose", "C.dispose", "B.dispose", "A.dispose", "A2.dispose", "A1.dispose"));
  EXPECT_TRUE(root->g().isDisposed());
  EXPECT_EQ(root->g().numChildren(), 0);
  EXPECT_EQ(a->g().parent(), nullptr);
  // A disposed gear no longer names its holder. Error texts that embed a disposed gear therefore
  // read holder=null.
  EXPECT_EQ(root->g().toString(), "[Gear holder=null phase=Dispose childList=0 needTasks=[]]");
  // The tree let go of every child it owned.
  EXPECT_TRUE(weakA1.expired());
}

// A child added to an initialised parent is prepared and run inside addChild, together with what
// it has booked, so Y1 is already in the tree when Y is removed. Removal disposes the whole
// subtree, parent before child.
TEST(GearLifeCycle, ChildrenAddedInMiddleAndRemovedAgain) {
  auto ev = events();
  auto root = RecordingHolder::make("root", ev);
  root->g().initializeTop();
  auto x = root->g().addChild(RecordingHolder::make("X", ev));
  auto y = root->g().addChild(RecordingHolder::make("Y", ev, {RecordingHolder::make("Y1", ev)}));
  auto z = root->g().addChild(RecordingHolder::make("Z", ev));
  EXPECT_EQ(root->g().numChildren(), 3);
  ev->clear();
  root->g().removeChild(*y);
  EXPECT_THAT(*ev, ElementsAre("Y.dispose", "Y1.dispose"));
  EXPECT_EQ(root->g().numChildren(), 2);
  ev->clear();
  // The same removal started from the child's side, through its parent link.
  z->g().removeFromParent();
  EXPECT_THAT(*ev, ElementsAre("Z.dispose"));
  ev->clear();
  root->g().disposeTop();
  // Y and Z were disposed when they were removed, so only X is left for the root to dispose.
  EXPECT_THAT(*ev, ElementsAre("root.dispose", "X.dispose"));
}

TEST(GearLifeCycle, ARunHandlerFiresOnceAfterTheLastNeedTaskEndsInAnyOrder) {
  // Three rotations, chosen so that each task is the last to end exactly once: Sound, then Assets,
  // then Master.
  const std::array<std::array<LoadTask, 3>, 3> orders{{
      {LoadTask::Master, LoadTask::Assets, LoadTask::Sound},
      {LoadTask::Sound, LoadTask::Master, LoadTask::Assets},
      {LoadTask::Assets, LoadTask::Sound, LoadTask::Master},
  }};
  for (const auto& order : orders) {
    auto ev = events();
    auto root = RecordingHolder::make("root", ev);
    auto child = RecordingHolder::make("child", ev);
    // The tasks have to be added before initializeTop; NeedTaskRefusals shows the same call
    // refused with 2001 on an initialised gear.
    for (LoadTask t : {LoadTask::Master, LoadTask::Assets, LoadTask::Sound}) child->g().addNeedTask(t);
    root->book = {child};
    root->g().initializeTop();
    // The child waits in Middle; its parent runs without waiting for it.
    EXPECT_THAT(*ev, ElementsAre("root.prep", "child.prep", "root.run"));
    EXPECT_EQ(child->g().phase(), GearPhase::Middle);
    // Tasks are listed in the order they were added. Core is already gone, so only these three
    // still hold the run back.
    EXPECT_EQ(child->g().toString(), "[Gear holder=child phase=Middle childList=0 needTasks=[Master,Assets,Sound]]");
    ev->clear();
    child->g().endNeedTask(order[0]);
    child->g().endNeedTask(order[1]);
    EXPECT_TRUE(ev->empty());
    // The run handler fires inside this call, not at some later step, so the event is there as
    // soon as it returns.
    child->g().endNeedTask(order[2]);
    EXPECT_THAT(*ev, ElementsAre("child.run"));
    EXPECT_EQ(child->g().numTasks(), 0);
  }
}

// A task can be added once, and only while its gear is not yet initialised. A refused call leaves
// the pending tasks as they were.
TEST(GearLifeCycle, NeedTaskRefusals) {
  PlainHolder h;
  h.g().addNeedTask(LoadTask::Master);
  auto twice = vztest::raised<TenuError>([&] { h.g().addNeedTask(LoadTask::Master); });
  ASSERT_TRUE(twice);
  EXPECT_EQ(twice->code(), 2000);
  // The message opens with the enumerator's name, which comes from the EnumInfo specialisation
  // above.
  EXPECT_EQ(twice->message(), "Masterが初期化タスクに２重登録されました");
  EXPECT_EQ(twice->pos().className, "jp.tenu.kabo.core.Gear");
  EXPECT_EQ(twice->pos().methodName, "addNeedTask");
  // Core is pending from construction on.
  auto core = vztest::raised<TenuError>([&] { h.g().addNeedTask(GearNeedTask::Core); });
  ASSERT_TRUE(core);
  EXPECT_EQ(core->code(), 2000);

  // A second holder is needed because h still has Master pending and was never initialised.
  auto root = std::make_shared<PlainHolder>();
  root->g().initializeTop();
  auto late = vztest::raised<TenuError>([&] { root->g().addNeedTask(LoadTask::Sound); });
  ASSERT_TRUE(late);
  EXPECT_EQ(late->code(), 2001);
  EXPECT_EQ(late->message(), "initializeTaskの追加はコンストラクタで行なって下さいSound");
  EXPECT_EQ(root->g().numTasks(), 0);
  // Sound was refused above, so it is not pending here. Ending a task that is not pending raises a
  // TextError, not a TenuError with a code.
  EXPECT_THROW(root->g().endNeedTask(LoadTask::Sound), lang::TextError);
}

// Covers four late registrations: from inside the running preparation, from inside the running
// run, and of both kinds once the gear is in Middle. None raises an error, and none of the
// handlers is called.
TEST(GearLifeCycle, HandlersRegisteredTooLateNeverRun) {
  auto ev = events();
  auto root = RecordingHolder::make("root", ev);
  root->onPrep = [&](GearPreparationTool&) {
    root->g().addPreparationHandler([&](GearPreparationTool&) { ev->push_back("late prep"); });
  };
  root->onRun = [&] { root->g().addRunHandler([&] { ev->push_back("late run"); }); };
  root->g().initializeTop();
  root->g().addRunHandler([&] { ev->push_back("after run"); });
  root->g().addPreparationHandler([&](GearPreparationTool&) { ev->push_back("after prep"); });
  // Gears made later take their lists from the same pools; none of them may
  // run what the first one left behind.
  auto other = RecordingHolder::make("other", ev);
  root->g().addChild(other);
  EXPECT_THAT(*ev, ElementsAre("root.prep", "root.run", "other.prep", "other.run"));
}

// The gear has prepared but still waits for Assets when it is removed. Ending that last task
// afterwards raises nothing and must not start the run of a disposed gear.
TEST(GearLifeCycle, AGearDisposedBeforeItRanNeverRuns) {
  auto ev = events();
  auto root = RecordingHolder::make("root", ev);
  auto waiting = RecordingHolder::make("waiting", ev);
  waiting->g().addNeedTask(LoadTask::Assets);
  root->book = {waiting};
  root->g().initializeTop();
  root->g().removeChild(*waiting);
  waiting->g().endNeedTask(LoadTask::Assets);
  EXPECT_THAT(*ev, ElementsAre("root.prep", "waiting.prep", "root.run", "waiting.dispose"));
}

TEST(GearLifeCycle, DisposalRefusals) {
  auto ev = events();
  auto root = RecordingHolder::make("root", ev);
  std::optional<TenuError> inner;
  // The phase is already Dispose when dispose handlers run, so a handler cannot register another
  // one. The error is kept in inner because it is raised in the middle of disposeTop.
  root->onDispose = [&] { inner = vztest::raised<TenuError>([&] { root->g().disposeTask([] {}); }); };
  root->g().initializeTop();
  root->g().disposeTop();
  ASSERT_TRUE(inner);
  EXPECT_EQ(inner->code(), 1000);
  EXPECT_EQ(inner->message(), "既に消去処理が開始されているため、消去時のハンドラを登録できません phase=Dispose");

  auto again = vztest::raised<lang::TextError>([&] { root->g().disposeTop(); });
  ASSERT_TRUE(again);
  EXPECT_EQ(again->text(),
            "既に削除されているGear（[Gear holder=null phase=Dispose childList=0 needTasks=[]]）をさらに削除しようとしました。"
            "Gearは上位層のGearが削除されると自動的に削除されるため、手動での消去には気をつけてください");
  // On a disposed gear this is a TextError, whereas a live root that has no parent answers the
  // same call with TenuError 2009, as TreeRefusals shows.
  EXPECT_THROW(root->g().removeFromParent(), lang::TextError);
}

// disposeTop on a child skips the parent's bookkeeping: the child loses its parent link while the
// root still lists it. Each later attempt to remove it, from either side, is therefore an error.
TEST(GearLifeCycle, AChildDisposedAsATopIsMetAgainByItsParent) {
  auto ev = events();
  auto child = RecordingHolder::make("child", ev);
  auto root = RecordingHolder::make("root", ev, {child});
  root->g().initializeTop();
  child->g().disposeTop();
  // Its parent link went with the disposal: to the parent it is a stranger.
  auto removed = vztest::raised<TenuError>([&] { root->g().removeChild(*child); });
  ASSERT_TRUE(removed);
  EXPECT_EQ(removed->code(), 2009);
  EXPECT_THROW(child->g().removeFromParent(), lang::TextError);
  // The root still goes through its children here and comes upon one that is already disposed,
  // which raises the same kind of error as disposing a top twice.
  EXPECT_THROW(root->g().disposeTop(), lang::TextError);
}

// Collects the calls that change the tree and are refused, with one code per kind of misuse, and
// checks at the end that none of them altered a children list.
TEST(GearLifeCycle, TreeRefusals) {
  auto ev = events();
  auto root = std::make_shared<PlainHolder>("root");
  auto other = std::make_shared<PlainHolder>("other");
  auto booked = std::make_shared<PlainHolder>("booked");
  std::optional<TenuError> addInPreparation;
  std::optional<TenuError> removeBooked;
  // During preparation a child can only be booked. A direct addChild gets 2008, and a booked
  // holder is not a child yet, so removing it gets 2009.
  root->g().addPreparationHandler([&](GearPreparationTool& tool) {
    tool.bookChild(booked);
    addInPreparation = vztest::raised<TenuError>([&] { root->g().addChild(std::make_shared<PlainHolder>()); });
    removeBooked = vztest::raised<TenuError>([&] { root->g().removeChild(*booked); });
  });

  // One refused call with the code and the opening of the message it must give. The field what
  // only labels a failing case.
  struct Case {
    const char* what;
    std::function<void()> call;
    lang::Int code;
    std::string messageStart;
  };
  // Made before initializeTop, so the phase is still Create and the code is 2007, not the 2008
  // that Preparation gives.
  auto create = vztest::raised<TenuError>([&] { root->g().addChild(std::make_shared<PlainHolder>()); });
  ASSERT_TRUE(create);
  EXPECT_EQ(create->code(), 2007);
  // The message goes on with the position of the call. The comparison stops at the colon after the
  // file name, so moving the line does not break it.
  EXPECT_THAT(create->message(), StartsWith("Gearは処理中にしか子を登録することはできません。(Create) GearLifeCycleTest.cpp:"));

  root->g().initializeTop();
  other->g().initializeTop();
  ASSERT_TRUE(removeBooked);
  EXPECT_EQ(removeBooked->code(), 2009);
  ASSERT_TRUE(addInPreparation);
  EXPECT_EQ(addInPreparation->code(), 2008);
  EXPECT_THAT(addInPreparation->message(),
              StartsWith("phase=Preparationの時のaddChildは、明示的にaddChildDelayを使用してください。(Preparation) "));
  // The table needs a holder in each state: member is a live child, gone was a child and is
  // disposed, and stranger was never in a tree.
  auto member = root->g().addChild(std::make_shared<PlainHolder>("member"));
  auto gone = root->g().addChild(std::make_shared<PlainHolder>("gone"));
  root->g().removeChild(*gone);
  auto stranger = std::make_shared<PlainHolder>("stranger");

  // The cases run in this order on the same two trees and capture the holders by reference, so a
  // call that did change something would show in a later case or in the counts after the loop.
  // Initialising again gives 2002, adding a holder that already has a place or had one gives 2003,
  // removing what is not a child gives 2009, and a late otherDiffuse gives 2004.
  const Case cases[] = {
      {"initializeTop twice", [&] { root->g().initializeTop(); }, 2002,
       "既に親子関係が生成されたインスタンス([Gear holder=root phase=Middle"},
      {"adding a holder that is in a tree", [&] { other->g().addChild(member); }, 2003,
       "既に親子関係が生成されたインスタンス([Gear holder=member phase=Middle childList=0 needTasks=[]])を[Gear "
       "holder=other"},
      {"adding a disposed holder", [&] { other->g().addChild(gone); }, 2003,
       "既に親子関係が生成されたインスタンス([Gear holder=null phase=Dispose"},
      {"adding the root to itself", [&] { root->g().addChild(root); }, 2003, "既に親子関係が生成されたインスタンス("},
      {"removing another parent's child", [&] { other->g().removeChild(*member); }, 2009,
       "子として追加されていないGearは消去できません。"},
      {"removing a holder that was never added", [&] { root->g().removeChild(*stranger); }, 2009,
       "子として追加されていないGearは消去できません。"},
      {"removing a child a second time", [&] { root->g().removeChild(*gone); }, 2009,
       "子として追加されていないGearは消去できません。"},
      {"removeFromParent of a root", [&] { other->g().removeFromParent(); }, 2009,
       "子として追加されていないGearは消去できません。"},
      {"otherDiffuse into an initialised gear", [&] { member->g().otherDiffuse(stranger); }, 2004,
       "別Gearにdiffuseする場合はそれがaddChildされる前に行わなければなりません"},
  };
  for (const Case& c : cases) {
    auto e = vztest::raised<TenuError>(c.call);
    ASSERT_TRUE(e) << c.what;
    EXPECT_EQ(e->code(), c.code) << c.what;
    EXPECT_THAT(e->message(), StartsWith(c.messageStart)) << c.what;
    EXPECT_EQ(e->pos().className, "jp.tenu.kabo.core.Gear") << c.what;
  }
  // The refusals changed no children list.
  EXPECT_EQ(root->g().numChildren(), 2);  // booked and member
  EXPECT_EQ(other->g().numChildren(), 0);
  // The attempt to add member to other must not have moved it.
  EXPECT_EQ(member->g().parent(), &root->g());
}

// Booking and registering belong to the preparation. Holding a tool later does not help, because
// the gear's phase is checked when the tool is used.
TEST(GearLifeCycle, BookingAndRegisteringOutsidePreparation) {
  auto root = std::make_shared<PlainHolder>("root");
  root->g().addRunHandler([&] {
    // A tool made by hand over a gear in Middle: the phase rules refuse it.
    GearPreparationTool late(root->g());
    auto book = vztest::raised<TenuError>([&] { late.bookChild(std::make_shared<PlainHolder>()); });
    // An ASSERT inside a lambda returns from the lambda only, so the test body goes on after
    // initializeTop even when it fails.
    ASSERT_TRUE(book);
    EXPECT_EQ(book->code(), 2006);
    EXPECT_EQ(book->message(),
              "処理の順序が間違っています。addChildDelayは、initializeメソッドの中で追加されなければいけません");
    auto diffuse = vztest::raised<TenuError>([&] { late.diffuse(std::make_shared<PlainHolder>()); });
    ASSERT_TRUE(diffuse);
    EXPECT_EQ(diffuse->code(), 2005);
    EXPECT_EQ(diffuse->message(), "処理の順序が間違っています。diffuseは、preparationメソッドの中で追加されなければいけません");
  });
  root->g().initializeTop();
}

// Takes a snapshot of the root's phase queries at five points of its life and compares them with a
// table, one row per phase.
TEST(GearLifeCycle, PhaseQueries) {
  auto root = std::make_shared<PlainHolder>();
  // The fields are filled by position, both in look and in the expected table, so their order must
  // match in all three places.
  struct Seen {
    GearPhase phase;
    bool create, preparationTool, middleTool, absorb, beforeDispose;
  };
  std::vector<Seen> seen;
  // Reads the root's gear no matter whose handler calls it. That is how the child's run handler
  // can observe the root in Fulfill.
  auto look = [&] {
    Gear& g = root->g();
    seen.push_back({g.phase(), g.checkPhaseCreate(), g.checkPhaseCanPreparationTool(), g.checkPhaseCanMiddleTool(),
                    g.checkPhaseCanAbsorb(), g.checkPhaseBeforeDispose()});
  };
  look();
  root->g().addPreparationHandler([&](GearPreparationTool& tool) {
    look();
    auto child = std::make_shared<PlainHolder>();
    child->g().addRunHandler(look);  // runs while the parent is in Fulfill
    tool.bookChild(child);
  });
  root->g().addRunHandler(look);
  root->g().disposeTask(look);
  root->g().initializeTop();
  root->g().disposeTop();
  // Stops the test here if a handler was missed or called twice, since the loop below indexes five
  // entries.
  ASSERT_EQ(seen.size(), 5u);
  // Read by column: create holds only in Create, preparationTool only in Preparation, middleTool
  // in Fulfill and Middle, absorb from Preparation to Middle, and beforeDispose everywhere but in
  // Dispose.
  const Seen expected[] = {
      {GearPhase::Create, true, false, false, false, true},
      {GearPhase::Preparation, false, true, false, true, true},
      {GearPhase::Fulfill, false, false, true, true, true},
      {GearPhase::Middle, false, false, true, true, true},
      {GearPhase::Dispose, false, false, false, false, false},
  };
  for (std::size_t i = 0; i < 5; ++i) {
    EXPECT_EQ(seen[i].phase, expected[i].phase) << i;
    EXPECT_EQ(seen[i].create, expected[i].create) << i;
    EXPECT_EQ(seen[i].preparationTool, expected[i].preparationTool) << i;
    EXPECT_EQ(seen[i].middleTool, expected[i].middleTool) << i;
    EXPECT_EQ(seen[i].absorb, expected[i].absorb) << i;
    EXPECT_EQ(seen[i].beforeDispose, expected[i].beforeDispose) << i;
  }
  EXPECT_TRUE(root->g().isDisposed());
}

// Handlers may reshape the tree while the framework walks it.
TEST(GearLifeCycle, HandlersThatChangeTheTreeTheyRunIn) {
  auto ev = events();
  auto root = RecordingHolder::make("root", ev);
  root->g().initializeTop();

  // A child that removes itself from its own run handler, with nobody else
  // holding it.
  auto quitter = RecordingHolder::make("quitter", ev);
  // The handler captures a raw pointer. A shared pointer stored in the holder's own handler would
  // keep the holder alive for good, and the weak pointer below could not expire.
  quitter->onRun = [q = quitter.get()] { q->g().removeFromParent(); };
  std::weak_ptr<RecordingHolder> weakQuitter = quitter;
  // Moving the pointer in leaves the tree as the only owner, so the holder is released while its
  // own addChild is still at work.
  root->g().addChild(std::move(quitter));
  EXPECT_TRUE(weakQuitter.expired());
  EXPECT_EQ(root->g().numChildren(), 0);

  // A dispose task that removes a sibling the parent has not reached yet.
  auto older = root->g().addChild(RecordingHolder::make("older", ev));
  auto newer = root->g().addChild(RecordingHolder::make("newer", ev));
  // The newest child is disposed first, so this handler runs while older is still waiting for its
  // turn. The nested removal disposes it, and the root must not dispose it again.
  newer->onDispose = [&, o = older.get()] { root->g().removeChild(*o); };
  older.reset();  // only the tree holds it now
  ev->clear();
  root->g().disposeTop();
  EXPECT_THAT(*ev, ElementsAre("root.dispose", "newer.dispose", "older.dispose"));
}

TEST(GearLifeCycle, ChildrenOutlivingTheirParentBecomeRoots) {
  auto ev = events();
  auto child = RecordingHolder::make("child", ev);
  {
    // This block holds the only lasting reference to the root, while child is also held outside
    // it. Leaving the block destroys the root without a disposal and the child survives.
    auto root = RecordingHolder::make("root", ev, {child});
    root->g().initializeTop();
    EXPECT_EQ(child->g().parent(), &root->g());
  }  // dropped without being disposed
  EXPECT_EQ(child->g().parent(), nullptr);
  // The registry's link upwards has to be cut as well, or a lookup from the child would go to a
  // registry that no longer exists.
  EXPECT_EQ(child->g().diffuser().parent(), nullptr);
  auto e = vztest::raised<TenuError>([&] { child->g().removeFromParent(); });
  ASSERT_TRUE(e);
  EXPECT_EQ(e->code(), 2009);
  // Having become a root, the child can be disposed as a top, and its dispose handler still runs.
  child->g().disposeTop();
  EXPECT_EQ(ev->back(), "child.dispose");
}

// The removal comes from the run of the first child, while the parent is still working through its
// booked children. The parent must stop there: it never runs, and the second child is not touched.
TEST(GearLifeCycle, AChildRemovingItsParentStopsTheParentsInitialisation) {
  auto ev = events();
  auto top = RecordingHolder::make("top", ev);
  top->g().initializeTop();
  auto first = RecordingHolder::make("first", ev);
  auto second = RecordingHolder::make("second", ev);
  auto parent = RecordingHolder::make("parent", ev, {first, second});
  first->onRun = [&] { top->g().removeChild(*parent); };
  top->g().addChild(parent);
  // Only first had joined the parent, so it is the only child disposed with it. There is no
  // parent.run and no event of second.
  EXPECT_THAT(*ev, ElementsAre("top.prep", "top.run", "parent.prep", "first.prep", "first.run", "parent.dispose",
                               "first.dispose"));
  EXPECT_EQ(second->g().phase(), GearPhase::Create);
}

}  // namespace
