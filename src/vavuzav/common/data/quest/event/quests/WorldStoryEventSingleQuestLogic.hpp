#pragma once
// A world story event's quest over its row, known as WorldStoryEvent(id)
// (category 18), with its start and whether its episode ends on a
// to-be-continued card.
#include <memory>
#include <string>
#include <string_view>

#include "lang/Int.hpp"
#include "vavuzav/common/data/quest/common/OrdinaryQuestBase.hpp"
#include "vavuzav/common/data/quest/event/WorldStoryEventQuestValues.hpp"
#include "vavuzav/common/data/quest/event/quests/WorldStoryEventQuestLogic.hpp"
#include "vavuzav/common/time/AppTime.hpp"

namespace vavuzav::common::data::quest::event::quests {

class WorldStoryEventSingleQuestLogic final : public common::OrdinaryQuestBase, public WorldStoryEventQuestLogic {
 public:
  static constexpr std::string_view kTypeName =
      "vavuzav.common.data.quest.event.quests.WorldStoryEventSingleQuestLogic";

  // The row of the composite id (event x 1000 + position) is read here
  // (8601 without one).
  WorldStoryEventSingleQuestLogic(lang::Int id, std::shared_ptr<repository::QuestRepository> questRepository,
                                  std::shared_ptr<const master::runtime::ILogicAssetContainer> logicAssets);

  id::QuestIdGroupKind getIdGroup() const override;
  // The row's sub name, "" without one.
  std::string get_formattedQuestNumber() const override;
  std::shared_ptr<story::StoryQuestLogic> getStoryDetail() const override;
  std::shared_ptr<battle::BattleQuestLogic> getBattleDetail() const override;
  time::AppTime get_startTime() const { return values.start_time; }
  bool get_showsToBeContinued() const { return values.shows_to_be_continued; }

  const WorldStoryEventQuestValues values;
  const lang::Int id;

 private:
  WorldStoryEventSingleQuestLogic(WorldStoryEventQuestValues row, lang::Int id,
                                  std::shared_ptr<repository::QuestRepository> questRepository,
                                  std::shared_ptr<const master::runtime::ILogicAssetContainer> logicAssets);
};

}  // namespace vavuzav::common::data::quest::event::quests
