#pragma once
// An expert single quest over its row, known as ExpertSingleEvent(id)
// (category 21), shown in its folder by its display order.
#include <memory>
#include <string>
#include <string_view>

#include "lang/Int.hpp"
#include "vavuzav/common/data/quest/common/OrdinaryQuestBase.hpp"
#include "vavuzav/common/data/quest/event/ExpertSingleEventQuestValues.hpp"

namespace vavuzav::common::data::quest::event::quests {

class ExpertSingleEventQuestLogic final : public common::OrdinaryQuestBase {
 public:
  static constexpr std::string_view kTypeName = "vavuzav.common.data.quest.event.quests.ExpertSingleEventQuestLogic";

  // The row of the composite id (event x 1000 + position) is read here
  // (8601 without one).
  ExpertSingleEventQuestLogic(lang::Int id, std::shared_ptr<repository::QuestRepository> questRepository,
                              std::shared_ptr<const master::runtime::ILogicAssetContainer> logicAssets);

  id::QuestIdGroupKind getIdGroup() const override;
  // The row's sub name, "" without one.
  std::string get_formattedQuestNumber() const override;
  std::shared_ptr<story::StoryQuestLogic> getStoryDetail() const override;
  std::shared_ptr<battle::BattleQuestLogic> getBattleDetail() const override;
  lang::Int get_folderId() const { return values.folder_id; }
  lang::Int get_display_order() const { return values.display_order; }

  const ExpertSingleEventQuestValues values;
  const lang::Int id;

 private:
  ExpertSingleEventQuestLogic(ExpertSingleEventQuestValues row, lang::Int id,
                              std::shared_ptr<repository::QuestRepository> questRepository,
                              std::shared_ptr<const master::runtime::ILogicAssetContainer> logicAssets);
};

}  // namespace vavuzav::common::data::quest::event::quests
