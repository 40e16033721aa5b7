#pragma once
// The battle definition of one quest, built whole from its battle kind
// when made: the enemy level and recommended element (after the debug
// overrides), the time limit, its floors, the stamina and continue rules by
// kind, the result logic by kind, and the player's clear status read from
// the quest's progress record.
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "lang/Int.hpp"
#include "lang/Option.hpp"
#include "vavuzav/asset/path/ImageAssetPath.hpp"
#include "vavuzav/common/data/battle/restore/SkillPreviewBattleValues.hpp"
#include "vavuzav/common/data/battle/terrain/ZoneTmxSource.hpp"
#include "vavuzav/common/data/battle/yakumono/YakumonoTmxSourceKindFwd.hpp"
#include "vavuzav/common/data/battle/zone/ZoneSourceValues.hpp"
#include "vavuzav/common/data/general/ElementKind.hpp"
#include "vavuzav/common/data/quest/battle/BattleQuestLogic.hpp"
#include "vavuzav/common/data/quest/battle/BattleQuestMasterValues.hpp"
#include "vavuzav/common/data/quest/battle/BattleQuestSafeFloorValues.hpp"
#include "vavuzav/common/data/quest/battle/BattleAssistCharacterValuesFwd.hpp"
#include "vavuzav/common/data/quest/battle/assist/AssistCharacterFactory.hpp"
#include "vavuzav/common/data/quest/battle/BattleQuestValuesFwd.hpp"
#include "vavuzav/common/data/quest/battle/ZoneMapTools.hpp"
#include "vavuzav/common/data/quest/common/BattleQuestKind.hpp"
#include "vavuzav/common/data/quest/event/DailyEventQuestOddsValuesFwd.hpp"
#include "vavuzav/common/data/save/QuestProgress.hpp"
#include "vavuzav/common/data/skill_preview/SkillPreviewQuestBattleRecordFwd.hpp"
#include "vavuzav/common/data/tutorial/TutorialBattleQuestValuesFwd.hpp"
#include "vavuzav/master/generated/BattleBgmGroupId.hpp"
#include "vavuzav/master/generated/FieldDataId.hpp"

namespace vavuzav::master::runtime {
class ILogicAssetContainer;
}
namespace vavuzav::common::data::quest::common {
class QuestLogic;
class QuestProgressHolder;
}  // namespace vavuzav::common::data::quest::common

namespace vavuzav::common::data::quest::battle {

class BattleQuestBaseImpl : public BattleQuestLogic {
 public:
  static constexpr std::string_view kTypeName = "vavuzav.common.data.quest.battle.BattleQuestBaseImpl";

  // The quest outlives the definition (it hands the definition out); the
  // logic assets are shared with the zone and gimmick sources it makes. A
  // daily event without its drawn odds row cannot be built (lang::TextError
  // "error"); nor can a battle whose field data or tower floors the tables
  // lack (ClientError 8601).
  BattleQuestBaseImpl(const common::QuestLogic& quest, common::BattleQuestKind questKind,
                      std::shared_ptr<const master::runtime::ILogicAssetContainer> logicAssets);

  lang::Option<save::QuestProgress> getProgress(const player::PlayerPeek& player) const;
  // The floor lists by kind: one floor from a battle row (with its music
  // group), a skill preview's one floor (without), a tower's floors (with
  // their music groups and thumbnails).
  std::vector<BattleQuestSafeFloorValues> getSafeFloorValues(const BattleQuestValues& row) const;
  std::vector<BattleQuestSafeFloorValues> getSafeFloorValues(const tutorial::TutorialBattleQuestValues& row) const;
  std::vector<BattleQuestSafeFloorValues> getSafeFloorValues(const event::DailyEventQuestOddsValues& row) const;
  std::vector<BattleQuestSafeFloorValues> getSkillPreviewFloorValues(
      const skill_preview::SkillPreviewQuestBattleRecord& row) const;
  std::vector<BattleQuestSafeFloorValues> getTowerFloorValues(const BattleQuestValues& row) const;
  std::vector<BattleQuestSafeFloorValues> getTowerNoClearRankFloorValues(const BattleQuestValues& row) const;
  BattleQuestSafeFloorValues createBattleQuestSafeFloorValues(
      const master::generated::FieldDataId& fieldDataId, lang::Option<master::generated::BattleBgmGroupId> bgmGroup,
      lang::Option<::vavuzav::asset::path::ImageAssetPath> thumbnail) const;
  bool isCleared(const player::PlayerPeek& player) const;

