/*
 * Maps an event, by its kind, to the scene or loading task where its quests are chosen, and keeps
 * no state. The resolvers test the kinds one after another and build the answer from the id of the
 * one that matches. A caller that starts from a quest can take the folder from getFolderId and
 * pass it to resolveSingleQuestSelectScene, where it decides between the two expert screens. The
 * history scenes depend on the event alone and take no folder.
 */
#include "vavuzav/common/data/event/EventQuestSelectSceneResolver.hpp"

#include <string>

#include "vavuzav/common/data/quest/common/QuestLogic.hpp"
#include "vavuzav/common/data/quest/event/AdventEventLogic.hpp"
#include "vavuzav/common/data/quest/event/ChallengeDungeonEventLogic.hpp"
#include "vavuzav/common/data/quest/event/DailyExpManaEventLogic.hpp"
#include "vavuzav/common/data/quest/event/DailyWeekEventLogic.hpp"
#include "vavuzav/common/data/quest/event/ExpertSingleEventLogic.hpp"
#include "vavuzav/common/data/quest/event/RankingEventLogic.hpp"
#include "vavuzav/common/data/quest/event/StoryEventLogic.hpp"
#include "vavuzav/common/data/quest/event/TowerDungeonEventLogic.hpp"
#include "vavuzav/common/data/quest/event/WorldStoryEventLogic.hpp"
#include "vavuzav/common/data/quest/event/quests/ExpertSingleEventQuestLogic.hpp"
#include "vavuzav/common/data/quest/id/QuestIdGroupKind.hpp"
#include "vavuzav/common/data/quest/repository/QuestRepository.hpp"
#include "vavuzav/common/data/scene/ChangeSceneOrLoading.hpp"
#include "vavuzav/common/data/scene/LoadingTaskKind.hpp"
#include "vavuzav/common/data/scene/SceneKind.hpp"
#include "vavuzav/error/ClientError.hpp"

namespace vavuzav::common::data::event {

namespace {

using K = quest::event::EventLogicKind;
using Scene = scene::SceneKind;
using Loading = scene::LoadingTaskKind;
using Target = scene::ChangeSceneOrLoading;

Target toScene(Scene scene) { return Target::Scene{std::move(scene)}; }

}  // namespace

Target EventQuestSelectSceneResolver::resolveSingleQuestSelectScene(const K& event,
                                                                    const lang::Option<lang::Int>& folderId) {
  if (const auto* e = event.getIf<K::AdventEvent>()) return toScene(Scene::AdventEventQuestSelect{{e->value->id}});
  if (const auto* e = event.getIf<K::RankingEvent>()) {
    // The result has two alternatives, and this kind uses the loading one, so a caller must handle
    // both.
    return Target::Loading{Loading(Loading::RankingEventQuestSelect{{e->value->id}})};
  }
  if (const auto* e = event.getIf<K::StoryEvent>()) return toScene(Scene::StoryEventQuestSelect{{e->value->id}});
  if (const auto* e = event.getIf<K::DailyWeekEvent>()) {
    return toScene(Scene::DailyWeekEventQuestSelect{{e->value->id}});
  }
  if (const auto* e = event.getIf<K::ChallengeDungeonEvent>()) {
    return toScene(Scene::ChallengeDungeonQuestSelect{{e->value->id}});
  }
  if (const auto* e = event.getIf<K::DailyExpManaEvent>()) {
    return toScene(Scene::DailyExpManaEventQuestSelect{{e->value->id}});
  }
  if (const auto* e = event.getIf<K::WorldStoryEvent>()) {
    return toScene(Scene::WorldStoryEventQuestSelect{{e->value->id}, false});
  }
  if (const auto* e = event.getIf<K::TowerDungeonEvent>()) {
    return toScene(Scene::TowerDungeonQuestSelect{{e->value->id}, false});
  }
  // The other kinds have returned by now, and what is left is read as an expert single event. A
  // new kind needs its own branch above this line.
  const lang::Int id = event.as<K::ExpertSingleEvent>().value->id;
  // Event 12 with folder 3 leads to the quest select for 12 and 3; event 12 without a folder leads
  // to the boss select for 12.
  if (folderId.isSome()) return toScene(Scene::ExpertSingleEventQuestSelect{{id}, {folderId.get()}});
  return toScene(Scene::ExpertSingleEventBossSelect{{id}});
}

Target EventQuestSelectSceneResolver::resolveMultiQuestSelectScene(const K& event) {
  if (const auto* e = event.getIf<K::AdventEvent>()) return toScene(Scene::AdventEventQuestSelect{{e->value->id}});
  if (const auto* e = event.getIf<K::WorldStoryEvent>()) {
    return toScene(Scene::WorldStoryEventBossBattleSelect{{e->value->id}, false});
  }
  throw error::ClientError(NOT_MULTI_EVENT, std::string(lang::constructorName(event)) + " 为非协力战斗活动");
}

std::vector<Scene> EventQuestSelectSceneResolver::resolveSingleQuestSelectHistoryScenes(const K& event) {
  std::vector<Scene> scenes{Scene::EventTop{}};
  // The boss select lies between the event top and a folder's quest select, so this kind gets two
  // entries and the others one.
  if (const auto* e = event.getIf<K::ExpertSingleEvent>()) {
    scenes.push_back(Scene::ExpertSingleEventBossSelect{{e->value->id}});
  }
  return scenes;
}

lang::Option<lang::Int> EventQuestSelectSceneResolver::getFolderId(const quest::id::QuestIdGroupKind& quest,
                                                                   quest::repository::QuestRepository& quests) {
  const auto* single = quest.getIf<quest::id::QuestIdGroupKind::Single>();
  // The null test must stand first, as single is dereferenced right after it. Quests of other
  // kinds leave here without a lookup in the repository.
  if (single == nullptr || !single->value.is<quest::id::SingleQuestIdKind::ExpertSingleEvent>()) return lang::None;
  const auto logic = quests.getSingleQuest(single->value);
  // The folder belongs to the expert class, hence the cast. expert points into the object held by
  // logic, which must stay in scope while it is used.
  const auto* expert = dynamic_cast<const quest::event::quests::ExpertSingleEventQuestLogic*>(logic.get());
  if (expert == nullptr) return lang::None;
  return lang::Some(expert->get_folderId());
}

}  // namespace vavuzav::common::data::event
