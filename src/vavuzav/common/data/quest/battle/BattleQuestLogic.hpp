#pragma once
// The battle of a quest as the battle and result scenes use it: its
// floors, zones and starting features, its field gimmicks, the assets a
// floor loads first, its stamina rules, its result logic for its own or
// another quest id, and the score rewards that logic lists. Made anew on
// every request.
#include <map>
#include <memory>
#include <string_view>
#include <vector>

#include "lang/Int.hpp"
#include "lang/Option.hpp"
#include "vavuzav/asset/path/ImageAssetPath.hpp"
#include "vavuzav/common/data/battle/BattleFeatureInitialData.hpp"
#include "vavuzav/common/data/battle/zone/ZoneSource.hpp"
#include "vavuzav/common/data/general/ElementKind.hpp"
#include "vavuzav/common/data/quest/battle/BattleQuestPeek.hpp"
#include "vavuzav/common/data/quest/battle/BattleResultLogic.hpp"
#include "vavuzav/common/data/quest/battle/BattleStartableLogic.hpp"
#include "vavuzav/common/data/quest/battle/FieldGimmickTools.hpp"
#include "vavuzav/common/data/quest/id/QuestIdGroupKind.hpp"

namespace vavuzav::asset::logic {
class IAssetPathCollectionBuilder;
}
namespace vavuzav::common::data::party {
class PartyPeek;
}
namespace vavuzav::common::data::battle::assist {
class AssistYakumonoSource;
}
namespace vavuzav::common::data::battle::yakumono::breakableBlock {
class BreakableBlockSource;
}
namespace vavuzav::common::data::battle::yakumono::directInstantItem {
class DirectInstantItemSource;
}
namespace vavuzav::common::data::battle::yakumono::skillInvoker {
class SkillInvokerSource;
}
namespace vavuzav::common::data::battle::yakumono::talky {
class TalkyYakumonoSource;
}

namespace vavuzav::common::data::quest::battle {

class BattleQuestLogic : public BattleQuestPeek {
 public:
  static constexpr std::string_view kTypeName = "vavuzav.common.data.quest.battle.BattleQuestLogic";
  // A floor index outside the battle's floors (a stored continuation's
  // floor, say).
  static constexpr lang::Int FLOOR_OUT_OF_RANGE = 2378;

