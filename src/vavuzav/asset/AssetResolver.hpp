#pragma once
// Group resolution: the path collection of one asset group, read from the
// game state through the facade, the fixed collections of the start
// screens and of the gacha feature contents, and the after-load dispatches
// of a resolved list. Every call builds a new builder; errors of the
// game-state objects a group reads pass through (the half-filled builder
// is dropped).
#include <memory>
#include <string_view>
#include <vector>

#include "lang/Int.hpp"
#include "lang/Option.hpp"
#include "vavuzav/asset/AssetGroupKind.hpp"
#include "vavuzav/asset/path/BattleReplayLogPath.hpp"

namespace vavuzav::asset::group {
class AssetPathCollectionBuilder;
struct AssetGroup;
}
namespace vavuzav::asset::logic {
class LogicAssetContainer;
}
namespace vavuzav::common::data::gacha {
struct GachaFeatureContentAssetKind;
}
namespace vavuzav::common::data::quest {
struct PlayId;
}
namespace vavuzav::common::data::quest::id {
struct QuestIdGroupKind;
}
namespace vavuzav::common::data::party {
struct BattleParty;
}
namespace vavuzav::context::global {
class GlobalLogicForAssetResolver;
}

namespace vavuzav::asset {

struct AssetResolver {
  static constexpr std::string_view kTypeName = "vavuzav.asset.AssetResolver";
  using Builder = std::shared_ptr<group::AssetPathCollectionBuilder>;
  using GlobalLogic = std::shared_ptr<context::global::GlobalLogicForAssetResolver>;
  // An evolution group of level 0: there is no level before it.
  static constexpr lang::Int EVOLUTION_LEVEL_BELOW_ZERO = 2027;
  // An expert single event without its logo image.
  static constexpr lang::Int EXPERT_SINGLE_LOGO_MISSING = 3095;
  // A limited login bonus day without its background image.
  static constexpr lang::Int LIMITED_LOGIN_BONUS_BACKGROUND_MISSING = 3304;
  // A listed group without its loaded logic cache.
  static constexpr lang::Int LEADING_CACHE_MISSING = 8033;
  static constexpr lang::Int FOLLOWING_CACHE_MISSING = 8032;

  // One group per kind, in order, each with a builder of its own (a kind
  // listed twice gives two groups).
  static std::vector<group::AssetGroup> resolve(const std::vector<AssetGroupKind>& kinds, const GlobalLogic& globalLogic);
  static Builder getBuilder(const AssetGroupKind& kind, const GlobalLogic& globalLogic);
  static Builder getGachaFeatureBuilder(const GlobalLogic& globalLogic,
                                        const common::data::gacha::GachaFeatureContentAssetKind& content);
  // One skill preview battle of a gacha: the floor's assets (rewards
  // decided at the current time), the party, the replay log when given.
  // The play id is not read.
  static Builder getGachaSkillPreviewPartBuilder(const common::data::quest::PlayId& playId,
                                                 const common::data::quest::id::QuestIdGroupKind& questId,
                                                 lang::Int floorIndex, const common::data::party::BattleParty& party,
                                                 const lang::Option<path::BattleReplayLogPath>& replayLog,
                                                 const GlobalLogic& globalLogic);

  // Run each group's handlers for the phase just loaded, group after group,
  // each with the cache its kind finds in the container (8033 / 8032 when
  // it has none). The groups before a failing one stay dispatched.
  static void dispatchLeadingLogicAssetLoaded(const std::vector<group::AssetGroup>& groups,
                                              logic::LogicAssetContainer& container);
  static void dispatchFollowingLogicAssetLoaded(const std::vector<group::AssetGroup>& groups,
                                                logic::LogicAssetContainer& container);

  static Builder getLoadingPathCollection(const GlobalLogic& globalLogic);
  static Builder getTitlePathCollection();
  static Builder getAssetLoadMinigamePathCollection();
  static Builder getAssetLoadTakeOverPathCollection();
  // The fonts and the title's separated key visuals; no group returns it.
  static Builder getExtraBundlePathCollection();
};

}  // namespace vavuzav::asset
