#pragma once
// A boss of the boss list over its row: its quests in display order
// (category 2), shown while one of them is within its period and the node
// it waits for is cleared, with its images, drops and clear count.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "lang/Int.hpp"
#include "vavuzav/common/data/quest/normal/bossBattle/BossBattleStageNodeValues.hpp"
#include "vavuzav/common/data/quest/stageNode/BossBattleStageNodePeek.hpp"
#include "vavuzav/common/data/quest/stageNode/StageNodeBase.hpp"
#include "vavuzav/master/generated/BossCoinShopCategoryId.hpp"
#include "vavuzav/master/generated/ItemId.hpp"

namespace vavuzav::common::data::quest::normal::bossBattle {

class BossBattleStageNodeLogic final : public stageNode::StageNodeBase, public stageNode::BossBattleStageNodePeek {
 public:
  static constexpr std::string_view kTypeName = "vavuzav.common.data.quest.normal.bossBattle.BossBattleStageNodeLogic";
  static constexpr lang::Int CATEGORY = 2;

  // The row and the quest ids are read here (8601, 2010).
  BossBattleStageNodeLogic(lang::Int id, std::shared_ptr<repository::QuestRepository> questRepository,
                           std::shared_ptr<const master::runtime::ILogicAssetContainer> logicAssets);

  std::string get_imageId() const override { return values.image; }
  std::string get_headerBackgroundImageId() const override { return values.header_background_image; }
  master::generated::BossCoinShopCategoryId get_bossCoinShopCategoryId() const {
    return values.boss_coin_shop_category_id;
  }
  std::string get_formattedStageNumber() const override;
  std::string getThumbnailId(const player::PlayerPeek& player, time::AppTime time) const;
  std::string getName(const player::PlayerPeek& player, time::AppTime time) const;
  // "boss_list_clear_count" with current (cleared quests, in their period
  // or not) and total.
  std::string getClearCountText(const player::PlayerPeek& player) const override;
  lang::Int clearCount(const player::PlayerPeek& player) const;

  // Only the quests' periods count, not their own viewable conditions.
  bool isViewable(const player::PlayerPeek& player, time::AppTime time) const override;
  status::QuestStatusKind getStatus(const player::PlayerPeek& player, time::AppTime time) const override;
  std::vector<AnyQuestId> getQuestIdsNeedToBeClearedToClear() const override { return questIds; }
  lang::Int get_stageNodeId() const override { return id; }
  std::shared_ptr<stageNode::StageNodeLogic> createStageNodeLogic(lang::Int stageNodeId) const override;
  lang::Int createStageNodeCompositeId(lang::Int chapterId, lang::Int stageIndex) const override;
  Quest createQuestLogic(AnyQuestId questId) const override;

  const BossBattleStageNodeValues values;
  const lang::Int id;
  // item_1 to item_4 where set, in that order.
  const std::vector<master::generated::ItemId> dropItemIdList;

 private:
  BossBattleStageNodeLogic(BossBattleStageNodeValues row, lang::Int id,
                           std::shared_ptr<repository::QuestRepository> questRepository,
                           std::shared_ptr<const master::runtime::ILogicAssetContainer> logicAssets);
};

}  // namespace vavuzav::common::data::quest::normal::bossBattle