  bool isSSRank(const player::PlayerPeek& player) const override;
  bool isMaxRank(const player::PlayerPeek& player) const override;
  lang::Int get_timeLimit() const override { return questValues.battle_time_limit; }
  // frames x 1000 / 60 to the nearest millisecond, halves up, held within
  // the 32-bit range.
  lang::Int get_timeLimitMillisecond() const override;
  bool get_hideRecommendedElement() const override { return questValues.battle_hide_recommended_element; }
  score::ScoreSource getScoreSource() const override;
  // Floor indexes run from 0 to get_numFloors() - 1; another index throws
  // std::out_of_range.
  std::string getTerrainId(lang::Int floor) const override { return floorAt(floor).battleTerrain; }
  lang::Int get_numFloors() const override { return static_cast<lang::Int>(floorValues.size()); }
  lang::Option<::vavuzav::asset::path::ImageAssetPath> getFloorThumbnailImagePath(lang::Int floor) const override {
    return floorAt(floor).battleThumbnailImage;
  }
  // ClientError 8601 where the field or music table lacks the floor's.
  FieldValues getFieldValues(lang::Int floor) const override;
  // Without music lists where the floor has no music group.
  data::battle::asset::BattleBgmGroupLogic getBgmGroup(lang::Int floor) const override;
  // The floor's zones with the definition's level and element.
  ZoneMapTools::ZoneMap getZoneValues(bool keepMovieDialogs, lang::Int floor) const;
  std::map<lang::Int, data::battle::zone::ZoneSource> getZoneMasterSources(
      const player::PlayerPeek& player, lang::Int floor, bool singlePlayerBossBattle) const override;
  // What the floor's terrain places in each object group, by zone number
  // (a later group of the same number replaces an earlier one). A terrain
  // not loaded fails with the logic assets' error.
  std::map<lang::Int, data::battle::terrain::ZoneTmxSource> getZoneTmxSources(lang::Int floor) const;
  std::map<lang::Int, std::vector<data::battle::yakumono::YakumonoTmxSourceKind>> getYakumonoTmxSources(
      lang::Int floor) const;
  // The number of the floor's first zone among the zones of all floors:
  // the object groups of every earlier floor's terrain.
  lang::Int getRootZoneIndex(lang::Int floor) const;
  // More than one floor, every zone of every floor a boss zone.
  bool get_isBossRush() const;
  bool get_displaysFloorChecker() const { return floorValues.size() > 1; }
  data::battle::BattleFeatureInitialData getFeatureValues(lang::Int floor) const override;
  lang::Option<std::shared_ptr<const BattleResultPeek>> getResultPeek() const override;
  lang::Option<::vavuzav::remote::quest::finish::rankingEvent::RankingEventRecord> getRankingEventBestRecord(
      const player::PlayerPeek& player) const override;
  // 0 without a record or a stored score. A negative stored score, which
  // no battle gives, is read as 0 (with a log line) so that the clear
  // status stays readable.
  score::Score getHighScore(const player::PlayerPeek& player) const override;
  BattleClearStatus getClearStatus(const player::PlayerPeek& player) const override;
  // Without a result logic every score is rank 5.
  lang::Option<score::BattleClearRank> getClearRankByScore(double score) const override;
  // The battle row's assist character for Normal and LoseBattle, the odds
  // row's for a daily event, none for the other kinds.
  lang::Option<std::shared_ptr<const assist::SummonsMultiball>> getAssistCharacter() const override;
  // Asks the factory with the record's cut-in, id and level, the skill
  // level of that level, and the assist effects' layouts.
  std::shared_ptr<const assist::SummonsMultiball> convertAssistCharacterToMultiballSource(
      const BattleAssistCharacterValues& record) const;

