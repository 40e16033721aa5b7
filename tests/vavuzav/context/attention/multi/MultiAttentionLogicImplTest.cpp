// The held co-op invitation as one transition table (state before, event,
// state after, log entries, score actions, limit checks, pauses), then the expiry
// boundary and its suspension, restoring a room, the failures without a
// held record, and the state names.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "support/Raised.hpp"
#include "vavuzav/context/attention/data/AttentionStore.hpp"
#include "vavuzav/context/attention/multi/MultiAttentionLogicImpl.hpp"
#include "vavuzav/context/attention/support/RecordingAttentionSystem.hpp"
#include "vavuzav/error/ClientError.hpp"
#include "vavuzav/online/room/CooperationRoomConnectionConfig.hpp"

namespace {

using namespace vavuzav::context::attention;
using data::AttentionLogKind;
using data::AttentionScoreActionKind;
using data::MultiAttentionInfo;
using data::MultiAttentionState;
using multi::MultiAttentionLogicImpl;
using vavuzav::common::data::attention::key::AttentionKey;
using vavuzav::common::time::AppTime;
using vavuzav::error::ClientError;
using Reason = vavuzav::online::room::CooperationRoomConnectionReason;
using State = lang::Option<MultiAttentionState>;

vavuzav::remote::multiBattleQuest::SelectedRoom multiRoom(const std::string& number) {
  vavuzav::remote::multiBattleQuest::SelectedRoom r;
  r.roomNumber.value = number;
  return r;
}

// The fixed times carry the expiry tests: expiry is at 1000, so a tick at 1000 leaves the record
// held and one at 1001 ends it. Room R1 and the default key differ from what the arrivals bring
// (R2, and mostly attention_222222), so a check can tell the held record from a new one.
MultiAttentionInfo held(MultiAttentionState state, const std::string& key = "attention_111111") {
  MultiAttentionInfo info;
  info.key = AttentionKey{key};
  info.room = multiRoom("R1");
  info.expireTime = AppTime::make(1000);
  info.hostEntryTime = AppTime::make(500);
  info.state = state;
  return info;
}

// One logic over its own store and recording system, so that a test can set the state before, send
// an event and read back what was stored and what was asked of the system. The logic is built from
// the other two members and works on them in place, so they must stay declared before it: members
// are made in that order and destroyed in reverse.
struct MultiRig {
  explicit MultiRig(State start) {
    // A start of none leaves the store without a record, since get() may only be read on a state
    // that is there. The logic is already built at this point and finds the record in the store
    // when an event comes.
    if (start.isSome()) store.multi = lang::Some(held(start.get()));
  }
  void receive(const std::string& key) {
    // Expiry is set from the system's current time, so the arrival has 1000 ms left whatever time
    // the test has moved to. The room is R2, which makes an entry about the arrival differ from
    // one about the held R1.
    logic.receive(AttentionKey{key}, multiRoom("R2"), {}, AppTime::make(system.now + 1000), AppTime::make(0));
  }
  // The system's tick, at the system's time.
  void tick() { logic.update(AppTime::make(system.now)); }
  // The missing record and the three states become one value, so a single comparison covers both
  // whether a record is held and which state it is in.
  State state() const { return store.multi.isSome() ? State::some(store.multi.get().state) : State{}; }
  data::AttentionStore store;
  vztest::RecordingAttentionSystem system;
  MultiAttentionLogicImpl logic{store, system};
};

const State kNone{};
const State kUnopened = State::some(MultiAttentionState::Unopened);
const State kOpened = State::some(MultiAttentionState::Opened);
const State kJoined = State::some(MultiAttentionState::Participate);

// Each row starts from a held state, runs one event and compares all that the system recorded,
// including the lists and counts that must stay empty or zero. A change that adds a log entry or a
// score to some transition therefore fails here even if the state after is right.
TEST(MultiAttentionLogicImpl, Transitions) {
  using Log = std::pair<AttentionLogKind, std::string>;
  const std::string k1 = "attention_111111";
  const std::string k2 = "attention_222222";
  struct Case {
    const char* name;
    State before;
    std::function<void(MultiRig&)> event;
    State after;
    std::vector<Log> entries;
    std::vector<AttentionScoreActionKind> scores;
    int expireChecks;
    int declineChecks;
    int resets;
    // The two pause columns have defaults, so rows that pause nothing can end after the three
    // counts. Rows are filled by position: one that names a disconnect pause has to write the
    // finish count before it, as in the 0 ahead of {true}.
    int finishPauses = 0;
    std::vector<bool> disconnectPauses = {};
  };
  const auto receive = [&](MultiRig& r) { r.receive(k2); };
  // The system turns the arrival down. The arriving key k2 gets an Expire entry though it was
  // never held, no score action follows, and a held record stays as it was.
  const auto refused = [&](MultiRig& r) {
    r.system.mayReceive = false;
    r.receive(k2);
  };
  // 1001 is the first whole millisecond past the held record's expiry of 1000.
  const auto expireTick = [](MultiRig& r) {
    r.system.now = 1001;
    r.tick();
  };
  // After the state come the log entries, the score actions, then the counts of expire checks,
  // decline checks and expiry resets. Some rows pin less obvious rules: a second open writes no
  // second entry, and a second enter makes no second reset. A failed Select ends like an
  // unintentional disconnect, with a pause of false and no score, while a failed Resume ends like
  // an intentional one, with a pause of true and a Disconnect score.
  const Case cases[] = {
      {"receive, none held", kNone, receive, kUnopened, {{AttentionLogKind::Receive, k2}}, {}, 0, 0, 0},
      {"receive over Unopened", kUnopened, receive, kUnopened, {{AttentionLogKind::Receive, k2}}, {}, 0, 0, 0},
      {"receive over Opened", kOpened, receive, kOpened, {}, {}, 0, 0, 0},
      {"receive over Participate", kJoined, receive, kJoined, {}, {}, 0, 0, 0},
      {"refused, none held", kNone, refused, kNone, {{AttentionLogKind::Expire, k2}}, {}, 0, 0, 0},
      {"refused over Opened", kOpened, refused, kOpened, {{AttentionLogKind::Expire, k2}}, {}, 0, 0, 0},
      {"open Unopened", kUnopened, [](MultiRig& r) { r.logic.open(); }, kOpened,
       {{AttentionLogKind::Open, k1}}, {}, 0, 0, 0},
      {"open twice", kUnopened, [](MultiRig& r) { r.logic.open(); r.logic.open(); }, kOpened,
       {{AttentionLogKind::Open, k1}}, {}, 0, 0, 0},
      {"enter Unopened", kUnopened, [](MultiRig& r) { r.logic.enter(); }, kJoined, {}, {}, 0, 0, 1},
      {"enter twice", kOpened, [](MultiRig& r) { r.logic.enter(); r.logic.enter(); }, kJoined, {}, {}, 0, 0, 1},
      {"expiry of Unopened", kUnopened, expireTick, kNone, {{AttentionLogKind::Expire, k1}},
       {AttentionScoreActionKind::Expire}, 1, 0, 0},
      {"expiry of Opened", kOpened, expireTick, kNone, {{AttentionLogKind::Expire, k1}},
       {AttentionScoreActionKind::Expire}, 1, 0, 0},
      {"Participate never expires", kJoined, expireTick, kJoined, {}, {}, 0, 0, 0},
      {"decline", kOpened, [](MultiRig& r) { r.logic.decline(); }, kNone,
       {}, {AttentionScoreActionKind::Decline}, 0, 1, 0},
      {"finish", kJoined, [](MultiRig& r) { r.logic.finish(); }, kNone, {}, {}, 0, 0, 0, 1},
      {"intentional disconnect", kJoined, [](MultiRig& r) { r.logic.disconnect(true); }, kNone, {},
       {AttentionScoreActionKind::Disconnect}, 0, 0, 0, 0, {true}},
      {"unintentional disconnect", kJoined, [](MultiRig& r) { r.logic.disconnect(false); }, kNone, {}, {}, 0, 0, 0, 0,
       {false}},
      {"select failed", kOpened, [](MultiRig& r) { r.logic.roomConnectionFailed(Reason::Select); }, kNone,
       {}, {}, 0, 0, 0, 0, {false}},
      {"resume failed", kJoined, [](MultiRig& r) { r.logic.roomConnectionFailed(Reason::Resume); }, kNone, {},
       {AttentionScoreActionKind::Disconnect}, 0, 0, 0, 0, {true}},
      {"forced ready", kJoined, [](MultiRig& r) { r.logic.forceReadyInRoom(); }, kJoined, {},
       {AttentionScoreActionKind::Neglect}, 0, 0, 0},
  };
  for (const auto& c : cases) {
    // A new rig for each row keeps the recorded lists and counts of one row out of the next.
    MultiRig rig(c.before);
    c.event(rig);
    EXPECT_EQ(rig.state(), c.after) << c.name;
    EXPECT_EQ(rig.system.entries, c.entries) << c.name;
    EXPECT_EQ(rig.system.scores, c.scores) << c.name;
    EXPECT_EQ(rig.system.expireChecks, c.expireChecks) << c.name;
    EXPECT_EQ(rig.system.declineChecks, c.declineChecks) << c.name;
    EXPECT_EQ(rig.system.expiryResets, c.resets) << c.name;
    EXPECT_EQ(rig.system.finishPauses, c.finishPauses) << c.name;
    EXPECT_EQ(rig.system.disconnectPauses, c.disconnectPauses) << c.name;
  }
}

TEST(MultiAttentionLogicImpl, ArrivalsReplaceOnlyAnUnopenedRecord) {
  MultiRig rig(kUnopened);
  rig.receive("attention_222222");
  EXPECT_EQ(rig.store.multi.get().key.value, "attention_222222");
  EXPECT_EQ(rig.store.multi.get().room.roomNumber.value, "R2");
  // No entry was written for the replaced one.
  EXPECT_EQ(rig.system.entryRooms, std::vector<std::string>{"R2"});

  // An opened invitation is not replaced: the player has already seen it, so the key held before
  // the arrival must still be there.
  MultiRig opened(kOpened);
  opened.receive("attention_222222");
  EXPECT_EQ(opened.store.multi.get().key.value, "attention_111111");
}

// The arrival is written over the held record's storage: nothing of the
// replaced one may remain, whatever it held (a room address, a host, longer
// texts) and whatever the new one leaves empty.
TEST(MultiAttentionLogicImpl, AnArrivalHoldsExactlyTheReceivedRecord) {
  // The old record is given values in fields that the new one leaves at their defaults, such as
  // the rank of 77 and the room address. If receive wrote only the fields that are filled in,
  // these would show through in the comparison below.
  MultiAttentionInfo rich = held(MultiAttentionState::Unopened, "attention_111111_with_a_long_tail");
  rich.room.roomUrl = lang::Some(std::string("https://rooms.example/a/long/address/of/the/old/room"));
  rich.room.roomNumber.value = "R1-with-a-number-past-the-short-text-room";
  rich.establisher.playerName = "A host whose name is longer than a short text";
  rich.establisher.playerRank.value = 77;
  rich.establisher.characterId.value = 5;

  // Only the room number and the host's name are set here. The address, rank and character id keep
  // their defaults, and those defaults must replace the old values.
  vavuzav::remote::multiBattleQuest::SelectedRoom room = multiRoom("R2");
  vavuzav::common::data::cooperation::RoomEstablisherInfo host;
  host.playerName = "Host 2";
  MultiAttentionInfo expected;
  expected.key = AttentionKey{"attention_222222"};
  expected.room = room;
  expected.establisher = host;
  expected.expireTime = AppTime::make(4000);
  expected.hostEntryTime = AppTime::make(3000);
  expected.state = MultiAttentionState::Unopened;

  // The same arrival goes once into an empty store and once over the rich record, and both must
  // end in the same record. The single R2 entry in both runs shows that the replaced invitation is
  // not logged.
  for (const bool wasHeld : {false, true}) {
    MultiRig rig(kNone);
    if (wasHeld) rig.store.multi = lang::Some(rich);
    rig.logic.receive(expected.key, room, host, expected.expireTime, expected.hostEntryTime);
    ASSERT_TRUE(rig.store.multi.isSome()) << wasHeld;
    EXPECT_EQ(rig.store.multi.get(), expected) << wasHeld;
    EXPECT_EQ(rig.system.entryRooms, std::vector<std::string>{"R2"}) << wasHeld;
  }
}

TEST(MultiAttentionLogicImpl, ExpiresOnlyWhenTheTimeIsLaterAndNotWhileSuspended) {
  MultiRig rig(kOpened);
  rig.system.now = 1000;  // equal to expireTime: still held
  rig.tick();
  EXPECT_EQ(rig.state(), kOpened);
  // With the time at 100000, far past 1000, the suspension is the one thing that keeps the record
  // through the next tick.
  rig.logic.setDisableExpired(true);
  rig.system.now = 100000;
  rig.tick();
  EXPECT_EQ(rig.state(), kOpened);
  rig.logic.setDisableExpired(false);
  // The time has not moved since the last tick, so lifting the suspension is what lets this one
  // expire the record. Of the ticks so far it is the only one to score.
  rig.tick();
  EXPECT_EQ(rig.state(), kNone);
  EXPECT_EQ(rig.system.scores, std::vector<AttentionScoreActionKind>{AttentionScoreActionKind::Expire});
  // The log entry names the expired record before it was cleared.
  EXPECT_EQ(rig.system.entryRooms, std::vector<std::string>{"R1"});

  // enter switches the suspension off but Participate never expires.
  MultiRig joined(kOpened);
  joined.logic.setDisableExpired(true);
  joined.logic.enter();
  EXPECT_FALSE(joined.logic.get_isDisableExpired());
  joined.system.now = 100000;
  joined.tick();
  EXPECT_EQ(joined.state(), kJoined);
}

// changeState works on a copy: the record passed in keeps its state, and the caller has to store
// the returned one for the change to take effect.
TEST(MultiAttentionLogicImpl, AChangeStoresANewRecord) {
  MultiRig rig(kUnopened);
  const MultiAttentionInfo before = rig.store.multi.get();
  const MultiAttentionInfo changed = MultiAttentionLogicImpl::changeState(before, MultiAttentionState::Opened);
  EXPECT_EQ(before.state, MultiAttentionState::Unopened);
  EXPECT_EQ(changed.state, MultiAttentionState::Opened);
  EXPECT_TRUE(changed.key == before.key);
  // Changing the state back gives a record equal to the first, which shows that no other compared
  // field was touched on the way.
  EXPECT_EQ(MultiAttentionLogicImpl::changeState(changed, MultiAttentionState::Unopened), before);
}

TEST(MultiAttentionLogicImpl, RestoringARoom) {
  vavuzav::online::room::CooperationRoomConnectionConfig settings;
  settings.roomNumber.value = "R9";
  settings.roomUrl = lang::Some(std::string("url"));
  settings.hostEntryTime = AppTime::make(4000);
  {
    // The two failures share code 6904, so the message tells them apart. The key is looked for
    // first: without it the first message comes, and once it is set the missing follow state gives
    // the second.
    MultiRig rig(kOpened);
    const auto e = vztest::raised<ClientError>([&] { rig.logic.restoreRoom(settings); });
    ASSERT_TRUE(e);
    EXPECT_EQ(e->code(), 6904);
    EXPECT_EQ(e->messageText(), "无法复原未关注的房间情报。");
    // The settings are shared with the rest of the test, so this key is still set for the restore
    // that succeeds below.
    settings.attentionKey = lang::Some(AttentionKey{"attention_999999"});
    const auto f = vztest::raised<ClientError>([&] { rig.logic.restoreRoom(settings); });
    ASSERT_TRUE(f);
    EXPECT_EQ(f->code(), 6904);
    EXPECT_EQ(f->messageText(), "未能获得establisherFollowState。");
    // Both failed attempts leave the held record in place, so the requirements must be checked
    // before anything is stored.
    EXPECT_EQ(rig.store.multi.get().key.value, "attention_111111");
  }
  settings.establisherFollowState = lang::Some(vavuzav::common::data::follow::FollowState{2});
  // The rig holds an Opened record, which an arrival could not replace. Restoring does replace it.
  MultiRig rig(kOpened);
  rig.system.now = 3000;
  rig.logic.restoreRoom(settings);
  const MultiAttentionInfo& r = rig.store.multi.get();
  EXPECT_EQ(r.state, MultiAttentionState::Participate);
  EXPECT_EQ(r.key.value, "attention_999999");
  EXPECT_EQ(r.room.roomNumber.value, "R9");
  EXPECT_EQ(r.room.roomUrl, lang::Some(std::string("url")));
  EXPECT_EQ(r.room.establisherFollowState.value, 2);
  EXPECT_EQ(r.establisher.characterId.value, 1);
  EXPECT_EQ(r.establisher.characterEvolutionLevel.value, 0);
  EXPECT_EQ(r.establisher.playerRank.value, 1);
  EXPECT_EQ(r.establisher.playerName, "");
  // Expiry is the system's time at the restore, 3000, while the host's entry time of 4000 is taken
  // from the settings. An expiry of now does no harm, because a Participate record is not expired
  // by a tick.
  EXPECT_EQ(r.expireTime.ms(), 3000);
  EXPECT_EQ(r.hostEntryTime.ms(), 4000);
  EXPECT_TRUE(rig.system.lines.empty());
  EXPECT_TRUE(rig.system.scores.empty());
}

// Each of these raises the same error when nothing is held, and must do so before it scores or
// stores anything. isOpened belongs here too, unlike the queries checked after the loop.
TEST(MultiAttentionLogicImpl, OperationsThatNeedARecordFailWithoutOne) {
  const std::pair<const char*, std::function<void(MultiAttentionLogicImpl&)>> ops[] = {
      {"open", [](auto& l) { l.open(); }},
      {"enter", [](auto& l) { l.enter(); }},
      {"decline", [](auto& l) { l.decline(); }},
      {"finish", [](auto& l) { l.finish(); }},
      {"disconnect", [](auto& l) { l.disconnect(true); }},
      {"roomConnectionFailed", [](auto& l) { l.roomConnectionFailed(Reason::Resume); }},
      {"isOpened", [](auto& l) { (void)l.isOpened(); }},
      {"getKey", [](auto& l) { (void)l.getKey(); }},
      {"getRoom", [](auto& l) { (void)l.getRoom(); }},
      {"getRoomEstablisher", [](auto& l) { (void)l.getRoomEstablisher(); }},
      {"getHostEntryTime", [](auto& l) { (void)l.getHostEntryTime(); }},
      {"getQuestId", [](auto& l) { (void)l.getQuestId(); }},
      {"getTimeToDecideReward", [](auto& l) { (void)l.getTimeToDecideReward(); }},
  };
  for (const auto& [name, op] : ops) {
    MultiRig rig(kNone);
    const auto e = vztest::raised<ClientError>([&] { op(rig.logic); });
    ASSERT_TRUE(e) << name;
    EXPECT_EQ(e->code(), 6902) << name;
    EXPECT_EQ(e->messageText(), "无多人关注下无法获取关注数据。") << name;
    EXPECT_TRUE(rig.system.scores.empty()) << name;
    EXPECT_EQ(rig.state(), kNone) << name;
  }
  // These queries answer false without a record, so a caller may ask them first. The tick and the
  // forced ready must simply return: an error raised by either would fail the test.
  MultiRig rig(kNone);
  EXPECT_FALSE(rig.logic.hasAttention());
  EXPECT_FALSE(rig.logic.isKeyEqual("attention_111111"));
  EXPECT_FALSE(rig.logic.isViewable());
  rig.tick();
  rig.logic.forceReadyInRoom();
}

TEST(MultiAttentionLogicImpl, QueriesAndStateNames) {
  EXPECT_EQ(MultiRig(kNone).logic.getStateName(), "なし");
  const std::pair<State, std::string> names[] = {
      {kUnopened, "未開封(key = attention_111111, roomNo = R1)"},
      {kOpened, "開封済(key = attention_111111, roomNo = R1)"},
      {kJoined, "参加中(key = attention_111111, roomNo = R1)"},
  };
  for (const auto& [state, name] : names) {
    MultiRig rig(state);
    EXPECT_EQ(rig.logic.getStateName(), name);
    // An invitation can be viewed while Unopened or Opened, but not once joined. isOpened is true
    // for Opened and for Participate, so it means past Unopened and not the Opened state alone.
    EXPECT_EQ(rig.logic.isViewable(), state != kJoined);
    EXPECT_EQ(rig.logic.isOpened(), state != kUnopened);
    EXPECT_TRUE(rig.logic.isKeyEqual("attention_111111"));
    // One digit short of the held key: a match on the beginning is not enough.
    EXPECT_FALSE(rig.logic.isKeyEqual("attention_11111"));
    EXPECT_EQ(rig.logic.getTimeToDecideReward().ms(), 500);
    // The held room was given nothing but a number, and the quest id is still of the Multi kind.
    EXPECT_TRUE(rig.logic.getQuestId().is<vavuzav::common::data::quest::id::QuestIdGroupKind::Multi>());
  }
}

}  // namespace
