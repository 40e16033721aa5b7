// The real server client's developer operations (the queue's faults, device
// logs and the server's debug requests).
// Its other operations are in RealRemote.cpp and the sibling sources.
#include "vavuzav/context/remote/real/RealRemote.hpp"

#include "vavuzav/common/data/mission/common/MissionUpdateStatusKind.hpp"
#include "vavuzav/common/data/mission/id/MissionIdKind.hpp"
#include "vavuzav/common/data/quest/id/QuestIdGroupKind.hpp"
#include "vavuzav/common/data/quest/id/SingleQuestIdKind.hpp"
#include "vavuzav/common/data/shop/ProductIdKind.hpp"
#include "vavuzav/remote/common/CommonResponse.hpp"
#include "vavuzav/remote/common/character/CommonResponseCharacterInfo.hpp"
#include "vavuzav/remote/quest/finish/rankingEvent/RankingEventRecord.hpp"
#include "vavuzav/remote/request/DebugAddAllCharacterRequest.hpp"
#include "vavuzav/remote/request/DebugAddAllEquipmentRequest.hpp"
#include "vavuzav/remote/request/DebugAddAllEquipmentWithLevelMaxRequest.hpp"
#include "vavuzav/remote/request/DebugAddCharacterByCharacterIdRequest.hpp"
#include "vavuzav/remote/request/DebugAddCharacterByCharacterRarityRequest.hpp"
#include "vavuzav/remote/request/DebugAddCharacterByGachaIdRequest.hpp"
#include "vavuzav/remote/request/DebugAddEquipmentByEquipmentIdRequest.hpp"
#include "vavuzav/remote/request/DebugAddFollowersRequest.hpp"
#include "vavuzav/remote/request/DebugAddFollowsRequest.hpp"
#include "vavuzav/remote/request/DebugAddItemRequest.hpp"
#include "vavuzav/remote/request/DebugAddMutualFollowersRequest.hpp"
#include "vavuzav/remote/request/DebugAttentionDeliverRequest.hpp"
#include "vavuzav/remote/request/DebugCacheFlushRequest.hpp"
#include "vavuzav/remote/request/DebugChangeMissionCompleteRequest.hpp"
#include "vavuzav/remote/request/DebugChangeMissionProgressRequest.hpp"
#include "vavuzav/remote/request/DebugChangeSelectedPartyRequest.hpp"
#include "vavuzav/remote/request/DebugChangeUserDailyChallengePointRequest.hpp"
#include "vavuzav/remote/request/DebugChangeUserRankRequest.hpp"
#include "vavuzav/remote/request/DebugDeleteAllCharacterRequest.hpp"
#include "vavuzav/remote/request/DebugDeleteAllEquipmentRequest.hpp"
#include "vavuzav/remote/request/DebugDeleteAllItemRequest.hpp"
#include "vavuzav/remote/request/DebugDeleteCharacterRequest.hpp"
#include "vavuzav/remote/request/DebugDeleteEquipmentRequest.hpp"
#include "vavuzav/remote/request/DebugDeleteGachaDataRequest.hpp"
#include "vavuzav/remote/request/DebugDeleteItemRequest.hpp"
#include "vavuzav/remote/request/DebugDeleteMissionRewardHistoryRequest.hpp"
#include "vavuzav/remote/request/DebugGetCharacterListRequest.hpp"
#include "vavuzav/remote/request/DebugInitBoxGachaRequest.hpp"
#include "vavuzav/remote/request/DebugInitSpecialTicketRequest.hpp"
#include "vavuzav/remote/request/DebugInitTargetQuestCategoryRequest.hpp"
#include "vavuzav/remote/request/DebugInitUserQuestRequest.hpp"
#include "vavuzav/remote/request/DebugLearnAllManaNodeByCharacterIdRequest.hpp"
#include "vavuzav/remote/request/DebugLearnAllNodesRequest.hpp"
#include "vavuzav/remote/request/DebugLoginBonusGoAheadRequest.hpp"
#include "vavuzav/remote/request/DebugLoginBonusResetRequest.hpp"
#include "vavuzav/remote/request/DebugPurchasePremiumLoginBonusRequest.hpp"
#include "vavuzav/remote/request/DebugPurchaseVmoneyRequest.hpp"
#include "vavuzav/remote/request/DebugQuestClearRequest.hpp"
#include "vavuzav/remote/request/DebugRankingEventRecordClearRequest.hpp"
#include "vavuzav/remote/request/DebugRankingEventResetRewardReceiveRequest.hpp"
#include "vavuzav/remote/request/DebugRankingEventSetRecordRequest.hpp"
#include "vavuzav/remote/request/DebugRankingEventSetResultRecordRequest.hpp"
#include "vavuzav/remote/request/DebugResetShopHistoryRequest.hpp"
#include "vavuzav/remote/request/DebugResetTimeRequest.hpp"
#include "vavuzav/remote/request/DebugResetUserMerchantHistoryRequest.hpp"
#include "vavuzav/remote/request/DebugSetAccountTypeRequest.hpp"
#include "vavuzav/remote/request/DebugSetAllOwnedCharacterStackRequest.hpp"
#include "vavuzav/remote/request/DebugSetAttentionPriorityScoreRequest.hpp"
#include "vavuzav/remote/request/DebugSetBondTokenRequest.hpp"
#include "vavuzav/remote/request/DebugSetBoostPointRequest.hpp"
#include "vavuzav/remote/request/DebugSetBossBoostPointRequest.hpp"
#include "vavuzav/remote/request/DebugSetCharacterExpRequest.hpp"
#include "vavuzav/remote/request/DebugSetCharacterStackRequest.hpp"
#include "vavuzav/remote/request/DebugSetForceNewsRequest.hpp"
#include "vavuzav/remote/request/DebugSetFullAllEquipmentRequest.hpp"
#include "vavuzav/remote/request/DebugSetFullAllItemRequest.hpp"
#include "vavuzav/remote/request/DebugSetHalfAllItemRequest.hpp"
#include "vavuzav/remote/request/DebugSetManaRequest.hpp"
#include "vavuzav/remote/request/DebugSetPooledExpRequest.hpp"
#include "vavuzav/remote/request/DebugSetRecuritMedalRequest.hpp"
#include "vavuzav/remote/request/DebugSetStaminaRequest.hpp"
#include "vavuzav/remote/request/DebugSetStarCrumbRequest.hpp"
#include "vavuzav/remote/request/DebugSetTimeRequest.hpp"
#include "vavuzav/remote/request/DebugSetUserDrawnQuestRequest.hpp"
#include "vavuzav/remote/request/DebugSetVmoneyRequest.hpp"
#include "vavuzav/remote/request/DebugSimulateGachaRequest.hpp"
#include "vavuzav/remote/request/DebugSingleQuestAllClearRequest.hpp"
#include "vavuzav/remote/request/DebugSpendAllStaminaRequest.hpp"
#include "vavuzav/remote/request/DebugTriggeredTutorialResetRequest.hpp"
#include "vavuzav/remote/request/DebugTutorialClearRequest.hpp"
#include "vavuzav/remote/request/DebugTutorialResetRequest.hpp"
#include "vavuzav/remote/request/DebugTutorialSetStepRequest.hpp"
#include "vavuzav/remote/request/DebugUnlinkTwitterRequest.hpp"
#include "vavuzav/remote/request/ReproduceDownloadZipRequest.hpp"
#include "vavuzav/remote/request/ReproduceGetDeviceLogRequest.hpp"
#include "vavuzav/remote/request/ReproduceGetDeviceLogsListRequest.hpp"
#include "vavuzav/remote/request/ReproduceGetDeviceLogsRangeListRequest.hpp"
#include "vavuzav/remote/request/ReproduceGetRandomDeviceLogsRequest.hpp"

