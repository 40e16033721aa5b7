#pragma once
// The detail factory of a co-op quest: a new normal battle over the row's
// battle values on every call; a co-op quest has no story (ClientError
// 2260).
#include <memory>
#include <string_view>
#include <utility>

#include "lang/Int.hpp"
#include "vavuzav/common/data/quest/battle/BattleQuestValues.hpp"
#include "vavuzav/common/data/quest/common/QuestDetailFactory.hpp"

namespace vavuzav::master::runtime {
class ILogicAssetContainer;
}

namespace vavuzav::common::data::quest::common {

class QuestLogic;

class MultiQuestDetailFactory final : public QuestDetailFactory {
 public:
  static constexpr std::string_view kTypeName = "vavuzav.common.data.quest.common.MultiQuestDetailFactory";
  static constexpr lang::Int NO_STORY_IN_MULTI = 2260;

  // The quest owns the factory and outlives it.
  MultiQuestDetailFactory(const QuestLogic& quest, battle::BattleQuestValues battleValues,
                          std::shared_ptr<const master::runtime::ILogicAssetContainer> logicAssets)
      : quest(&quest), battleValues(std::move(battleValues)), logicAssets(std::move(logicAssets)) {}

  std::shared_ptr<story::StoryQuestLogic> getStoryDetail() const override;
  std::shared_ptr<battle::BattleQuestLogic> getBattleDetail() const override;

  const QuestLogic* quest;
  battle::BattleQuestValues battleValues;
  std::shared_ptr<const master::runtime::ILogicAssetContainer> logicAssets;
};

}  // namespace vavuzav::common::data::quest::common
