// The real server client's quest operations against answers worked out by
// hand from the response records: a start, a co-op room's preparation and
// choice and an abort send their parties and rooms and read their records,
// and a finish and an abort compare the reply with what the player held
// when the call was made.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "support/ClientErrorCode.hpp"
#include "vavuzav/common/data/battle/restore/BattleRestoreHeaderValues.hpp"
#include "vavuzav/common/data/battle/restore/SingleBattleSceneValues.hpp"
#include "vavuzav/common/data/cooperation/RoomIdKind.hpp"
#include "vavuzav/common/data/save/LoadedDataTools.hpp"
#include "vavuzav/common/data/save/PlayerSaveData.hpp"
#include "vavuzav/common/data/save/restore/RestoreState.hpp"
#include "vavuzav/context/remote/dummy/DummyRemoteWire.hpp"
#include "vavuzav/context/remote/real/RealRemote.hpp"
#include "vavuzav/context/remote/real/support/RemoteOperations.hpp"
#include "vavuzav/context/remote/real/support/RootRecorder.hpp"
#include "vavuzav/registry/NodeKind.hpp"
#include "vavuzav/registry/Registry.hpp"
#include "vavuzav/remote/initialize/LoadRemoteInput.hpp"
#include "vavuzav/remote/multiBattleQuest/prepare/MultiBattleQuestPrepareRemoteInput.hpp"
#include "vavuzav/remote/multiBattleQuest/selectRoom/MultiBattleQuestSelectRoomRemoteInput.hpp"
#include "vavuzav/remote/quest/abort/QuestAbortRemoteInput.hpp"
#include "vavuzav/remote/quest/finish/BattleQuestFinishRemoteInput.hpp"
#include "vavuzav/remote/quest/start/QuestStartRemoteInput.hpp"
#include "vavuzav/remote/request/QuestAbortParameter.hpp"

