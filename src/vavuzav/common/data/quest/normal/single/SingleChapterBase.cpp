/*
 * Answers questions about a chapter's progress by walking its stage nodes and their quests. The
 * walks start from getStageNodeIds and createStageNodeLogic, which a derived chapter must supply,
 * and go either through the cached node list or through nodes built for that one call. Cached
 * lists hold only structure; viewability, periods and cleared state are asked again with the
 * caller's player and time. Stage indices come from composite node ids, and the protected helpers
 * use them to settle the current stage and the release animation from values the derived chapter
 * fetches.
 */
#include "vavuzav/common/data/quest/normal/single/SingleChapterBase.hpp"

#include <algorithm>
#include <string>
#include <utility>

#include "vavuzav/common/data/player/PlayerPeek.hpp"
#include "vavuzav/common/data/quest/id/QuestMultipliedIdTools.hpp"
#include "vavuzav/common/data/quest/id/StageNodeMultipliedIdTools.hpp"
#include "vavuzav/error/ClientError.hpp"

namespace vavuzav::common::data::quest::normal::single {

namespace {

// Being noreturn lets the stubs below that have a return type end here without a return statement.
[[noreturn]] void mustBeOverridden() {
  throw error::ClientError(SingleChapterBase::MUST_BE_OVERRIDDEN, std::string("需在继承时重写"));
}

}  // namespace

SingleChapterBase::SingleChapterBase(lang::Int id_, Texts values_,
                                     std::shared_ptr<repository::QuestRepository> questRepository_,
                                     std::shared_ptr<const master::runtime::ILogicAssetContainer> logicAssets_)
    : id(id_),
      values(std::move(values_)),
      questRepository(std::move(questRepository_)),
      logicAssets(std::move(logicAssets_)) {}

std::string SingleChapterBase::getUnreleasedVignetteImagePath(const stageNode::VignetteKind& kind) const {
  if (kind.is<stageNode::VignetteKind::Small>()) return values.stage_node_unreleased_vignette_image_small;
  if (kind.is<stageNode::VignetteKind::Medium>()) return values.stage_node_unreleased_vignette_image_medium;
  // Any kind that is neither Small nor Medium ends up with the large image, so a new kind would
  // silently take it too.
  return values.stage_node_unreleased_vignette_image_large;
}

std::vector<lang::Int> SingleChapterBase::getStageNodeIds() const { mustBeOverridden(); }
SingleChapterBase::StageNode SingleChapterBase::createStageNodeLogic(lang::Int) const { mustBeOverridden(); }
lang::Int SingleChapterBase::createStageNodeCompositeId(lang::Int, lang::Int) const { mustBeOverridden(); }
std::vector<VignetteData> SingleChapterBase::getVignettes(const player::PlayerPeek&, time::AppTime) const {
  mustBeOverridden();
}
lang::Option<lang::Int> SingleChapterBase::getCurrentStageIndex(const player::PlayerLogic&,
                                                                const ChapterMiscPeek&) const {
  mustBeOverridden();
}
lang::Option<lang::Int> SingleChapterBase::getStageIndexRequiredReleaseAnimation(const player::PlayerPeek&,
                                                                                 const ChapterMiscPeek&,
                                                                                 time::AppTime) const {
  mustBeOverridden();
}

const std::vector<SingleChapterBase::StageNode>& SingleChapterBase::getStageNodes() const {
  if (stageNodesCache.isNone()) {
    // The list is built in a local and stored only when complete, so an exception from an id
    // lookup or a node leaves the cache empty and the next call starts over. Once stored it is not
    // rebuilt.
    std::vector<StageNode> nodes;
    for (const lang::Int nodeId : getStageNodeIds()) nodes.push_back(createStageNodeLogic(nodeId));
    stageNodesCache = lang::Some(std::move(nodes));
  }
  return stageNodesCache.get();
}

// The index is not checked against getStageNodeIds; the caller must pass one that exists in this
// chapter. A node is requested on each call, bypassing the cached list.
SingleChapterBase::StageNode SingleChapterBase::getStageNode(lang::Int stageIndex) const {
  return createStageNodeLogic(createStageNodeCompositeId(id, stageIndex));
}

std::vector<SingleChapterBase::StageNode> SingleChapterBase::getViewableStageNodes(const player::PlayerPeek& player,
                                                                                   time::AppTime time) const {
  std::vector<StageNode> out;
  for (const lang::Int nodeId : getStageNodeIds()) {
    auto node = createStageNodeLogic(nodeId);
    // Nodes that are not viewable are skipped rather than ending the walk, so a gap does not hide
    // later nodes: with 1 and 3 viewable and 2 not, the result is 1 and 3.
    if (node->isViewable(player, time)) out.push_back(std::move(node));
  }
  return out;
}

lang::Option<SingleChapterBase::StageNode> SingleChapterBase::getViewableLastStageNode(const player::PlayerPeek& player,
                                                                                       time::AppTime time) const {
  auto nodes = getViewableStageNodes(player, time);
  if (nodes.empty()) return lang::None;
  return lang::Some(std::move(nodes.back()));
}

// Reduces a composite node id to the index within its chapter and carries None through, so callers
// can pass an optional id straight in.
lang::Option<lang::Int> SingleChapterBase::stageIndexOf(const lang::Option<lang::Int>& stageNodeId) {
  if (stageNodeId.isNone()) return lang::None;
  return lang::Some(id::QuestMultipliedIdTools::lastPart(stageNodeId.get()));
}

lang::Option<lang::Int> SingleChapterBase::getViewableLastStageIndex(const player::PlayerPeek& player,
                                                                     time::AppTime time) const {
  const auto last = getViewableLastStageNode(player, time);
  if (last.isNone()) return lang::None;
  return stageIndexOf(lang::Some(last.get()->get_stageNodeId()));
}

lang::Option<lang::Int> SingleChapterBase::getLatestReleasedStageIndex(const player::PlayerPeek& player,
                                                                       time::AppTime time) const {
  lang::Option<lang::Int> latest;
  for (const auto& node : getStageNodes()) {
    // Each viewable node overwrites the previous one, so the last in table order wins, not the
    // highest index. With no viewable node latest stays None.
    if (node->isViewable(player, time)) latest = stageIndexOf(lang::Some(node->get_stageNodeId()));
  }
  return latest;
}

lang::Option<SingleChapterBase::StageNode> SingleChapterBase::findLatestNotClearedStageNode(
    const player::PlayerPeek& player, time::AppTime time) const {
  const auto& nodes = getStageNodes();
  // Walks backwards so the first match is the latest in table order. With node 1 cleared, node 2
  // viewable but uncleared and node 3 not viewable, node 3 is passed over and node 2 is returned.
  for (auto it = nodes.rbegin(); it != nodes.rend(); ++it) {
    if ((*it)->isViewable(player, time) && !(*it)->isCleared(player)) return lang::Some(*it);
  }
  return lang::None;
}

bool SingleChapterBase::checkStageIndexIsSomeCleared(const player::PlayerPeek& player,
                                                     lang::Option<lang::Int> stageIndex) const {
  // The short circuit keeps get from being called on None; no index counts as nothing cleared.
  return stageIndex.isSome() && isSomeClearedStageQuests(player, stageIndex.get());
}

bool SingleChapterBase::isSomeClearedStageQuests(const player::PlayerPeek& player, lang::Int stageIndex) const {
  // Holding the node in a local keeps it alive while its quests are being read.
  const auto node = getStageNode(stageIndex);
  const auto& quests = node->getQuests();
  return std::any_of(quests.begin(), quests.end(), [&](const Quest& q) { return q->isCleared(player); });
}

const std::vector<SingleChapterBase::Quest>& SingleChapterBase::getQuests() const {
  if (questsCache.isNone()) {
    std::vector<Quest> quests;
    for (const auto& node : getStageNodes()) {
      const auto& own = node->getQuests();
      // Quests are appended node by node without removing duplicates, so the order follows the
      // stage nodes and then each node's own order.
      quests.insert(quests.end(), own.begin(), own.end());
    }
    questsCache = lang::Some(std::move(quests));
  }
  return questsCache.get();
}

std::vector<SingleChapterBase::Quest> SingleChapterBase::getReleasedQuests(time::AppTime time) const {
  std::vector<Quest> out;
  for (const auto& q : getQuests())
    if (q->isWithinPeriod(time)) out.push_back(q);
  return out;
}

double SingleChapterBase::getQuestClearRate(const player::PlayerPeek& player, time::AppTime time) const {
  const auto released = getReleasedQuests(time);
  // A chapter whose quests are all outside their period shows nothing
  // cleared rather than a rate of 0 / 0.
  if (released.empty()) return 0;
  const auto cleared =
      std::count_if(released.begin(), released.end(), [&](const Quest& q) { return q->isCleared(player); });
  // Both counts are converted before dividing, as integer division would drop the fraction: 3
  // cleared of 4 released gives 0.75. The result lies between 0 and 1.
  return static_cast<double>(cleared) / static_cast<double>(released.size());
}

bool SingleChapterBase::isReleased(const player::PlayerPeek& player, time::AppTime time) const {
  const auto& nodes = getStageNodes();
  return std::any_of(nodes.begin(), nodes.end(), [&](const StageNode& n) { return n->isViewable(player, time); });
}

// Takes no time and ignores viewability, so an uncleared node the player cannot see yet still
// makes this false. A chapter with no nodes counts as cleared.
bool SingleChapterBase::isCleared(const player::PlayerPeek& player) const {
  const auto& nodes = getStageNodes();
  return std::all_of(nodes.begin(), nodes.end(), [&](const StageNode& n) { return n->isCleared(player); });
}

// True only when not a single quest is cleared, not when some quest remains uncleared; it is also
// true for a chapter without quests.
bool SingleChapterBase::isNotClearedAnyQuests(const player::PlayerPeek& player) const {
  const auto& quests = getQuests();
  return std::none_of(quests.begin(), quests.end(), [&](const Quest& q) { return q->isCleared(player); });
}

lang::Option<lang::Int> SingleChapterBase::currentStageIndexFrom(
    const lang::Option<lang::Int>& currentStageNodeId, const lang::Option<lang::Int>& lastSelectedStageNodeId) const {
  // A node id from another chapter must not be reduced to its index, because the same index may
  // exist here and would point at the wrong stage. For chapter 3, a current node in chapter 2 is
  // ignored and the last selected one is used.
  if (currentStageNodeId.isSome() && id::QuestMultipliedIdTools::leadingPart(currentStageNodeId.get()) == id) {
    return stageIndexOf(currentStageNodeId);
  }
  return stageIndexOf(lastSelectedStageNodeId);
}

lang::Option<lang::Int> SingleChapterBase::releaseAnimationIndexFrom(
    const player::PlayerPeek& player, time::AppTime time, const lang::Option<lang::Int>& storedStageIndex) const {
  const auto last = getViewableLastStageIndex(player, time);
  if (last.isNone()) return lang::None;
  // Only equality suppresses the animation. With stage 4 last viewable, a stored 4 gives None,
  // while a stored 3, a stored 5 or nothing stored gives 4.
  if (storedStageIndex.isSome() && storedStageIndex.get() == last.get()) return lang::None;
  return last;
}

}  // namespace vavuzav::common::data::quest::normal::single
