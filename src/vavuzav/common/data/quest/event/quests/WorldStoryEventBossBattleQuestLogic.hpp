#pragma once
// A world story event's boss battle over its row: always a co-op battle,
// known as the co-op WorldStoryEventBossBattle(id) also when asked for by
// its single-play id (category 19); it has no story.
#include <memory>
#include <string>
#include <string_view>

#include "lang/Int.hpp"
#include "vavuzav/common/data/quest/common/MultiQuestLogic.hpp"
#include "vavuzav/common/data/quest/common/OrdinaryQuestBase.hpp"
#include "vavuzav/common/data/quest/event/WorldStoryEventBossBattleQuestValues.hpp"

namespace vavuzav::common::data::quest::event::quests {

class WorldStoryEventBossBattleQuestLogic final : public common::OrdinaryQuestBase, public common::MultiQuestLogic {
 public:
  static constexpr std::string_view kTypeName =
      "vavuzav.common.data.quest.event.quests.WorldStoryEventBossBattleQuestLogic";

  // The row of the composite id (event x 1000 + position) is read here
  // (8601 without one).
  WorldStoryEventBossBattleQuestLogic(lang::Int id, std::shared_ptr<repository::QuestRepository> questRepository,
                                      std::shared_ptr<const master::runtime::ILogicAssetContainer> logicAssets);

  id::MultiQuestIdKind get_multiIdKind() const override;
  id::QuestIdGroupKind getIdGroup() const override;
  // The row's sub name, "" without one.
  std::string get_formattedQuestNumber() const override;
  // None: ClientError 2260.
  std::shared_ptr<story::StoryQuestLogic> getStoryDetail() const override;
  std::shared_ptr<battle::BattleQuestLogic> getBattleDetail() const override;

  const WorldStoryEventBossBattleQuestValues values;
  const lang::Int id;

 private:
  WorldStoryEventBossBattleQuestLogic(WorldStoryEventBossBattleQuestValues row, lang::Int id,
                                      std::shared_ptr<repository::QuestRepository> questRepository,
                                      std::shared_ptr<const master::runtime::ILogicAssetContainer> logicAssets);
};

}  // namespace vavuzav::common::data::quest::event::quests