namespace vavuzav::context::remote::real {

// Hands a fault setting straight to queue_, so no table row is looked up and no request is built.
// p1 is forwarded unchanged, and zero or negative values reach the queue as they are.
void RealRemote::refuseResponse(::lang::Int p1) {
  // The gate has to come before any use of queue_: when developer() answers false the method
  // returns with the queue untouched. The string is the operation's own name, so a copied method
  // needs its own text here.
  if (!developer("refuseResponse")) return;
  queue_.refuseResponse(p1);
}

// Works on queue_ like refuseResponse but takes no argument, so the caller cannot choose which
// request is meant or how many; that is settled inside the queue.
void RealRemote::failRequest() {
  if (!developer("failRequest")) return;
  queue_.failRequest();
}

// Takes no duration: the length of the delay is not chosen here, and a caller who needs a certain
// delay has to look at queue_.
void RealRemote::delayRequest() {
  if (!developer("delayRequest")) return;
  queue_.delayRequest();
}

// Shows the pattern for operations that return text: pass the gate, find the table row by name,
// copy the arguments into a typed request, then send it with a callback that unpacks the reply.
// The method returns nothing itself, so the text reaches the caller only through done.
void RealRemote::reproduceGetRandomDeviceLogs(double p1, const std::function<void(const std::string&)>& done, const ::std::vector<std::string>& p3) {
  // A refusal here returns without calling done. A caller that shows a waiting state until done
  // runs must allow for the callback never coming.
  if (!developer("reproduceGetRandomDeviceLogs")) return;
  // The row is found by the operation's name, and send() takes it together with the request. The
  // name must match the table entry and the request type must belong to the same operation,
  // because the compiler checks neither the text nor the pairing.
  const auto& row = api::RemoteApiTable::of("reproduceGetRandomDeviceLogs");
  ::vavuzav::remote::request::ReproduceGetRandomDeviceLogsRequest request;
  request.p1 = p1;
  // The whole vector is copied into the request, so the caller may change or destroy its own list
  // once this method returns. An empty vector is copied as an empty one and the request is still
  // sent.
  request.p3 = p3;
  // done is captured by value because the parameter is only a reference, which could dangle if the
  // reply is handled after this method returns. this is captured as a bare pointer, which does not
  // keep the object alive, so the RealRemote must still exist when the callback runs.
  service_.send(row, request, [this, done](const ResponseData& r) { done(service_.readMember<std::string>(r, "result")); });
}

// Both numbers are sent as given and are neither compared nor swapped. A call with (10, 5)
// therefore builds p1 = 10 and p2 = 5, and any ordering rule is the caller's to meet.
void RealRemote::reproduceGetDeviceLogsRangeList(::lang::Int p1, ::lang::Int p2, const std::function<void(const std::string&)>& done) {
  if (!developer("reproduceGetDeviceLogsRangeList")) return;
  const auto& row = api::RemoteApiTable::of("reproduceGetDeviceLogsRangeList");
  ::vavuzav::remote::request::ReproduceGetDeviceLogsRangeListRequest request;
  request.p1 = p1;
  request.p2 = p2;
  // The reply's "result" member is read as one string and passed on unparsed. If that text holds a
  // structured list, splitting it up is left to done.
  service_.send(row, request, [this, done](const ResponseData& r) { done(service_.readMember<std::string>(r, "result")); });
}

// Has no arguments to narrow the list, so the request goes out just as it was constructed; the
// range variant above is the one that carries two numbers.
void RealRemote::reproduceGetDeviceLogsList(const std::function<void(const std::string&)>& done) {
  if (!developer("reproduceGetDeviceLogsList")) return;
  const auto& row = api::RemoteApiTable::of("reproduceGetDeviceLogsList");
  ::vavuzav::remote::request::ReproduceGetDeviceLogsListRequest request;
  service_.send(row, request, [this, done](const ResponseData& r) { done(service_.readMember<std::string>(r, "result")); });
}

// Sends a single string to select the log. An empty p1 is not filtered out here and still produces
// a request.
void RealRemote::reproduceGetDeviceLog(const std::string& p1, const std::function<void(const std::string&)>& done) {
  if (!developer("reproduceGetDeviceLog")) return;
  const auto& row = api::RemoteApiTable::of("reproduceGetDeviceLog");
  ::vavuzav::remote::request::ReproduceGetDeviceLogRequest request;
  request.p1 = p1;
  // done receives a const reference that may refer to a temporary made for this call, so a
  // receiver that needs the text later should copy it rather than keep the reference or a pointer
  // into it.
  service_.send(row, request, [this, done](const ResponseData& r) { done(service_.readMember<std::string>(r, "result")); });
}

// Delivers its answer as a std::string like the log operations, and writes no file itself.
// Whatever is to happen with the content has to be done inside the callback.
void RealRemote::reproduceDownloadZip(const std::string& p1, const std::function<void(const std::string&)>& done) {
  if (!developer("reproduceDownloadZip")) return;
  const auto& row = api::RemoteApiTable::of("reproduceDownloadZip");
  ::vavuzav::remote::request::ReproduceDownloadZipRequest request;
  request.p1 = p1;
  // An empty std::function throws std::bad_function_call when invoked, and done is not tested
  // before use. Callers that do not care about the text should pass a lambda that does nothing.
  service_.send(row, request, [this, done](const ResponseData& r) { done(service_.readMember<std::string>(r, "result")); });
}

// The time travels as text and is not parsed or checked on this side, so a malformed string is not
// caught before sending.
void RealRemote::debugSetTime(const std::string& p1) {
  if (!developer("debugSetTime")) return;
  const auto& row = api::RemoteApiTable::of("debugSetTime");
  ::vavuzav::remote::request::DebugSetTimeRequest request;
  request.p1 = p1;
  // This is the form of send() without a callback. The caller gets no sign of completion, and
  // because the method returns void, a refused call and a sent one look the same from outside.
  service_.send(row, request);
}

// Counterpart of debugSetTime with a table row of its own. It carries no time value, so going back
// to normal is not done by sending an empty string through debugSetTime.
void RealRemote::debugResetTime() {
  if (!developer("debugResetTime")) return;
  const auto& row = api::RemoteApiTable::of("debugResetTime");
  ::vavuzav::remote::request::DebugResetTimeRequest request;
  service_.send(row, request);
}

// The request is the method's only effect: no cache or other member of this object is cleared
// here.
void RealRemote::debugCacheFlush() {
  if (!developer("debugCacheFlush")) return;
  const auto& row = api::RemoteApiTable::of("debugCacheFlush");
  ::vavuzav::remote::request::DebugCacheFlushRequest request;
  service_.send(row, request);
}

// There is no on/off argument, so this method can only ask for the setting; it offers no way to
// withdraw it.
void RealRemote::debugSetForceNews() {
  if (!developer("debugSetForceNews")) return;
  const auto& row = api::RemoteApiTable::of("debugSetForceNews");
  ::vavuzav::remote::request::DebugSetForceNewsRequest request;
  service_.send(row, request);
}

// Names no account in the request, so the caller cannot direct it at another user from here.
void RealRemote::debugUnlinkTwitter() {
  if (!developer("debugUnlinkTwitter")) return;
  const auto& row = api::RemoteApiTable::of("debugUnlinkTwitter");
  ::vavuzav::remote::request::DebugUnlinkTwitterRequest request;
  service_.send(row, request);
}

// Passes the account type as a plain number without checking it against a list of known types, so
// an unknown value is sent as well.
void RealRemote::debugSetAccountType(::lang::Int p1) {
  if (!developer("debugSetAccountType")) return;
  const auto& row = api::RemoteApiTable::of("debugSetAccountType");
  ::vavuzav::remote::request::DebugSetAccountTypeRequest request;
  request.p1 = p1;
  service_.send(row, request);
}

// Sets two separate balances in one request. Both parameters have the same type, so swapped
// arguments compile silently: debugSetVmoney(100, 0) fills free_virtual_money with 100 and
// paid_virtual_money with 0.
void RealRemote::debugSetVmoney(::lang::Int freeVirtualMoney, ::lang::Int paidVirtualMoney) {
  if (!developer("debugSetVmoney")) return;
  const auto& row = api::RemoteApiTable::of("debugSetVmoney");
  ::vavuzav::remote::request::DebugSetVmoneyRequest request;
  request.free_virtual_money = freeVirtualMoney;
  // A zero is an ordinary value and is written like any other. Unlike debugSetMana, this method
  // has no way to leave one of the two balances out.
  request.paid_virtual_money = paidVirtualMoney;
  service_.send(row, request);
}

// Takes the same free-then-paid order as debugSetVmoney but uses another row and request type,
// whose fields are named free and paid. The two methods are not interchangeable, even with equal
// numbers.
void RealRemote::debugPurchaseVmoney(::lang::Int free, ::lang::Int paid) {
  if (!developer("debugPurchaseVmoney")) return;
  const auto& row = api::RemoteApiTable::of("debugPurchaseVmoney");
  ::vavuzav::remote::request::DebugPurchaseVmoneyRequest request;
  request.free = free;
  request.paid = paid;
  service_.send(row, request);
}

// Each amount is optional and is copied with its presence intact. With 500 for the first and
// nothing for the second, free_mana holds 500 and paid_mana stays empty, which is different from
// sending a paid amount of 0.
void RealRemote::debugSetMana(const ::lang::Option<::lang::Int>& freeMana, const ::lang::Option<::lang::Int>& paidMana) {
  if (!developer("debugSetMana")) return;
  const auto& row = api::RemoteApiTable::of("debugSetMana");
  ::vavuzav::remote::request::DebugSetManaRequest request;
  // Copy the Option itself and do not unwrap it with a default, or the difference between "not
  // given" and zero would be lost before the request is sent.
  request.free_mana = freeMana;
  request.paid_mana = paidMana;
  service_.send(row, request);
}

// The argument is an absolute value for the stamina field, not a difference from the current one,
// and it is not clamped to a maximum or to zero here.
void RealRemote::debugSetStamina(::lang::Int stamina) {
  if (!developer("debugSetStamina")) return;
  const auto& row = api::RemoteApiTable::of("debugSetStamina");
  ::vavuzav::remote::request::DebugSetStaminaRequest request;
  request.stamina = stamina;
  service_.send(row, request);
}

// Sends no amount, so the current stamina need not be known on this side. It has its own row and
// does not go through debugSetStamina(0).
void RealRemote::debugSpendAllStamina() {
  if (!developer("debugSpendAllStamina")) return;
  const auto& row = api::RemoteApiTable::of("debugSpendAllStamina");
  ::vavuzav::remote::request::DebugSpendAllStaminaRequest request;
  service_.send(row, request);
}

// One number goes into one field. Nothing is read back, so displayed values are not refreshed by
// this method.
void RealRemote::debugSetStarCrumb(::lang::Int starCrumb) {
  if (!developer("debugSetStarCrumb")) return;
  const auto& row = api::RemoteApiTable::of("debugSetStarCrumb");
  ::vavuzav::remote::request::DebugSetStarCrumbRequest request;
  request.star_crumb = starCrumb;
  service_.send(row, request);
}

// The spelling recurit runs through the method, the row name, the request type and the field. A
// rename must cover them all together, and the row name is a string the compiler will not check.
void RealRemote::debugSetRecuritMedal(::lang::Int recuritMedal) {
  if (!developer("debugSetRecuritMedal")) return;
  const auto& row = api::RemoteApiTable::of("debugSetRecuritMedal");
  ::vavuzav::remote::request::DebugSetRecuritMedalRequest request;
  request.recurit_medal = recuritMedal;
  service_.send(row, request);
}

// Forwards the number without a bounds check. It uses the same call without a callback as the
// other currency setters, so it cannot report whether the value was accepted.
void RealRemote::debugSetBondToken(::lang::Int bondToken) {
  if (!developer("debugSetBondToken")) return;
  const auto& row = api::RemoteApiTable::of("debugSetBondToken");
  ::vavuzav::remote::request::DebugSetBondTokenRequest request;
  request.bond_token = bondToken;
  service_.send(row, request);
}

// Writes boost_point only. The boss variant below has a separate field and row, so changing both
// values takes two calls and two requests.
void RealRemote::debugSetBoostPoint(::lang::Int boostPoint) {
  if (!developer("debugSetBoostPoint")) return;
  const auto& row = api::RemoteApiTable::of("debugSetBoostPoint");
  ::vavuzav::remote::request::DebugSetBoostPointRequest request;
  request.boost_point = boostPoint;
  service_.send(row, request);
}

// Fills boss_boost_point, not boost_point. The two methods look alike, so check the row name,
// request type and field together when copying from one to the other.
void RealRemote::debugSetBossBoostPoint(::lang::Int bossBoostPoint) {
  if (!developer("debugSetBossBoostPoint")) return;
  const auto& row = api::RemoteApiTable::of("debugSetBossBoostPoint");
  ::vavuzav::remote::request::DebugSetBossBoostPointRequest request;
  request.boss_boost_point = bossBoostPoint;
  service_.send(row, request);
}

// The short method name and the longer field name pooled_experience refer to the same number; the
// row is looked up under the short one.
void RealRemote::debugSetPooledExp(::lang::Int pooledExperience) {
  if (!developer("debugSetPooledExp")) return;
  const auto& row = api::RemoteApiTable::of("debugSetPooledExp");
  ::vavuzav::remote::request::DebugSetPooledExpRequest request;
  request.pooled_experience = pooledExperience;
  service_.send(row, request);
}

// Combines a whole-number rank with a double. The fraction of p2 is kept, so
// debugChangeUserRank(50, 0.5) sends player_rank = 50 and p2 = 0.5.
void RealRemote::debugChangeUserRank(::lang::Int playerRank, double p2) {
  if (!developer("debugChangeUserRank")) return;
  const auto& row = api::RemoteApiTable::of("debugChangeUserRank");
  ::vavuzav::remote::request::DebugChangeUserRankRequest request;
  request.player_rank = playerRank;
  request.p2 = p2;
  service_.send(row, request);
}

// The first number is an id that selects the point entry and the second goes along with it as p2.
// Both are Int, so the compiler does not notice if they are exchanged.
void RealRemote::debugChangeUserDailyChallengePoint(::lang::Int dailyChallengePointId, ::lang::Int p2) {
  if (!developer("debugChangeUserDailyChallengePoint")) return;
  const auto& row = api::RemoteApiTable::of("debugChangeUserDailyChallengePoint");
  ::vavuzav::remote::request::DebugChangeUserDailyChallengePointRequest request;
  request.daily_challenge_point_id = dailyChallengePointId;
  request.p2 = p2;
  service_.send(row, request);
}

// Limited to the one gacha whose id is given; clearing several takes one call for each id.
void RealRemote::debugDeleteGachaData(::lang::Int gachaId) {
  if (!developer("debugDeleteGachaData")) return;
  const auto& row = api::RemoteApiTable::of("debugDeleteGachaData");
  ::vavuzav::remote::request::DebugDeleteGachaDataRequest request;
  request.gacha_id = gachaId;
  service_.send(row, request);
}

// The only gacha operation here that hands a reply back. Its three numbers share one type and are
// matched by position alone, so (1, 2, 3) becomes p1 = 1, p2 = 2, p3 = 3.
void RealRemote::debugSimulateGacha(::lang::Int p1, ::lang::Int p2, ::lang::Int p3, const std::function<void(const std::string&)>& done) {
  if (!developer("debugSimulateGacha")) return;
  const auto& row = api::RemoteApiTable::of("debugSimulateGacha");
  ::vavuzav::remote::request::DebugSimulateGachaRequest request;
  request.p1 = p1;
  request.p2 = p2;
  request.p3 = p3;
  // The outcome arrives as text under "result", as with the device log calls, and is not turned
  // into typed gacha data before done sees it.
  service_.send(row, request, [this, done](const ResponseData& r) { done(service_.readMember<std::string>(r, "result")); });
}

// A box is addressed by two ids, first the box gacha and then the box inside it. Giving only one
// of them is not possible through this signature.
void RealRemote::debugInitBoxGacha(::lang::Int boxGachaId, ::lang::Int boxId) {
  if (!developer("debugInitBoxGacha")) return;
  const auto& row = api::RemoteApiTable::of("debugInitBoxGacha");
  ::vavuzav::remote::request::DebugInitBoxGachaRequest request;
  request.box_gacha_id = boxGachaId;
  request.box_id = boxId;
  service_.send(row, request);
}

// The campaign id is the sole selector and is sent without looking up whether such a campaign
// exists.
void RealRemote::debugInitSpecialTicket(::lang::Int specialExchangeCampaignId) {
  if (!developer("debugInitSpecialTicket")) return;
  const auto& row = api::RemoteApiTable::of("debugInitSpecialTicket");
  ::vavuzav::remote::request::DebugInitSpecialTicketRequest request;
  request.special_exchange_campaign_id = specialExchangeCampaignId;
  service_.send(row, request);
}

// Narrows the reset in two ways, by one shop type and by a list of product ids. One call can
// therefore cover several products, but only a single shop type.
void RealRemote::debugResetShopHistory(::lang::Int shopTypeId, const ::std::vector<::vavuzav::common::data::shop::ProductIdKind>& productIdKind) {
  if (!developer("debugResetShopHistory")) return;
  const auto& row = api::RemoteApiTable::of("debugResetShopHistory");
  ::vavuzav::remote::request::DebugResetShopHistoryRequest request;
  request.shop_type_id = shopTypeId;
  // Order and duplicates in the list are preserved by the copy. An empty list does not stop the
  // request, so a caller that has nothing selected should decide beforehand whether to call at
  // all.
  request.product_id_kind = productIdKind;
  service_.send(row, request);
}

// Separate from debugResetShopHistory: it takes one number instead of a shop type and product
// list, and has a row of its own.
void RealRemote::debugResetUserMerchantHistory(::lang::Int p1) {
  if (!developer("debugResetUserMerchantHistory")) return;
  const auto& row = api::RemoteApiTable::of("debugResetUserMerchantHistory");
  ::vavuzav::remote::request::DebugResetUserMerchantHistoryRequest request;
  request.p1 = p1;
  service_.send(row, request);
}

// The mission is named by a typed id and the new state by a typed status kind, while p3 is free
// text that is not validated. All three are copied, so the caller's objects need not outlive the
// call.
void RealRemote::debugChangeMissionProgress(const ::vavuzav::common::data::mission::id::MissionIdKind& p1, const ::vavuzav::common::data::mission::common::MissionUpdateStatusKind& p2, const std::string& p3) {
  if (!developer("debugChangeMissionProgress")) return;
  const auto& row = api::RemoteApiTable::of("debugChangeMissionProgress");
  ::vavuzav::remote::request::DebugChangeMissionProgressRequest request;
  request.p1 = p1;
  request.p2 = p2;
  request.p3 = p3;
  service_.send(row, request);
}

// Takes just a string, not the MissionIdKind used by debugChangeMissionProgress, so an id object
// from there cannot be passed here directly.
void RealRemote::debugChangeMissionComplete(const std::string& p1) {
  if (!developer("debugChangeMissionComplete")) return;
  const auto& row = api::RemoteApiTable::of("debugChangeMissionComplete");
  ::vavuzav::remote::request::DebugChangeMissionCompleteRequest request;
  request.p1 = p1;
  service_.send(row, request);
}

// Accepts many missions in one request, in contrast to debugChangeMissionProgress, which takes
// one. The accompanying string applies to the request as a whole and not to single list entries.
void RealRemote::debugDeleteMissionRewardHistory(const ::std::vector<::vavuzav::common::data::mission::id::MissionIdKind>& missionIdKind, const std::string& p2) {
  if (!developer("debugDeleteMissionRewardHistory")) return;
  const auto& row = api::RemoteApiTable::of("debugDeleteMissionRewardHistory");
  ::vavuzav::remote::request::DebugDeleteMissionRewardHistoryRequest request;
  request.mission_id_kind = missionIdKind;
  request.p2 = p2;
  service_.send(row, request);
}

// Takes a number, whereas the two login bonus operations that follow take strings.
void RealRemote::debugLoginBonusReset(::lang::Int p1) {
  if (!developer("debugLoginBonusReset")) return;
  const auto& row = api::RemoteApiTable::of("debugLoginBonusReset");
  ::vavuzav::remote::request::DebugLoginBonusResetRequest request;
  request.p1 = p1;
  service_.send(row, request);
}

// The text is forwarded without parsing. This method does not repeat the step itself, so advancing
// several times means calling it several times or relying on what p1 expresses.
void RealRemote::debugLoginBonusGoAhead(const std::string& p1) {
  if (!developer("debugLoginBonusGoAhead")) return;
  const auto& row = api::RemoteApiTable::of("debugLoginBonusGoAhead");
  ::vavuzav::remote::request::DebugLoginBonusGoAheadRequest request;
  request.p1 = p1;
  service_.send(row, request);
}

// Only sends a debug request; this method starts no store purchase on the device.
void RealRemote::debugPurchasePremiumLoginBonus(const std::string& p1) {
  if (!developer("debugPurchasePremiumLoginBonus")) return;
  const auto& row = api::RemoteApiTable::of("debugPurchasePremiumLoginBonus");
  ::vavuzav::remote::request::DebugPurchasePremiumLoginBonusRequest request;
  request.p1 = p1;
  service_.send(row, request);
}

// Clear and reset are two rows without arguments, not one operation with a flag, so choosing the
// wrong method cannot be noticed from the parameters.
void RealRemote::debugTutorialClear() {
  if (!developer("debugTutorialClear")) return;
  const auto& row = api::RemoteApiTable::of("debugTutorialClear");
  ::vavuzav::remote::request::DebugTutorialClearRequest request;
  service_.send(row, request);
}

// Leaves the starting step out of the request. To begin at a particular step, use
// debugTutorialSetStep, which carries an index.
void RealRemote::debugTutorialReset() {
  if (!developer("debugTutorialReset")) return;
  const auto& row = api::RemoteApiTable::of("debugTutorialReset");
  ::vavuzav::remote::request::DebugTutorialResetRequest request;
  service_.send(row, request);
}

// The value is sent as a step index exactly as given. No offset is added or removed, so passing 3
// puts 3 into start_tutorial_step_index.
void RealRemote::debugTutorialSetStep(::lang::Int startTutorialStepIndex) {
  if (!developer("debugTutorialSetStep")) return;
  const auto& row = api::RemoteApiTable::of("debugTutorialSetStep");
  ::vavuzav::remote::request::DebugTutorialSetStepRequest request;
  request.start_tutorial_step_index = startTutorialStepIndex;
  service_.send(row, request);
}

// Triggered tutorials are reset one at a time by id, apart from the main tutorial's reset, which
// takes no id.
void RealRemote::debugTriggeredTutorialReset(::lang::Int triggeredTutorialId) {
  if (!developer("debugTriggeredTutorialReset")) return;
  const auto& row = api::RemoteApiTable::of("debugTriggeredTutorialReset");
  ::vavuzav::remote::request::DebugTriggeredTutorialResetRequest request;
  request.triggered_tutorial_id = triggeredTutorialId;
  service_.send(row, request);
}

// Has no category or id to limit its scope. Use debugInitTargetQuestCategory when only one kind of
// quest should be affected.
void RealRemote::debugInitUserQuest() {
  if (!developer("debugInitUserQuest")) return;
  const auto& row = api::RemoteApiTable::of("debugInitUserQuest");
  ::vavuzav::remote::request::DebugInitUserQuestRequest request;
  service_.send(row, request);
}

// The category is a bare number here and is not checked, so an unknown category is only found out
// once the request has been handled.
void RealRemote::debugInitTargetQuestCategory(::lang::Int questCategory) {
  if (!developer("debugInitTargetQuestCategory")) return;
  const auto& row = api::RemoteApiTable::of("debugInitTargetQuestCategory");
  ::vavuzav::remote::request::DebugInitTargetQuestCategoryRequest request;
  request.quest_category = questCategory;
  service_.send(row, request);
}

// The quests are described by one QuestIdGroupKind value, so a group can be cleared with a single
// request instead of a loop over ids.
void RealRemote::debugQuestClear(const ::vavuzav::common::data::quest::id::QuestIdGroupKind& quests) {
  if (!developer("debugQuestClear")) return;
  const auto& row = api::RemoteApiTable::of("debugQuestClear");
  ::vavuzav::remote::request::DebugQuestClearRequest request;
  request.quests = quests;
  service_.send(row, request);
}

// Expects a main quest id as a plain Int, while debugQuestClear wants a typed group; the parameter
// type is what tells the two apart at the call site.
void RealRemote::debugSingleQuestAllClear(::lang::Int mainQuestId) {
  if (!developer("debugSingleQuestAllClear")) return;
  const auto& row = api::RemoteApiTable::of("debugSingleQuestAllClear");
  ::vavuzav::remote::request::DebugSingleQuestAllClearRequest request;
  request.main_quest_id = mainQuestId;
  service_.send(row, request);
}

// Three numbers of the same type have to come in the order category, quest, odds. For example, (2,
// 1001, 5) sets quest_category = 2, any_quest_id = 1001 and any_quest_odds_id = 5.
void RealRemote::debugSetUserDrawnQuest(::lang::Int questCategory, ::lang::Int anyQuestId, ::lang::Int anyQuestOddsId) {
  if (!developer("debugSetUserDrawnQuest")) return;
  const auto& row = api::RemoteApiTable::of("debugSetUserDrawnQuest");
  ::vavuzav::remote::request::DebugSetUserDrawnQuestRequest request;
  request.quest_category = questCategory;
  request.any_quest_id = anyQuestId;
  request.any_quest_odds_id = anyQuestOddsId;
  service_.send(row, request);
}

// The record is addressed by event and quest together, and the other ranking event operations here
// start with the same pair in the same order.
void RealRemote::debugRankingEventRecordClear(::lang::Int rankingEventId, ::lang::Int anyQuestId) {
  if (!developer("debugRankingEventRecordClear")) return;
  const auto& row = api::RemoteApiTable::of("debugRankingEventRecordClear");
  ::vavuzav::remote::request::DebugRankingEventRecordClearRequest request;
  request.ranking_event_id = rankingEventId;
  request.any_quest_id = anyQuestId;
  service_.send(row, request);
}

// Concerns the reward receipt and not the record. It takes the same two ids as
// debugRankingEventRecordClear, so only the method name separates the two at the call site.
void RealRemote::debugRankingEventResetRewardReceive(::lang::Int rankingEventId, ::lang::Int anyQuestId) {
  if (!developer("debugRankingEventResetRewardReceive")) return;
  const auto& row = api::RemoteApiTable::of("debugRankingEventResetRewardReceive");
  ::vavuzav::remote::request::DebugRankingEventResetRewardReceiveRequest request;
  request.ranking_event_id = rankingEventId;
  request.any_quest_id = anyQuestId;
  service_.send(row, request);
}

// Sends a complete RankingEventRecord with the two ids and a string. The record is copied as a
// whole, so each part of it should be filled in before the call.
void RealRemote::debugRankingEventSetRecord(::lang::Int rankingEventId, ::lang::Int anyQuestId, const std::string& p3, const ::vavuzav::remote::quest::finish::rankingEvent::RankingEventRecord& p4) {
  if (!developer("debugRankingEventSetRecord")) return;
  const auto& row = api::RemoteApiTable::of("debugRankingEventSetRecord");
  ::vavuzav::remote::request::DebugRankingEventSetRecordRequest request;
  request.ranking_event_id = rankingEventId;
  request.any_quest_id = anyQuestId;
  request.p3 = p3;
  request.p4 = p4;
  service_.send(row, request);
}

// Unlike debugRankingEventSetRecord it takes four plain numbers and no record object. Since all
// share one type, an exchanged pair such as p3 and p4 goes unnoticed by the compiler.
void RealRemote::debugRankingEventSetResultRecord(::lang::Int rankingEventId, ::lang::Int anyQuestId, ::lang::Int p3, ::lang::Int p4) {
  if (!developer("debugRankingEventSetResultRecord")) return;
  const auto& row = api::RemoteApiTable::of("debugRankingEventSetResultRecord");
  ::vavuzav::remote::request::DebugRankingEventSetResultRecordRequest request;
  request.ranking_event_id = rankingEventId;
  request.any_quest_id = anyQuestId;
  request.p3 = p3;
  request.p4 = p4;
  service_.send(row, request);
}

// Full and half are two fixed operations with their own rows. No quantity is passed, so what
// counts as full is not decided on this side.
void RealRemote::debugSetFullAllItem() {
  if (!developer("debugSetFullAllItem")) return;
  const auto& row = api::RemoteApiTable::of("debugSetFullAllItem");
  ::vavuzav::remote::request::DebugSetFullAllItemRequest request;
  service_.send(row, request);
}

// A companion to debugSetFullAllItem that needs no earlier call to it; neither method records
// anything here that the other reads.
void RealRemote::debugSetHalfAllItem() {
  if (!developer("debugSetHalfAllItem")) return;
  const auto& row = api::RemoteApiTable::of("debugSetHalfAllItem");
  ::vavuzav::remote::request::DebugSetHalfAllItemRequest request;
  service_.send(row, request);
}

// Item id first, then the second number. With debugAddItem(7, 20), item_id is 7 and p2 is 20, and
// swapping them would name item 20 instead.
void RealRemote::debugAddItem(::lang::Int itemId, ::lang::Int p2) {
  if (!developer("debugAddItem")) return;
  const auto& row = api::RemoteApiTable::of("debugAddItem");
  ::vavuzav::remote::request::DebugAddItemRequest request;
  request.item_id = itemId;
  request.p2 = p2;
  service_.send(row, request);
}

// Carries the id alone and no quantity, so removing only part of a stack cannot be expressed
// through this call.
void RealRemote::debugDeleteItem(::lang::Int itemId) {
  if (!developer("debugDeleteItem")) return;
  const auto& row = api::RemoteApiTable::of("debugDeleteItem");
  ::vavuzav::remote::request::DebugDeleteItemRequest request;
  request.item_id = itemId;
  service_.send(row, request);
}

// Asks for no confirmation and has no filter. Any prompt belongs in the calling code, before this
// method is reached.
void RealRemote::debugDeleteAllItem() {
  if (!developer("debugDeleteAllItem")) return;
  const auto& row = api::RemoteApiTable::of("debugDeleteAllItem");
  ::vavuzav::remote::request::DebugDeleteAllItemRequest request;
  service_.send(row, request);
}

// The level cannot be chosen here; debugAddAllEquipmentWithLevelMax is a separate row with its own
// request type, not a variant of this call.
void RealRemote::debugAddAllEquipment() {
  if (!developer("debugAddAllEquipment")) return;
  const auto& row = api::RemoteApiTable::of("debugAddAllEquipment");
  ::vavuzav::remote::request::DebugAddAllEquipmentRequest request;
  service_.send(row, request);
}

void RealRemote::debugAddAllEquipmentWithLevelMax() {
  if (!developer("debugAddAllEquipmentWithLevelMax")) return;
  const auto& row = api::RemoteApiTable::of("debugAddAllEquipmentWithLevelMax");
  ::vavuzav::remote::request::DebugAddAllEquipmentWithLevelMaxRequest request;
  service_.send(row, request);
}

// Sends neither ids nor levels, so it cannot be restricted to chosen pieces of equipment.
void RealRemote::debugSetFullAllEquipment() {
  if (!developer("debugSetFullAllEquipment")) return;
  const auto& row = api::RemoteApiTable::of("debugSetFullAllEquipment");
  ::vavuzav::remote::request::DebugSetFullAllEquipmentRequest request;
  service_.send(row, request);
}

// The only equipment operation here that sets level and stack. Id, level and stack are all Int and
// matched by position: (300, 5, 2) means equipment 300 with level 5 and stack 2.
void RealRemote::debugAddEquipmentByEquipmentId(::lang::Int equipmentId, ::lang::Int equipmentLevel, ::lang::Int equipmentStack) {
  if (!developer("debugAddEquipmentByEquipmentId")) return;
  const auto& row = api::RemoteApiTable::of("debugAddEquipmentByEquipmentId");
  ::vavuzav::remote::request::DebugAddEquipmentByEquipmentIdRequest request;
  request.equipment_id = equipmentId;
  request.equipment_level = equipmentLevel;
  request.equipment_stack = equipmentStack;
  service_.send(row, request);
}

// Removes by equipment id without stating a level or a stack, although both are given when adding.
void RealRemote::debugDeleteEquipment(::lang::Int equipmentId) {
  if (!developer("debugDeleteEquipment")) return;
  const auto& row = api::RemoteApiTable::of("debugDeleteEquipment");
  ::vavuzav::remote::request::DebugDeleteEquipmentRequest request;
  request.equipment_id = equipmentId;
  service_.send(row, request);
}

void RealRemote::debugDeleteAllEquipment() {
  if (!developer("debugDeleteAllEquipment")) return;
  const auto& row = api::RemoteApiTable::of("debugDeleteAllEquipment");
  ::vavuzav::remote::request::DebugDeleteAllEquipmentRequest request;
  service_.send(row, request);
}

// No list of characters is assembled on this side, so which ones "all" covers does not depend on
// data held by this object.
void RealRemote::debugAddAllCharacter() {
  if (!developer("debugAddAllCharacter")) return;
  const auto& row = api::RemoteApiTable::of("debugAddAllCharacter");
  ::vavuzav::remote::request::DebugAddAllCharacterRequest request;
  service_.send(row, request);
}

// Does not change the selected party or any other state held here; a screen showing characters has
// to be refreshed by its own means.
void RealRemote::debugDeleteAllCharacter() {
  if (!developer("debugDeleteAllCharacter")) return;
  const auto& row = api::RemoteApiTable::of("debugDeleteAllCharacter");
  ::vavuzav::remote::request::DebugDeleteAllCharacterRequest request;
  service_.send(row, request);
}

// One of three ways to add characters, chosen by method: by character id, by gacha id or by
// rarity. Each has its own field and row, though all take one Int.
void RealRemote::debugAddCharacterByCharacterId(::lang::Int characterId) {
  if (!developer("debugAddCharacterByCharacterId")) return;
  const auto& row = api::RemoteApiTable::of("debugAddCharacterByCharacterId");
  ::vavuzav::remote::request::DebugAddCharacterByCharacterIdRequest request;
  request.character_id = characterId;
  service_.send(row, request);
}

// The number is a gacha id. A character id passed by mistake compiles just as well and would end
// up in gacha_id.
void RealRemote::debugAddCharacterByGachaId(::lang::Int gachaId) {
  if (!developer("debugAddCharacterByGachaId")) return;
  const auto& row = api::RemoteApiTable::of("debugAddCharacterByGachaId");
  ::vavuzav::remote::request::DebugAddCharacterByGachaIdRequest request;
  request.gacha_id = gachaId;
  service_.send(row, request);
}

// The rarity field is named for a five-grade scale, but the number is not limited to that range
// before it is sent.
void RealRemote::debugAddCharacterByCharacterRarity(::lang::Int fiveGradeRarity) {
  if (!developer("debugAddCharacterByCharacterRarity")) return;
  const auto& row = api::RemoteApiTable::of("debugAddCharacterByCharacterRarity");
  ::vavuzav::remote::request::DebugAddCharacterByCharacterRarityRequest request;
  request.five_grade_rarity = fiveGradeRarity;
  service_.send(row, request);
}

void RealRemote::debugDeleteCharacter(::lang::Int characterId) {
  if (!developer("debugDeleteCharacter")) return;
  const auto& row = api::RemoteApiTable::of("debugDeleteCharacter");
  ::vavuzav::remote::request::DebugDeleteCharacterRequest request;
  request.character_id = characterId;
  service_.send(row, request);
}

// Names no character. The flag is forwarded in both states, so false still sends a request and
// does not mean "do nothing".
void RealRemote::debugLearnAllNodes(bool p1) {
  if (!developer("debugLearnAllNodes")) return;
  const auto& row = api::RemoteApiTable::of("debugLearnAllNodes");
  ::vavuzav::remote::request::DebugLearnAllNodesRequest request;
  request.p1 = p1;
  service_.send(row, request);
}

// The per-character form of debugLearnAllNodes: it adds character_id in front, and the flag moves
// from p1 to p2.
void RealRemote::debugLearnAllManaNodeByCharacterId(::lang::Int characterId, bool p2) {
  if (!developer("debugLearnAllManaNodeByCharacterId")) return;
  const auto& row = api::RemoteApiTable::of("debugLearnAllManaNodeByCharacterId");
  ::vavuzav::remote::request::DebugLearnAllManaNodeByCharacterIdRequest request;
  request.character_id = characterId;
  request.p2 = p2;
  service_.send(row, request);
}

// Handles several entries in one request. A std::map holds each key once, so a pair list with
// repeated keys has to be settled before the call; {10: 500, 20: 0} is copied with both entries,
// the zero included.
void RealRemote::debugSetCharacterExp(const ::std::map<::lang::Int, ::lang::Int>& p1) {
  if (!developer("debugSetCharacterExp")) return;
  const auto& row = api::RemoteApiTable::of("debugSetCharacterExp");
  ::vavuzav::remote::request::DebugSetCharacterExpRequest request;
  request.p1 = p1;
  service_.send(row, request);
}

// Sets the stack of one character by id. The value is the stack itself and not an amount to add to
// it.
void RealRemote::debugSetCharacterStack(::lang::Int characterId, ::lang::Int characterStack) {
  if (!developer("debugSetCharacterStack")) return;
  const auto& row = api::RemoteApiTable::of("debugSetCharacterStack");
  ::vavuzav::remote::request::DebugSetCharacterStackRequest request;
  request.character_id = characterId;
  request.character_stack = characterStack;
  service_.send(row, request);
}

// Applies one stack value without listing characters. The ownership condition is not evaluated
// here, since the request holds only the number.
void RealRemote::debugSetAllOwnedCharacterStack(::lang::Int characterStack) {
  if (!developer("debugSetAllOwnedCharacterStack")) return;
  const auto& row = api::RemoteApiTable::of("debugSetAllOwnedCharacterStack");
  ::vavuzav::remote::request::DebugSetAllOwnedCharacterStackRequest request;
  request.character_stack = characterStack;
  service_.send(row, request);
}

// Sends the id but does not store it, so code that keeps its own idea of the selected party must
// be brought in line separately.
void RealRemote::debugChangeSelectedParty(::lang::Int partyId) {
  if (!developer("debugChangeSelectedParty")) return;
  const auto& row = api::RemoteApiTable::of("debugChangeSelectedParty");
  ::vavuzav::remote::request::DebugChangeSelectedPartyRequest request;
  request.party_id = partyId;
  service_.send(row, request);
}

// Differs from the text operations in decoding the reply into a typed CommonResponse and giving
// done just its character list.
void RealRemote::debugGetCharacterList(const std::function<void(const ::lang::Option<::std::vector<::vavuzav::remote::common::character::CommonResponseCharacterInfo>>&)>& done) {
  if (!developer("debugGetCharacterList")) return;
  const auto& row = api::RemoteApiTable::of("debugGetCharacterList");
  ::vavuzav::remote::request::DebugGetCharacterListRequest request;
  // character_list is an Option, and an absent list is passed on as absent, so done must test it
  // before use and treat it apart from an empty vector. The reference may point into a temporary
  // response, so keep a copy if the list is needed later.
  service_.send(row, request, [this, done](const ResponseData& r) { done(service_.readData<::vavuzav::remote::common::CommonResponse>(r).character_list); });
}

// Follows, followers and mutual followers are three operations with the same signature; only the
// row and request type decide the direction of the relation.
void RealRemote::debugAddFollows(::lang::Int p1) {
  if (!developer("debugAddFollows")) return;
  const auto& row = api::RemoteApiTable::of("debugAddFollows");
  ::vavuzav::remote::request::DebugAddFollowsRequest request;
  request.p1 = p1;
  service_.send(row, request);
}

void RealRemote::debugAddFollowers(::lang::Int p1) {
  if (!developer("debugAddFollowers")) return;
  const auto& row = api::RemoteApiTable::of("debugAddFollowers");
  ::vavuzav::remote::request::DebugAddFollowersRequest request;
  request.p1 = p1;
  service_.send(row, request);
}

// Sends one request of its own and does not call debugAddFollows and debugAddFollowers in turn.
void RealRemote::debugAddMutualFollowers(::lang::Int p1) {
  if (!developer("debugAddMutualFollowers")) return;
  const auto& row = api::RemoteApiTable::of("debugAddMutualFollowers");
  ::vavuzav::remote::request::DebugAddMutualFollowersRequest request;
  request.p1 = p1;
  service_.send(row, request);
}

// Two doubles are forwarded without ordering or normalising them, so NaN or a negative score is
// not stopped at this point.
void RealRemote::debugSetAttentionPriorityScore(double p1, double p2) {
  if (!developer("debugSetAttentionPriorityScore")) return;
  const auto& row = api::RemoteApiTable::of("debugSetAttentionPriorityScore");
  ::vavuzav::remote::request::DebugSetAttentionPriorityScoreRequest request;
  request.p1 = p1;
  request.p2 = p2;
  service_.send(row, request);
}

// The first two values may be absent and are copied as such, while the quest id must be supplied.
// Leaving out p1 but giving 3 for p2 keeps the 3 in p2 and does not shift it forward.
void RealRemote::debugAttentionDeliver(const ::lang::Option<::lang::Int>& p1, const ::lang::Option<::lang::Int>& p2, const ::vavuzav::common::data::quest::id::SingleQuestIdKind& p3) {
  if (!developer("debugAttentionDeliver")) return;
  const auto& row = api::RemoteApiTable::of("debugAttentionDeliver");
  ::vavuzav::remote::request::DebugAttentionDeliverRequest request;
  request.p1 = p1;
  request.p2 = p2;
  request.p3 = p3;
  service_.send(row, request);
}

}  // namespace vavuzav::context::remote::real
