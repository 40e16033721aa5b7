// The real server client's operations against answers worked out by hand
// from the response records: for each operation the request members it
// sends, a reply whose `data` is the operation's record written here, and
// the outcome the client must hand to the caller's entrance (in the
// registry's JSON form). A finish and an abort compare the reply with what
// the player held when the call was made.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "platform/http/ScriptedTransport.hpp"
#include "support/RemoteQueueHarness.hpp"
#include "vavuzav/common/data/battle/restore/BattleRestoreHeaderValues.hpp"
#include "vavuzav/common/data/battle/restore/SingleBattleSceneValues.hpp"
#include "vavuzav/common/data/cooperation/RoomIdKind.hpp"
#include "vavuzav/common/data/follow/FollowInfo.hpp"
#include "vavuzav/common/data/quest/MainQuestCompositeId.hpp"
#include "vavuzav/common/data/quest/UnfinishedQuestInfo.hpp"
#include "vavuzav/common/data/quest/battle/BattleQuestClearParameter.hpp"
#include "vavuzav/common/data/quest/battle/BattleQuestClearParameterTools.hpp"
#include "vavuzav/common/data/quest/id/MultiQuestIdKind.hpp"
#include "vavuzav/common/data/quest/id/SingleQuestIdKind.hpp"
#include "vavuzav/common/data/save/CharacterSaveData.hpp"
#include "vavuzav/common/data/save/LoadedData.hpp"
#include "vavuzav/common/data/save/LoadedDataTools.hpp"
#include "vavuzav/common/data/save/PlayerSaveData.hpp"
#include "vavuzav/common/data/save/restore/RestoreState.hpp"
#include "vavuzav/context/SectionCommand.hpp"
#include "vavuzav/context/remote/RemoteUtil.hpp"
#include "vavuzav/context/remote/WireBase64.hpp"
#include "vavuzav/context/remote/dummy/DummyRemoteWire.hpp"
#include "vavuzav/context/remote/real/RealRemote.hpp"
#include "support/ClientErrorCode.hpp"
#include "vavuzav/error/ClientError.hpp"
#include "vavuzav/loading/item/useItem/ItemUseItemRemoteInput.hpp"
#include "vavuzav/registry/NodeKind.hpp"
#include "vavuzav/registry/Registry.hpp"
#include "vavuzav/registry/TypedSerializer.hpp"
#include "vavuzav/remote/character/overLimit/CharacterBulkOverLimitRemoteInput.hpp"
#include "vavuzav/remote/follow/searchId/FollowSearchIdRemoteInput.hpp"
#include "vavuzav/remote/follow/searchTwitter/FollowSearchTwitterRemoteInput.hpp"
#include "vavuzav/remote/growth_fund/GrowthFundRemoteInput.hpp"
#include "vavuzav/remote/initialize/LoadRemoteInput.hpp"
#include "vavuzav/remote/multiBattleQuest/createRoom/MultiBattleQuestCreateRoomRemoteInput.hpp"
#include "vavuzav/remote/multiBattleQuest/prepare/MultiBattleQuestPrepareRemoteInput.hpp"
#include "vavuzav/remote/multiBattleQuest/selectRoom/MultiBattleQuestSelectRoomRemoteInput.hpp"
#include "vavuzav/remote/payment/itemList/PaymentItemListRemoteInput.hpp"
#include "vavuzav/remote/payment/start/PaymentStartRemoteInput.hpp"
#include "vavuzav/remote/payment/updateBirth/PaymentUpdateBirthRemoteInput.hpp"
#include "vavuzav/remote/profile/getProfile/ProfileGetProfileRemoteInput.hpp"
#include "vavuzav/remote/quest/abort/QuestAbortRemoteInput.hpp"
#include "vavuzav/remote/quest/finish/BattleQuestFinishRemoteInput.hpp"
#include "vavuzav/remote/quest/start/QuestStartRemoteInput.hpp"
#include "vavuzav/remote/rankingEvent/getSummary/RankingEventGetSummaryRemoteInput.hpp"
#include "vavuzav/remote/rankingEvent/receiveReward/RankingEventReceiveRewardRemoteInput.hpp"
#include "vavuzav/remote/request/QuestAbortParameter.hpp"
#include "vavuzav/remote/specialExchange/buyTicket/SpecialExchangeBuyTicketRemoteInput.hpp"
#include "vavuzav/remote/specialExchange/exchangeCharacter/SpecialExchangeExchangeCharacterRemoteInput.hpp"
#include "vavuzav/remote/specialExchange/exchangeEquipment/SpecialExchangeExchangeEquipmentRemoteInput.hpp"
#include "vavuzav/remote/tool/gift/GiftRemoteInput.hpp"
#include "vavuzav/remote/tool/payRebate/PayRebateRemoteInput.hpp"
#include "vavuzav/remote/twitter/oAuth/requestToken/OAuthRequestTokenRemoteInput.hpp"

