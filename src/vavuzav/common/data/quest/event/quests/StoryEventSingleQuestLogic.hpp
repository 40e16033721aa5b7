#pragma once
// A story event's quest over its row: a story, a battle or a battle to lose,
// known as StoryEvent(id) (category 10).
#include <memory>
#include <string>
#include <string_view>

#include "lang/Int.hpp"
#include "vavuzav/common/data/quest/common/OrdinaryQuestBase.hpp"
#include "vavuzav/common/data/quest/event/StoryEventSingleQuestValues.hpp"
#include "vavuzav/common/data/quest/event/quests/StoryEventQuestLogic.hpp"

namespace vavuzav::common::data::quest::event::quests {

class StoryEventSingleQuestLogic final : public common::OrdinaryQuestBase, public StoryEventQuestLogic {
 public:
  static constexpr std::string_view kTypeName = "vavuzav.common.data.quest.event.quests.StoryEventSingleQuestLogic";

  // The row of the composite id (event x 1000 + position) is read here
  // (8601 without one).
  StoryEventSingleQuestLogic(lang::Int id, std::shared_ptr<repository::QuestRepository> questRepository,
                             std::shared_ptr<const master::runtime::ILogicAssetContainer> logicAssets);

  id::QuestIdGroupKind getIdGroup() const override;
  // The row's sub name, "" without one.
  std::string get_formattedQuestNumber() const override;
  std::shared_ptr<story::StoryQuestLogic> getStoryDetail() const override;
  std::shared_ptr<battle::BattleQuestLogic> getBattleDetail() const override;

  const StoryEventSingleQuestValues values;
  const lang::Int id;

 private:
  StoryEventSingleQuestLogic(StoryEventSingleQuestValues row, lang::Int id,
                             std::shared_ptr<repository::QuestRepository> questRepository,
                             std::shared_ptr<const master::runtime::ILogicAssetContainer> logicAssets);
};

}  // namespace vavuzav::common::data::quest::event::quests
