#pragma once
// A boss-battle chapter: its nodes from the node table, in table order, new
// on every call.
#include <memory>
#include <string_view>
#include <vector>

#include "lang/Int.hpp"
#include "vavuzav/common/data/quest/normal/bossBattle/BossBattleChapterPeek.hpp"
#include "vavuzav/common/data/quest/normal/bossBattle/BossBattleStageNodeLogic.hpp"
#include "vavuzav/common/time/AppTime.hpp"

namespace vavuzav::common::data::quest::normal::bossBattle {

class BossBattleChapterLogic final : public BossBattleChapterPeek {
 public:
  static constexpr std::string_view kTypeName = "vavuzav.common.data.quest.normal.bossBattle.BossBattleChapterLogic";

  BossBattleChapterLogic(lang::Int id, std::shared_ptr<repository::QuestRepository> questRepository,
                         std::shared_ptr<const master::runtime::ILogicAssetContainer> logicAssets);

  // chapter x 1000 + node, table order (8601 for a chapter without nodes).
  std::vector<lang::Int> get_stageNodeIds() const override;
  std::vector<Node> getStageNodes() const override;
  std::vector<Node> getViewableStageNodes(const player::PlayerPeek& player, time::AppTime time) const;
  // A node of this chapter by its number (8601 where the chapter lacks it).
  Node getStageNode(lang::Int stageNodeId) const override;

  const lang::Int id;
  const std::shared_ptr<repository::QuestRepository> questRepository;
  const std::shared_ptr<const master::runtime::ILogicAssetContainer> logicAssets;
};

}  // namespace vavuzav::common::data::quest::normal::bossBattle