namespace {
namespace operations {

using namespace vavuzav::context::remote;
using platform::http::HttpRequest;
using platform::http::ScriptedReply;
using platform::http::ScriptedTransport;
using vavuzav::context::SectionCommand;
using vavuzav::context::input::HookEntrancePtr;
using vavuzav::registry::ValueTree;
namespace save = vavuzav::common::data::save;
namespace questId = vavuzav::common::data::quest::id;

struct NullRoot final : vavuzav::context::input::HookEntrance<SectionCommand> {
  void ready(SectionCommand, lang::SourcePos) override {}
  void readyWithHandler(SectionCommand, std::function<void()>, lang::SourcePos) override {}
  void instant(SectionCommand, lang::SourcePos) override {}
  void instantWithHandler(SectionCommand, std::function<void()>, lang::SourcePos) override {}
};

template <class Out>
struct Capture final : vavuzav::context::input::HookEntrance<Out> {
  void ready(Out v, lang::SourcePos) override { got.push_back(std::move(v)); }
  void readyWithHandler(Out v, std::function<void()> h, lang::SourcePos) override {
    got.push_back(std::move(v));
    h();
  }
  void instant(Out v, lang::SourcePos) override { got.push_back(std::move(v)); }
  void instantWithHandler(Out v, std::function<void()> h, lang::SourcePos) override {
    got.push_back(std::move(v));
    h();
  }
  std::vector<Out> got;
};

// A value in the registry's JSON form.
template <class T>
std::string jsonOf(const T& value) {
  const auto* d = vavuzav::registry::SerializedTypeRegistry::lookup(lang::typeNameOf<T>);
  return vavuzav::registry::TypedSerializer().toJsonText(*d, value);
}

// A signed success whose data is `data`.
ScriptedReply reply(const HttpRequest& req, const ValueTree& data) {
  const auto bytes = WireBase64::decode(req.data);
  const std::string viewer = bytes ? RemoteUtil::viewerIdText(vavuzav::registry::parseMessagePack(*bytes)) : "";
  ValueTree::Object headers{{"result_code", ValueTree::integer(1)}, {"servertime", ValueTree::number(1.7e9)}};
  if (!viewer.empty()) headers.emplace_back("viewer_id", ValueTree::number(std::stod(viewer)));
  const ValueTree record = ValueTree::object({{"data_headers", ValueTree::object(std::move(headers))}, {"data", data}});
  const std::string body = WireBase64::encode(vavuzav::registry::toMessagePack(record));
  return ScriptedReply::ok(body, {{"Content-Type", "application/x-msgpack"},
                                  {"param", RemoteUtil::requestHash(RemoteUtil::headerValue(req.headers, "UDID"), viewer,
                                                                    RemoteUtil::urlPath(req.url), body)}});
}

// What the player held when the calls are made: one character with a bond
// token, 1200 rank points, an interrupted single battle "play-kept" with its
// restore header and an unfinished co-op play "play-multi".
save::LoadedData heldData() {
  auto player = std::make_shared<save::PlayerSaveData>();
  auto character = std::make_shared<save::CharacterSaveData>();
  character->id = {100001};
  character->bond_token_list = {{{1}, {0}}};
  player->characters[{100001}] = character;
  player->userInfo.rank_point = {1200};
  auto loaded = save::LoadedDataTools::createDummyWithPlayer(player);
  vavuzav::common::data::battle::restore::SingleBattleSceneValues values;
  values.playId = {"play-kept"};
  using Header = vavuzav::common::data::battle::restore::BattleRestoreHeaderValues;
  loaded.restoreState = save::restore::RestoreState{
      save::restore::RestoreState::Battle{Header{Header::Single{values}}, lang::None}};
  vavuzav::common::data::quest::UnfinishedQuestInfo unfinished;
  unfinished.playId = {"play-multi"};
  unfinished.isMulti = true;
  loaded.unfinishedQuests = {unfinished};
  return loaded;
}

// A clear of play "play-9": battle score 777 in 61.5 seconds, not lost.
vavuzav::common::data::quest::battle::BattleQuestClearParameter clearOfPlay() {
  vavuzav::common::data::quest::battle::BattleQuestClearParameter clear;
  clear.playId = {"play-9"};
  clear.myBattle.battleScore = {777};
  clear.myBattle.clearTime = vavuzav::common::time::TimeSpan::seconds(61.5);
  return clear;
}

const questId::SingleQuestIdKind kQuest{questId::SingleQuestIdKind::Normal{{10101}}};
const questId::MultiQuestIdKind kMultiQuest{questId::MultiQuestIdKind::Normal{{3}}};

struct Operations : ::testing::Test {
  ScriptedTransport net;
  vztest::RemoteQueueHarness h{net};
  save::LoadedData held = heldData();
  std::unique_ptr<real::RealRemote> remote;

