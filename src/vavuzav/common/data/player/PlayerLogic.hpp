#pragma once
// The client's model of the player's account: a thin object over the save
// record (the loaded state's `player`), which it reads at the moment it is
// asked and writes in place; it keeps no copy of the account. Besides the
// record it is built over the master data, the game clock, the records the
// device keeps, the game configuration and the logic status.
//
// Its own state is the two rank caches and the mini month card flag, which
// live as long as the object: the facade keeps one model per save-record
// object (a new record, a new model). Writes to the record from outside
// the model do not refresh the rank cache; only the model writes rank
// points.
//
// The character rules reach it as PlayerForCharacter, the quest, condition
// and shop rules as PlayerPeek. The offline fake server derives its player
// from it and adds its own changes. Make it with std::make_shared.
//
// Amounts are 32-bit: a sum the model answers (stones, mana, the pool, the
// rank points it adds) wraps as 32-bit arithmetic does; a capacity check
// compares the exact sum with its limit, inclusively, so no sum that wraps
// passes as room to spare.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "lang/Int.hpp"
#include "lang/Option.hpp"
#include "vavuzav/common/data/character/CharacterEvolutionLevel.hpp"
#include "vavuzav/common/data/character/PlayerForCharacter.hpp"
#include "vavuzav/common/data/battle/AutoButtonMode.hpp"
#include "vavuzav/common/data/battle/AutoSkillMode.hpp"
#include "vavuzav/common/data/battle/AutoSpeedLevel.hpp"
#include "vavuzav/common/data/cooperation/MateFwd.hpp"
#include "vavuzav/common/data/general/TradeCostKind.hpp"
#include "vavuzav/common/data/item/ItemPeek.hpp"
#include "vavuzav/common/data/payment/PaymentProductKindFwd.hpp"
#include "vavuzav/common/data/shop/ShopProductKindFwd.hpp"
#include "vavuzav/common/data/party/PartyId.hpp"
#include "vavuzav/common/data/player/BoostPointKind.hpp"
#include "vavuzav/common/data/player/LogicStatusForPlayerLogic.hpp"
#include "vavuzav/common/data/player/PlayerPeek.hpp"
#include "vavuzav/common/data/player/PlayerRankValuesFwd.hpp"
#include "vavuzav/common/data/player/PlayerRoleKind.hpp"
#include "vavuzav/common/data/quest/AnyQuestId.hpp"
#include "vavuzav/common/data/quest/common/QuestCategory.hpp"
#include "vavuzav/common/data/quest/MainQuestCompositeId.hpp"
#include "vavuzav/common/data/quest/id/QuestIdGroupKind.hpp"
#include "vavuzav/common/data/quest/id/SingleQuestIdKind.hpp"
// The record's characters and equipment complete: callers walk them
// through the public `saveData` (small records, unlike their logics).
#include "vavuzav/common/data/save/CharacterSaveData.hpp"
#include "vavuzav/common/data/save/EquipmentSaveData.hpp"
#include "vavuzav/common/data/save/PlayerSaveData.hpp"
#include "vavuzav/common/data/save/QuestProgress.hpp"
#include "vavuzav/common/data/save/UserNotice.hpp"
#include "vavuzav/common/time/AppTimeProvider.hpp"
#include "vavuzav/master/generated/GachaId.hpp"
#include "vavuzav/master/runtime/MasterMap.hpp"
#include "vavuzav/remote/common/CommonResponseFwd.hpp"
#include "vavuzav/remote/common/user/CommonResponseUserInfoFwd.hpp"
#include "vavuzav/remote/common/character/CommonResponseCharacterInfoFwd.hpp"
#include "vavuzav/remote/common/equipment/CommonResponseEquipmentInfoFwd.hpp"
#include "vavuzav/remote/common/monthChargeBonusInfo/CommonResponseMonthChargeBonusInfoFwd.hpp"
#include "vavuzav/remote/gacha/GachaDrawDataFwd.hpp"
#include "vavuzav/remote/gacha/GachaInfoFwd.hpp"
#include "vavuzav/remote/party/PartyInfoFwd.hpp"
#include "vavuzav/remote/payment/finish/PaymentFinishResponseFwd.hpp"
#include "vavuzav/remote/quest/abort/QuestAbortResponseFwd.hpp"
#include "vavuzav/remote/quest/finish/BattleQuestFinishResponseFwd.hpp"
#include "vavuzav/remote/quest/finish/StoryQuestFinishResponseFwd.hpp"
#include "vavuzav/online/ConnectionId.hpp"

