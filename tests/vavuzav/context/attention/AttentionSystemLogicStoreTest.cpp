// The invitation system's store work: log entries and their batches, score
// actions, the expiry and decline limits, the leech check, the developer
// view and the log listeners.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "jp/tenu/kabo/core/GearHolderImpl.hpp"
#include "jp/tenu/util/TenuError.hpp"
#include "support/Raised.hpp"
#include "vavuzav/context/attention/support/AttentionSystemRig.hpp"

namespace {

using namespace vavuzav::context::attention;
using vavuzav::common::data::scene::SceneKind;
using vavuzav::common::time::AppTime;
using vavuzav::common::time::TimeSpan;
using Polling = data::AttentionPollingState;
using System = data::AttentionSystemState;
using Rig = vztest::AttentionSystemRig;

// Fills in just the room number and leaves the other fields at their defaults, because the entries
// checked here take nothing else from the room that the assertions read.
vavuzav::remote::multiBattleQuest::SelectedRoom storedRoom(const std::string& number) {
  vavuzav::remote::multiBattleQuest::SelectedRoom r;
  r.roomNumber = {number};
  return r;
}

struct StoreNode final : jp::tenu::kabo::core::GearHolderImpl {};

// Registers a callback that captures this, so the object must stay at its address and outlive the
// node's listening; that is why a test that needs it on the heap holds it by pointer.
struct StoreHeard {
  explicit StoreHeard(Rig& rig) {
    node->gearOutside().initializeTop();
    rig.system->addLogUntilDisposeGear(node->gearOutside(), [this](const std::string& t) { lines.push_back(t); });
  }
  // Declared below the constructor yet ready inside it: default member initialisers run before the
  // constructor body, which already uses the node.
  std::shared_ptr<StoreNode> node = std::make_shared<StoreNode>();
  std::vector<std::string> lines;
};

TEST(AttentionSystemLogicStore, AnEntryCarriesTheSceneTheRoomAndTheSecondsRoundedUp) {
  Rig rig;
  struct Case {
    double ms;
    double seconds;
  };
  // 1700000000001 ms is 1700000000.001 s and goes up to 1700000001, while a whole second stays as
  // it is. The pair tells rounding up from both cutting off and adding one.
  for (const Case c : {Case{1700000000001, 1700000001}, Case{1700000000000, 1700000000}}) {
    rig.clock.now = c.ms;
    rig.system->storeAttentionLog(data::AttentionLogKind::Open, storedRoom("R7"), "k7");
    EXPECT_EQ(rig.store.attentionLogs.back().timestamp.seconds, c.seconds) << c.ms;
  }
  // Refers into the stored entries, here to the one of the second case. It is read out completely
  // before the next store call adds to the same container.
  const auto& entry = rig.store.attentionLogs.back();
  EXPECT_EQ(entry.log_type, "Open");
  EXPECT_EQ(entry.scene_view, "EventTop");
  EXPECT_EQ(entry.attention_key.value, "k7");
  EXPECT_EQ(entry.room_number.value, "R7");
  rig.host.scene = lang::None;
  rig.host.enabled = false;  // storing does not ask for activity
  rig.system->storeAttentionLog(data::AttentionLogKind::Accept, storedRoom("R8"), "k8");
  EXPECT_EQ(rig.store.attentionLogs.back().scene_view, "");
}

TEST(AttentionSystemLogicStore, EntriesGoOutOncePerIntervalInOneBatchOldestFirst) {
  Rig rig;
  rig.tickAt(0);  // the first tick sets the due time: 30 s
  EXPECT_EQ(rig.store.nextSendLogTime.get(), AppTime::make(30000));
  for (const char* k : {"a", "b", "c"})
    rig.system->storeAttentionLog(data::AttentionLogKind::Receive, storedRoom("R"), k);
  // One millisecond before the due time the three entries stay put; at exactly 30000 they go, so
  // the due time itself counts as reached.
  rig.tickAt(29999);
  EXPECT_TRUE(rig.remote.logged.empty());
  rig.tickAt(30000);
  ASSERT_EQ(rig.remote.logged.size(), 1u);
  // Each element of logged is one call to the server and holds that call's entries, so three
  // entries in one element prove a single batch.
  ASSERT_EQ(rig.remote.logged[0].size(), 3u);
  EXPECT_EQ(rig.remote.logged[0][0].attention_key.value, "a");
  EXPECT_EQ(rig.remote.logged[0][2].attention_key.value, "c");
  EXPECT_TRUE(rig.store.attentionLogs.empty());
  EXPECT_EQ(rig.store.nextSendLogTime.get(), AppTime::make(60000));
  // A due tick with an empty store makes no call but still moves the due time on by 30 s, to
  // 90000. Otherwise the next entry would go out at the very next tick instead of waiting for the
  // interval.
  rig.tickAt(60000);
  EXPECT_EQ(rig.remote.logged.size(), 1u) << "nothing stored, nothing sent";
  EXPECT_EQ(rig.store.nextSendLogTime.get(), AppTime::make(90000));

  // Paused, entries still go out; inactive, they wait.
  rig.system->changeSystemState(System::DisabledByRemoteError{AppTime::make(10000000)});
  rig.system->storeAttentionLog(data::AttentionLogKind::Receive, storedRoom("R"), "d");
  rig.tickAt(90000);
  EXPECT_EQ(rig.remote.logged.size(), 2u);
  // Takes the system out of activity. The tick at 200000 is far past the due time, yet entry "e"
  // is neither sent nor lost.
  rig.host.globalLoaded = false;
  rig.system->storeAttentionLog(data::AttentionLogKind::Receive, storedRoom("R"), "e");
  rig.tickAt(200000);
  EXPECT_EQ(rig.remote.logged.size(), 2u);
  EXPECT_EQ(rig.store.attentionLogs.size(), 1u);
}

TEST(AttentionSystemLogicStore, TheStoreKeepsOnlyTheNewestEntriesWhileNoneCanBeSent) {
  Rig rig;
  StoreHeard heard(rig);
  rig.host.enabled = false;
  // The <= stores one entry more than the cap: keys "0" to "1000" are 1001 entries, so exactly "0"
  // has to go and "1" becomes the front.
  for (std::size_t i = 0; i <= AttentionSystemLogic::MAX_STORED_LOGS; ++i) {
    rig.system->storeAttentionLog(data::AttentionLogKind::Receive, storedRoom("R"), std::to_string(i));
  }
  ASSERT_EQ(rig.store.attentionLogs.size(), AttentionSystemLogic::MAX_STORED_LOGS);
  EXPECT_EQ(rig.store.attentionLogs.front().attention_key.value, "1") << "the oldest went";
  EXPECT_EQ(rig.store.attentionLogs.back().attention_key.value, "1000");
  EXPECT_EQ(heard.lines, (std::vector<std::string>{
                             "送信待ちのアテンションログが上限(1000件)を超えたため、古いものから1件を破棄しました"}));
}

// At the cap a new entry is written over the dropped oldest one: it holds
// exactly what a fresh entry holds, nothing of the old one (longer texts,
// a scene where there is none now, another quest). A store loaded above
// the cap drops down to it in one go, told as one line.
TEST(AttentionSystemLogicStore, AnEntryAtTheCapHoldsNothingOfTheDroppedOne) {
  using Entry = vavuzav::remote::attention::logger::AttentionLog;
  // Every field differs from what the new entry will hold, and the texts are longer than the new
  // ones, so a field left alone or overwritten just in part shows up in the comparison.
  Entry old;
  old.attention_key = {"attention_000000_and_a_long_tail_of_text"};
  old.category_id = {9};
  old.quest_id = {9009};
  old.log_type = "Open-and-a-long-tail-of-text";
  old.room_number = {"500001-and-a-long-tail-of-text"};
  old.scene_view = "Home-and-a-long-tail-of-text";
  old.timestamp = {1.0};
  struct Case {
    std::size_t stored;
    std::size_t dropped;
  };
  // Dropping one and pushing one leaves the count at c.stored, then the store call adds one more.
  // From 1000 that is 1001, so 1 goes; from 1003 it is 1004, so 4 go.
  for (const Case c : {Case{AttentionSystemLogic::MAX_STORED_LOGS, 1}, Case{AttentionSystemLogic::MAX_STORED_LOGS + 3, 4}}) {
    Rig rig;
    StoreHeard heard(rig);
    rig.host.scene = lang::None;
    rig.clock.now = 1700000000000;
    rig.store.attentionLogs.assign(c.stored, old);
    rig.store.attentionLogs.dropOldest(1);  // some gone and not yet moved out
    rig.store.attentionLogs.push_back(old);
    rig.system->storeAttentionLog(data::AttentionLogKind::Receive, storedRoom("R7"), "k7");

    // Stores the same entry under the same scene and clock in an empty store. It serves as the
    // reference, so the check covers whatever the entry's equality compares without naming the
    // fields here.
    Rig fresh;
    fresh.host.scene = lang::None;
    fresh.clock.now = 1700000000000;
    fresh.system->storeAttentionLog(data::AttentionLogKind::Receive, storedRoom("R7"), "k7");
    ASSERT_EQ(rig.store.attentionLogs.size(), AttentionSystemLogic::MAX_STORED_LOGS) << c.stored;
    EXPECT_EQ(rig.store.attentionLogs.back(), fresh.store.attentionLogs.back()) << c.stored;
    EXPECT_EQ(rig.store.attentionLogs.back().scene_view, "") << c.stored;
    // The neighbour of the new entry must still equal the old one, which shows that the
    // overwriting hit no other entry.
    EXPECT_EQ(rig.store.attentionLogs[rig.store.attentionLogs.size() - 2], old) << c.stored;
    EXPECT_EQ(heard.lines, (std::vector<std::string>{"送信待ちのアテンションログが上限(1000件)を超えたため、古いものから" +
                                                     std::to_string(c.dropped) + "件を破棄しました"}))
        << c.stored;
  }
}

TEST(AttentionSystemLogicStore, ScoreActionsGoOneByOneWithTheSystemsLogger) {
  Rig rig;
  rig.host.enabled = false;  // neither activity nor state is asked
  rig.system->sendScoreAction(data::AttentionScoreActionKind::Neglect);
  rig.system->logAttentionPriorityScore();
  // One inner list per call, in call order: Neglect goes out as {2}, the priority score as an
  // empty list.
  EXPECT_EQ(rig.remote.actionCalls, (std::vector<std::vector<lang::Int>>{{2}, {}}));
}

TEST(AttentionSystemLogicStore, DeclinesInTheWindowStartTheShortOrTheLongPause) {
  Rig rig;  // limit 3, window 600 s; pauses 50 s and 1000 s
  StoreHeard heard(rig);
  // Each decline below the limit starts a 50 s pause, and a later end replaces the earlier one. At
  // 650 s the decline of 0 s lies outside the 600 s window and is dropped, so two remain and the
  // pause ends at 650 + 50 = 700 s.
  for (const double s : {0.0, 100.0, 650.0}) {
    rig.clock.now = s * 1000;
    rig.system->checkDeclineLimit();
  }
  EXPECT_EQ(rig.store.declineTimes, (std::vector<AppTime>{AppTime::make(100000), AppTime::make(650000)}));
  EXPECT_EQ(rig.store.systemState, (System{System::DisabledByFinished{AppTime::make(700000)}}));
  rig.clock.now = 700000;
  // The window now reaches back to 700 - 600 = 100 s, which makes three declines and meets the
  // limit: the long pause runs to 700 + 1000 = 1700 s. The list is emptied, so counting starts
  // over afterwards.
  rig.system->checkDeclineLimit();  // 100 s lies on the boundary and counts
  EXPECT_EQ(rig.store.systemState, (System{System::DisabledByManyDeclineOrExpire{AppTime::make(1700000)}}));
  EXPECT_TRUE(rig.store.declineTimes.empty());
  // Last but one, because the state change that follows writes its own line.
  EXPECT_EQ(heard.lines.at(heard.lines.size() - 2),
            "一定時間以内の辞退が規定回数を超えたためアテンションシステムをしばらく停止します。");
}

TEST(AttentionSystemLogicStore, ExpiriesInARowPauseAtTheLimitAndEnteringARoomResetsTheCount) {
  Rig rig;  // limit 2, pause 2000 s
  rig.system->checkExpireLimit();
  EXPECT_EQ(rig.store.countExpire, 1);
  EXPECT_TRUE(rig.store.systemState.is<System::Enabled>());
  // Without this reset the next expiry would be the second in a row and would already pause. The
  // count therefore reads 1 again, and it takes one more to reach the limit, which pauses and puts
  // the count back to 0.
  rig.system->resetCountExpire();
  rig.system->checkExpireLimit();
  EXPECT_EQ(rig.store.countExpire, 1);
  rig.system->checkExpireLimit();
  EXPECT_EQ(rig.store.countExpire, 0);
  EXPECT_EQ(rig.store.systemState, (System{System::DisabledByManyDeclineOrExpire{AppTime::make(2000000)}}));

  auto block = vztest::attentionBlock();
  // A limit of 0 does not switch the check off: the first expiry or decline already reaches it.
  block.disable_expire_count_limit = 0;
  block.disable_decline_count_limit = 0;
  Rig zero(block);
  zero.system->checkExpireLimit();
  EXPECT_TRUE(zero.store.systemState.is<System::DisabledByManyDeclineOrExpire>());
  // Needs a rig of its own, since the first one is already paused and would pass whatever the
  // decline check did.
  Rig zeroDecline(block);
  zeroDecline.system->checkDeclineLimit();
  EXPECT_TRUE(zeroDecline.store.systemState.is<System::DisabledByManyDeclineOrExpire>());
}

TEST(AttentionSystemLogicStore, TheLeechCheckComparesTheShareWithTheRate) {
  constexpr double inf = std::numeric_limits<double>::infinity();
  struct Case {
    double own;
    std::vector<double> others;
    bool leech;
  };
  // The share is own / (own + others). 10 / 100 equals the rate of 0.1 and passes, 9 / 100 lies
  // below it. With an infinite total the division would give 0, which is below the rate, yet the
  // answer must be no; the same holds for 0 / 0 and a NaN among the others.
  const Case cases[] = {
      {10, {30, 60}, false},  // exactly the rate
      {9, {30, 61}, true},
      {0, {0, 0}, false},  // no number as share
      {5, {std::nan(""), 10}, false},
      {5, {inf, 10}, false},
      {5, {-inf}, false},
  };
  for (const Case& c : cases) {
    Rig rig;
    StoreHeard heard(rig);
    EXPECT_EQ(rig.system->isParasite(c.own, c.others), c.leech) << c.own;
    EXPECT_EQ(heard.lines.size(), c.leech ? 1u : 0u) << c.own;
    if (c.own == 9) {
      EXPECT_EQ(heard.lines.at(0), "マルチプレイ中の貢献度が低い(10%未満)のため寄生プレイと判定します。(9/100)");
    }
  }
  auto block = vztest::attentionBlock();
  // At rate 0 even a share of 0 / 100 is not below the rate, so nobody is judged a leech.
  block.contribution_score_rate_to_parasite = 0;
  Rig nobody(block);
  EXPECT_FALSE(nobody.system->isParasite(0, {100}));
}

TEST(AttentionSystemLogicStore, TheDeveloperViewNamesTheStates) {
  Rig rig;
  const std::pair<System, std::string> systems[] = {
      {System::Enabled{}, "動作中"},
      {System::DisabledByFinished{}, "停止中(アテンション終了)"},
      {System::DisabledByManyDeclineOrExpire{}, "停止中(連続辞退または連続自然消滅)"},
      {System::DisabledByDisconnect{}, "停止中(通信切断)"},
      {System::DisabledByRemoteError{}, "停止中(エラー)"},
  };
  for (const auto& [state, name] : systems) {
    rig.store.systemState = state;
    EXPECT_EQ(rig.system->getCurrentSystemStateName(), name);
  }
  // The delay is cut to whole milliseconds, not rounded: 12345.6 ms shows as 12.345 s, where
  // rounding would show 12.346.
  const std::pair<Polling, std::string> pollings[] = {
      {Polling::Stop{}, "停止中"},
      {Polling::Booked{TimeSpan::make(12345.6), TimeSpan::make(10000), AppTime::make(0)}, "予約(12.345秒後に開始)"},
      {Polling::Running{}, "定期実行中"},
  };
  for (const auto& [state, name] : pollings) {
    rig.store.pollingState = state;
    EXPECT_EQ(rig.system->getCurrentPollingStateName(), name);
  }
  EXPECT_EQ(rig.system->getMultiAttentionStateName(), "なし");
}

TEST(AttentionSystemLogicStore, AListenerHearsUntilItsNodeIsDisposedAndMayNotLogAgain) {
  Rig rig;
  auto heard = std::make_unique<StoreHeard>(rig);
  rig.system->log("一");
  // Disposing the node is what ends the listening; the StoreHeard object itself lives on so that
  // its lines can still be read.
  heard->node->gearOutside().disposeTop();
  rig.system->log("二");
  EXPECT_EQ(heard->lines, (std::vector<std::string>{"一"}));

  auto node = std::make_shared<StoreNode>();
  node->gearOutside().initializeTop();
  // This listener logs from inside a log call. Instead of recursing, the inner call raises, and
  // the error comes out of the outer log call.
  rig.system->addLogUntilDisposeGear(node->gearOutside(), [&](const std::string&) { rig.system->log("再"); });
  const auto e = vztest::raised<jp::tenu::util::TenuError>([&] { rig.system->log("三"); });
  ASSERT_TRUE(e);
  EXPECT_EQ(e->code(), 1002);
}

}  // namespace