  void SetUp() override {
    h.useAccount();
    real::RealRemoteWiring w;
    w.service.queue = h.queue.get();
    w.service.config = &h.config;
    w.service.root = std::make_shared<NullRoot>();
    w.loadedData = [this] { return &held; };
    // The final score is the section's to work out: a fixed one here.
    w.clearReport = [](const vavuzav::common::data::quest::battle::BattleQuestClearParameter& clear) {
      return vavuzav::common::data::quest::battle::BattleQuestClearParameterTools::report(clear, {4321});
    };
    remote = std::make_unique<real::RealRemote>(*h.queue, std::move(w));
  }
  // The body of the last request sent.
  ValueTree lastBody() const {
    const auto bytes = WireBase64::decode(net.requests().back().data);
    return bytes ? vavuzav::registry::parseMessagePack(*bytes) : ValueTree();
  }
  void answerLast(const ValueTree& data) {
    const std::size_t i = net.requests().size() - 1;
    net.answer(i, reply(net.requests()[i], data));
    net.poll();
  }
};

// One operation: how it is called, the members of its request body, the
// reply's data and the outcome it must give, the last two in JSON.
struct Row {
  std::string endpoint;
  std::function<std::function<std::string()>(real::RealRemote&)> call;
  std::string body;
  std::string data;
  std::string outcome;
};

template <class Out>
std::function<std::function<std::string()>(real::RealRemote&)> with(
    std::function<void(real::RealRemote&, const HookEntrancePtr<Out>&)> f) {
  return [f](real::RealRemote& r) {
    auto c = std::make_shared<Capture<Out>>();
    f(r, c);
    return std::function<std::string()>([c] {
      return c->got.size() == 1 ? jsonOf(c->got[0]) : std::to_string(c->got.size()) + " outcomes";
    });
  };
}

// Runs the rows: each call's request members, then its reply and outcome.
void runRows(Operations& t, std::span<const Row> rows) {
  for (const Row& row : rows) {
    const std::size_t sent = t.net.requests().size();
    auto outcome = row.call(*t.remote);
    ASSERT_EQ(t.net.requests().size(), sent + 1) << row.endpoint;
    EXPECT_TRUE(t.net.requests().back().url.ends_with(std::string("/") + row.endpoint)) << t.net.requests().back().url;
    const ValueTree body = t.lastBody();
    const ValueTree expected = vavuzav::registry::parseJson(row.body);
    for (const auto& [key, value] : expected.asObject()) {
      const ValueTree* actual = body.member(key);
      ASSERT_NE(actual, nullptr) << row.endpoint << " " << key;
      EXPECT_EQ(vavuzav::registry::toJson(*actual), vavuzav::registry::toJson(value)) << row.endpoint << " " << key;
    }
    t.answerLast(vavuzav::registry::parseJson(row.data));
    EXPECT_EQ(outcome(), row.outcome) << row.endpoint;
  }
}

// The follow record of another player as a reply carries it.
constexpr const char* kFollow =
    R"({"comment":"hi","degree_id":5,"follow_state":1,"last_login_time":1700000000,)"
    R"("leader_character_evolution_img_level":2,"leader_character_id":100002,"name":"Mika","rank":30,)"
    R"("viewer_id":123456789})";

TEST_F(Operations, EachOperationSendsItsMembersAndBuildsItsOutcomeFromItsRecord) {
  using namespace vavuzav::remote;
  const std::string follow = kFollow;
  const std::string profile =
      R"({"follow_info":)" + follow +
      R"(,"target_user_follow":{"state":1},"target_user_info":{"degree_id":5,"last_login_time":"2025-01-01 10:00:00",)"
      R"("name":"Mika","rank":30,"viewer_id":123456789},"target_user_party":{"character_ids":[100002,null,null],)"
      R"("equipments":[{"equipment_id":5001,"level":3},null,null],"unison_character_ids":[null,null,null]},)"
      R"("user_character_list":[{"character_id":100002,"episode_learn_count":0,"evolution_img_level":1,)"
      R"("evolution_level":1,"exp":1000,"over_limit_step":0}],)"
      R"("user_character_mana_node_list":{"100002":[{"mana_node_multiplied_id":1000201}]}})";
  const Row rows[] = {
      {"ranking_event/get_summary",
       with<rankingEvent::getSummary::RankingEventGetSummaryRemoteInput>(
           [](auto& r, const auto& e) { r.rankingEventGetSummary(e, 7, true); }),
       R"({"event_id":7,"reload":true})",
       R"({"best_record":{"elapsed_time_ms":61000,"is_accomplished":true,"score":5000},)"
       R"("leader_character_evolution_img_level":1,"leader_character_id":100001,"rank_percentage":12.5})",
       R"(["Finished",["Some",{"best_record":{"elapsed_time_ms":61000,"is_accomplished":true,"score":5000},)"
       R"("leader_character_evolution_img_level":1,"leader_character_id":100001,"rank_border_top":["None"],)"
       R"("rank_percentage":12.5}]])"},
      {"ranking_event/get_summary",
       with<rankingEvent::getSummary::RankingEventGetSummaryRemoteInput>(
           [](auto& r, const auto& e) { r.rankingEventGetSummary(e, 7, false); }),
       R"({"event_id":7,"reload":false})", R"({})", R"(["Finished",["None"]])"},
      {"ranking_event/receive_reward",
       with<rankingEvent::receiveReward::RankingEventReceiveRewardRemoteInput>(
           [](auto& r, const auto& e) { r.rankingEventReceiveReward(e, 7); }),
       R"({"event_id":7})", R"({"status":2})", R"(["Finished",["None"],2])"},
      {"multi_battle_quest/create_room",
       with<multiBattleQuest::createRoom::MultiBattleQuestCreateRoomRemoteInput>(
           [](auto& r, const auto& e) { r.multiBattleQuestCreateRoom(e, kMultiQuest, 2); }),
       R"({"party_id":2,"quest":["Normal",3]})", R"({"room_number":"ABC123","room_url":"https://rooms.example/ABC123"})",
       R"(["Created",["RoomNumber","ABC123"],"https://rooms.example/ABC123"])"},
      {"payment/start",
       with<payment::start::PaymentStartRemoteInput>([](auto& r, const auto& e) { r.paymentStart(e, "stone_120"); }),
       R"({"store_product_id":"stone_120"})",
       R"({"exchangeRate":10,"extInfo":"x","notifyUrl":"https://pay.example/n","orderId":"o-1","zoneId":"z"})",
       R"(["Finished",{"exchangeRate":10,"extInfo":"x","notifyUrl":"https://pay.example/n","orderId":"o-1","zoneId":"z"}])"},
      {"payment/item_list",
       with<payment::itemList::PaymentItemListRemoteInput>([](auto& r, const auto& e) { r.paymentItemList(e); }),
       R"({})",
       R"({"payment_item_list":[{"age_limit":false,"end_time":1800000000,"monthly_alert":true,)"
       R"("start_time":1700000000,"store_product_id":"stone_120"},{"age_limit":true,"end_time":1800000000.5,)"
       R"("monthly_alert":false,"purchased_times":2,"start_time":1700000000.25,"store_product_id":"pack_m"}]})",
       R"(["Finished",[{"age_limit":false,"end_time":1800000000,"monthly_alert":true,"purchased_times":["None"],)"
       R"("start_time":1700000000,"store_product_id":"stone_120"},{"age_limit":true,"end_time":1800000000.5,)"
       R"("monthly_alert":false,"purchased_times":["Some",2],"start_time":1700000000.25,"store_product_id":"pack_m"}]])"},
      {"payment/update_birth",
       with<payment::updateBirth::PaymentUpdateBirthRemoteInput>(
           [](auto& r, const auto& e) { r.paymentUpdateBirthDay(e, 200104); }),
       R"({"birth_day":200104})", R"({"birth_day":200104})", R"(["Finished",200104])"},
      {"profile/get_profile",
       with<profile::getProfile::ProfileGetProfileRemoteInput>([](auto& r, const auto& e) {
         vavuzav::common::data::follow::FollowInfo target;
         target.viewer_id = {123456789};
         r.profileGetProfile(e, target);
       }),
       R"({"target":{"comment":"","degree_id":0,"follow_state":0,"follow_time":["None"],"followed_time":["None"],)"
       R"("last_login_time":0,"leader_character_evolution_img_level":0,"leader_character_id":0,"name":"",)"
       R"("profile_image_url":["None"],"rank":0,"role":["None"],"viewer_id":123456789}})",
       profile,
       R"(["Finished",{"target_user_follow":{"state":1},"target_user_info":{"degree_id":5,)"
       R"("last_login_time":"2025-01-01 10:00:00","name":"Mika","rank":30,"role":["None"],"viewer_id":123456789},)"
       R"("target_user_party":{"character_ids":[["Some",100002],["None"],["None"]],)"
       R"("equipments":[["Some",{"equipment_id":5001,"level":3}],["None"],["None"]],)"
       R"("unison_character_ids":[["None"],["None"],["None"]]},"user_character_list":[{"ability_soul_slot_1":["None"],)"
       R"("character_id":100002,"episode_learn_count":0,"evolution_img_level":1,"evolution_level":1,"exp":1000,)"
       R"("over_limit_step":0}],"user_character_mana_node_list":{"100002":[{"mana_node_multiplied_id":1000201}]}},)"
       R"({"comment":"hi","degree_id":5,"follow_state":1,"follow_time":["None"],"followed_time":["None"],"last_login_time":1700000000,"leader_character_evolution_img_level":2,"leader_character_id":100002,"name":"Mika","profile_image_url":["None"],"rank":30,"role":["None"],"viewer_id":123456789}])"},
      {"follow/search_id",
       with<follow::searchId::FollowSearchIdRemoteInput>([](auto& r, const auto& e) { r.followSearchId(e, "123456789"); }),
       R"({"search_id":"123456789"})", R"({"follow_info":[)" + follow + "]}", R"(["Finished",[{"comment":"hi","degree_id":5,"follow_state":1,"follow_time":["None"],"followed_time":["None"],"last_login_time":1700000000,"leader_character_evolution_img_level":2,"leader_character_id":100002,"name":"Mika","profile_image_url":["None"],"rank":30,"role":["None"],"viewer_id":123456789}]])"},
      {"follow/search_twitter",
       with<follow::searchTwitter::FollowSearchTwitterRemoteInput>(
           [](auto& r, const auto& e) { r.followSearchTwitter(e, lang::None); }),
       R"({"cursor":["None"]})", R"({"follow_info":[]})", R"(["Finished",[]])"},
      {"character/bulk_over_limit",
       with<character::overLimit::CharacterBulkOverLimitRemoteInput>(
           [](auto& r, const auto& e) { r.characterBulkOverLimit(e); }),
       R"({})", R"({"over_limit_count":4})", R"(["Finished",4])"},
      {"item/use_item",
       with<vavuzav::loading::item::useItem::ItemUseItemRemoteInput>(
           [](auto& r, const auto& e) { r.itemUseItem(e, {{1001, 2}}, {}); }),
       R"({"items":{"1001":2},"targets":{}})", R"({})", R"(["Finished"])"},
      {"growth_fund/receive_bonus",
       with<growth_fund::GrowthFundRemoteInput>([](auto& r, const auto& e) { r.growthFundReceiveBonus(e, {3, 4}); }),
       R"({"bonus_ids":[3,4]})", R"({"fund_receive_list":[1,2,3,4]})", R"(["Finished",[1,2,3,4]])"},
      {"growth_fund/receive_bonus",
       with<growth_fund::GrowthFundRemoteInput>([](auto& r, const auto& e) { r.growthFundReceiveBonus(e, {3}); }),
       R"({"bonus_ids":[3]})", R"({})", R"(["Finished",[]])"},
      {"special_exchange/buy_ticket",
       with<specialExchange::buyTicket::SpecialExchangeBuyTicketRemoteInput>(
           [](auto& r, const auto& e) { r.specialExchangeBuyTicket(e, 12); }),
       R"({"campaign_id":12})", R"({"special_exchange_campaign_list":[{"campaign_id":12,"status":1}]})",
       R"(["Finished",12,[{"campaign_id":12,"status":1}]])"},
      {"special_exchange/exchange_character",
       with<specialExchange::exchangeCharacter::SpecialExchangeExchangeCharacterRemoteInput>(
           [](auto& r, const auto& e) { r.specialExchangeExchangeCharacter(e, 12, 100003); }),
       R"({"campaign_id":12,"character_id":100003})",
       R"({"special_exchange_campaign_list":[{"campaign_id":12,"status":2}]})",
       R"(["Finished",100003,[{"campaign_id":12,"status":2}]])"},
      {"special_exchange/exchange_equipment",
       with<specialExchange::exchangeEquipment::SpecialExchangeExchangeEquipmentRemoteInput>(
           [](auto& r, const auto& e) { r.specialExchangeExchangeEquipment(e, 12, 5001); }),
       R"({"campaign_id":12,"equipment_id":5001})", R"({"special_exchange_campaign_list":[]})",
       R"(["Finished",5001,[]])"},
      {"tool/gift",
       with<tool::gift::GiftRemoteInput>([](auto& r, const auto& e) { r.getGift(e, "CODE-1"); }),
       R"({"code":"CODE-1"})", R"({"gift_count":1,"gift_list":[{"number":300,"type":1}]})",
       R"(["Finished",[{"number":300,"type":1,"type_id":["None"]}],1])"},
      {"tool/pay_rebate",
       with<tool::payRebate::PayRebateRemoteInput>([](auto& r, const auto& e) { r.getPayRebate(e); }),
       R"({})", R"({"rebate":600,"vmoney":1800})", R"(["Finished",600,1800])"},
      {"twitter/request_token",
       with<twitter::oAuth::requestToken::OAuthRequestTokenRemoteInput>(
           [](auto& r, const auto& e) { r.oAuthRequestToken(e, "app://cb"); }),
       R"({"callback_url":"app://cb"})", R"({"oauth_token":"tok-1"})", R"(["Finished","tok-1"])"},
      {"twitter/request_token",
       with<twitter::oAuth::requestToken::OAuthRequestTokenRemoteInput>(
           [](auto& r, const auto& e) { r.oAuthRequestToken(e, "app://cb"); }),
       R"({"callback_url":"app://cb"})", R"({"oauth_token":"tok-2","screen_name":"mika"})",
       R"(["AlreadyAuthenticated","mika"])"},
  };
  runRows(*this, rows);
}

TEST_F(Operations, QuestsSendTheirPartiesAndRoomsAndReadTheirRecords) {
  using namespace vavuzav::remote;
  using Room = vavuzav::common::data::cooperation::RoomIdKind;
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
         r.multiBattleQuestStart(e, kMultiQuest, 2, "ABC123", {111.0, 222.0}, lang::None, false, true);
       }),
       R"({"auto_play":true,"helper":["None"],"mate_viewer_ids":[111.0,222.0],"party_id":2,"quest":["Normal",3],)"
       R"("room_number":"ABC123","use_boost_point":false})",
       R"({"play_id":"play-2"})", R"(["Finished",{"follow_bonus_info":["None"]},"play-2",["None"],1700000000])"},
      {"multi_battle_quest/prepare",
       with<multiBattleQuest::prepare::MultiBattleQuestPrepareRemoteInput>([](auto& r, const auto& e) {
         r.multiBattleQuestPrepare(e, Room{Room::RoomNumber{{"ABC123"}}}, kMultiQuest, 2, 4);
       }),
       R"({"party_id":2,"quest":["Normal",3],"room":["RoomNumber","ABC123"],"room_sequence":4})", R"({"application_update_url":"","category_id":3,"host_entry_time":1700000000,"ip_address":"10.0.0.1","port":7000,"quest_id":301,"raising_state":1,"room_number":"ABC123","room_sequence":4})",
       R"(["Finished",{"application_update_url":"","category_id":3,"host_entry_time":1700000000,"ip_address":"10.0.0.1","is_pickup":["None"],"port":7000,"quest_id":301,"raising_state":1,"room_number":"ABC123","room_sequence":4}])"},
      {"multi_battle_quest/select_room",
       with<multiBattleQuest::selectRoom::MultiBattleQuestSelectRoomRemoteInput>([](auto& r, const auto& e) {
         r.multiBattleQuestSelectRoom(e, Room{Room::AccessToken{{"tok-9"}}}, kMultiQuest, 2, 4);
       }),
       R"({"party_id":2,"quest":["Normal",3],"room":["AccessToken","tok-9"],"room_sequence":4})", R"({"application_update_url":"","category_id":3,"host_entry_time":1700000000,"ip_address":"10.0.0.1","port":7000,"quest_id":301,"raising_state":1,"room_number":"ABC123","room_sequence":4})",
       R"(["Ready",{"application_update_url":"","category_id":3,"host_entry_time":1700000000,"ip_address":"10.0.0.1","is_pickup":["None"],"port":7000,"quest_id":301,"raising_state":1,"room_number":"ABC123","room_sequence":4}])"},
      {"quest/abort",
       with<quest::abort::QuestAbortRemoteInput>([](auto& r, const auto& e) {
         vavuzav::remote::request::QuestAbortParameter p;
         p.play_id = {"play-9"};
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

TEST_F(Operations, AFinishSendsItsClearAndTellsWhatChangedSinceTheCall) {
  using Out = vavuzav::remote::quest::finish::BattleQuestFinishRemoteInput;
  auto single = std::make_shared<Capture<Out>>();
  remote->questFinish(single, kQuest, clearOfPlay());
  const ValueTree body = lastBody();
  ASSERT_NE(body.member("clear"), nullptr);
  const ValueTree& clear = *body.member("clear");
  EXPECT_EQ(vavuzav::registry::toJson(*body.member("quest")), R"(["Normal",10101])");
  EXPECT_EQ(vavuzav::registry::toJson(*clear.member("play_id")), R"("play-9")");
  EXPECT_EQ(vavuzav::registry::toJson(*clear.member("final_score")), "4321");
  // The battle score, not the final one, and the clear time in milliseconds.
  EXPECT_EQ(vavuzav::registry::toJson(*clear.member("ranking_record")),
            R"({"elapsed_time_ms":61500,"is_accomplished":true,"score":777})");
  EXPECT_EQ(vavuzav::registry::toJson(*clear.member("multi_parameter")), R"(["None"])");
  ASSERT_NE(clear.member("statistics"), nullptr);
  EXPECT_EQ(clear.member("statistics")->kind(), vavuzav::registry::NodeKind::Object);
  answerLast(vavuzav::registry::parseJson(finishData("play-kept")));
  ASSERT_EQ(single->got.size(), 1u);
  const auto* f = single->got[0].getIf<Out::Finished>();
  ASSERT_NE(f, nullptr) << jsonOf(single->got[0]);
  EXPECT_EQ(f->p0.old_high_score, 4000);
  ASSERT_EQ(f->p0.drop_score_reward_ids.size(), 1u);
  EXPECT_EQ(f->p0.rewards.reward_mana.value, 100);
  EXPECT_EQ(f->p1, (std::vector<vavuzav::master::generated::CharacterId>{{100004}}));
  ASSERT_EQ(f->p2.size(), 1u);
  const auto& moved = f->p2.at({100001});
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
  coop.multiParamter.value.emplace();
  remote->multiBattleQuestFinish(multi, kMultiQuest, coop);
  EXPECT_TRUE(vavuzav::registry::toJson(*lastBody().member("clear")->member("multi_parameter")).starts_with(R"(["Some",)"));
  answerLast(vavuzav::registry::parseJson(finishData("play-other")));
  ASSERT_EQ(multi->got.size(), 1u);
  const auto* n = multi->got[0].getIf<Out::RestoreNotAvailable>();
  ASSERT_NE(n, nullptr) << jsonOf(multi->got[0]);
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
  w.service.root = std::make_shared<NullRoot>();
  real::RealRemote bare(*h.queue, std::move(w));
  auto got = std::make_shared<Capture<Out>>();
  EXPECT_EQ(vztest::clientErrorCode([&] { bare.questFinish(got, kQuest, clearOfPlay()); }), 9010);
  EXPECT_TRUE(net.requests().empty());

  held = save::LoadedData{};  // no player
  remote->questFinish(got, kQuest, clearOfPlay());
  answerLast(vavuzav::registry::parseJson(finishData("play-kept")));
  ASSERT_EQ(got->got.size(), 1u);
  // The server names a play; the loaded data keeps no header for it.
  const auto* n = got->got[0].getIf<Out::RestoreNotAvailable>();
  ASSERT_NE(n, nullptr) << jsonOf(got->got[0]);
  EXPECT_TRUE(n->p1.empty());
  EXPECT_TRUE(n->p2.empty());
  EXPECT_EQ(n->p5, questId::QuestGroupKind::Single);
}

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
  EXPECT_EQ(jsonOf(f->p1->get()), jsonOf(*held.restoreState.getIf<save::restore::RestoreState::Battle>()->p0));
}

// The load's data is the loaded data record itself; the common block's
// members beside it are not the record's.
TEST_F(Operations, TheLoadReadsTheLoadedDataRecord) {
  using Out = vavuzav::remote::initialize::LoadRemoteInput;
  auto player = std::make_shared<save::PlayerSaveData>();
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
  EXPECT_EQ(jsonOf(loaded), jsonOf(sentRecord));
}

}  // namespace operations
}  // namespace
