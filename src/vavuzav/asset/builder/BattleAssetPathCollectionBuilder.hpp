#pragma once
// The path builder of the battle groups: the common battle assets by the
// battle's feature permits, the quest's assets for one floor (the rest of
// the floor once its leading logic is loaded), the assets of the rewards
// the quest can give, every participant's party, and, in a co-op battle,
// the other participants' labels and the skill-chain effects the combined
// parties can reach. It only lists paths; the base class splits them into
// the loading phases.
#include <array>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "lang/Int.hpp"
#include "lang/Option.hpp"
#include "vavuzav/asset/group/AssetPathCollectionBuilder.hpp"
#include "vavuzav/asset/logic/ActionDslContext.hpp"
#include "vavuzav/common/time/AppTime.hpp"
#include "vavuzav/scene/battle/battle/BattleFeaturePermitData.hpp"

namespace vavuzav::context::global {
class GlobalLogicForAssetResolver;
}
namespace vavuzav::common::data::quest::id {
struct QuestIdGroupKind;
}
namespace vavuzav::common::data::quest::battle {
class BattleQuestLogic;
}
namespace vavuzav::common::data::party {
struct BattleParty;
class BattlePartyLogic;
}
namespace vavuzav::common::data::battle {
class MultiBattleSource;
}

namespace vavuzav::asset::builder {

class BattleAssetPathCollectionBuilder : public group::AssetPathCollectionBuilder {
 public:
  static constexpr std::string_view kTypeName = "vavuzav.asset.builder.BattleAssetPathCollectionBuilder";
  using GlobalLogic = std::shared_ptr<context::global::GlobalLogicForAssetResolver>;
  using Permits = scene::battle::battle::BattleFeaturePermitData;
  // One party slot's element (ElementKind 0 to 5), none when empty.
  using SlotElement = lang::Option<lang::Int>;

  BattleAssetPathCollectionBuilder(GlobalLogic globalLogic, Permits featuresPermit,
                                   std::optional<logic::ActionDslContext> actionDslContext,
                                   bool singlePlayerBossBattle);

  // The builders of the battle groups, each with the quest battle's enemy
  // level and recommended element and the quest's single-play boss flag.
  // A single battle has its quest family's permits over the floor's
  // features, a co-op battle the co-op permits over them (a floor outside
  // the quest's fails with the quest rules' error before anything is
  // listed), a gacha's skill preview the preview's permits and features.
  static std::shared_ptr<BattleAssetPathCollectionBuilder> forSingleBattle(
      const GlobalLogic& globalLogic, const common::data::quest::id::QuestIdGroupKind& questId, lang::Int floorIndex);
  static std::shared_ptr<BattleAssetPathCollectionBuilder> forMultiBattle(
      const GlobalLogic& globalLogic, const common::data::quest::id::QuestIdGroupKind& questId, lang::Int floorIndex);
  static std::shared_ptr<BattleAssetPathCollectionBuilder> forGachaSkillPreview(
      const GlobalLogic& globalLogic, const common::data::quest::id::QuestIdGroupKind& questId);
  // The permits of a gacha's skill preview.
  static Permits gachaSkillPreviewPermits();

  // The quest's thumbnail (with a pause menu), the common assets, the
  // reward layouts of every kind (not in a tutorial), a ranking event's
  // finish layout, then the field assets.
  void addBattleAssets(const common::data::quest::id::QuestIdGroupKind& questId, lang::Int floorIndex,
                       common::time::AppTime rewardTime);
  // What any battle may need, by permit and the weight-saving mode.
  void addCommonAssets();
  // The floor's leading paths at once and its other paths once the
  // leading phase is loaded; the quest's rewards; the floor number.
  void addFieldAssets(const common::data::quest::id::QuestIdGroupKind& questId, lang::Int floorIndex,
                      common::time::AppTime rewardTime);
  void addSingleQuest(const common::data::party::BattleParty& party);
  void addMultiQuest(const common::data::battle::MultiBattleSource& source);
  // The chain effects and cut-ins that the members can reach (empty slots
  // count for nothing).
  void addSkillChains(const std::vector<SlotElement>& members);
  // One chain asset: its sheet for the local and downloaded read kinds,
  // its layout with its timeline when read from the intermediate server.
  void addSkillChainSpriteSheet(const std::string& path);
  // The rest of the floor, once the leading phase is loaded (the cache is
  // not read).
  void leadingLogicLoadedHandler(const std::shared_ptr<const common::data::quest::battle::BattleQuestLogic>& battle,
                                 lang::Int floorIndex, logic::LeadingLogicAssetCache& cache);
  // The timelines' sounds, only where the battle plays sound effects.
  void loadDynamicSoundEffect(logic::FollowingLogicAssetCache& cache) override;

  const GlobalLogic globalLogic;
  const Permits featuresPermit;
  const bool singlePlayerBossBattle;

 private:
  // The party's paths now and its following paths after the leading phase.
  void addParty(const std::shared_ptr<common::data::party::BattlePartyLogic>& party, bool mine);
  bool usesIntermediateDownload() const;
};

}  // namespace vavuzav::asset::builder