// The owned characters and equipment are handed out by pointer only: their
// headers reach the whole character and ability model. The item repository,
// the configuration's reads, the rank rows, the co-op entry and the
// collaborators the model is built over are named by declaration too: few
// of the model's users read them, and those include their headers.
namespace vavuzav::common::data::character {
class OwnedCharacterLogic;
}
namespace vavuzav::common::data::character::repository {
class OwnedCharacterRepository;
}
namespace vavuzav::common::data::item {
class OwnedEquipmentLogic;
}
namespace vavuzav::common::data::item::repository {
class OwnedEquipmentRepository;
class OwnedItemRepository;
}
namespace vavuzav::common::data::config {
class ConfigLogic;
class ConfigProvider;
}
namespace vavuzav::master::runtime {
class ILogicAssetContainer;
}
namespace vavuzav::common::data::party {
class PartyLogic;
}
namespace vavuzav::common::data::quest::common {
class QuestLogic;
}

namespace vavuzav::common::data::player {

class PlayerLocalRecords;

// A character's new evolution level, as an evolution answer gives it.
struct CharacterEvolution {
  master::generated::CharacterId character_id{};
  character::CharacterEvolutionLevel level{};
};

class PlayerLogic : public character::PlayerForCharacter,
                    public PlayerPeek,
                    public std::enable_shared_from_this<PlayerLogic> {
 public:
  static constexpr std::string_view kTypeName = "vavuzav.common.data.player.PlayerLogic";
  using RankTable = master::runtime::MasterMap<lang::Int, std::shared_ptr<const PlayerRankValues>>;

  // The save record must be present; the others are read when an
  // operation needs them.
  PlayerLogic(std::shared_ptr<save::PlayerSaveData> saveData,
              std::shared_ptr<const master::runtime::ILogicAssetContainer> logicAssets,
              std::shared_ptr<time::AppTimeProvider> timeProvider,
              std::shared_ptr<const PlayerLocalRecords> localRecords,
              std::shared_ptr<const config::ConfigProvider> config,
              std::shared_ptr<LogicStatusForPlayerLogic> logicStatus);
  ~PlayerLogic() override;

  // --- Profile and account values, as the record holds them now.
  ViewerId get_viewerId() const override { return saveData->viewerId; }
  std::string get_name() const override { return userInfo().name; }
  std::string get_comment() const override { return userInfo().comment; }
  lang::Int get_degreeId() const override { return userInfo().degree_id.value; }
  PlayerRoleKind get_roleKind() const { return userInfo().roleKind; }
  lang::Option<lang::Int> get_birthDay() const { return saveData->birthDay; }

  lang::Int get_paidVirtualMoney() const override { return userInfo().vmoney.value; }
  lang::Int get_freeVirtualMoney() const override { return userInfo().free_vmoney.value; }
  lang::Int get_virtualMoney() const override;
  lang::Int get_paidMana() const override { return userInfo().paid_mana.value; }
  lang::Int get_freeMana() const override { return userInfo().free_mana.value; }
  lang::Int get_mana() const override;
  // One sum for both faces: the player peek's and the mana nodes'.
  std::int64_t getExactMana() const override { return PlayerPeek::getExactMana(); }
  lang::Int get_starCrumb() const { return userInfo().star_crumb.value; }
  lang::Int get_recuritMedal() const { return userInfo().recurit_medal.value; }
  lang::Int get_boostPoint() const override { return userInfo().boost_point.value; }
  lang::Int get_bossBoostPoint() const { return userInfo().boss_boost_point.value; }
  lang::Int get_bondToken() const override { return userInfo().bond_token.value; }
  // The owned count of the configuration's craft point item.
  lang::Int get_craftPoint() const;

  // --- Pooled experience. The stored amount grows by the configuration's
  // gain value for every whole gain interval since its gain time (a clock
  // before that time lowers it by whole intervals), kept within 0 and the
  // configuration's maximum. With a gain interval that is not positive
  // nothing accrues.
  time::AppTime get_lastPooledExpGainTime() const override;
  lang::Int get_pooledExpGainValue() const;
  lang::Int get_pooledExpGainSeconds() const;
  lang::Int get_currentPooledExp() const override;

  // --- Month cards, bonuses and growth funds.
  lang::Int get_month_card_remain_days() const { return userInfo().month_card_remain_days; }
  lang::Int get_weekly_bonus_remain_days() const { return userInfo().weekly_bonus_remain_days; }
  lang::Int get_monthly_payment_total() const { return userInfo().monthly_payment_total; }
  const save::MonthlyChargeBonusInfoSaveData& get_monthly_charge_bonus_info() const {
    return saveData->monthlyChargeBonusInfo;
  }
  lang::Int getMonthlyBonusPaymentTotalRequirement() const;
  bool get_is_bought_fund_laite() const { return userInfo().is_bought_fund_laite; }
  bool get_is_bought_fund_main_quest() const { return userInfo().is_bought_fund_main_quest; }
  bool get_is_bought_fund_ex_quest() const { return userInfo().is_bought_fund_ex_quest; }
  const std::vector<lang::Int>& get_fund_receive_list() const { return saveData->fundReceiveList; }
  // True for 0 (no requirement); otherwise the main quest must be cleared.
  bool canUnLockChapter(lang::Int mainQuestId) const;
  bool canUnLockGrowthFund() const;
  // Hidden before the funds unlock and once all three are bought.
  bool canUnLockGrowthFundFeatureBanner() const;
  bool canShowGrowthFundFeatureBanner() const { return canUnLockGrowthFundFeatureBanner(); }
  // Hidden before the funds unlock, while none is bought, and once every
  // bonus of the growth-fund table (its bonus ids given) has been received.
  bool canShowGrowthFundSecondaryFeatureBanner(const std::vector<lang::Int>& allFundBonusIds) const;
  // Raised once a new month card runs (by the merge of server answers);
  // nothing lowers it.
  bool get_minimonth_card_first_active() const { return minimonthCardFirstActive; }

  // --- Notices: a kind has news when one of its entries has status 1.
  bool userNoticeIsUpdated(lang::Int kind) const;

  // --- Capacity checks: whether n more stay within the limit.
  bool canGetVirtualMoney(lang::Int n) const;
  bool canGetStarCrumb(lang::Int n) const;
  bool canGetMana(lang::Int n) const override;
  // Against the item's max_count (ClientError 8601 for an item the item
  // table lacks).
  bool canGetItem(master::generated::ItemId item, lang::Int n) const override;
  // An equipment is held stack + 1 times (0 when not held), at most
  // max_equipment_stack + 1 times.
  bool canGetEquipment(master::generated::EquipmentId equipment, lang::Int n) const override;
  bool canGetBossBoostPoint(lang::Int n) const;
  bool canGetBoostPoint(lang::Int n) const;
  bool canGetBondToken(lang::Int n) const;
  bool canUseBoostPoint() const { return get_boostPoint() > 0; }
  bool canUseBossBoostPoint() const { return get_bossBoostPoint() > 0; }
  bool canUseBoostPointBy(const BoostPointKind& kind) const;
  lang::Int getMaxBondToken() const;

  // --- Held things, 0 when not held.
  lang::Int getItemNumber(master::generated::ItemId item) const override;
  lang::Int getEquipmentNumber(master::generated::EquipmentId equipment) const override;

  // --- Draw counters: a gacha without status has both draws open and
  // every count 0; a count or daily flag the status leaves none is 0 or
  // open.
  lang::Int getGachaOneDailyCount(master::generated::GachaId gacha) const;
  lang::Int getGachaTenDailyCount(master::generated::GachaId gacha) const;
  lang::Int getGachaCrazyDrawCount(master::generated::GachaId gacha) const;
  bool getGachaDrawableOncePerDay(master::generated::GachaId gacha) const;
  bool getGachaDrawableTenTimesPerAccount(master::generated::GachaId gacha) const;
  // The configuration's daily limits.
  lang::Int getGachaOneMaxCount() const;
  lang::Int getGachaTenMaxCount() const;
  lang::Int getGachaCrazyTenMaxCount() const;

  // --- Rank. ClientError 7200 "PlayerRank主数据上没有行" where no row
  // qualifies: an empty table, points below the lowest rank's total, a
  // rank without a row.
  const RankTable& get_rankTable() const;
  std::vector<lang::Int> get_sortedRankTableKeys() const;
  // The last rank, ascending, whose total_rp does not exceed `points`; of
  // ranks with equal totals the highest.
  lang::Int searchRank(lang::Int points) const;
  lang::Int get_rank() const override;
  lang::Int get_rankPoint() const override { return userInfo().rank_point.value; }
  lang::Int get_maxRank() const;
  lang::Int get_maxRankPoint() const;
  // None at the highest rank; the master map's 8601 when the next rank has
  // no row.
  lang::Option<lang::Int> get_nextRankPoint() const override;
  lang::Int get_currentRankPoint() const override;
  PlayerRankValues getRankValues() const;
  std::vector<lang::Int> getRankThresholds() const;
  lang::Int getRankPointGainedRank(lang::Int gain) const;
  // Adds rank points on the client, up to the highest rank's total; no
  // report. A total below the table fails (7200) and stores nothing.
  void addRankPoint(lang::Int n);
  // The server's rank points. An equal value changes nothing. A value
  // below the table is refused: nothing is stored, a warning is logged and
  // false answered, so that the rank stays readable. Otherwise the value is
  // stored and the rank cached; the rank-up report goes to the publisher
  // SDK when a cached rank rises.
  bool applyRankPoint(lang::Int points);
  lang::Int getMaxStaminaByRank(lang::Int rank) const;
  double getStaminaHealTimeDecreaseRateByRank(lang::Int rank) const;

  // --- Stamina. Below the limit it rises by one point per recovery
  // interval after its reference time; at or above it, it stays. With a
  // recovery interval that is not positive (a rank that shortens it by its
  // whole length) stamina stands at its cap.
  lang::Int get_maxStamina() const override;
  lang::Int get_staminaRecoverySeconds() const;
  time::AppTime get_staminaHealTime() const override;
  double getCurrentStamina() const;
  lang::Int get_currentStamina() const override;
  lang::Option<lang::Int> getOptionalCurrentStamina() const;
  // Milliseconds until stamina reaches the limit, 0 at or above it.
  double get_maxStaminaRestTime() const override;
  bool isStaminaMax() const;
  bool isStaminaOverFlowMax() const;

  // --- Held items and equipment.
  // The one item repository, over the record's item map.
  const item::repository::OwnedItemRepository& getItemRepository() const { return *itemRepository; }
  // A new repository over this player (it holds the player, which does not
  // hold it).
  std::shared_ptr<item::repository::OwnedEquipmentRepository> getEquipmentRepository() const;
  // A new owned equipment over the record's own equipment record; ClientError
  // 2267 for an equipment not owned.
  std::shared_ptr<item::OwnedEquipmentLogic> getOwnedEquipment(master::generated::EquipmentId id) const override;
  // Whether the record holds the equipment.
  bool hasEquipment(master::generated::EquipmentId id) const override;
  // One per held equipment, ids ascending.
  std::vector<std::shared_ptr<item::OwnedEquipmentLogic>> getOwnedEquipments() const;
  // The held equipment of the id (one record at most), as a list.
  std::vector<std::shared_ptr<item::OwnedEquipmentLogic>> getOwnedEquipmentsByEquipmentId(
      master::generated::EquipmentId id) const;
  static master::generated::EquipmentId extractEquipmentId(const item::OwnedEquipmentLogic& equipment);
  // Whether a normal party sets the equipment in one of its slots.
  bool hasEquippingParty(master::generated::EquipmentId id) const;

  // --- Owned characters. A record is held once; stack counts the copies
  // beyond the first, so an owned character counts stack + 1.
  bool hasCharacter(master::generated::CharacterId id) const override;
  // Read from the character's save record; None without one.
  lang::Option<lang::Int> getLearnedEpisodeNodeCount(master::generated::CharacterId id) const override;
  bool hasOwnedCharacter(master::generated::CharacterId id) const { return hasCharacter(id); }
  lang::Int getOwnedCharacterNumber(master::generated::CharacterId id) const;
  // Over a new record that is not put into the save record: entry count 1,
  // every other value a new character's.
  std::shared_ptr<character::OwnedCharacterLogic> generalDummyOwnedCharacter(master::generated::CharacterId id) const;
  // With no awakening crystal held, only characters with a stack are asked.
  bool existsOverLimitableCharacter() const;
  bool existsBondTokenGettableCharacter() const;
  void removeCharacters(const std::vector<master::generated::CharacterId>& ids);

  // --- Items. An item stored with a count of 0 is not held.
  bool hasItem(master::generated::ItemId id) const;
  // Requirements by item, in the order given; true for none.
  bool hasRequiredItem(
      const std::vector<std::pair<std::shared_ptr<const item::ItemPeek>, lang::Int>>& requirements) const;
  bool hasRequiredItemByIds(const std::map<master::generated::ItemId, lang::Int>& requirements) const;
  // Every requirement is checked before anything is subtracted: a shortage
  // or a negative requirement raises ClientError 2350 "道具不足" with the
  // items unchanged. A count that reaches 0 stays stored as 0.
  void consumeItemByIds(const std::map<master::generated::ItemId, lang::Int>& requirements);
  // What is held of a trade cost: the count shown (the stones and mana
  // wrapped to 32 bits), and exactly, as a price is tested against it.
  lang::Int getNumberByTradeCostKind(const general::TradeCostKind& kind) const;
  std::int64_t getExactNumberByTradeCostKind(const general::TradeCostKind& kind) const;
  // What is held of a shop product's content.
  lang::Int getNumberByShopProductKind(const shop::ShopProductKind& kind) const;
  // What is held of a store product's content; a month card counts 1, and
  // a bonus has no holding (ClientError 2090).
  lang::Int getNumberByPaymentProductKind(const payment::PaymentProductKind& kind) const;

  // --- Parties. Stored parties are ids 1 to n; the recommended and the
  // moderate-level parties are virtual and have no record (ClientError
  // 2335 where one is asked for).
  lang::Int getPartyLength() const { return static_cast<lang::Int>(saveData->parties.size()); }
  std::shared_ptr<party::PartyLogic> getParty(party::PartyId id) const;
  std::vector<std::shared_ptr<party::PartyLogic>> getParties() const;
  party::PartyId get_currentPartyIdWithUneditableParty() const { return userInfo().current_party; }
  // A virtual selection reads as party 1.
  party::PartyId get_currentPartyId() const;
  std::shared_ptr<party::PartyLogic> getCurrentParty() const override { return getParty(get_currentPartyId()); }
  void changeSelectedParty(party::PartyId id) { userInfo().current_party = id; }
  bool needsAutoPartyEdit() const;

  // --- Chapter and stage node to show first: the last selected one of the
  // device's records, else (main only) the stage node of the server's
  // current quest.
  lang::Option<lang::Int> get_currentStageNodeId() const override;
  lang::Option<lang::Int> get_currentExStageNodeId() const;
  // The chapter of the current main stage node, 1 without one.
  lang::Int getCurrentChapter() const;

  // --- Quest progress.
  lang::Option<std::map<quest::AnyQuestId, save::QuestProgress>> getQuestProgressByCategory(
      quest::common::QuestCategory category) const override;
  // None where the category or the quest has no record.
  lang::Option<save::QuestProgress> getQuestProgress(const quest::id::QuestIdGroupKind& idGroup) const override;
  static lang::Option<save::QuestProgress> getQuestProgressOrNone(
      const std::map<quest::AnyQuestId, save::QuestProgress>& progress, quest::AnyQuestId key);

  // --- Kept crazy ten-times results.
  const std::map<lang::Int, std::vector<master::generated::CharacterId>>& get_crazy_gacha_result_list() const {
    return saveData->crazyGachaResultList;
  }
  const std::vector<::vavuzav::remote::gacha::GachaDrawData>& get_last_crazy_gacha_result_list() const {
    return saveData->lastCrazyGachaDrawResult;
  }

  // --- The player's own entry of a co-op room: the party's battle party
  // (2335 for a virtual party), state Preparation, entry time now.
  cooperation::Mate getMate(::vavuzav::online::ConnectionId connectionId, party::PartyId partyId,
                            battle::AutoButtonMode autoplayMode, battle::AutoSkillMode autoskillMode,
                            battle::AutoSpeedLevel autoSpeedLevel) const;
  battle::AutoButtonMode get_autoPlayMode() const;

  // --- Server answers merged into the record. A present field overwrites
  // the stored one, an absent one leaves it. An answer is checked whole
  // before anything is written, so that a refused answer leaves the record
  // as it was: a new character without entry_count (ClientError 2274) or
  // bond_token_list (2280), a time text that does not read (7100), a party
  // whose lists do not hold three slots each (2334), whose leader slot is
  // empty (2330) or whose id is not a stored party (2335), rank points below
  // the rank table (7200).
  //
  // The common block, in its fixed order: the user info, characters,
  // items, equipment, the mail flag, the daily challenge points, the
  // growth-fund bonuses, the mini month card, the crazy ten-times results.
  // True when one of the nine was present, changed or not.
  bool applyCommonResponse(const ::vavuzav::remote::common::CommonResponse& response);
  void applyCommonResponseUserInfo(const ::vavuzav::remote::common::user::CommonResponseUserInfo& info);
  // A character not owned yet is added (with its entry count and bond
  // tokens), then every entry's present values are written.
  void applyCommonResponseCharacterList(
      const std::vector<::vavuzav::remote::common::character::CommonResponseCharacterInfo>& list);
  // A count of 0 or less removes the item.
  void applyCommonResponseItemList(const std::map<master::generated::ItemId, lang::Int>& items);
  // Each entry replaces the record of its id; none is removed.
  void applyCommonResponseEquipmentList(
      const std::vector<::vavuzav::remote::common::equipment::CommonResponseEquipmentInfo>& list);
  // Appends the ids not held yet, in order.
  void applyCommonResponseFundBonusList(const std::vector<lang::Int>& ids);
  // A new expired_time later than now raises the mini month card flag.
  void applyCommonResponseMonthlyChargeBonusInfo(
      const ::vavuzav::remote::common::monthChargeBonusInfo::CommonResponseMonthChargeBonusInfo& info);
  // Replaces the lists of the keys given; other keys stay.
  void applyCommonResponseCrazyGachaResultList(const std::map<lang::Int, std::vector<master::generated::CharacterId>>& list);
  void applyCommonResponseLastCrazyGachaResultList(std::vector<::vavuzav::remote::gacha::GachaDrawData> list);

  // One quest's progress: cleared once cleared, the higher score (the given
  // one on a tie), the better ranking record (the given one on a tie).
  void applyQuestProgress(const quest::id::QuestIdGroupKind& idGroup, const save::QuestProgress& progress);
  // An uncleared record for a first play; a held record keeps its values.
  void applyQuestStart(const quest::common::QuestLogic& quest);
  void applyBattleQuestFinish(const quest::common::QuestLogic& quest,
                              const ::vavuzav::remote::quest::finish::BattleQuestFinishResponse& response, double score);
  void applyBattleQuestAbort(const ::vavuzav::remote::quest::abort::QuestAbortResponse& response);
  void applyStoryQuestFinish(const quest::id::SingleQuestIdKind& questId,
                             const ::vavuzav::remote::quest::finish::StoryQuestFinishResponse& response);
  void applyGachaResult(const lang::Option<std::vector<::vavuzav::remote::gacha::GachaInfo>>& list);
  void applyGachaCampaignList(std::vector<gacha::GachaCampaignData> list);
  // True when the paid or the free stones changed.
  bool applyPaymentFinish(const ::vavuzav::remote::payment::finish::PaymentFinishResponse& response);
  void applyPayRebatePaidMoney(lang::Int amount) { userInfo().vmoney = {amount}; }
  void applyNameChange(std::string name) { userInfo().name = std::move(name); }
  void applyCommentChange(std::string comment) { userInfo().comment = std::move(comment); }
  void updateBirth(lang::Int day) { saveData->birthDay = lang::Some(day); }
  // Sets an owned character's evolution level (2262 when not owned).
  void applyCharacterEvolution(const lang::Option<CharacterEvolution>& evolution);
  void applyCurrentSingleQuest(const lang::Option<quest::MainQuestCompositeId>& quest) {
    userInfo().current_quest = quest;
  }
  void applySellEquipment(master::generated::EquipmentId id) { saveData->equipments.erase(id); }
  // Replaces the stored party of the info's id.
  void updatePartyInfo(const lang::Option<::vavuzav::remote::party::PartyInfo>& info);
  // A notice of a kind held is updated in place; others are appended.
  void updateUserNoticeList(const lang::Option<std::vector<save::UserNotice>>& notices);

  // --- The configuration and the logic status.
  config::ConfigLogic getConfig() const;
  const ::vavuzav::scene::battle::battle::debug::BattleDebugSettings& get_battleDebugSettings() const;

  // --- The characters' view.
  std::map<lang::Int, lang::Int> getOwnedItems() const override;
  std::vector<std::vector<lang::Option<master::generated::CharacterId>>> getPartiesCharacterIds() const override;
  std::vector<master::generated::CharacterId> getOwnedCharacterIds() const override;
  std::shared_ptr<character::OwnedCharacterLogic> getOwnedCharacter(master::generated::CharacterId id) const override;
  // Every owned character, ids ascending, each new.
  std::map<lang::Int, std::shared_ptr<character::OwnedCharacterLogic>> getOwnedCharacters() const;
  // With the configuration's two level corrections.
  std::shared_ptr<character::repository::OwnedCharacterRepository> getCharacterRepository() const;

  const std::shared_ptr<save::PlayerSaveData> saveData;
  const std::shared_ptr<const master::runtime::ILogicAssetContainer> logicAssets;
  const std::shared_ptr<time::AppTimeProvider> timeProvider;
  const std::shared_ptr<const PlayerLocalRecords> localRecords;
  const std::shared_ptr<const config::ConfigProvider> config;
  const std::shared_ptr<LogicStatusForPlayerLogic> logicStatus;
  // Held by pointer so that the model's header does not need its class.
  const std::unique_ptr<const item::repository::OwnedItemRepository> itemRepository;

 protected:
  save::UserInfoSaveData& userInfo() const { return saveData->userInfo; }
  lang::Option<save::GachaSaveData> gachaStatusOf(master::generated::GachaId gacha) const;
  const PlayerRankValues& rankRow(lang::Int rank) const;
  lang::Option<lang::Int> findRank(std::int64_t points) const;
  void sendRankUpReport(lang::Int rank) const;

  mutable lang::Option<lang::Int> currentRank;
  mutable lang::Option<lang::Int> maxRankCache;
  bool minimonthCardFirstActive = false;
};

}  // namespace vavuzav::common::data::player
