// The invitation system's tick, activity, pauses, polling schedule, scene
// changes, inputs and display state, over a scripted host and clock and a
// server client that records the calls.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "support/NoteCapture.hpp"
#include "jp/tenu/kabo/core/GearHolderImpl.hpp"
#include "support/Raised.hpp"
#include "vavuzav/common/data/attention/config/AttentionConfigTables.hpp"
#include "vavuzav/common/data/battle/BattleSceneKind.hpp"
#include "vavuzav/common/data/battle/restore/SingleBattleSceneSource.hpp"
#include "vavuzav/common/data/battle/restore/SingleBattleSceneValues.hpp"
#include "vavuzav/common/data/quest/id/QuestIdGroupKind.hpp"
#include "vavuzav/common/data/quest/transition/QuestSceneTransitionSource.hpp"
#include "vavuzav/context/attention/multi/MultiAttentionLogicImpl.hpp"
#include "vavuzav/context/attention/support/AttentionSystemRig.hpp"
#include "vavuzav/context/remote/RemoteError.hpp"
#include "vavuzav/error/ClientError.hpp"

namespace {

using namespace vavuzav::context::attention;
using vavuzav::common::data::scene::SceneKind;
using vavuzav::common::time::AppTime;
using vavuzav::common::time::TimeSpan;
using vavuzav::error::ClientError;
using Polling = data::AttentionPollingState;
using System = data::AttentionSystemState;
using Rig = vztest::AttentionSystemRig;

SceneKind receivable() { return SceneKind::EventTop{}; }
SceneKind notReceivable() { return SceneKind::PartySelect{}; }
// Builds a battle scene around a single quest with a normal quest id. The tests use it wherever
// the in-battle option and the battle interval matter.
SceneKind battle() {
  namespace battleData = vavuzav::common::data::battle;
  battleData::BattleSceneKind::Single single;
  single.value->values->questId = vavuzav::common::data::quest::id::SingleQuestIdKind::Normal{};
  SceneKind::Battle b;
  *b.value = battleData::BattleSceneKind{std::move(single)};
  return b;
}

vavuzav::remote::multiBattleQuest::SelectedRoom room(const std::string& number) {
  vavuzav::remote::multiBattleQuest::SelectedRoom r;
  r.roomNumber = {number};
  return r;
}

// The room number is derived from the key ("k1" gives "R-k1"), so two invitations with different
// keys also differ in their rooms. The host's entry time is given in seconds, while the store
// keeps app time in milliseconds.
AttentionInput receiveMulti(const std::string& key, double hostEntrySeconds = 1700000000) {
  AttentionInput::ReceiveMulti in;
  in.p0 = {key};
  in.p1 = room("R-" + key);
  in.p3 = {hostEntrySeconds};
  return AttentionInput{in};
}
// Without a key the input's value keeps its default, which stands for entering a room that no
// invitation led to.
AttentionInput enterRoom(lang::Option<std::string> key) {
  AttentionInput::EnterRoom in;
  if (key.isSome()) in.value = lang::Some(vavuzav::common::data::attention::key::AttentionKey{key.get()});
  return AttentionInput{in};
}
AttentionInput questEnded(const std::string& key) {
  AttentionInput::AnyQuestEnded in;
  in.value = lang::Some(vavuzav::common::data::attention::key::AttentionKey{key});
  return AttentionInput{in};
}

// Looks for a part of a line anywhere in the list, for cases where one call writes several lines
// and their order does not matter.
bool hasLine(const std::vector<std::string>& lines, const std::string& part) {
  return std::any_of(lines.begin(), lines.end(), [&](const std::string& l) { return l.find(part) != std::string::npos; });
}

// Lines written through the system's log, as a listener hears them.
struct Heard {
  // The callback keeps this, so a Heard must not be moved or copied while its node listens. Lines
  // logged before it is built are missed, which is why tests create it just ahead of the part they
  // look at.
  explicit Heard(Rig& rig) {
    node = std::make_shared<Node>();
    node->gearOutside().initializeTop();
    rig.system->addLogUntilDisposeGear(node->gearOutside(), [this](const std::string& t) { lines.push_back(t); });
  }
  struct Node final : jp::tenu::kabo::core::GearHolderImpl {};
  std::shared_ptr<Node> node;
  std::vector<std::string> lines;
};

TEST(AttentionSystemLogic, TheTickActsOnEveryTwentiethStepAndOnlyWhileActive) {
  Rig rig;
  // The due time for sending logs serves as the sign that a tick acted: it is unset in a new store
  // and the first acting tick sets it.
  for (int i = 0; i < 19; ++i) rig.system->update();
  EXPECT_TRUE(rig.store.nextSendLogTime.isNone()) << "the first 19 steps only count";
  rig.system->update();
  EXPECT_TRUE(rig.store.nextSendLogTime.isSome());

  // Active again between two ticks: the first act is at the next multiple.
  Rig late;
  late.host.loaded = false;
  // Steps are counted while inactive too. 25 idle steps and 14 active ones make 39, and the 40th
  // acts. Were the idle steps not counted, the act would come only after 20 active ones.
  for (int i = 0; i < 25; ++i) late.system->update();
  late.host.loaded = true;
  for (int i = 25; i < 39; ++i) late.system->update();
  EXPECT_TRUE(late.store.nextSendLogTime.isNone());
  late.system->update();
  EXPECT_TRUE(late.store.nextSendLogTime.isSome()) << "the 40th step";

  // At the counter's end it starts again without shifting the tick.
  Rig wrap;
  // This one step brings the counter to its end: it goes back to 0 and the tick still acts. The
  // next act must come exactly 20 steps later, so the restart neither swallows a tick nor shortens
  // the gap.
  wrap.system->set_frame(AttentionSystemLogic::FRAME_RESTART - 1);
  wrap.system->update();
  EXPECT_TRUE(wrap.store.nextSendLogTime.isSome());
  EXPECT_EQ(wrap.system->get_frame(), 0);
  // Cleared so that the next acting tick can be seen again.
  wrap.store.nextSendLogTime = lang::None;
  for (int i = 0; i < 19; ++i) wrap.system->update();
  EXPECT_TRUE(wrap.store.nextSendLogTime.isNone());
  wrap.system->update();
  EXPECT_TRUE(wrap.store.nextSendLogTime.isSome());
}

TEST(AttentionSystemLogic, ActivityIsEveryConditionInTurn) {
  using Flag = bool vztest::ScriptedAttentionHost::*;
  // Takes one condition away at a time while the others hold, so each of them alone is shown to be
  // enough to make the system inactive.
  for (const Flag off : {&vztest::ScriptedAttentionHost::enabled, &vztest::ScriptedAttentionHost::loaded,
                         &vztest::ScriptedAttentionHost::globalLoaded, &vztest::ScriptedAttentionHost::unlocked}) {
    Rig rig;
    rig.host.*off = false;
    EXPECT_FALSE(rig.system->isActive());
  }
  Rig rig;
  // Kept out of the loop because it works the other way round: this flag blocks when it is true.
  rig.host.tutorial = true;
  EXPECT_FALSE(rig.system->isActive());
  // Inactive: inputs, server errors and scene changes do nothing, silently.
  Heard heard(rig);
  rig.input(receiveMulti("k1"));
  rig.system->notifyRemoteError(vavuzav::context::remote::RemoteError());
  rig.system->startPolling(receivable());
  rig.tick();
  EXPECT_TRUE(rig.store.multi.isNone()) << "a tutorial drops an arriving invitation";
  EXPECT_TRUE(rig.store.systemState.is<System::Enabled>());
  EXPECT_TRUE(rig.store.pollingState.is<Polling::Stop>());
  EXPECT_EQ(rig.system->getAttentionState(), AttentionState::Disabled);
  EXPECT_TRUE(heard.lines.empty());
}

TEST(AttentionSystemLogic, StateChangesKeepTheLaterPauseAndLogWhatTheyIgnore) {
  Rig rig;
  Heard heard(rig);
  rig.system->changeSystemState(System::DisabledByFinished{AppTime::make(100000)});
  // The end times are compared, not the kinds: 90000 is earlier than 100000, so the running pause
  // stays and just a line is written.
  rig.system->changeSystemState(System::DisabledByRemoteError{AppTime::make(90000)});
  EXPECT_EQ(rig.store.systemState, (System{System::DisabledByFinished{AppTime::make(100000)}}));
  EXPECT_EQ(heard.lines.back(),
            "アテンションシステムの状態変更: 新しい状態の無効期間が元より短いため無視します[DisabledByFinished(100000) > "
            "DisabledByRemoteError(90000)]");
  rig.system->changeSystemState(System::DisabledByFinished{AppTime::make(100000)});
  EXPECT_EQ(heard.lines.back(), "アテンションシステムの状態変更: 状態が同一のため無視します[DisabledByFinished(100000)]");
  // Just a strictly earlier end is ignored. With equal ends the newer kind wins, so the state then
  // names the latest reason for the pause.
  rig.system->changeSystemState(System::DisabledByRemoteError{AppTime::make(100000)});
  EXPECT_EQ(rig.store.systemState, (System{System::DisabledByRemoteError{AppTime::make(100000)}}))
      << "another kind at the same end replaces";
  EXPECT_EQ(heard.lines.back(),
            "アテンションシステムの状態変更: DisabledByFinished(100000) → DisabledByRemoteError(100000)");
  // Lifts the pause before its end, so the rule of the later end does not apply to enabling.
  rig.system->forceEnable();
  EXPECT_TRUE(rig.store.systemState.is<System::Enabled>());
  rig.system->forceEnable();
  EXPECT_EQ(heard.lines.back(), "アテンションシステムの状態変更: 状態が同一のため無視します[Enabled]");

  // Enabled carries no end time, so asking for one raises instead of returning some default.
  // Callers have to check the state first.
  const auto e = vztest::raised<ClientError>([] { AttentionSystemLogic::getDisableExpireTime(System::Enabled{}); });
  ASSERT_TRUE(e);
  EXPECT_EQ(e->code(), AttentionSystemLogic::NO_DISABLE_EXPIRE_TIME);
  EXPECT_EQ(e->messageText(), "无法在关注系统有效状态下使用 getDisableExpireTime() 。");
}

TEST(AttentionSystemLogic, APauseEndsAtItsTickAndTheOverdueCheckComesAtTheNext) {
  Rig rig;
  rig.system->startPolling(receivable());  // first check due at 2 s
  // The error pauses for 100 s from the clock's 0, so the check due at 2 s falls into the pause
  // and stays overdue until it ends.
  rig.system->notifyRemoteError(vavuzav::context::remote::RemoteError());
  EXPECT_EQ(rig.store.systemState, (System{System::DisabledByRemoteError{AppTime::make(100000)}}));
  EXPECT_TRUE(rig.store.pollingState.is<Polling::Booked>()) << "a pause leaves the schedule";
  rig.tickAt(99999);
  EXPECT_EQ(rig.remote.checks, 0);
  // The end itself counts as reached, but this tick does nothing more than enable the system
  // again; the overdue check waits for the next one.
  rig.tickAt(100000);
  EXPECT_TRUE(rig.store.systemState.is<System::Enabled>());
  EXPECT_EQ(rig.remote.checks, 0) << "no check in the tick that ends the pause";
  // However long the check was overdue, it is made once, and the next interval counts from 100050,
  // not from the missed due time of 2000.
  rig.tickAt(100050);
  EXPECT_EQ(rig.remote.checks, 1);
  EXPECT_EQ(rig.store.pollingState, (Polling{Polling::Running{TimeSpan::make(10000), AppTime::make(100050)}}));
}

TEST(AttentionSystemLogic, PollingChecksAfterTheDelayThenEveryInterval) {
  Rig rig;
  Heard heard(rig);
  rig.host.draws = {2147483648u};  // half way: the range {2 s, 2 s} gives 2 s whatever the draw
  rig.system->startPolling(receivable());
  EXPECT_EQ(rig.store.pollingState, (Polling{Polling::Booked{TimeSpan::make(2000), TimeSpan::make(10000), AppTime::make(0)}}));
  EXPECT_EQ(heard.lines.back(), "アテンションのポーリングを開始しました (開始までのディレイ: 2000msec, ポーリング間隔: 10000msec)");
  // A second start while one is booked leaves delay, interval and start time untouched. If it
  // booked anew, repeated starts could push the first check off without end.
  rig.system->startPolling(receivable());
  EXPECT_EQ(heard.lines.back(), "ポーリング開始指示がありましたが、すでにポーリング実行中のため無視しました。");
  EXPECT_EQ(rig.store.pollingState, (Polling{Polling::Booked{TimeSpan::make(2000), TimeSpan::make(10000), AppTime::make(0)}}));
  rig.tickAt(1999);
  EXPECT_EQ(rig.remote.checks, 0);
  rig.tickAt(2000);
  EXPECT_EQ(rig.remote.checks, 1);
  EXPECT_EQ(heard.lines.back(), "アテンションのポーリングが開始されました");
  // The interval counts from the check at 2000, so the next one is due at 2000 + 10000 = 12000 and
  // that moment is included.
  rig.tickAt(11999);
  EXPECT_EQ(rig.remote.checks, 1);
  rig.tickAt(12000);
  EXPECT_EQ(rig.remote.checks, 2);
  EXPECT_EQ(heard.lines.back(), "アテンションのポーリングを行いました");

  // An opened invitation outside battle: the check is skipped but counted.
  rig.input(receiveMulti("k1"));
  // Once opened, the invitation may no longer be replaced by a new one, so asking the server would
  // be pointless. The skipped round still sets the last time to 22000, which puts the next try at
  // 32000 rather than at the following tick.
  rig.system->get_multi()->open();
  rig.tickAt(22000);
  EXPECT_EQ(rig.remote.checks, 2);
  EXPECT_EQ(heard.lines.back(), "アテンションのポーリングを試みましたが、アテンションが受け取れない状態なので中断しました");
  EXPECT_EQ(rig.store.pollingState, (Polling{Polling::Running{TimeSpan::make(10000), AppTime::make(22000)}}));
  // In battle the option decides, whatever is held.
  rig.host.scene = lang::Some(battle());
  // The invitation received at 12000 lasts until 72000, so it is still held and open here, and the
  // check is made all the same.
  rig.tickAt(32000);
  EXPECT_EQ(rig.remote.checks, 3);
}

TEST(AttentionSystemLogic, TheStartDelayIsDrawnUnroundedWithinTheRange) {
  auto block = vztest::attentionBlock();
  block.polling_delay_normal_seconds_range_min = 0;
  block.polling_delay_normal_seconds_range_max = 10;
  Rig rig(block);
  // The draw is taken as a fraction of 2^32: 3 / 4294967296 of the 10000 ms range is about
  // 0.000007 ms. Any rounding to whole milliseconds would give 0 and fail the exact comparison
  // below.
  rig.host.draws = {3u};
  rig.system->startPolling(receivable());
  const auto& booked = rig.store.pollingState.as<Polling::Booked>();
  EXPECT_EQ(booked.delay.ms(), 3.0 / 4294967296.0 * 10000);

  block.polling_delay_normal_seconds_range_min = 0;
  // With no delay the check is due at the moment of booking, so it comes at the first tick
  // although the clock has not moved.
  block.polling_delay_normal_seconds_range_max = 0;
  Rig zero(block);
  zero.system->startPolling(receivable());
  zero.tick();
  EXPECT_EQ(zero.remote.checks, 1) << "{0, 0} checks at the first tick";
}

TEST(AttentionSystemLogic, BeforeTheServerBlockTheIntervalIsUnknownAndEachBookingChecksOnce) {
  // The second argument leaves out the server's block, so the settings come from the table row put
  // in below.
  Rig rig(vztest::attentionBlock(), false);
  // The master row has no interval column; its delays are {0, 0}.
  rig.assets.put<vavuzav::common::data::attention::config::AttentionConfigTable>(
      vztest::csvSource<vavuzav::common::data::attention::config::AttentionConfigValues>(
          {"#id", "polling_delay", "multi_attention_lifetime_seconds", "attention_animation_time_seconds",
           "contribution_score_rate_to_parasite", "attention_log_interval_seconds", "disable"},
          {{{"1"}, vavuzav::common::data::attention::config::AttentionConfigValues{}}}));
  Heard heard(rig);
  rig.system->startPolling(receivable());
  // The line says that it checks once, never a NaN interval.
  EXPECT_EQ(heard.lines.back(), "アテンションのポーリングを開始しました (開始までのディレイ: 0msec, ポーリング間隔: 未設定のため初回のみ)");
  rig.tickAt(1000);
  // A huge gap still brings no second check: an unknown interval must not be taken for 0, which
  // would ask the server at every tick.
  rig.tickAt(1000000000);
  EXPECT_EQ(rig.remote.checks, 1);
  // The stop is needed, since a start while a schedule exists is ignored and would not book again.
  rig.system->stopPolling();
  rig.system->startPolling(receivable());
  rig.tickAt(1000000001);
  EXPECT_EQ(rig.remote.checks, 2) << "a new booking checks once more";
}

TEST(AttentionSystemLogic, StartingPollingRespectsTheRoomTheBattleOptionAndTheScene) {
  Rig rig;
  Heard heard(rig);
  rig.system->stopPolling();
  EXPECT_TRUE(heard.lines.empty()) << "stopping a stopped schedule logs nothing";
  rig.system->startPolling(notReceivable());
  EXPECT_TRUE(rig.store.pollingState.is<Polling::Stop>());
  // With the option off, a battle scene counts as one where invitations are not wanted, and the
  // start books nothing.
  rig.host.inBattleOption = false;
  rig.system->startPolling(battle());
  EXPECT_TRUE(rig.store.pollingState.is<Polling::Stop>());
  rig.host.inBattleOption = true;
  rig.system->startPolling(battle());
  EXPECT_EQ(rig.store.pollingState.as<Polling::Booked>().interval, TimeSpan::make(5000)) << "the battle interval";
  // Being in a room outweighs a receivable scene. The start does more than refuse: it also ends
  // the schedule booked for the battle just before.
  rig.host.inRoom = true;
  rig.system->startPolling(receivable());
  EXPECT_TRUE(rig.store.pollingState.is<Polling::Stop>());
  EXPECT_EQ(heard.lines.back(), "アテンションのポーリングが停止されました");
}

TEST(AttentionSystemLogic, SceneChangesKeepOrStopTheScheduleAndTheOptionSwitchesIt) {
  Rig rig;
  rig.system->notifyTransitionFinished(receivable());
  // A copy, not a reference, so the later comparison is against the state as it was before the
  // transition. Equality also covers the interval: the booking keeps its 10 s and does not switch
  // to the battle's 5 s.
  const Polling booked = rig.store.pollingState;
  rig.system->notifyTransitionStarting(lang::Some(battle()));
  // The host's scene is set by hand because the option's handler looks at the current scene, not
  // at the scene passed to the notifications.
  rig.host.scene = lang::Some(battle());
  rig.system->notifyTransitionFinished(battle());
  EXPECT_EQ(rig.store.pollingState, booked) << "into a battle the schedule goes on";
  rig.system->notifyAttentionEnableInBattleOptionChanged(false);
  EXPECT_TRUE(rig.store.pollingState.is<Polling::Stop>());
  rig.system->notifyAttentionEnableInBattleOptionChanged(true);
  EXPECT_TRUE(rig.store.pollingState.is<Polling::Booked>());
  // The schedule ends as soon as the transition starts, without waiting for the new scene to be
  // reached.
  rig.system->notifyTransitionStarting(lang::Some(notReceivable()));
  EXPECT_TRUE(rig.store.pollingState.is<Polling::Stop>());
  rig.system->startPolling(receivable());
  // No known target is treated like a scene that cannot receive: the schedule stops.
  rig.system->notifyTransitionStarting(lang::None);
  EXPECT_TRUE(rig.store.pollingState.is<Polling::Stop>());
  // Outside battle the option changes nothing.
  rig.host.scene = lang::Some(receivable());
  rig.system->notifyAttentionEnableInBattleOptionChanged(true);
  EXPECT_TRUE(rig.store.pollingState.is<Polling::Stop>());
}

TEST(AttentionSystemLogic, InputsReceiveEnterDeclineAndFinishTheHeldInvitation) {
  Rig rig;
  rig.system->startPolling(receivable());
  rig.clock.now = 5000;
  // Arrives at 5000 with a lifetime of 60 s, so it expires at 65000. The host's 1700000000.5 s
  // becomes 1700000000500 ms; the half second must survive the conversion.
  rig.input(receiveMulti("k1", 1700000000.5));
  ASSERT_TRUE(rig.store.multi.isSome());
  EXPECT_EQ(rig.store.multi.get().expireTime, AppTime::make(65000));
  EXPECT_EQ(rig.store.multi.get().hostEntryTime, AppTime::make(1700000000500));

  // The key has to match before a quest's end clears the invitation, otherwise finishing some
  // unrelated quest would throw it away.
  rig.input(questEnded("other"));
  EXPECT_TRUE(rig.store.multi.isSome()) << "another quest's end changes nothing";
  Heard heard(rig);
  // Entering a room under another key amounts to declining the held invitation: it is dropped, one
  // score action is sent, and the short pause after a finished invitation begins.
  rig.input(enterRoom(lang::Some(std::string("other"))));
  EXPECT_TRUE(rig.store.multi.isNone());
  EXPECT_TRUE(hasLine(heard.lines, "保持しているアテンションと別のルームに入ったため、アテンションを辞退します。"));
  EXPECT_TRUE(rig.store.systemState.is<System::DisabledByFinished>()) << "a decline below the limit";
  rig.input(enterRoom(lang::None));  // nothing held: nothing
  // Still the one action from the decline, so entering a room with nothing held sent none.
  EXPECT_EQ(rig.remote.actionCalls.size(), 1u);

  // Lifts the pause the decline left behind, so that the next invitation arrives at an enabled
  // system.
  rig.system->forceEnable();
  rig.input(receiveMulti("k2"));
  // With the matching key the invitation is kept and marked as joined. It is cleared when the
  // quest with that key ends.
  rig.input(enterRoom(lang::Some(std::string("k2"))));
  EXPECT_EQ(rig.store.multi.get().state, data::MultiAttentionState::Participate);
  rig.input(questEnded("k2"));
  EXPECT_TRUE(rig.store.multi.isNone());

  // A host entry time that is no number raises and holds nothing.
  rig.system->forceEnable();
  // The time is converted before anything is stored, so the raise leaves no half-filled invitation
  // behind.
  const auto e = vztest::raised<ClientError>([&] { rig.input(receiveMulti("k3", std::nan(""))); });
  ASSERT_TRUE(e);
  EXPECT_EQ(e->code(), 2026);
  EXPECT_TRUE(rig.store.multi.isNone());
}

TEST(AttentionSystemLogic, AFailedCheckIsLoggedAndPausesAndNotesGoToTheLoggerOnly) {
  vztest::NoteCapture notes;
  Rig rig;
  Heard heard(rig);
  auto error = std::make_shared<vavuzav::context::remote::RemoteError>();
  error->description = "通信エラー";
  rig.clock.now = 1000;
  rig.input(AttentionInput{AttentionInput::IgnorableRemoteError{error}});
  // The ignored error is reported first and the pause's own line follows it, hence index 0.
  // Ignored means just that the error is not passed on: the pause of 100 s still starts, from 1000
  // to 101000.
  EXPECT_EQ(heard.lines.at(0),
            "アテンションの受信チェックで通信エラーが発生しましたが、Logicには伝えず無視しました。 エラーメッセージ: 通信エラー\n");
  EXPECT_EQ(rig.store.systemState, (System{System::DisabledByRemoteError{AppTime::make(101000)}}));
  // Compared as a count because the error above has already written lines. The note must reach the
  // general logger, which the capture reads, and add nothing for the system's own listeners.
  const std::size_t heardBefore = heard.lines.size();
  rig.input(AttentionInput{AttentionInput::Note{"覚え書き"}});
  EXPECT_EQ(heard.lines.size(), heardBefore);
  EXPECT_TRUE(hasLine(notes.texts(), "覚え書き"));
}

TEST(AttentionSystemLogic, TheDisplayStateFollowsTheHeldInvitationAndItsAnimation) {
  Rig rig;
  rig.system->startPolling(receivable());
  EXPECT_EQ(rig.system->getAttentionState(), AttentionState::Disabled);
  rig.clock.now = 1000;
  rig.input(receiveMulti("k1"));
  // Holding an invitation is not enough for Receiving: the animation time runs from startDisplay,
  // not from the arrival.
  EXPECT_EQ(rig.system->getAttentionState(), AttentionState::Enabled) << "display not started";
  rig.system->startDisplay();
  EXPECT_EQ(rig.system->getAttentionState(), AttentionState::Receiving);
  rig.clock.now = 2000;
  // The replacement keeps the display start of 1000, so the animation is not played afresh for
  // each new invitation.
  rig.input(receiveMulti("k2"));  // replaces the unopened one
  ASSERT_TRUE(rig.system->get_displayStartTime().isSome());
  EXPECT_EQ(rig.system->get_displayStartTime().get(), AppTime::make(1000));
  // The animation lasts 3 s from 1000, and its end at 4000 still belongs to it; from 4001 on the
  // state falls back to Enabled.
  rig.clock.now = 4000;
  EXPECT_EQ(rig.system->getAttentionState(), AttentionState::Receiving) << "exactly the animation time";
  rig.clock.now = 4001;
  EXPECT_EQ(rig.system->getAttentionState(), AttentionState::Enabled);
  rig.system->get_multi()->open();
  // Moves the clock back into the animation's time. Since the invitation is now open the state
  // stays Enabled, so opening ends Receiving regardless of the time.
  rig.clock.now = 1500;
  EXPECT_EQ(rig.system->getAttentionState(), AttentionState::Enabled);
  rig.system->get_multi()->enter();
  EXPECT_EQ(rig.system->getAttentionState(), AttentionState::Disabled) << "joined";
  EXPECT_EQ(rig.system->getAttention(), nullptr);
}

TEST(AttentionSystemLogic, LookupsByKeyAndQuest) {
  using Group = vavuzav::common::data::quest::id::QuestIdGroupKind;
  Rig rig;
  const Group coop = Group::Multi{vavuzav::common::data::quest::id::MultiQuestIdKind{}};
  // For a co-op quest with nothing held the lookup raises, while a single quest below gives None
  // in the same situation. The kind of quest is looked at before the held invitation.
  const auto none = vztest::raised<ClientError>([&] { rig.system->getKeyIfTargetQuest(coop); });
  ASSERT_TRUE(none);
  EXPECT_EQ(none->code(), multi::MultiAttentionLogicImpl::NO_ATTENTION);
  EXPECT_TRUE(rig.system->getKeyIfTargetQuest(Group::Single{}).isNone());

  rig.system->startPolling(receivable());
  rig.input(receiveMulti("k1"));
  const auto key = rig.system->getKeyIfTargetQuest(coop);
  ASSERT_TRUE(key.isSome());
  EXPECT_EQ(key.get(), "k1");
  EXPECT_NE(rig.system->getMultiAttentionOptionByKey("k1"), nullptr);
  // A mere prefix of the held key finds nothing, so keys are compared as a whole.
  EXPECT_EQ(rig.system->getMultiAttentionOptionByKey("k"), nullptr);
  // Same lookup, different contract: the Option variant answers an unknown key with null, this one
  // raises and names the key in its message. Use it where the invitation is required to exist.
  const auto e = vztest::raised<ClientError>([&] { rig.system->getMultiAttentionByKey("k9"); });
  ASSERT_TRUE(e);
  EXPECT_EQ(e->code(), AttentionSystemLogic::NO_ATTENTION_WITH_KEY);
  EXPECT_EQ(e->messageText(), "您所指定的AID不存在(key = k9)");
}

}  // namespace
