/*
 * Declares the abstract developer cut on top of RemoteForLogic, so whoever holds this type can
 * make the game-logic calls as well. Operations that fetch something hand it to a `done` callback,
 * mostly as text; the others take plain values and report nothing back through their signature.
 * The arguments are mainly ids and amounts of one integer type, so their order is what tells them
 * apart.
 */
#pragma once
// The developer operations: the request queue's debug flags, the replay-log
// fetches and the debug endpoints. They act only in developer configurations
// (publish target Dev); elsewhere each is refused with a warning and sends
// nothing.
#include <string_view>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "lang/Int.hpp"
#include "lang/Option.hpp"
#include "vavuzav/context/remote/RemoteForLogic.hpp"
#include "vavuzav/common/data/mission/common/MissionUpdateStatusKindFwd.hpp"
#include "vavuzav/common/data/mission/id/MissionIdKindFwd.hpp"
#include "vavuzav/common/data/quest/id/QuestIdGroupKindFwd.hpp"
#include "vavuzav/common/data/quest/id/SingleQuestIdKindFwd.hpp"
#include "vavuzav/common/data/shop/ProductIdKindFwd.hpp"
#include "vavuzav/remote/common/character/CommonResponseCharacterInfoFwd.hpp"
#include "vavuzav/remote/quest/finish/rankingEvent/RankingEventRecordFwd.hpp"

