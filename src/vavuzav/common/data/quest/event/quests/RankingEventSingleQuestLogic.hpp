#pragma once
// A ranking event's quest over its row: a story, or a battle under the
// ranking rules, known as RankingEvent(id) (category 11). Listed by its
// event it shows no status outside the event's playable phase; looked up
// by its identity it carries no event and shows the common status.
#include <memory>
#include <string>
#include <string_view>

#include "lang/Int.hpp"
#include "lang/Option.hpp"
#include "vavuzav/common/data/quest/common/OrdinaryQuestBase.hpp"
#include "vavuzav/common/data/quest/event/RankingEventSingleQuestValues.hpp"
#include "vavuzav/common/data/quest/event/quests/RankingEventPhase.hpp"
#include "vavuzav/common/data/quest/event/quests/RankingEventQuestLogic.hpp"

namespace vavuzav::common::data::quest::event::quests {

class RankingEventSingleQuestLogic final : public common::OrdinaryQuestBase, public RankingEventQuestLogic {
 public:
  static constexpr std::string_view kTypeName = "vavuzav.common.data.quest.event.quests.RankingEventSingleQuestLogic";

  // The row of the composite id (event x 1000 + quest index) is read here
  // (8601 without one).
  RankingEventSingleQuestLogic(lang::Int id, std::shared_ptr<repository::QuestRepository> questRepository,
                               lang::Option<std::shared_ptr<const RankingEventPhase>> event,
                               std::shared_ptr<const master::runtime::ILogicAssetContainer> logicAssets);

  id::QuestIdGroupKind getIdGroup() const override;
  // The row's sub name, "" without one.
  std::string get_formattedQuestNumber() const override;
  std::shared_ptr<story::StoryQuestLogic> getStoryDetail() const override;
  std::shared_ptr<battle::BattleQuestLogic> getBattleDetail() const override;
  status::QuestStatusKind getStatus(const player::PlayerPeek& player, time::AppTime time) const override;

  const RankingEventSingleQuestValues values;
  const lang::Int id;
  const lang::Option<std::shared_ptr<const RankingEventPhase>> event;

 private:
  RankingEventSingleQuestLogic(RankingEventSingleQuestValues row, lang::Int id,
                               std::shared_ptr<repository::QuestRepository> questRepository,
                               lang::Option<std::shared_ptr<const RankingEventPhase>> event,
                               std::shared_ptr<const master::runtime::ILogicAssetContainer> logicAssets);
};

}  // namespace vavuzav::common::data::quest::event::quests
