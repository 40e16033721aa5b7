#pragma once
// A challenge dungeon floor over its row: a story, or a battle under the
// tower rules, known as ChallengeDungeonEvent(id) (category 13).
#include <memory>
#include <string>
#include <string_view>

#include "lang/Int.hpp"
#include "vavuzav/common/data/quest/common/OrdinaryQuestBase.hpp"
#include "vavuzav/common/data/quest/event/ChallengeDungeonEventQuestValues.hpp"

namespace vavuzav::common::data::quest::event::quests {

class ChallengeDungeonEventQuestLogic final : public common::OrdinaryQuestBase {
 public:
  static constexpr std::string_view kTypeName =
      "vavuzav.common.data.quest.event.quests.ChallengeDungeonEventQuestLogic";

  // The row of the composite id (event x 1000 + position) is read here
  // (8601 without one).
  ChallengeDungeonEventQuestLogic(lang::Int id, std::shared_ptr<repository::QuestRepository> questRepository,
                                  std::shared_ptr<const master::runtime::ILogicAssetContainer> logicAssets);

  id::QuestIdGroupKind getIdGroup() const override;
  // The row's sub name, "" without one.
  std::string get_formattedQuestNumber() const override;
  std::shared_ptr<story::StoryQuestLogic> getStoryDetail() const override;
  std::shared_ptr<battle::BattleQuestLogic> getBattleDetail() const override;

  const ChallengeDungeonEventQuestValues values;
  const lang::Int id;

 private:
  ChallengeDungeonEventQuestLogic(ChallengeDungeonEventQuestValues row, lang::Int id,
                                  std::shared_ptr<repository::QuestRepository> questRepository,
                                  std::shared_ptr<const master::runtime::ILogicAssetContainer> logicAssets);
};

}  // namespace vavuzav::common::data::quest::event::quests
