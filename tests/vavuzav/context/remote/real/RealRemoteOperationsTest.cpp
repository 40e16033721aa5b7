// The real server client's operations against answers worked out by hand
// from the response records: for each operation the request members it
// sends, a reply whose `data` is the operation's record written here, and
// the outcome the client must hand to the caller's entrance (in the
// registry's JSON form). The quests' operations are in
// RealRemoteQuestOperationsTest.cpp.
#include <gtest/gtest.h>

#include <string>

#include "vavuzav/common/data/follow/FollowInfo.hpp"
#include "vavuzav/context/remote/real/RealRemote.hpp"
#include "vavuzav/context/remote/real/support/RemoteOperations.hpp"
#include "vavuzav/loading/item/useItem/ItemUseItemRemoteInput.hpp"
#include "vavuzav/remote/character/overLimit/CharacterBulkOverLimitRemoteInput.hpp"
#include "vavuzav/remote/follow/searchId/FollowSearchIdRemoteInput.hpp"
#include "vavuzav/remote/follow/searchTwitter/FollowSearchTwitterRemoteInput.hpp"
#include "vavuzav/remote/growth_fund/GrowthFundRemoteInput.hpp"
#include "vavuzav/remote/multiBattleQuest/createRoom/MultiBattleQuestCreateRoomRemoteInput.hpp"
#include "vavuzav/remote/payment/itemList/PaymentItemListRemoteInput.hpp"
#include "vavuzav/remote/payment/start/PaymentStartRemoteInput.hpp"
#include "vavuzav/remote/payment/updateBirth/PaymentUpdateBirthRemoteInput.hpp"
#include "vavuzav/remote/profile/getProfile/ProfileGetProfileRemoteInput.hpp"
#include "vavuzav/remote/rankingEvent/getSummary/RankingEventGetSummaryRemoteInput.hpp"
#include "vavuzav/remote/rankingEvent/receiveReward/RankingEventReceiveRewardRemoteInput.hpp"
#include "vavuzav/remote/specialExchange/buyTicket/SpecialExchangeBuyTicketRemoteInput.hpp"
#include "vavuzav/remote/specialExchange/exchangeCharacter/SpecialExchangeExchangeCharacterRemoteInput.hpp"
#include "vavuzav/remote/specialExchange/exchangeEquipment/SpecialExchangeExchangeEquipmentRemoteInput.hpp"
#include "vavuzav/remote/tool/gift/GiftRemoteInput.hpp"
#include "vavuzav/remote/tool/payRebate/PayRebateRemoteInput.hpp"
#include "vavuzav/remote/twitter/oAuth/requestToken/OAuthRequestTokenRemoteInput.hpp"

namespace {
namespace operations {

using namespace vztest::operations;

// The follow record of another player as a reply carries it.
constexpr const char* kFollow =
    R"({"comment":"hi","degree_id":5,"follow_state":1,"last_login_time":1700000000,)"
    R"("leader_character_evolution_img_level":2,"leader_character_id":100002,"name":"Mika","rank":30,)"
    R"("viewer_id":123456789})";

// A row fixes one exchange in this order: path, call, members expected in the request, the reply's
// data, and the outcome. Three paths appear twice because the reply alone can change the outcome.
// For `ranking_event/get_summary` a filled record becomes Some and `{}` becomes None. For
// `growth_fund/receive_bonus` a missing `fund_receive_list` becomes an empty list, not a failure.
// For `twitter/request_token` a lone `oauth_token` gives Finished, but a `screen_name` beside the
// token gives AlreadyAuthenticated, which carries the name and drops the token.
TEST_F(Operations, EachOperationSendsItsMembersAndBuildsItsOutcomeFromItsRecord) {
  using namespace vavuzav::remote;
  // The copy into a std::string is needed because the replies below are joined with `+`, which
  // cannot add a raw literal to a `const char*`. Both the profile reply and the `follow/search_id`
  // reply embed this one record. It leaves out `follow_time`, `followed_time`, `profile_image_url`
  // and `role`, so both expected outcomes must show those four as `["None"]`; adding one of them
  // to the record means changing both outcomes.
  const std::string follow = kFollow;
  // The reply covers two ways an optional value can be empty, and both must read as None. A null
  // inside a fixed-size list keeps its slot, so `[100002,null,null]` becomes
  // `[["Some",100002],["None"],["None"]]`. A member left out altogether, such as `role` or
  // `ability_soul_slot_1`, appears in the outcome as `["None"]`. The mana node map keeps the
  // character id as a string key. `follow_info` stands beside the profile members here, but the
  // outcome hands it over as a separate second value.
  const std::string profile =
      R"({"follow_info":)" + follow +
      R"(,"target_user_follow":{"state":1},"target_user_info":{"degree_id":5,"last_login_time":"2025-01-01 10:00:00",)"
      R"("name":"Mika","rank":30,"viewer_id":123456789},"target_user_party":{"character_ids":[100002,null,null],)"
      R"("equipments":[{"equipment_id":5001,"level":3},null,null],"unison_character_ids":[null,null,null]},)"
      R"("user_character_list":[{"character_id":100002,"episode_learn_count":0,"evolution_img_level":1,)"
      R"("evolution_level":1,"exp":1000,"over_limit_step":0}],)"
      R"("user_character_mana_node_list":{"100002":[{"mana_node_multiplied_id":1000201}]}})";
  // Replies use plain JSON while outcomes tag their optionals: the payment item without
  // `purchased_times` yields `["None"]` and the one with 2 yields `["Some",2]`. Times may carry
  // fractions, so 1800000000.5 must come through unrounded. Not all of an outcome comes from the
  // reply. `special_exchange/exchange_equipment` answers with an empty campaign list, yet the
  // outcome holds 5001, which only the call supplied; 100003 in the character exchange is the
  // same. The order can differ too: `tool/gift` replies with the count first, and the outcome puts
  // the list before it.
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
         // The target starts out default-constructed, and the request has to carry the whole
         // record rather than just an id. That is why the expected `target` spells out the zeros,
         // the empty strings and the `["None"]` members. A new member in FollowInfo, or a changed
         // default, would show up in this row's request.
         vavuzav::common::data::follow::FollowInfo target;
         // This is the one member given a value, so it is the only one in the expected `target`
         // that differs from its default. The name stays empty on purpose of the comparison: the
         // outcome's follow record says "Mika" and rank 30, which can come only from the reply's
         // `follow_info` and not from the target passed in.
         target.viewer_id = {123456789};
         // The target is a local of this lambda and is gone once the lambda returns. Whatever the
         // client still needs from it after the call, for instance while a reply is outstanding,
         // has to be copied during the call.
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
  // The whole table runs against one fixture object, because GoogleTest sets a fixture up once per
  // TEST_F and not once per row. State that a call leaves in the fixture can therefore reach later
  // rows, so a new row should not count on being the first call made. This matters most for the
  // paths that are listed twice, where the same operation is called again with a different reply.
  runRows(*this, rows);
}

}  // namespace operations
}  // namespace
