#pragma once
// Where an event's quests are selected: the single-play select of its kind
// (a loading task for the ranking event; for the expert single event its
// folder's quest select, or its boss select without a folder), the co-op
// select of the kinds that have co-op battles, the scenes behind the
// single-play select in the back history, and the folder of an expert
// quest. Only the event's id is read.
#include <string_view>
#include <vector>

#include "lang/Int.hpp"
#include "lang/Option.hpp"
#include "vavuzav/common/data/quest/event/EventLogicKind.hpp"
#include "vavuzav/common/data/quest/id/QuestIdGroupKindFwd.hpp"
#include "vavuzav/common/data/scene/ChangeSceneOrLoadingFwd.hpp"
#include "vavuzav/common/data/scene/SceneKindFwd.hpp"

namespace vavuzav::common::data::quest::repository {
class QuestRepository;
}

namespace vavuzav::common::data::event {

struct EventQuestSelectSceneResolver {
  static constexpr std::string_view kTypeName = "vavuzav.common.data.event.EventQuestSelectSceneResolver";
  // ClientError: the event kind has no co-op battles.
  static constexpr lang::Int NOT_MULTI_EVENT = 2700;

  // The folder is read for expert single events alone.
  static scene::ChangeSceneOrLoading resolveSingleQuestSelectScene(const quest::event::EventLogicKind& event,
                                                                   const lang::Option<lang::Int>& folderId);
  // ClientError 2700 for every kind but the advent and world story events.
  static scene::ChangeSceneOrLoading resolveMultiQuestSelectScene(const quest::event::EventLogicKind& event);
  // The event top first.
  static std::vector<scene::SceneKind> resolveSingleQuestSelectHistoryScenes(const quest::event::EventLogicKind& event);
  // The folder of an expert single quest (8601 when its row is missing);
  // none for every other quest.
  static lang::Option<lang::Int> getFolderId(const quest::id::QuestIdGroupKind& quest,
                                             quest::repository::QuestRepository& quests);
};

}  // namespace vavuzav::common::data::event