  // The settings of a field gimmick that needs no master row, from its
  // object-type text.
  virtual data::battle::yakumono::YuremonoParameters resolveYuremono(std::string_view objectType) const = 0;
  virtual data::battle::yakumono::DecorationParameters resolveDecoration(std::string_view objectType) const = 0;
  virtual data::battle::yakumono::BreakableDecorationParameters resolveBreakableDecoration(
      std::string_view objectType) const = 0;
  virtual data::battle::yakumono::BlockParameters resolveBlock(std::string_view objectType) const = 0;
  virtual data::battle::yakumono::BumperParameters resolveBumper(std::string_view objectType) const = 0;
  virtual data::battle::yakumono::SlingshotParameters resolveSlingshot(std::string_view objectType) const = 0;
  virtual data::battle::yakumono::OneWayWallParameters resolveOneWayWall(std::string_view objectType) const = 0;
  virtual data::battle::yakumono::WarpHoleParameters resolveWarpHole(std::string_view objectType) const = 0;
  virtual data::battle::yakumono::DashPanelSmartParameters resolveDashPanelSmart(std::string_view objectType) const = 0;
  virtual data::battle::yakumono::DashPanelSerialParameters resolveDashPanelSerial(
      std::string_view objectType) const = 0;
  virtual data::battle::yakumono::DashPanelRotatingParameters resolveDashPanelRotating(
      std::string_view objectType) const = 0;
  virtual data::battle::yakumono::DashPanelFixedParameters resolveDashPanelFixed(std::string_view objectType) const = 0;
  // The field gimmicks backed by master rows, each a new source over the
  // master id its object-type text names, with the battle's recommended
  // element and logic assets. A master id the tables lack fails in the
  // source's construction.
  virtual std::shared_ptr<const data::battle::yakumono::talky::TalkyYakumonoSource> resolveTalkyYakumono(
      std::string_view objectType) const = 0;
  virtual std::shared_ptr<const data::battle::yakumono::skillInvoker::SkillInvokerSource> resolveSkillInvoker(
      std::string_view objectType, lang::Int enemyLevel) const = 0;
  virtual std::shared_ptr<const data::battle::yakumono::directInstantItem::DirectInstantItemSource>
  resolveDirectInstantItem(std::string_view objectType, lang::Int enemyLevel) const = 0;
  virtual std::shared_ptr<const data::battle::yakumono::breakableBlock::BreakableBlockSource> resolveBreakableBlock(
      std::string_view objectType, lang::Int enemyLevel, bool singlePlayerBossBattle) const = 0;
  // The assist character's texts are drawn under texture slot 0.
  virtual std::shared_ptr<const data::battle::assist::AssistYakumonoSource> resolveAssistYakumono(
      std::string_view objectType, lang::Int enemyLevel) const = 0;
  // What a floor's loading must fetch first, before anything of the
  // battle is loaded: the zones' leading assets, the field's animations, the
  // gate and transit pod between zones, and the terrains of this floor and
  // every floor before it.
  virtual void leadingResolvePathCollection(const player::PlayerPeek& player,
                                            ::vavuzav::asset::logic::IAssetPathCollectionBuilder& builder,
                                            lang::Int floor) const = 0;
  // Every other asset of the floor, once the leading step's terrains and
  // action programs are loaded: music, the zones and the gimmicks the
  // terrain places, every floor's thumbnail, the assets of every action
  // program booked so far, the title image.
  virtual void resolvePathCollection(const player::PlayerPeek& player,
                                     ::vavuzav::asset::logic::IAssetPathCollectionBuilder& builder, lang::Int floor,
                                     bool singlePlayerBossBattle) const = 0;
  // The startable logic's answer; always true where there is none.
  virtual bool isStartable(const player::PlayerPeek& player, const party::PartyPeek& party) const = 0;
  virtual bool isLoseEvent() const = 0;
  virtual lang::Int get_numFloors() const = 0;
  // Only tower floors have one.
  virtual lang::Option<::vavuzav::asset::path::ImageAssetPath> getFloorThumbnailImagePath(lang::Int floor) const = 0;
  // The zones of a floor ready for play, by zone index; their movie
  // dialogs only while the player has not cleared the quest.
  virtual std::map<lang::Int, data::battle::zone::ZoneSource> getZoneMasterSources(
      const player::PlayerPeek& player, lang::Int floor, bool singlePlayerBossBattle) const = 0;
  // The feature flags a floor starts with, with the battle's boss-rush and
  // floor-checker flags; FLOOR_OUT_OF_RANGE for a floor the battle lacks.
  virtual data::battle::BattleFeatureInitialData getFeatureValues(lang::Int floor) const = 0;
  // Whether a won battle plays the win voice: never for a lose event or a
  // skill preview.
  virtual bool isWinVoicePlayed() const = 0;
  virtual lang::Int get_staminaCost() const = 0;
  // What the battle demands of the player's items and party before it
  // starts; none for tutorial battles and skill previews.
  virtual lang::Option<std::shared_ptr<const BattleStartableLogic>> getStartableLogic() const = 0;
  // The recommended element and the enemy level, after the debug
  // overrides.
  virtual general::ElementKind get_recommendedElement() const = 0;
  virtual lang::Int get_enemyLevel() const = 0;
  virtual bool get_staminaReturnIfRetired() const = 0;
  virtual lang::Option<reward::QuestClearRewardLogic> get_rankSSClearReward() const = 0;
  // A new logic on every call; none where the battle has no result logic.
  virtual lang::Option<std::shared_ptr<const BattleResultLogic>> getResultLogicWithQuestId(
      const id::QuestIdGroupKind& questId) const = 0;
  virtual lang::Option<std::shared_ptr<const BattleResultLogic>> getResultLogic() const = 0;
  virtual std::vector<reward::RareScoreRewardGroupLogic> getRareScoreRewardGroups() const = 0;
  virtual std::vector<reward::CommonScoreRewardLogic> getCommonScoreRewards() const = 0;
  virtual reward::ScoreRewardGroupLogic::Rewards getAllScoreRewards(
      const lang::Option<reward::AdditionalRewardContext>& additional) const = 0;
  virtual std::vector<reward::AdditionalRewardLogic> getAdditionalScoreRewards(
      const lang::Option<reward::AdditionalRewardContext>& additional) const = 0;
};

}  // namespace vavuzav::common::data::quest::battle
