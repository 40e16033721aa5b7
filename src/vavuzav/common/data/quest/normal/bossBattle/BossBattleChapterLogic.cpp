/*
 * Builds a boss-battle chapter's stage nodes from the keys of its row in the node table.
 * get_stageNodeIds turns the keys into full ids, getStageNodes wraps each in a new logic object,
 * and getViewableStageNodes filters that list.
 */
#include "vavuzav/common/data/quest/normal/bossBattle/BossBattleChapterLogic.hpp"

#include <utility>

#include "vavuzav/common/data/quest/id/StageNodeMultipliedIdTools.hpp"
#include "vavuzav/common/data/quest/normal/bossBattle/BossBattleTables.hpp"
#include "vavuzav/master/runtime/ILogicAssetContainer.hpp"

namespace vavuzav::common::data::quest::normal::bossBattle {

BossBattleChapterLogic::BossBattleChapterLogic(
    lang::Int id_, std::shared_ptr<repository::QuestRepository> questRepository_,
    std::shared_ptr<const master::runtime::ILogicAssetContainer> logicAssets_)
    : id(id_), questRepository(std::move(questRepository_)), logicAssets(std::move(logicAssets_)) {}

std::vector<lang::Int> BossBattleChapterLogic::get_stageNodeIds() const {
  std::vector<lang::Int> ids;
  for (const lang::Int node : logicAssets->getMasterTable<BossBattleStageNodeTable>()->get_data().get(id)->rawKeys()) {
    // Keys are numbers within the chapter: chapter 4, node 2 give 4002. Before the colons, id
    // means the namespace, as an argument the member.
    ids.push_back(id::StageNodeMultipliedIdTools::create(id, node));
  }
  return ids;
}

std::vector<BossBattleChapterLogic::Node> BossBattleChapterLogic::getStageNodes() const {
  std::vector<Node> out;
  for (const lang::Int nodeId : get_stageNodeIds()) {
    out.push_back(std::make_shared<BossBattleStageNodeLogic>(nodeId, questRepository, logicAssets));
  }
  return out;
}

std::vector<BossBattleChapterLogic::Node> BossBattleChapterLogic::getViewableStageNodes(
    const player::PlayerPeek& player, time::AppTime time) const {
  std::vector<Node> out;
  // The list is this call's own, so its pointers can be moved out.
  for (auto& node : getStageNodes())
    if (node->isViewable(player, time)) out.push_back(std::move(node));
  return out;
}

// Takes the number within the chapter, not a full id: in chapter 4, passing 4002 would give 8002,
// a node of chapter 8.
BossBattleChapterLogic::Node BossBattleChapterLogic::getStageNode(lang::Int stageNodeId) const {
  return std::make_shared<BossBattleStageNodeLogic>(id::StageNodeMultipliedIdTools::create(id, stageNodeId),
                                                    questRepository, logicAssets);
}

}  // namespace vavuzav::common::data::quest::normal::bossBattle
