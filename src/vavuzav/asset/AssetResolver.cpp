/*
 * Chooses which path collection builder describes the assets of a group, fills it, and later hands
 * loaded logic assets back to it. Groups are looked up in two row tables, battle dialogs first and
 * start groups second, whose plain entries go straight into the builder while coded steps come
 * back through callbacks. Fixed collections use the same start table without a group kind or
 * global logic. The dispatch functions take the groups made by resolve and pair each builder with
 * the cache of its kind.
 */
#include "vavuzav/asset/AssetResolver.hpp"

#include <string>

#include "lang/Show.hpp"
#include "lang/TextError.hpp"
#include "vavuzav/asset/builder/BattleAssetPathCollectionBuilder.hpp"
#include "vavuzav/asset/builder/BattleDialogGroupRows.hpp"
#include "vavuzav/asset/builder/BattleDialogRowSteps.hpp"
#include "vavuzav/asset/builder/GlobalAssetPathCollectionBuilder.hpp"
#include "vavuzav/asset/builder/HomeAssetPathCollectionBuilder.hpp"
#include "vavuzav/asset/builder/LoadingAssetPathCollectionBuilder.hpp"
#include "vavuzav/asset/builder/MasterRecords.hpp"
#include "vavuzav/asset/builder/StartGroupRows.hpp"
#include "vavuzav/asset/builder/StartRowSteps.hpp"
#include "vavuzav/asset/group/AssetGroup.hpp"
#include "vavuzav/asset/group/AssetPathCollectionBuilder.hpp"
#include "vavuzav/asset/logic/LogicAssetContainer.hpp"
#include "vavuzav/common/data/gacha/GachaFeatureContentAssetKind.hpp"
#include "vavuzav/common/data/party/BattleParty.hpp"
#include "vavuzav/common/data/quest/PlayId.hpp"
#include "vavuzav/common/data/quest/id/QuestIdGroupKind.hpp"
#include "vavuzav/common/tools/TypeTools.hpp"
#include "vavuzav/context/global/GlobalLogicForAssetResolver.hpp"
#include "vavuzav/error/ClientError.hpp"
#include "vavuzav/master/generated/MasterSummary.hpp"
#include "vavuzav/master/generated/TextTables.hpp"
#include "vavuzav/scene/title/TitleImageProvider.hpp"

