#pragma once
// The detail factory of a single-play quest: a new story definition over
// the story values, or a new battle definition over the battle kind, of
// the quest's values on every call (the other one fails with 2361).
#include <memory>
#include <string_view>
#include <utility>

#include "vavuzav/common/data/quest/common/QuestDetailFactory.hpp"
#include "vavuzav/common/data/quest/common/QuestValuesKind.hpp"

namespace vavuzav::master::runtime {
class ILogicAssetContainer;
}

namespace vavuzav::common::data::quest::common {

class QuestLogic;

class SingleQuestDetailFactory final : public QuestDetailFactory {
 public:
  static constexpr std::string_view kTypeName = "vavuzav.common.data.quest.common.SingleQuestDetailFactory";

  // The quest owns the factory and outlives it.
  SingleQuestDetailFactory(const QuestLogic& quest, QuestValuesKind valuesKind,
                           std::shared_ptr<const master::runtime::ILogicAssetContainer> logicAssets)
      : quest(&quest), valuesKind(std::move(valuesKind)), logicAssets(std::move(logicAssets)) {}

  std::shared_ptr<story::StoryQuestLogic> getStoryDetail() const override;
  std::shared_ptr<battle::BattleQuestLogic> getBattleDetail() const override;

  const QuestLogic* quest;
  QuestValuesKind valuesKind;
  std::shared_ptr<const master::runtime::ILogicAssetContainer> logicAssets;
};

}  // namespace vavuzav::common::data::quest::common