namespace vavuzav::context::remote {

// The inheritance is not virtual: if another cut of Remote also derived from RemoteForLogic,
// Remote would hold two separate copies of that base.
class RemoteForDebugLogic : public RemoteForLogic {
 public:
  // Hides the constant of the same name in RemoteForLogic. Which one is read depends on the static
  // type named in the code, not on the object behind a pointer.
  static constexpr std::string_view kTypeName = "vavuzav.context.remote.RemoteForDebugLogic";
  virtual ~RemoteForDebugLogic() = default;
  virtual void refuseResponse(::lang::Int p1) = 0;
  virtual void failRequest() = 0;
  virtual void delayRequest() = 0;
  // `done` comes by const reference and may be bound to a temporary. An implementation that
  // answers after returning must store a copy, here and in the other operations with a callback.
  virtual void reproduceGetRandomDeviceLogs(double p1, const std::function<void(const std::string&)>& done, const ::std::vector<std::string>& p3) = 0;
  virtual void reproduceGetDeviceLogsRangeList(::lang::Int p1, ::lang::Int p2, const std::function<void(const std::string&)>& done) = 0;
  virtual void reproduceGetDeviceLogsList(const std::function<void(const std::string&)>& done) = 0;
  virtual void reproduceGetDeviceLog(const std::string& p1, const std::function<void(const std::string&)>& done) = 0;
  virtual void reproduceDownloadZip(const std::string& p1, const std::function<void(const std::string&)>& done) = 0;
  virtual void debugSetTime(const std::string& p1) = 0;
  virtual void debugResetTime() = 0;
  virtual void debugCacheFlush() = 0;
  virtual void debugSetForceNews() = 0;
  virtual void debugUnlinkTwitter() = 0;
  virtual void debugSetAccountType(::lang::Int p1) = 0;
  // Both amounts are required, free before paid. debugPurchaseVmoney takes the same pair in the
  // same order.
  virtual void debugSetVmoney(::lang::Int freeVirtualMoney, ::lang::Int paidVirtualMoney) = 0;
  virtual void debugPurchaseVmoney(::lang::Int free, ::lang::Int paid) = 0;
  // Either amount may be left empty, unlike in debugSetVmoney, so a caller can name a free amount
  // without naming a paid one.
  virtual void debugSetMana(const ::lang::Option<::lang::Int>& freeMana, const ::lang::Option<::lang::Int>& paidMana) = 0;
  virtual void debugSetStamina(::lang::Int stamina) = 0;
  virtual void debugSpendAllStamina() = 0;
  virtual void debugSetStarCrumb(::lang::Int starCrumb) = 0;
  virtual void debugSetRecuritMedal(::lang::Int recuritMedal) = 0;
  virtual void debugSetBondToken(::lang::Int bondToken) = 0;
  virtual void debugSetBoostPoint(::lang::Int boostPoint) = 0;
  virtual void debugSetBossBoostPoint(::lang::Int bossBoostPoint) = 0;
  virtual void debugSetPooledExp(::lang::Int pooledExperience) = 0;
  virtual void debugChangeUserRank(::lang::Int playerRank, double p2) = 0;
  virtual void debugChangeUserDailyChallengePoint(::lang::Int dailyChallengePointId, ::lang::Int p2) = 0;
  virtual void debugDeleteGachaData(::lang::Int gachaId) = 0;
  virtual void debugSimulateGacha(::lang::Int p1, ::lang::Int p2, ::lang::Int p3, const std::function<void(const std::string&)>& done) = 0;
  virtual void debugInitBoxGacha(::lang::Int boxGachaId, ::lang::Int boxId) = 0;
  virtual void debugInitSpecialTicket(::lang::Int specialExchangeCampaignId) = 0;
  // Takes several products of one shop type in a single call. The list may be empty, a case the
  // implementation has to handle.
  virtual void debugResetShopHistory(::lang::Int shopTypeId, const ::std::vector<::vavuzav::common::data::shop::ProductIdKind>& productIdKind) = 0;
  virtual void debugResetUserMerchantHistory(::lang::Int p1) = 0;
  // The mission is named by its id kind and the new state by a status kind, whereas
  // debugChangeMissionComplete takes only a string.
  virtual void debugChangeMissionProgress(const ::vavuzav::common::data::mission::id::MissionIdKind& p1, const ::vavuzav::common::data::mission::common::MissionUpdateStatusKind& p2, const std::string& p3) = 0;
  virtual void debugChangeMissionComplete(const std::string& p1) = 0;
  virtual void debugDeleteMissionRewardHistory(const ::std::vector<::vavuzav::common::data::mission::id::MissionIdKind>& missionIdKind, const std::string& p2) = 0;
  virtual void debugLoginBonusReset(::lang::Int p1) = 0;
  virtual void debugLoginBonusGoAhead(const std::string& p1) = 0;
  virtual void debugPurchasePremiumLoginBonus(const std::string& p1) = 0;
  virtual void debugTutorialClear() = 0;
  virtual void debugTutorialReset() = 0;
  virtual void debugTutorialSetStep(::lang::Int startTutorialStepIndex) = 0;
  virtual void debugTriggeredTutorialReset(::lang::Int triggeredTutorialId) = 0;
  virtual void debugInitUserQuest() = 0;
  virtual void debugInitTargetQuestCategory(::lang::Int questCategory) = 0;
  // Takes the group kind of quest id, not the SingleQuestIdKind that questStart uses; the two
  // types are not interchangeable in these signatures.
  virtual void debugQuestClear(const ::vavuzav::common::data::quest::id::QuestIdGroupKind& p1) = 0;
  virtual void debugSingleQuestAllClear(::lang::Int mainQuestId) = 0;
  virtual void debugSetUserDrawnQuest(::lang::Int questCategory, ::lang::Int anyQuestId, ::lang::Int anyQuestOddsId) = 0;
  virtual void debugRankingEventRecordClear(::lang::Int rankingEventId, ::lang::Int anyQuestId) = 0;
  virtual void debugRankingEventResetRewardReceive(::lang::Int rankingEventId, ::lang::Int anyQuestId) = 0;
  // Takes the whole record as a RankingEventRecord, while debugRankingEventSetResultRecord passes
  // two integers instead. Both name the event first and the quest second.
  virtual void debugRankingEventSetRecord(::lang::Int rankingEventId, ::lang::Int anyQuestId, const std::string& p3, const ::vavuzav::remote::quest::finish::rankingEvent::RankingEventRecord& p4) = 0;
  virtual void debugRankingEventSetResultRecord(::lang::Int rankingEventId, ::lang::Int anyQuestId, ::lang::Int p3, ::lang::Int p4) = 0;
  virtual void debugSetFullAllItem() = 0;
  virtual void debugSetHalfAllItem() = 0;
  virtual void debugAddItem(::lang::Int itemId, ::lang::Int p2) = 0;
  virtual void debugDeleteItem(::lang::Int itemId) = 0;
  virtual void debugDeleteAllItem() = 0;
  virtual void debugAddAllEquipment() = 0;
  virtual void debugAddAllEquipmentWithLevelMax() = 0;
  virtual void debugSetFullAllEquipment() = 0;
  // The order is id, level, stack: (10, 5, 2) means equipment 10 at level 5 with a stack of 2.
  virtual void debugAddEquipmentByEquipmentId(::lang::Int equipmentId, ::lang::Int equipmentLevel, ::lang::Int equipmentStack) = 0;
  virtual void debugDeleteEquipment(::lang::Int equipmentId) = 0;
  virtual void debugDeleteAllEquipment() = 0;
  virtual void debugAddAllCharacter() = 0;
  virtual void debugDeleteAllCharacter() = 0;
  virtual void debugAddCharacterByCharacterId(::lang::Int characterId) = 0;
  virtual void debugAddCharacterByGachaId(::lang::Int gachaId) = 0;
  virtual void debugAddCharacterByCharacterRarity(::lang::Int fiveGradeRarity) = 0;
  virtual void debugDeleteCharacter(::lang::Int characterId) = 0;
  virtual void debugLearnAllNodes(bool p1) = 0;
  virtual void debugLearnAllManaNodeByCharacterId(::lang::Int characterId, bool p2) = 0;
  // One call can carry many entries. A std::map holds each key once, so two changes for the same
  // key must be merged before the call.
  virtual void debugSetCharacterExp(const ::std::map<::lang::Int, ::lang::Int>& p1) = 0;
  virtual void debugSetCharacterStack(::lang::Int characterId, ::lang::Int characterStack) = 0;
  // Takes a single stack value and no character id, in contrast to debugSetCharacterStack just
  // above.
  virtual void debugSetAllOwnedCharacterStack(::lang::Int characterStack) = 0;
  virtual void debugChangeSelectedParty(::lang::Int partyId) = 0;
  // The Option tells "no list" apart from a list that is present but empty, so the callback must
  // test it before reading the vector.
  virtual void debugGetCharacterList(const std::function<void(const ::lang::Option<::std::vector<::vavuzav::remote::common::character::CommonResponseCharacterInfo>>&)>& done) = 0;
  virtual void debugAddFollows(::lang::Int p1) = 0;
  virtual void debugAddFollowers(::lang::Int p1) = 0;
  virtual void debugAddMutualFollowers(::lang::Int p1) = 0;
  virtual void debugSetAttentionPriorityScore(double p1, double p2) = 0;
  // The first two values may be absent, but the quest is required and must be a single-player id
  // kind.
  virtual void debugAttentionDeliver(const ::lang::Option<::lang::Int>& p1, const ::lang::Option<::lang::Int>& p2, const ::vavuzav::common::data::quest::id::SingleQuestIdKind& p3) = 0;
};

}  // namespace vavuzav::context::remote
