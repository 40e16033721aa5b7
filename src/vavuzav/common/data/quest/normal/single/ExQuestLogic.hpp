#pragma once
// A quest of an ex chapter over its row: identity Ex(id), category
// 4, its id (chapter x 1000 + index) x 1000 + number, its number text
// filled with its chapter's name.
#include <memory>
#include <string>
#include <string_view>

#include "lang/Int.hpp"
#include "vavuzav/common/data/quest/common/OrdinaryQuestBase.hpp"
#include "vavuzav/common/data/quest/normal/single/ExQuestValues.hpp"

namespace vavuzav::common::data::quest::stageNode {
class StageNodeLogic;
}

namespace vavuzav::common::data::quest::normal::single {

class ExQuestLogic final : public common::OrdinaryQuestBase {
 public:
  static constexpr std::string_view kTypeName = "vavuzav.common.data.quest.normal.single.ExQuestLogic";

  // The row of the id is read here (8601 without one).
  ExQuestLogic(lang::Int id, std::shared_ptr<repository::QuestRepository> questRepository,
               std::shared_ptr<const master::runtime::ILogicAssetContainer> logicAssets);

  lang::Int get_stageNodeId() const;
  lang::Int get_chapterId() const;
  // "single_quest_number" with the chapter's name, the index within the
  // chapter and the number within the node (2340 for a chapter its table
  // lacks).
  std::string get_formattedQuestNumber() const override;
  std::shared_ptr<story::StoryQuestLogic> getStoryDetail() const override;
  // A new node from the repository.
  std::shared_ptr<stageNode::StageNodeLogic> getStageNode() const;
  id::QuestIdGroupKind getIdGroup() const override;
  std::shared_ptr<battle::BattleQuestLogic> getBattleDetail() const override;

  const ExQuestValues values;
  const lang::Int id;

 private:
  ExQuestLogic(ExQuestValues row, lang::Int id, std::shared_ptr<repository::QuestRepository> questRepository,
               std::shared_ptr<const master::runtime::ILogicAssetContainer> logicAssets);
};

}  // namespace vavuzav::common::data::quest::normal::single
