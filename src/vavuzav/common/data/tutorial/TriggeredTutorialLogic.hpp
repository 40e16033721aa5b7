#pragma once
// One step of one triggered tutorial over its row (8601 for a tutorial or
// step the table lacks, when the step is made): the row's fields, its
// period (built on first use, then kept; 2044 for an end before the
// start) and the scene to go back to when the step is over.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "lang/Int.hpp"
#include "lang/Option.hpp"
#include "vavuzav/common/data/scene/SceneKindFwd.hpp"
#include "vavuzav/common/data/scene/SceneReference.hpp"
#include "vavuzav/common/data/tutorial/TriggeredTutorialPeek.hpp"
#include "vavuzav/common/data/tutorial/TriggeredTutorialValues.hpp"
#include "vavuzav/common/time/TimeRange.hpp"

namespace vavuzav::master::runtime {
class ILogicAssetContainer;
}
namespace vavuzav::common::data::player {
class PlayerPeek;
}

namespace vavuzav::common::data::tutorial {

class TriggeredTutorialFacade;

class TriggeredTutorialLogic final : public TriggeredTutorialPeek {
 public:
  static constexpr std::string_view kTypeName = "vavuzav.common.data.tutorial.TriggeredTutorialLogic";
  static constexpr lang::Int NO_PREVIOUS_SCENE = 2609;

  TriggeredTutorialLogic(lang::Int id, lang::Int stepIndex,
                         std::shared_ptr<const master::runtime::ILogicAssetContainer> logicAssets,
                         lang::Option<scene::SceneReference> previousSceneReference, TriggeredTutorialFacade& globalLogic);

  const TriggeredTutorialTriggerKind& get_triggerKind() const { return values.trigger_kind; }
  std::string get_stringId() const override { return values.string_id; }
  const lang::Option<std::string>& get_specificCondition() const { return values.specific_condition; }
  bool get_show_again() const { return values.show_again; }
  lang::Int get_priority() const { return values.priority; }
  const std::vector<master::generated::TriggeredTutorialId>& get_conditionOtherTutorialNotYet() const {
    return values.condition_other_tutorial_not_yet;
  }
  const lang::Option<quest::id::QuestReferenceIdKind>& get_conditionNotYetClearedQuestKind() const {
    return values.condition_not_cleared_quest_kind;
  }
  const std::vector<std::string>& get_conditionGameSystemUnlocked() const {
    return values.condition_game_system_unlocked;
  }
  const lang::Option<quest::id::QuestReferenceIdKind>& get_conditionClearedQuestKind() const {
    return values.condition_cleared_quest_kind;
  }
  TriggeredTutorialContentsKind getContentsKind() const override { return values.contents_kind; }
  const time::TimeRange& getPeriod() const;
  // The scene entered, for a step found on entering one (2609 without it);
  // Home for a specific trigger; None for a scene with no way back.
  lang::Option<scene::SceneKind> getBackSceneKind(const player::PlayerPeek& player) const;

  const lang::Int id;
  const lang::Int stepIndex;
  const lang::Option<scene::SceneReference> previousSceneReference;
  const TriggeredTutorialValues values;

 private:
  std::shared_ptr<const master::runtime::ILogicAssetContainer> logicAssets_;
  TriggeredTutorialFacade& globalLogic_;
  mutable lang::Option<time::TimeRange> period_;
};

}  // namespace vavuzav::common::data::tutorial
