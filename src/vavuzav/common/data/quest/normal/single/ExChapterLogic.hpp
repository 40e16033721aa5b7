#pragma once
// An ex chapter over its row: its stage nodes from the ex stage node
// table, its vignettes from the position table read anew on every call,
// the player's current ex node (never the save's current quest) and the
// misc data's ex entries.
#include <memory>
#include <string_view>
#include <vector>

#include "lang/Int.hpp"
#include "lang/Option.hpp"
#include "vavuzav/common/data/quest/chapter/ExChapterPeek.hpp"
#include "vavuzav/common/data/quest/normal/single/SingleChapterBase.hpp"

namespace vavuzav::common::data::quest::normal::single {

class ExChapterLogic final : public SingleChapterBase, public chapter::ExChapterPeek {
 public:
  static constexpr std::string_view kTypeName = "vavuzav.common.data.quest.normal.single.ExChapterLogic";

  // The row of the id is read here (8601 without one).
  ExChapterLogic(lang::Int id, std::shared_ptr<repository::QuestRepository> questRepository,
                 std::shared_ptr<const master::runtime::ILogicAssetContainer> logicAssets);

  std::vector<lang::Int> getStageNodeIds() const override;
  StageNode createStageNodeLogic(lang::Int stageNodeId) const override;
  lang::Int createStageNodeCompositeId(lang::Int chapterId, lang::Int stageIndex) const override;
  std::vector<VignetteData> getVignettes(const player::PlayerPeek& player, time::AppTime time) const override;
  lang::Option<lang::Int> getCurrentStageIndex(const player::PlayerLogic& player,
                                               const ChapterMiscPeek& misc) const override;
  lang::Option<lang::Int> getStageIndexRequiredReleaseAnimation(const player::PlayerPeek& player,
                                                                const ChapterMiscPeek& misc,
                                                                time::AppTime time) const override;
};

}  // namespace vavuzav::common::data::quest::normal::single
