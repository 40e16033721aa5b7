/*
 * Builds a boss node from its master row and answers what the boss list asks of it: name, image,
 * visibility, status and clear count. Construction reads the row, then the quest ids sorted for
 * display, and hands both to the stage node base. Later answers come from the stored row or from
 * the quests of getQuests, judged against the player and time passed in, so the node keeps no
 * player state. The create methods at the end turn composite ids into new nodes and quests.
 */
#include "vavuzav/common/data/quest/normal/bossBattle/BossBattleStageNodeLogic.hpp"

#include <algorithm>
#include <utility>

#include "vavuzav/common/data/quest/constants/QuestConstants.hpp"
#include "vavuzav/common/data/quest/id/QuestMultipliedIdTools.hpp"
#include "vavuzav/common/data/quest/id/StageNodeMultipliedIdTools.hpp"
#include "vavuzav/common/data/quest/normal/bossBattle/BossBattleQuestLogic.hpp"
#include "vavuzav/common/data/quest/normal/bossBattle/BossBattleTables.hpp"
#include "vavuzav/common/data/quest/normal/single/StageNodeQuestIds.hpp"
#include "vavuzav/common/tools/UiStringContext.hpp"
#include "vavuzav/error/ClientError.hpp"
#include "vavuzav/master/runtime/ILogicAssetContainer.hpp"

namespace vavuzav::common::data::quest::normal::bossBattle {

namespace {

const BossBattleStageNodeValues& bossBattleStageNodeRowOf(const master::runtime::ILogicAssetContainer& assets,
                                                          lang::Int id) {
  // Table rows are keyed by chapter and node separately, so the composite id is split first: 2003
  // stands for chapter 2, node 3.
  const auto parts = id::QuestMultipliedIdTools::splitWithoutStageNode(id);
  return *assets.getMasterTable<BossBattleStageNodeTable>()->get_data().get(parts.first)->get(parts.second);
}

// By display order, then by composite id (a total order: ids are unique).
std::vector<AnyQuestId> questIdsOf(const master::runtime::ILogicAssetContainer& assets, lang::Int nodeId,
                                   const std::string& name) {
  const auto parts = id::QuestMultipliedIdTools::splitWithoutStageNode(nodeId);
  const auto& stages = *assets.getMasterTable<BossBattleQuestTable>()->get_data().get(parts.first);
  // Asking exists before get lets a node without quests fail with an error that carries its
  // chapter, index and name.
  if (!stages.exists(parts.second)) {
    throw error::ClientError(single::NO_QUESTS_IN_STAGE_NODE, "不存在属于关卡节点 (" + lang::show(parts.first) + "-" +
                                                                  lang::show(parts.second) + ") 「" + name +
                                                                  "」 的关卡");
  }
  std::vector<std::shared_ptr<const BossBattleQuestValues>> rows = stages.get(parts.second)->toArray();
  // Display orders 2, 1, 1 for quests 2003001, 2003002, 2003003 give 2003002, 2003003, 2003001.
  // The array holds shared pointers, so sorting moves pointers and leaves the table rows alone.
  std::sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) {
    if (a->display_order != b->display_order) return a->display_order < b->display_order;
    return a->multiplied_id < b->multiplied_id;
  });
  std::vector<AnyQuestId> ids;
  for (const auto& row : rows) ids.push_back({row->multiplied_id});
  return ids;
}

// Unset slots are skipped rather than kept as gaps: with item_1 and item_3 set, the list has two
// entries. An item set twice appears twice.
std::vector<master::generated::ItemId> dropsOf(const BossBattleDropItemIdList& list) {
  std::vector<master::generated::ItemId> out;
  for (const auto* item : {&list.item_1, &list.item_2, &list.item_3, &list.item_4}) {
    if (item->isSome()) out.push_back(item->get());
  }
  return out;
}

}  // namespace

// logicAssets is passed on by copy, not moved, because another argument of the same call
// dereferences it and the evaluation order of arguments is unspecified.
BossBattleStageNodeLogic::BossBattleStageNodeLogic(
    lang::Int id_, std::shared_ptr<repository::QuestRepository> questRepository,
    std::shared_ptr<const master::runtime::ILogicAssetContainer> logicAssets)
    : BossBattleStageNodeLogic(bossBattleStageNodeRowOf(*logicAssets, id_), id_, std::move(questRepository),
                               logicAssets) {}