  data::battle::yakumono::YuremonoParameters resolveYuremono(std::string_view objectType) const override {
    return FieldGimmickTools::resolveYuremono(objectType);
  }
  data::battle::yakumono::DecorationParameters resolveDecoration(std::string_view objectType) const override {
    return FieldGimmickTools::resolveDecoration(objectType);
  }
  data::battle::yakumono::BreakableDecorationParameters resolveBreakableDecoration(
      std::string_view objectType) const override {
    return FieldGimmickTools::resolveBreakableDecoration(objectType);
  }
  data::battle::yakumono::BlockParameters resolveBlock(std::string_view objectType) const override {
    return FieldGimmickTools::resolveBlock(objectType);
  }
  data::battle::yakumono::BumperParameters resolveBumper(std::string_view objectType) const override {
    return FieldGimmickTools::resolveBumper(objectType);
  }
  data::battle::yakumono::SlingshotParameters resolveSlingshot(std::string_view objectType) const override {
    return FieldGimmickTools::resolveSlingshot(objectType);
  }
  data::battle::yakumono::OneWayWallParameters resolveOneWayWall(std::string_view objectType) const override {
    return FieldGimmickTools::resolveOneWayWall(objectType);
  }
  data::battle::yakumono::WarpHoleParameters resolveWarpHole(std::string_view objectType) const override {
    return FieldGimmickTools::resolveWarpHole(objectType);
  }
  data::battle::yakumono::DashPanelSmartParameters resolveDashPanelSmart(std::string_view objectType) const override {
    return FieldGimmickTools::resolveDashPanelSmart(objectType);
  }
  data::battle::yakumono::DashPanelSerialParameters resolveDashPanelSerial(std::string_view objectType) const override {
    return FieldGimmickTools::resolveDashPanelSerial(objectType);
  }
  data::battle::yakumono::DashPanelRotatingParameters resolveDashPanelRotating(
      std::string_view objectType) const override {
    return FieldGimmickTools::resolveDashPanelRotating(objectType);
  }
  data::battle::yakumono::DashPanelFixedParameters resolveDashPanelFixed(std::string_view objectType) const override {
    return FieldGimmickTools::resolveDashPanelFixed(objectType);
  }
  std::shared_ptr<const data::battle::yakumono::talky::TalkyYakumonoSource> resolveTalkyYakumono(
      std::string_view objectType) const override;
  std::shared_ptr<const data::battle::yakumono::skillInvoker::SkillInvokerSource> resolveSkillInvoker(
      std::string_view objectType, lang::Int level) const override;
  std::shared_ptr<const data::battle::yakumono::directInstantItem::DirectInstantItemSource> resolveDirectInstantItem(
      std::string_view objectType, lang::Int level) const override;
  std::shared_ptr<const data::battle::yakumono::breakableBlock::BreakableBlockSource> resolveBreakableBlock(
      std::string_view objectType, lang::Int level, bool singlePlayerBossBattle) const override;
  std::shared_ptr<const data::battle::assist::AssistYakumonoSource> resolveAssistYakumono(
      std::string_view objectType, lang::Int level) const override;
  void leadingResolvePathCollection(const player::PlayerPeek& player,
                                    ::vavuzav::asset::logic::IAssetPathCollectionBuilder& builder,
                                    lang::Int floor) const override;
  void resolvePathCollection(const player::PlayerPeek& player, ::vavuzav::asset::logic::IAssetPathCollectionBuilder& builder,
                             lang::Int floor, bool singlePlayerBossBattle) const override;
  // What one placed gimmick books, by its kind.
  void resolveYakumonoPathCollection(::vavuzav::asset::logic::IAssetPathCollectionBuilder& builder,
                                     const data::battle::yakumono::YakumonoTmxSourceKind& gimmick,
                                     lang::Int level, bool singlePlayerBossBattle) const;
  // The common gimmicks' sound and every one of their animations, whatever
  // the placed gimmick's size, side or angle; a dash panel's animations
  // come with its zone.
  static void resolvePathCollectionForBumper(::vavuzav::asset::logic::IAssetPathCollectionBuilder& builder);
  static void resolvePathCollectionForSlingshot(::vavuzav::asset::logic::IAssetPathCollectionBuilder& builder);
  static void resolvePathCollectionForOneWayWall(::vavuzav::asset::logic::IAssetPathCollectionBuilder& builder);
  static void resolvePathCollectionForWarp(::vavuzav::asset::logic::IAssetPathCollectionBuilder& builder);
  static void resolvePathCollectionForDashPanel(::vavuzav::asset::logic::IAssetPathCollectionBuilder& builder);
  bool isLoseEvent() const override { return questKind.is<common::BattleQuestKind::LoseBattle>(); }
  bool isWinVoicePlayed() const override;
  lang::Int get_staminaCost() const override { return _staminaCost; }
  lang::Option<std::shared_ptr<const BattleStartableLogic>> getStartableLogic() const override;
  bool isStartable(const player::PlayerPeek& player, const party::PartyPeek& party) const override;
  general::ElementKind get_recommendedElement() const override { return recommendedElement; }
  lang::Int get_enemyLevel() const override { return enemyLevel; }
  bool get_staminaReturnIfRetired() const override { return _staminaReturnIfRetired; }
  lang::Option<reward::QuestClearRewardLogic> get_rankSSClearReward() const override;
  lang::Option<std::shared_ptr<const BattleResultLogic>> getResultLogicWithQuestId(
      const id::QuestIdGroupKind& questId) const override;
  lang::Option<std::shared_ptr<const BattleResultLogic>> getResultLogic() const override {
    return getResultLogicWithQuestId(questId);
  }
  std::vector<reward::RareScoreRewardGroupLogic> getRareScoreRewardGroups() const override;
  std::vector<reward::CommonScoreRewardLogic> getCommonScoreRewards() const override;
  reward::ScoreRewardGroupLogic::Rewards getAllScoreRewards(
      const lang::Option<reward::AdditionalRewardContext>& additional) const override;
  std::vector<reward::AdditionalRewardLogic> getAdditionalScoreRewards(
      const lang::Option<reward::AdditionalRewardContext>& additional) const override;