namespace {
namespace questOperations {

using namespace vztest::operations;
using namespace vavuzav::context::remote;
using vavuzav::registry::ValueTree;
namespace save = vavuzav::common::data::save;

// Several outcomes here hold more than the reply does. Both starts end with 1700000000, which
// neither start reply contains. `prepare` and `select_room` read the same room record but wrap it
// in different cases, Finished and Ready, so the case follows from the operation called and not
// from the data.
TEST_F(Operations, QuestsSendTheirPartiesAndRoomsAndReadTheirRecords) {
  using namespace vavuzav::remote;
  using Room = vavuzav::common::data::cooperation::RoomIdKind;
  // A start's reply is taken apart: `play_id` and `suggested_party` become values of their own,
  // and `follow_bonus_info` stays inside a record as an optional. The second row's reply has only
  // `play_id`, so the other two must come back as None. The helper is sent in tagged form,
  // `["Some",5]`, unlike the plain nulls of the replies.
  const Row rows[] = {
      {"quest/start",
       with<quest::start::QuestStartRemoteInput>(
           [](auto& r, const auto& e) { r.questStart(e, kQuest, 2, lang::Some(lang::Int{5}), true, false); }),
       R"({"auto_play":false,"helper":["Some",5],"party_id":2,"quest":["Normal",10101],"use_boost_point":true})",
       R"({"follow_bonus_info":[{"follow_bonus_list":{"123456789":150.0},"total_follow_bonus":150.0,"viewer_id":123456789}],)"
       R"("play_id":"play-1","suggested_party":{"characters":[null,null,null],"equipments":[null,null,null],)"
       R"("unison_characters":[null,null,null]}})",
       R"(["Finished",{"follow_bonus_info":["Some",[{"follow_bonus_list":{"123456789":150},"total_follow_bonus":150,)"
       R"("viewer_id":123456789}]]},"play-1",["Some",{"characters":[["None"],["None"],["None"]],)"
       R"("equipments":[["None"],["None"],["None"]],"unison_characters":[["None"],["None"],["None"]]}],1700000000])"},
      {"multi_battle_quest/start",
       with<quest::start::QuestStartRemoteInput>([](auto& r, const auto& e) {
         // The two closing flags are the reverse of the single start's: false and true here, true
         // and false there. With unequal values in both rows, a client that swapped
         // `use_boost_point` and `auto_play` would fail. A missing helper is still sent, as
         // `["None"]`.
         r.multiBattleQuestStart(e, kMultiQuest, 2, "ABC123", {111.0, 222.0}, lang::None, false, true);
       }),
       R"({"auto_play":true,"helper":["None"],"mate_viewer_ids":[111.0,222.0],"party_id":2,"quest":["Normal",3],)"
       R"("room_number":"ABC123","use_boost_point":false})",
       R"({"play_id":"play-2"})", R"(["Finished",{"follow_bonus_info":["None"]},"play-2",["None"],1700000000])"},
      {"multi_battle_quest/prepare",
       with<multiBattleQuest::prepare::MultiBattleQuestPrepareRemoteInput>([](auto& r, const auto& e) {
         // The room goes out as a tag with its value, so a room number and an access token stay
         // distinct on the wire. Party 2 and sequence 4 differ so that exchanging them would show.
         r.multiBattleQuestPrepare(e, Room{Room::RoomNumber{{"ABC123"}}}, kMultiQuest, 2, 4);
       }),
       R"({"party_id":2,"quest":["Normal",3],"room":["RoomNumber","ABC123"],"room_sequence":4})", R"({"application_update_url":"","category_id":3,"host_entry_time":1700000000,"ip_address":"10.0.0.1","port":7000,"quest_id":301,"raising_state":1,"room_number":"ABC123","room_sequence":4})",
       R"(["Finished",{"application_update_url":"","category_id":3,"host_entry_time":1700000000,"ip_address":"10.0.0.1","is_pickup":["None"],"port":7000,"quest_id":301,"raising_state":1,"room_number":"ABC123","room_sequence":4}])"},
      {"multi_battle_quest/select_room",
       with<multiBattleQuest::selectRoom::MultiBattleQuestSelectRoomRemoteInput>([](auto& r, const auto& e) {
         // The room is chosen by token, while the reply names it by number: `tok-9` is sent, and
         // the outcome's `ABC123` comes from the record alone.
         r.multiBattleQuestSelectRoom(e, Room{Room::AccessToken{{"tok-9"}}}, kMultiQuest, 2, 4);
       }),
       R"({"party_id":2,"quest":["Normal",3],"room":["AccessToken","tok-9"],"room_sequence":4})", R"({"application_update_url":"","category_id":3,"host_entry_time":1700000000,"ip_address":"10.0.0.1","port":7000,"quest_id":301,"raising_state":1,"room_number":"ABC123","room_sequence":4})",
       R"(["Ready",{"application_update_url":"","category_id":3,"host_entry_time":1700000000,"ip_address":"10.0.0.1","is_pickup":["None"],"port":7000,"quest_id":301,"raising_state":1,"room_number":"ABC123","room_sequence":4}])"},
      {"quest/abort",
       with<quest::abort::QuestAbortRemoteInput>([](auto& r, const auto& e) {
         vavuzav::remote::request::QuestAbortParameter p;
         p.play_id = {"play-9"};
         // The parameter is sent nested under a single `parameter` member. This reply names no
         // unfinished play, so the outcome is Finished with no header to restore.
         r.questAbort(e, p);
       }),
       R"({"parameter":{"play_id":"play-9"}})", R"({"aborted_play_id":"play-9"})",
       R"(["Finished",{"aborted_play_id":["Some","play-9"],"drawn_quest":["None"],"party_info":["None"],)"
       R"("unfinished_play_id":["None"]},["None"]])"},
      // The server still holds the co-op play the loaded data names
      // unfinished, and the loaded data keeps no header for it.
      {"quest/abort",
       with<quest::abort::QuestAbortRemoteInput>([](auto& r, const auto& e) {
         vavuzav::remote::request::QuestAbortParameter p;
         p.play_id = {"play-9"};
         // The call is the same as in the row before; only the reply differs. An
         // `unfinished_play_id` without a kept header turns the outcome into RestoreNotAvailable,
         // which repeats the play id as a value of its own and adds the quest group.
         r.questAbort(e, p);
       }),
       R"({"parameter":{"play_id":"play-9"}})", R"({"unfinished_play_id":"play-multi"})",
       R"(["RestoreNotAvailable",{"aborted_play_id":["None"],"drawn_quest":["None"],"party_info":["None"],)"
       R"("unfinished_play_id":["Some","play-multi"]},"play-multi",["Multi"]])"},
  };
  runRows(*this, rows);
}

// The finish record of a play, with the common block's characters beside
// it: character 100001's bond token moved from status 0 to 2, character
// 100004 is new, and the server still holds play `unfinished`.
std::string finishData(const std::string& unfinished) {
  // The play id is pasted into the JSON text as it stands, so it must not contain quotes or
  // backslashes. `character_list` sits beside the record's own members, not inside an object of
  // its own.
  return R"({"add_exp_list":[{"add_exp":100,"after_exp":1100,"character_id":100001}],"clear_rank":2,)"
         R"("drop_additional_reward_ids":[],"drop_rare_reward_ids":[],)"
         R"("drop_score_reward_ids":[{"group_id":1,"index":2,"number":3}],"old_high_score":4000,)"
         R"("rewards":{"field_mana":50,"overflow_pool_exp":0,"reward_mana":100,"reward_pool_exp":20},)"
         R"("unfinished_play_id":")" +
         unfinished +
         R"(","character_list":[{"bond_token_list":[{"mana_board_index":1,"status":2}],"character_id":100001,)"
         R"("create_time":"2025-01-01 00:00:00","update_time":"2025-01-02 00:00:00"},)"
         R"({"character_id":100004,"create_time":"2025-01-02 00:00:00","update_time":"2025-01-02 00:00:00"}]})";
}

// The same remote and held data serve two finishes that differ in the play the server names.
// `play-kept` has a header in the loaded data and gives Finished; `play-other` has none and gives
// RestoreNotAvailable.
TEST_F(Operations, AFinishSendsItsClearAndTellsWhatChangedSinceTheCall) {
  using Out = vavuzav::remote::quest::finish::BattleQuestFinishRemoteInput;
  auto single = std::make_shared<Capture<Out>>();
  remote->questFinish(single, kQuest, clearOfPlay());
  // The body is kept in a named value because `clear` below is a reference into it.
  const ValueTree body = lastBody();
  ASSERT_NE(body.member("clear"), nullptr);
  const ValueTree& clear = *body.member("clear");
  EXPECT_EQ(vavuzav::registry::toJson(*body.member("quest")), R"(["Normal",10101])");
  EXPECT_EQ(vavuzav::registry::toJson(*clear.member("play_id")), R"("play-9")");
  EXPECT_EQ(vavuzav::registry::toJson(*clear.member("final_score")), "4321");
  // The battle score, not the final one, and the clear time in milliseconds.
  EXPECT_EQ(vavuzav::registry::toJson(*clear.member("ranking_record")),
            R"({"elapsed_time_ms":61500,"is_accomplished":true,"score":777})");
  // A single play still sends the member, as an explicit None; the co-op finish further down must
  // send Some.
  EXPECT_EQ(vavuzav::registry::toJson(*clear.member("multi_parameter")), R"(["None"])");
  ASSERT_NE(clear.member("statistics"), nullptr);
  EXPECT_EQ(clear.member("statistics")->kind(), vavuzav::registry::NodeKind::Object);
  answerLast(vavuzav::registry::parseJson(finishData("play-kept")));
  // This checks that the caller is answered exactly once, and it also guards the access to the
  // first element.
  ASSERT_EQ(single->got.size(), 1u);
  const auto* f = single->got[0].getIf<Out::Finished>();
  ASSERT_NE(f, nullptr) << jsonOf(single->got[0]);
  EXPECT_EQ(f->p0.old_high_score, 4000);
  ASSERT_EQ(f->p0.drop_score_reward_ids.size(), 1u);
  EXPECT_EQ(f->p0.rewards.reward_mana.value, 100);
  // The reply lists both 100001 and 100004, but the player already held 100001, so only 100004
  // counts as new.
  EXPECT_EQ(f->p1, (std::vector<vavuzav::master::generated::CharacterId>{{100004}}));
  // Only a character held before the call can have a before and an after, so the new 100004 is not
  // in this map.
  ASSERT_EQ(f->p2.size(), 1u);
  const auto& moved = f->p2.at({100001});
  // The status 2 under `after` comes from the reply, while the 0 under `before` is found only in
  // the held data.
  EXPECT_EQ(jsonOf(moved), R"({"after":[{"mana_board_index":1,"status":2}],"before":[{"mana_board_index":1,"status":0}]})");
  EXPECT_EQ(f->p3.value, 1200);
  ASSERT_TRUE(f->p4->isSome());
  EXPECT_EQ(f->p4->get().getIf<vavuzav::common::data::battle::restore::BattleRestoreHeaderValues::Single>()->value->playId.value,
            "play-kept");

  // A co-op finish sends its co-op record; the play the server holds has no
  // header in the loaded data, and the loaded data does not name it: the
  // finished quest's group.
  auto multi = std::make_shared<Capture<Out>>();
  auto coop = clearOfPlay();
  // A default-constructed co-op record is enough here, since the check on the request looks only
  // at the leading Some tag.
  coop.multiParamter.value.emplace();
  remote->multiBattleQuestFinish(multi, kMultiQuest, coop);
  EXPECT_TRUE(vavuzav::registry::toJson(*lastBody().member("clear")->member("multi_parameter")).starts_with(R"(["Some",)"));
  answerLast(vavuzav::registry::parseJson(finishData("play-other")));
  ASSERT_EQ(multi->got.size(), 1u);
  const auto* n = multi->got[0].getIf<Out::RestoreNotAvailable>();
  ASSERT_NE(n, nullptr) << jsonOf(multi->got[0]);
  // 100004 is new a second time although the first reply already listed it: the earlier finish did
  // not add it to the held player.
  EXPECT_EQ(n->p1, (std::vector<vavuzav::master::generated::CharacterId>{{100004}}));
  EXPECT_EQ(n->p3.value, 1200);
  EXPECT_EQ(n->p4.value, "play-other");
  EXPECT_EQ(n->p5, questId::QuestGroupKind::Multi);
}

TEST_F(Operations, WithoutLoadedDataNothingJoinedAndWithoutAReportNoFinishIsSent) {
  using Out = vavuzav::remote::quest::finish::BattleQuestFinishRemoteInput;
  real::RealRemoteWiring w;
  w.service.queue = h.queue.get();
  w.service.config = &h.config;
  // The null root leaves this client without a report to draw on, while its queue and config are
  // the fixture's own.
  w.service.root = vztest::nullRoot();
  real::RealRemote bare(*h.queue, std::move(w));
  auto got = std::make_shared<Capture<Out>>();
  EXPECT_EQ(vztest::clientErrorCode([&] { bare.questFinish(got, kQuest, clearOfPlay()); }), 9010);
  // This has to come before the next finish, which does send a request. It shows that the error is
  // raised before anything reaches the network.
  EXPECT_TRUE(net.requests().empty());

  // The held data must be emptied before the call, because the comparison uses what was held when
  // the call was made.
  held = save::LoadedData{};  // no player
  remote->questFinish(got, kQuest, clearOfPlay());
  answerLast(vavuzav::registry::parseJson(finishData("play-kept")));
  ASSERT_EQ(got->got.size(), 1u);
  // The server names a play; the loaded data keeps no header for it.
  const auto* n = got->got[0].getIf<Out::RestoreNotAvailable>();
  ASSERT_NE(n, nullptr) << jsonOf(got->got[0]);
  // The reply still lists 100004, but with no player to compare against, no character is reported
  // as new or changed.
  EXPECT_TRUE(n->p1.empty());
  EXPECT_TRUE(n->p2.empty());
  // With no loaded data to name the play's group, the group of the finished quest is used:
  // `kQuest` gives Single here, as `kMultiQuest` gave Multi above.
  EXPECT_EQ(n->p5, questId::QuestGroupKind::Single);
}

// One reply names two plays: `play-9`, which was aborted, and `play-kept`, which is still
// unfinished. Because the loaded data keeps a header for the second, the outcome is Finished with
// that header attached.
TEST_F(Operations, AnAbortCarriesTheKeptHeaderOfThePlayTheServerHolds) {
  using Out = vavuzav::remote::quest::abort::QuestAbortRemoteInput;
  auto got = std::make_shared<Capture<Out>>();
  vavuzav::remote::request::QuestAbortParameter p;
  p.play_id = {"play-9"};
  remote->questAbort(got, p);
  answerLast(vavuzav::registry::parseJson(
      R"({"aborted_play_id":"play-9","party_info":{"character_ids":[100001,null,null],"equipment_ids":[null,null,null],)"
      R"("party_edited":true,"party_id":2,"unison_character_ids":[null,null,null]},"unfinished_play_id":"play-kept"})"));
  ASSERT_EQ(got->got.size(), 1u);
  const auto* f = got->got[0].getIf<Out::Finished>();
  ASSERT_NE(f, nullptr) << jsonOf(got->got[0]);
  EXPECT_EQ(jsonOf(f->p0),
            R"({"aborted_play_id":["Some","play-9"],"drawn_quest":["None"],"party_info":["Some",{"character_ids":)"
            R"([["Some",100001],["None"],["None"]],"equipment_ids":[["None"],["None"],["None"]],"party_edited":true,)"
            R"("party_id":2,"unison_character_ids":[["None"],["None"],["None"]]}],"unfinished_play_id":["Some","play-kept"]})");
  ASSERT_TRUE(f->p1->isSome());
  // The reply carries only the play's id, so the header has to match the one in the held restore
  // state in full.
  EXPECT_EQ(jsonOf(f->p1->get()), jsonOf(*held.restoreState.getIf<save::restore::RestoreState::Battle>()->p0));
}

// The load's data is the loaded data record itself; the common block's
// members beside it are not the record's.
TEST_F(Operations, TheLoadReadsTheLoadedDataRecord) {
  using Out = vavuzav::remote::initialize::LoadRemoteInput;
  auto player = std::make_shared<save::PlayerSaveData>();
  // The 42 is chosen to differ from the 7 that the extra `user_info` block carries below. If that
  // block were read into the record, the stamina would come back as 7.
  player->userInfo.stamina = {42};
  const auto sentRecord = save::LoadedDataTools::createDummyWithPlayer(player);
  ValueTree data = vavuzav::context::remote::dummy::DummyRemoteWire::replyValue(sentRecord);
  data.asObject().emplace_back("user_info", vavuzav::registry::parseJson(R"({"stamina":7})"));
  auto got = std::make_shared<Capture<Out>>();
  remote->load(got);
  EXPECT_TRUE(net.requests().back().url.ends_with("/load/index"));
  answerLast(data);
  ASSERT_EQ(got->got.size(), 1u);
  const auto& loaded = got->got[0].getIf<Out::Loaded>()->value;
  EXPECT_EQ(loaded.player->userInfo.stamina.value, 42);
  // Comparing the whole record as JSON catches any member lost on the way through the reply form,
  // not just the stamina.
  EXPECT_EQ(jsonOf(loaded), jsonOf(sentRecord));
}

}  // namespace questOperations
}  // namespace