// Bases are initialized before members, so the base reads name and need_stage_node before the row
// is moved into values. dropItemIdList reads values and must therefore stay declared after it in
// the class.
BossBattleStageNodeLogic::BossBattleStageNodeLogic(
    BossBattleStageNodeValues row, lang::Int id_, std::shared_ptr<repository::QuestRepository> questRepository,
    std::shared_ptr<const master::runtime::ILogicAssetContainer> logicAssets)
    : StageNodeBase(CATEGORY, {row.name, row.need_stage_node}, questIdsOf(*logicAssets, id_, row.name),
                    std::move(questRepository), logicAssets),
      values(std::move(row)),
      id(id_),
      dropItemIdList(dropsOf(values.drop_item_id_list)) {}

std::string BossBattleStageNodeLogic::get_formattedStageNumber() const {
  return logicAssets->getUiString("multi_stage_label");
}

// A fixed placeholder stands in until the node is selectable, whereas get_imageId returns the
// row's image regardless of the player.
std::string BossBattleStageNodeLogic::getThumbnailId(const player::PlayerPeek& player, time::AppTime time) const {
  return isSelectable(player, time) ? values.image : std::string(constants::QuestConstants::PREVENT_SPOILER_THUMBNAIL);
}

std::string BossBattleStageNodeLogic::getName(const player::PlayerPeek& player, time::AppTime time) const {
  return isSelectable(player, time) ? values.name : logicAssets->getUiString("quest_name_unknown");
}

lang::Int BossBattleStageNodeLogic::clearCount(const player::PlayerPeek& player) const {
  const auto& quests = getQuests();
  return static_cast<lang::Int>(
      std::count_if(quests.begin(), quests.end(), [&](const Quest& q) { return q->isCleared(player); }));
}

std::string BossBattleStageNodeLogic::getClearCountText(const player::PlayerPeek& player) const {
  // Both numbers come from the same getQuests list, so current cannot exceed total: two cleared
  // quests out of three give 2 and 3.
  return logicAssets->getUiStringWithContext(
      "boss_list_clear_count",
      {{"current", static_cast<double>(clearCount(player))}, {"total", static_cast<double>(getQuests().size())}});
}

bool BossBattleStageNodeLogic::isViewable(const player::PlayerPeek& player, time::AppTime time) const {
  const auto& quests = getQuests();
  // none_of is true for an empty list too, so without quests the node would count as hidden.
  if (std::none_of(quests.begin(), quests.end(), [&](const Quest& q) { return q->isWithinPeriod(time); })) {
    return false;
  }
  // The required node is built from the tables for this one question, hence after the cheaper
  // period test. It has to be cleared; whether it is itself visible now is not asked.
  const auto need = get_needStageNodeId();
  return need.isNone() || createStageNodeLogic(need.get())->isCleared(player);
}

status::QuestStatusKind BossBattleStageNodeLogic::getStatus(const player::PlayerPeek& player,
                                                            time::AppTime time) const {
  using S = status::QuestStatusKind;
  // The order of the tests sets the priority. Without a viewable quest the result is None, even if
  // the player has cleared the node before. New outranks the cleared states, and Complete is
  // tested before AllClear so that a node meeting both reports Complete. The last None is left for
  // a node with viewable quests that is neither new nor cleared.
  if (getViewableQuests(player, time).empty()) return S::None;
  if (isNewStatus(player)) return S::New;
  if (isCompleted(player)) return S::Complete;
  if (isCleared(player)) return S::AllClear;
  return S::None;
}

std::shared_ptr<stageNode::StageNodeLogic> BossBattleStageNodeLogic::createStageNodeLogic(lang::Int stageNodeId) const {
  return std::make_shared<BossBattleStageNodeLogic>(stageNodeId, questRepository, logicAssets);
}

lang::Int BossBattleStageNodeLogic::createStageNodeCompositeId(lang::Int chapterId, lang::Int stageIndex) const {
  return id::StageNodeMultipliedIdTools::create(chapterId, stageIndex);
}

BossBattleStageNodeLogic::Quest BossBattleStageNodeLogic::createQuestLogic(AnyQuestId questId) const {
  return std::make_shared<BossBattleQuestLogic>(questId.value, questRepository, logicAssets);
}

}  // namespace vavuzav::common::data::quest::normal::bossBattle