namespace vavuzav::asset {

using builder::StartGroupRows;
using group::AssetPathCollectionBuilder;

namespace {

// The steps of the fixed collections that are code: the title's UI strings
// from the package's file alone, and the title's key visuals (their one
// home is the title's image provider).
void fixedCollectionStep(StartGroupRows::Code code, AssetPathCollectionBuilder& b) {
  using Code = StartGroupRows::Code;
  // Only the two steps that need neither a group kind nor global logic can run here; another code
  // throws, so a fixed collection cannot silently lose part of its contents.
  switch (code) {
    case Code::UiStringMaster: {
      using ::vavuzav::master::generated::MasterSummary;
      // The same class name keys both summaries, and at() throws if either lacks the table.
      const std::string key = common::tools::TypeTools::rawClassName(::vavuzav::master::generated::UiStringTable::kTypeName);
      const auto& main = MasterSummary::paths().at(key);
      const auto& bundled = MasterSummary::bundledPaths().at(key);
      // The record is made with the main table's path, but its file list holds just the bundled
      // path and its summary is the bundled one.
      b.addMaster(builder::MasterRecords::of(main.value.path, {bundled.value.path}, bundled));
      return;
    }
    case Code::TitleKeyVisuals:
      for (const auto& path : scene::title::TitleImageProvider::SEPARATED_IMAGE_PATH()) b.addImage(path);
      return;
    default:
      throw lang::TextError("a step of a group row in a fixed collection");
  }
}

AssetResolver::Builder fixedCollection(StartGroupRows::Collection collection) {
  auto b = std::make_shared<AssetPathCollectionBuilder>();
  // Null stands where getBuilder passes the logic assets, as a fixed collection is built without
  // any.
  StartGroupRows::runCollection(collection, *b, nullptr,
                                [&b](StartGroupRows::Code code) { fixedCollectionStep(code, *b); });
  return b;
}

}  // namespace

// Unlike the four fixed collections below, this one has a builder class of its own and takes the
// global logic.
AssetResolver::Builder AssetResolver::getLoadingPathCollection(const GlobalLogic& globalLogic) {
  return std::make_shared<builder::LoadingAssetPathCollectionBuilder>(globalLogic);
}
AssetResolver::Builder AssetResolver::getTitlePathCollection() {
  return fixedCollection(StartGroupRows::Collection::Title);
}
AssetResolver::Builder AssetResolver::getAssetLoadMinigamePathCollection() {
  return fixedCollection(StartGroupRows::Collection::AssetLoadMinigame);
}
AssetResolver::Builder AssetResolver::getAssetLoadTakeOverPathCollection() {
  return fixedCollection(StartGroupRows::Collection::TakeOver);
}
AssetResolver::Builder AssetResolver::getExtraBundlePathCollection() {
  return fixedCollection(StartGroupRows::Collection::ExtraBundle);
}

AssetResolver::Builder AssetResolver::getBuilder(const AssetGroupKind& kind, const GlobalLogic& globalLogic) {
  Builder b = std::make_shared<AssetPathCollectionBuilder>();
  // Held in a local for the whole call, because the row runners receive only the raw pointer.
  const auto assets = globalLogic->getLogicAssets();
  if (builder::BattleDialogGroupRows::holdsRow(kind.index())) {
    builder::BattleDialogRowSteps steps{kind, globalLogic, b};
    builder::BattleDialogGroupRows::runRow(kind.index(), *b, assets.get(),
                                           [&steps](builder::BattleDialogGroupRows::Code code) { steps.run(code); });
    // The answer is read from the steps object, which was given b at the start, and not from b
    // itself; the start rows below end the same way.
    return steps.result;
  }
  // A kind found in neither table is an error, not an empty builder, so a newly added group must
  // get a row before it can be resolved.
  if (!StartGroupRows::holdsRow(kind.index())) {
    throw lang::TextError("the contents of the group " + std::string(AssetGroupKind::kConstructors[kind.index()]) +
                          " are not listed");
  }
  builder::StartRowSteps steps{kind, globalLogic, b};
  // Start rows take a second callback that battle dialog rows do not: conditions, answered by the
  // steps object from the same kind and global logic.
  StartGroupRows::runRow(
      kind.index(), *b, assets.get(), [&steps](StartGroupRows::Code code) { steps.run(code); },
      [&steps](StartGroupRows::Condition condition) { return steps.holds(condition); });
  return steps.result;
}

std::vector<group::AssetGroup> AssetResolver::resolve(const std::vector<AssetGroupKind>& kinds,
                                                      const GlobalLogic& globalLogic) {
  std::vector<group::AssetGroup> groups;
  groups.reserve(kinds.size());
  // Order and duplicates are kept, each entry getting a builder of its own; one kind that throws
  // fails the whole list.
  for (const auto& kind : kinds) groups.push_back(group::AssetGroup{kind, getBuilder(kind, globalLogic)});
  return groups;
}

AssetResolver::Builder AssetResolver::getGachaFeatureBuilder(
    const GlobalLogic& globalLogic, const common::data::gacha::GachaFeatureContentAssetKind& content) {
  namespace K = common::data::gacha::GachaFeatureContentAssetKind_;
  auto b = std::make_shared<AssetPathCollectionBuilder>();
  if (const auto* movie = content.getIf<K::Movie>()) {
    const std::string& path = movie->value.movie;
    b->movie().add(path);
    // The movie's sheet sits beside it; a path with no directory before
    // its last segment is its own sheet.
    const auto slash = path.rfind('/');
    // For example, "a/b/clip.mp4" gives "a/b/sprite_sheet", while "clip.mp4" (no slash) and
    // "/clip.mp4" (slash at 0) are added unchanged.
    b->addSpriteSheet(slash == std::string::npos || slash == 0 ? path : path.substr(0, slash) + "/sprite_sheet");
  } else if (const auto* image = content.getIf<K::Image>()) {
    b->addImage(image->value.image);
  } else {
    // The skill preview shares the battle's common assets, as the
    // preview's permits allow them.
    auto preview = std::make_shared<builder::BattleAssetPathCollectionBuilder>(
        globalLogic, builder::BattleAssetPathCollectionBuilder::gachaSkillPreviewPermits(), std::nullopt, false);
    // Content that is neither a movie nor an image ends here, and this builder is returned in
    // place of b, which has received nothing.
    preview->addCommonAssets();
    return preview;
  }
  return b;
}

AssetResolver::Builder AssetResolver::getGachaSkillPreviewPartBuilder(
    const common::data::quest::PlayId&, const common::data::quest::id::QuestIdGroupKind& questId, lang::Int floorIndex,
    const common::data::party::BattleParty& party, const lang::Option<path::BattleReplayLogPath>& replayLog,
    const GlobalLogic& globalLogic) {
  auto b = builder::BattleAssetPathCollectionBuilder::forGachaSkillPreview(globalLogic, questId);
  // Field assets are chosen for the quest, the floor and the current time, so the same arguments
  // can be given at another time with a different moment passed on.
  b->addFieldAssets(questId, floorIndex, globalLogic->getTime());
  b->addSingleQuest(party);
  // The replay log is optional; without one the builder holds just the field and party assets
  // added above, besides what its factory set up.
  if (replayLog.isSome()) b->addBattleReplayLog(replayLog.get().value);
  return b;
}

// The container must already hold a leading cache for each group's kind. The check is made group
// by group, so when one is missing the groups before it have already been dispatched and those
// after it have not.
void AssetResolver::dispatchLeadingLogicAssetLoaded(const std::vector<group::AssetGroup>& groups,
                                                    logic::LogicAssetContainer& container) {
  for (const auto& g : groups) {
    const auto cache = container.leadingAssetContainer().getCache(g.kind);
    if (!cache) {
      throw error::ClientError(LEADING_CACHE_MISSING,
                               lang::show(g.kind) + "のLeadingLogicAssetCacheが見つかりませんでした");
    }
    g.builder->dispatchLeadingLogicLoaded(*cache);
  }
}

// Works as the leading dispatch does, but on the following caches and with an error code of its
// own, so the two failures can be told apart.
void AssetResolver::dispatchFollowingLogicAssetLoaded(const std::vector<group::AssetGroup>& groups,
                                                      logic::LogicAssetContainer& container) {
  for (const auto& g : groups) {
    const auto cache = container.followingAssetContainer().getCache(g.kind);
    if (!cache) {
      throw error::ClientError(FOLLOWING_CACHE_MISSING,
                               lang::show(g.kind) + "のFollowingLogicAssetCacheが見つかりませんでした");
    }
    g.builder->dispatchFollowingLogicLoaded(*cache);
  }
}

}  // namespace vavuzav::asset
