// Entrances: the root entrance's index, booking while the gateway cannot
// take an input, the booking filter, dispatcher numbering and routing back,
// closing, entrance children and the order of one async update.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "support/HookHarness.hpp"
#include "support/InputRecord.hpp"
#include "support/NoteCapture.hpp"
#include "support/Raised.hpp"
#include "vavuzav/context/BackButtonInput.hpp"
#include "vavuzav/context/LogicReadyInput.hpp"
#include "vavuzav/context/SectionCommandRecordTools.hpp"
#include "vavuzav/context/SectionCommand_/BackButton.hpp"
#include "vavuzav/context/SectionCommand_/LogicReady.hpp"
#include "vavuzav/context/input/HookDispatcher.hpp"
#include "vavuzav/context/input/RootSend.hpp"
#include "vavuzav/context/reproduce/LogicStatus.hpp"
#include "vavuzav/context/reproduce/SnapshotImpl.hpp"
#include "vavuzav/error/ClientError.hpp"

namespace {

using vavuzav::context::BackButtonInput;
using vavuzav::context::LogicReadyInput;
using vavuzav::context::input::HookDispatcher;
using vavuzav::context::input::RootSend;
using vztest::Delivery;
using vztest::HookHarness;
namespace SectionCommand_ = vavuzav::context::SectionCommand_;

using BackDispatcher = HookDispatcher<SectionCommand_::BackButton>;

SectionCommand_::BackButton back(lang::Int value) { return {BackButtonInput{value}}; }

std::string rec(lang::Int index, const std::string& command) {
  return "[SectionCommandRecord index: " + lang::intToText(index) + ", command: " + command + "]";
}

std::vector<std::string> cancelLines(const vztest::NoteCapture& capture) {
  std::vector<std::string> out;
  for (const auto& l : capture.lines) {
    if (l.text.find("<CancelInput>") != std::string::npos) out.push_back(l.text);
  }
  return out;
}

std::vector<std::string> inputs(const std::vector<Delivery>& ds) {
  std::vector<std::string> out;
  for (const auto& d : ds) out.push_back(d.input);
  return out;
}

// A record of the payload from the entrance of that index, handed to the
// harness's provider as the gateway hands it back.
template <class C>
void notify(HookHarness& h, C payload, lang::Int entrance) {
  vztest::withRecord(std::move(payload), entrance,
                     [&](const vavuzav::context::SectionCommandRecord& r) { h.provider().notifyEvent(r); });
}

std::shared_ptr<BackDispatcher> addBack(HookHarness& h, std::vector<lang::Int>* got = nullptr) {
  return h.logic().add(h.provider().createHookDispatcher<SectionCommand_::BackButton>(
      [got](const BackButtonInput& v) {
        if (got) got->push_back(v.value);
      }));
}

TEST(HookEntrance, ARootEntranceInputIsLoggedWithIndexMinusOneAndDeliveredOnce) {
  HookHarness h;
  h.begin();
  RootSend::instant(*h.hook().dispatcher(), back(0));
  h.frames(2);
  EXPECT_EQ(h.deliveries, (std::vector<Delivery>{{0, 0, rec(-1, "BackButton(0)")}}));
  ASSERT_EQ(h.r().getRecordLog()->getLength(), 1);
  EXPECT_EQ(h.r().getDataString().substr(h.r().getDataString().find('{')),
            "{\"f\":0,\"k\":[\"Instant\",{\"c\":[\"BackButton\",0],\"i\":-1}],\"p\":0}\n");
}

TEST(HookEntrance, InputsSentWhileTheGatewayCannotTakeThemAreBookedForTheNextUpdate) {
  HookHarness h;
  h.begin();
  // The logic answers an input by sending another through the same
  // entrance (during the delivery) and sends one from its update (no phase).
  h.onDeliver = [&](const vavuzav::context::SectionCommandRecord& r) {
    if (vavuzav::context::SectionCommandRecordTools::toString(r) == rec(-1, "BackButton(0)")) {
      RootSend::instant(*h.hook().dispatcher(), back(1));
    }
  };
  int updates = 0;
  h.logicUpdate = [&] {
    if (++updates == 1) RootSend::instant(*h.hook().dispatcher(), back(2));
  };
  RootSend::instant(*h.hook().dispatcher(), back(0));  // 1 is booked, not refused with 3000
  h.frames(3);
  EXPECT_EQ(h.deliveries, (std::vector<Delivery>{{0, 0, rec(-1, "BackButton(0)")},
                                                 {0, 0, rec(-1, "BackButton(1)")},
                                                 {1, 0, rec(-1, "BackButton(2)")}}));
}

TEST(HookEntrance, ANewInputGoesFirstAndAFilterKeepsOnlyTheLastOfABurst) {
  HookHarness h;
  h.begin();
  int updates = 0;
  h.logicUpdate = [&] {
    if (++updates == 1) {
      RootSend::instant(*h.hook().dispatcher(), back(1));
      RootSend::instant(*h.hook().dispatcher(), back(2));
    }
  };
  h.frame();  // 1 and 2 are booked (no phase in the logic update)
  RootSend::instant(*h.hook().dispatcher(), back(3));
  EXPECT_EQ(inputs(h.deliveries),
            (std::vector<std::string>{rec(-1, "BackButton(3)"), rec(-1, "BackButton(1)"), rec(-1, "BackButton(2)")}));

  // With a filter that drops the last booked input of the same kind, a
  // burst reaches the logic as its last input only; with a filter set,
  // nothing is applied at once.
  h.deliveries.clear();
  auto d = addBack(h);
  d->setFilter([](const BackButtonInput&, const BackButtonInput&) { return false; });
  for (lang::Int v = 10; v < 15; ++v) d->instant(BackButtonInput{v});
  EXPECT_TRUE(h.deliveries.empty());
  h.frame();
  EXPECT_EQ(inputs(h.deliveries), (std::vector<std::string>{rec(0, "BackButton(14)")}));
}

TEST(HookEntrance, DispatcherIndexesRunOnAndAreNeverGivenAgain) {
  HookHarness h;
  h.begin();
  auto first = addBack(h);
  auto second = addBack(h);
  EXPECT_EQ(first->index(), 0);
  EXPECT_EQ(second->index(), 1);
  h.logic().gearOutside().getImplement().removeChild(*first);
  auto third = addBack(h);
  EXPECT_EQ(third->index(), 2);
  // Another constructor has a table of its own, from 0.
  auto ready = h.logic().add(h.provider().createHookDispatcher<SectionCommand_::LogicReady>(nullptr));
  EXPECT_EQ(ready->index(), 0);
  ASSERT_EQ(h.provider().tables().size(), 2u);
  EXPECT_EQ(h.provider().tables()[0].name, "BackButton");
  EXPECT_EQ(h.provider().tables()[0].indexes, (std::vector<lang::Int>{1, 2}));

  // A dispatcher that has not run is not registered.
  auto loose = h.provider().createHookDispatcher<SectionCommand_::BackButton>(nullptr);
  EXPECT_EQ(vztest::raised<vavuzav::error::ClientError>([&] { (void)loose->index(); })->code(), 1812);
  EXPECT_EQ(vztest::raised<vavuzav::error::ClientError>([&] { loose->instant(BackButtonInput{1}); })->code(), 1812);
  EXPECT_EQ(vztest::raised<vavuzav::error::ClientError>([&] { h.provider().removeDispatcher(*loose); })->code(),
            1810);
}

TEST(HookEntrance, RecordsAreRoutedBackByConstructorAndIndexAndUnknownOnesAreDropped) {
  vztest::NoteCapture capture;
  HookHarness h;
  h.begin();
  std::vector<lang::Int> gotFirst, gotSecond;
  auto first = addBack(h, &gotFirst);
  auto second = addBack(h, &gotSecond);
  second->instant(BackButtonInput{7});
  first->instant(BackButtonInput{8});
  EXPECT_EQ(gotFirst, std::vector<lang::Int>{8});
  EXPECT_EQ(gotSecond, std::vector<lang::Int>{7});

  // Stopped but registered: a record for it still reaches its handler.
  second->stop();
  notify(h, back(9), 1);
  EXPECT_EQ(gotSecond, (std::vector<lang::Int>{7, 9}));
  // Disposed, never given, the root's -1, a constructor without a table:
  // dropped with the provider's line, nothing dereferenced.
  h.logic().gearOutside().getImplement().removeChild(*first);
  capture.lines.clear();
  notify(h, back(10), 0);
  notify(h, back(11), 57);
  notify(h, back(12), -1);
  notify(h, SectionCommand_::LogicReady{LogicReadyInput::Snapshot}, 0);
  EXPECT_EQ(gotFirst, std::vector<lang::Int>{8});
  const auto lines = cancelLines(capture);
  ASSERT_EQ(lines.size(), 4u);
  EXPECT_NE(lines[0].find("input(0,BackButton(10))がありましたが、該当HookDispatcherが無いため無視されました"),
            std::string::npos);
  EXPECT_NE(lines[3].find("input(0,LogicReady(Snapshot))"), std::string::npos);
}

TEST(HookEntrance, ClosedEntrancesCancelAndHandlersRunOnlyForInputsCancelledAtFlush) {
  vztest::NoteCapture capture;
  HookHarness h;
  h.begin();
  auto d = addBack(h);
  int handled = 0;
  // Booked (no phase), then closed before the flush: cancelled, handler runs.
  h.r().endPhase();
  d->instantWithHandler(BackButtonInput{1}, [&] { ++handled; });
  d->stop();
  h.r().startOutFramePhase();
  h.hook().asyncUpdate();
  EXPECT_EQ(handled, 1);
  // Sent to a closed entrance: cancelled, handler never runs.
  d->instantWithHandler(BackButtonInput{2}, [&] { ++handled; });
  EXPECT_EQ(handled, 1);
  EXPECT_TRUE(h.deliveries.empty());
  ASSERT_EQ(cancelLines(capture).size(), 2u);
  EXPECT_NE(cancelLines(capture)[1].find("input(2)がありましたが、HookEntranceが閉じているためキャンセルしました。pos="),
            std::string::npos);

  // After stopAllDispatchers the provider is dead and new dispatchers start stopped.
  h.provider().stopAllDispatchers();
  EXPECT_FALSE(h.provider().isAlive());
  auto late = addBack(h);
  EXPECT_FALSE(late->isDispatcherAlive());
  late->instant(BackButtonInput{3});
  EXPECT_TRUE(h.deliveries.empty());

}

TEST(HookEntrance, OneAsyncUpdateFlushesProvidersInStartOrderThenTheRootThenTheSnapshot) {
  HookHarness h;
  h.begin();
  auto d = addBack(h);
  // A second provider that starts later, with its own dispatcher.
  auto later = h.logic().add(std::make_shared<vavuzav::context::input::HookDispatcherProvider>());
  h.r().endPhase();  // no phase: everything is booked
  RootSend::instant(*h.hook().dispatcher(), back(1));
  d->instant(BackButtonInput{2});
  h.hook().logicSnapshot(
      vavuzav::context::reproduce::SnapshotImpl{vavuzav::context::reproduce::SnapshotKind::Initialize{},
                                                std::make_shared<vavuzav::context::reproduce::LogicStatus>()},
      1);
  (void)later;
  h.r().startOutFramePhase();
  h.hook().asyncUpdate();
  EXPECT_EQ(inputs(h.deliveries), (std::vector<std::string>{rec(0, "BackButton(2)"), rec(-1, "BackButton(1)")}));
  EXPECT_EQ(h.snapshots, std::vector<std::string>{"Initialize"});
}

}  // namespace
