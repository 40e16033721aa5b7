#pragma once
// A main chapter over its row: its stage nodes from the main stage node
// table, its vignettes from its entry of the position table (fetched once
// and kept), the player's current node and the misc data's main entries.
#include <memory>
#include <string_view>
#include <vector>

#include "lang/Int.hpp"
#include "lang/Option.hpp"
#include "vavuzav/common/data/quest/normal/single/MainStageNodePositionValues.hpp"
#include "vavuzav/common/data/quest/chapter/MainChapterPeek.hpp"
#include "vavuzav/common/data/quest/normal/single/SingleChapterBase.hpp"
#include "vavuzav/master/runtime/MasterMap.hpp"

namespace vavuzav::common::data::quest::normal::single {

class MainChapterLogic final : public SingleChapterBase, public chapter::MainChapterPeek {
 public:
  static constexpr std::string_view kTypeName = "vavuzav.common.data.quest.normal.single.MainChapterLogic";
  using PositionMap = ::vavuzav::master::runtime::MasterMap<lang::Int, std::shared_ptr<const MainStageNodePositionValues>>;

  // The row of the id is read here (8601 without one).
  MainChapterLogic(lang::Int id, std::shared_ptr<repository::QuestRepository> questRepository,
                   std::shared_ptr<const master::runtime::ILogicAssetContainer> logicAssets);

  std::vector<lang::Int> getStageNodeIds() const override;
  StageNode createStageNodeLogic(lang::Int stageNodeId) const override;
  lang::Int createStageNodeCompositeId(lang::Int chapterId, lang::Int stageIndex) const override;
  std::vector<VignetteData> getVignettes(const player::PlayerPeek& player, time::AppTime time) const override;
  // None where the position map has no row for the index.
  lang::Option<VignetteData> getVignette(const player::PlayerPeek& player, lang::Int stageIndex,
                                         time::AppTime time) const;
  // The record of a position row the map holds (8601 otherwise).
  VignetteData getMainVignetteData(const player::PlayerPeek& player, lang::Int stageIndex, time::AppTime time) const;
  lang::Option<lang::Int> getCurrentStageIndex(const player::PlayerLogic& player,
                                               const ChapterMiscPeek& misc) const override;
  lang::Option<lang::Int> getStageIndexRequiredReleaseAnimation(const player::PlayerPeek& player,
                                                                const ChapterMiscPeek& misc,
                                                                time::AppTime time) const override;

 private:
  const PositionMap& get_stageNodePositionTable() const;
  mutable std::shared_ptr<const PositionMap> stageNodePositionTable;
};

}  // namespace vavuzav::common::data::quest::normal::single
