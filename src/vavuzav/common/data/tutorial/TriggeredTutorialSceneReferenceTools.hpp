#pragma once
// The scene a triggered tutorial's step goes back to, from the scene
// reference it was found at: the home scene's states, the latest main
// chapter's stage select or its last viewable node's quest select (7230
// without one), the event, fund and treasure shop tops; None for every
// other reference.
#include <string_view>

#include "lang/Int.hpp"
#include "lang/Option.hpp"
#include "vavuzav/common/data/scene/SceneKindFwd.hpp"
#include "vavuzav/common/data/scene/SceneReference.hpp"
#include "vavuzav/common/time/AppTime.hpp"

namespace vavuzav::common::data::player {
class PlayerPeek;
}
namespace vavuzav::common::data::quest::repository::model {
class QuestModelRepository;
}

namespace vavuzav::common::data::tutorial {

struct TriggeredTutorialSceneReferenceTools {
  static constexpr std::string_view kTypeName = "vavuzav.common.data.tutorial.TriggeredTutorialSceneReferenceTools";
  static constexpr lang::Int NO_LATEST_STAGE = 7230;

  static lang::Option<scene::SceneKind> toSceneKind(const player::PlayerPeek& player, scene::SceneReference reference,
                                                    quest::repository::model::QuestModelRepository& questRepository,
                                                    time::AppTime time);
  static scene::SceneKind getStageSelectSceneOfLatestChapter(
      const player::PlayerPeek& player, quest::repository::model::QuestModelRepository& questRepository,
      time::AppTime time);
  static scene::SceneKind getQuestSelectSceneOfLatestStage(
      const player::PlayerPeek& player, quest::repository::model::QuestModelRepository& questRepository,
      time::AppTime time);
};

}  // namespace vavuzav::common::data::tutorial
