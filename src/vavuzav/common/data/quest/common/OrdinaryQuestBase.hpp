#pragma once
// The base of the quests whose rows carry the condition columns: it builds
// the standard conditions from them (the viewable and selectable
// quest-clear conditions, the viewable owned-character condition and the
// spoiler warning always, also over empty lists; the rank, selectable
// owned-character and episode-node conditions only where their columns ask
// for something) and hides the name and thumbnail of a spoiler-prevented
// quest while it cannot be selected.
#include <string_view>

#include "vavuzav/common/data/quest/common/CommonQuestBase.hpp"
#include "vavuzav/common/data/quest/common/QuestConditionValues.hpp"
#include "vavuzav/common/data/quest/common/QuestValuesKind.hpp"

namespace vavuzav::common::data::quest::common {

class OrdinaryQuestBase : public CommonQuestBase {
 public:
  static constexpr std::string_view kTypeName = "vavuzav.common.data.quest.common.OrdinaryQuestBase";

  OrdinaryQuestBase(const QuestValuesKind& valuesKind, QuestCommonValues commonValues,
                    QuestConditionValues conditionValues, QuestLogicContext context);

  bool needsToPreventSpoiler(const player::PlayerPeek& player) const override;
  // The seven conditions of the columns, with the repository the quest-clear
  // ones reach their quests through.
  static Conditions buildConditions(const QuestConditionValues& values,
                                    const std::shared_ptr<repository::QuestRepository>& questRepository);

  QuestConditionValues viewableValues;
};

}  // namespace vavuzav::common::data::quest::common