  // The element of the enemies: the recommended element's opponent.
  lang::Int enemyElement() const;

  id::QuestIdGroupKind questId;
  common::BattleQuestKind questKind;
  const common::QuestProgressHolder* progressHolder;
  std::shared_ptr<const master::runtime::ILogicAssetContainer> logicAssets;
  lang::Int enemyLevel = 0;
  lang::Int initialFeverGaugeLimit = 0;
  data::battle::zone::ZoneHpCorrections hpCorrections;
  BattleQuestMasterValues questValues;
  general::ElementKind recommendedElement;
  std::vector<BattleQuestSafeFloorValues> floorValues;
  lang::Option<data::battle::restore::SkillPreviewBattleValues> skillPreviewFeatureValues;
  lang::Int _staminaCost = 0;
  bool _staminaReturnIfRetired = false;
  lang::Option<lang::Int> maxContinueCount;
  // The battle runtime's maker of assist characters; the stand-in over the
  // assist rows unless replaced.
  std::shared_ptr<const assist::AssistCharacterFactory> assistCharacterFactory;

 private:
  const BattleQuestSafeFloorValues& floorAt(lang::Int floor) const {
    return floorValues.at(static_cast<std::size_t>(floor));
  }
};

}  // namespace vavuzav::common::data::quest::battle
