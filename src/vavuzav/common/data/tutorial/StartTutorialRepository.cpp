/*
 * Turns a position in the first-run tutorial into the scene or loading task to open, and moves
 * that position on. getStepValues picks the table by the kind of position and gives both tables'
 * rows one shape; resolveRoute reads the step kind from it, builds the destination and adds player
 * data when the row names a player. Each destination carries the position it was built from.
 * nextStep does not look at the tables, so the end is found only when resolveRoute meets an End
 * step or no row. The loaded data is shared by reference: a Gacha step reads the drawn character
 * from it, and nextStep writes the restore state to it.
 */
#include "vavuzav/common/data/tutorial/StartTutorialRepository.hpp"

#include <string>
#include <utility>

#include "vavuzav/common/data/character/joinMovie/JoinMovieKind.hpp"
#include "vavuzav/common/data/player/PlayerRepository.hpp"
#include "vavuzav/common/data/quest/id/SingleQuestIdKind.hpp"
#include "vavuzav/common/data/quest/transition/QuestSceneTransitionSource.hpp"
#include "vavuzav/common/data/save/LoadedData.hpp"
#include "vavuzav/common/data/save/restore/RestoreState.hpp"
#include "vavuzav/common/data/scene/ChangeSceneBackKind.hpp"
#include "vavuzav/common/data/scene/ChangeSceneOrLoading.hpp"
#include "vavuzav/common/data/scene/LoadingTaskKind.hpp"
#include "vavuzav/common/data/scene/SceneKind.hpp"
#include "vavuzav/common/data/scene/TransitionRouterResult.hpp"
#include "vavuzav/common/data/tutorial/StartTutorialProgressKindTools.hpp"
#include "vavuzav/common/data/tutorial/StartTutorialTables.hpp"
#include "vavuzav/common/data/tutorial/TutorialQuestTables.hpp"
#include "vavuzav/error/ClientError.hpp"
#include "vavuzav/master/runtime/ILogicAssetContainer.hpp"
#include "vavuzav/scene/characterGet/CharacterGetKind.hpp"
#include "vavuzav/scene/storyQuest/ScenarioSourceKind.hpp"

namespace vavuzav::common::data::tutorial {

namespace {

using scene::ChangeSceneOrLoading;
using scene::LoadingTaskKind;
using scene::SceneKind;
using Step = StartTutorialStepKind;

// With loadingOf, brings both sorts of destination to one type, so the branches of resolveRoute
// can fill the same variable.
ChangeSceneOrLoading sceneOf(SceneKind scene) { return ChangeSceneOrLoading::Scene{std::move(scene)}; }
ChangeSceneOrLoading loadingOf(LoadingTaskKind task) { return ChangeSceneOrLoading::Loading{std::move(task)}; }

SceneKind storySceneOf(lang::Int questId, const StartTutorialProgressKind& position) {
  vavuzav::scene::storyQuest::ScenarioSourceKind::StoryQuest source;
  source.p0 = quest::id::SingleQuestIdKind::Tutorial{{questId}};
  // The position travels as the transition source, which marks the quest as entered from this
  // tutorial step.
  source.p1 = quest::transition::QuestSceneTransitionSource(quest::transition::QuestSceneTransitionSource::Tutorial{position});
  source.p2 = true;
  return SceneKind::StoryQuest{vavuzav::scene::storyQuest::ScenarioSourceKind(std::move(source))};
}

// Nests one route inside another: the join movie is the scene to open now, and the route built
// first says what follows it, the TutorialEnd loading task for the same position. The character is
// passed as a single new entry.
SceneKind presentSceneOf(master::generated::CharacterId character, const StartTutorialProgressKind& position) {
  scene::TransitionRouterResult afterMovie;
  afterMovie.nextKind = loadingOf(LoadingTaskKind::TutorialEnd{position});
  afterMovie.backKind = scene::ChangeSceneBackKind(scene::ChangeSceneBackKind::Empty{});
  vavuzav::scene::characterGet::CharacterGetKind::General general;
  general.p0 = {{character, character::joinMovie::JoinMovieKind::NewEntry}};
  general.p1 = 0;
  general.p2 = std::move(afterMovie);
  general.p3 = vavuzav::scene::characterGet::CharacterGetBgmKind::Normal;
  return SceneKind::CharacterGetJoinMovie{vavuzav::scene::characterGet::CharacterGetKind(std::move(general))};
}

}  // namespace

// The loaded data must outlive this object. The time is fixed here, so all player data built later
// uses the same moment, however long the repository lives.
StartTutorialRepository::StartTutorialRepository(save::LoadedData& loadedData,
                                                 std::shared_ptr<const master::runtime::ILogicAssetContainer> logicAssets,
                                                 time::AppTime now)
    : loadedData_(loadedData), logicAssets_(std::move(logicAssets)), now_(now) {}

// The number means nothing without its kind: full 3 and shortened 3 are rows of different tables.
// A number without a row gives None, which is how running past the last step shows.
lang::Option<StartTutorialStepValues> StartTutorialRepository::getStepValues(
    const StartTutorialProgressKind& position) const {
  if (const auto* shortened = position.getIf<StartTutorialProgressKind::Shortened>()) {
    const auto row =
        logicAssets_->getMasterTable<StartTutorialShortenedStepTable>()->get_data().getOption(shortened->value.value);
    if (row.isNone()) return lang::None;
    // The shortened table has its own row type, so its kind and player are copied into the full
    // table's type and the caller needs no second path.
    return lang::Some(StartTutorialStepValues{row.get()->kind, row.get()->player});
  }
  const auto row = logicAssets_->getMasterTable<StartTutorialStepTable>()->get_data().getOption(
      position.as<StartTutorialProgressKind::Full>().value.value);
  if (row.isNone()) return lang::None;
  return lang::Some(*row.get());
}

// None means there is nowhere to go, because the row is missing or the step is End. Otherwise
// exactly one branch below fills next before it is read.
lang::Option<scene::TransitionRouterResult> StartTutorialRepository::resolveRoute(
    const StartTutorialProgressKind& position) const {
  const auto values = getStepValues(position);
  if (values.isNone()) return lang::None;
  const Step& kind = values.get().kind;
  if (kind.is<Step::End>()) return lang::None;

  lang::Option<ChangeSceneOrLoading> next;
  if (const auto* questStep = kind.getIf<Step::Quest>()) {
    const lang::Int questId = questStep->value.quest_id.value;
    // Uses get where the step lookup uses getOption: a missing step is a normal end, but a step
    // naming a quest the table lacks is an error.
    const auto& row = *logicAssets_->getMasterTable<TutorialQuestTable>()->get_data().get(questId);
    // A battle goes through a loading task that also receives the battle's own values; every other
    // quest kind opens as a story scene.
    if (const auto* battle = row.kind.getIf<TutorialQuestKind::Battle>()) {
      next = lang::Some(loadingOf(LoadingTaskKind::TutorialBattleStart{{questId}, position, battle->value}));
    } else {
      next = lang::Some(sceneOf(storySceneOf(questId, position)));
    }
  } else if (kind.is<Step::TitleMovie>()) {
    next = lang::Some(sceneOf(SceneKind::TutorialTitleMovie{position}));
  } else if (kind.is<Step::LightMovie>()) {
    next = lang::Some(sceneOf(SceneKind::TutorialLightBallMovie{position}));
  } else if (kind.is<Step::Name>()) {
    next = lang::Some(sceneOf(SceneKind::PlayerNameInput{position}));
  } else if (kind.is<Step::GachaDraw>()) {
    next = lang::Some(sceneOf(SceneKind::TutorialGachaFocus{position}));
  } else if (kind.is<Step::Gacha>()) {
    // The character comes from the loaded data, not from the step row, so it must have been stored
    // before this step is resolved. Without it the result scene cannot be built, and the call
    // throws instead of returning None.
    if (loadedData_.tutorialGachaCharacterId.isNone()) {
      throw error::ClientError(NO_TUTORIAL_GACHA_CHARACTER,
                               std::string("无法获得教程扭蛋中抽取到的角色ID。本教程已完成或数据不正确。"));
    }
    next = lang::Some(sceneOf(SceneKind::TutorialGachaResult{position, loadedData_.tutorialGachaCharacterId.get()}));
  } else if (const auto* present = kind.getIf<Step::Present>()) {
    next = lang::Some(sceneOf(presentSceneOf(present->value.character_id, position)));
  } else {
    // Takes every kind not tested above. A step kind added later without its own branch would open
    // the short prologue with no error.
    next = lang::Some(sceneOf(SceneKind::ShortPrologue{position}));
  }

  scene::TransitionRouterResult route;
  route.nextKind = std::move(next.get());
  // Every step gets an empty back destination, whatever scene it opens.
  route.backKind = scene::ChangeSceneBackKind(scene::ChangeSceneBackKind::Empty{});
  // The row's player id is turned into save data for the time given at construction. A row without
  // one leaves overwritePlayer untouched.
  if (values.get().player.isSome()) {
    route.overwritePlayer =
        lang::Some(player::PlayerRepository(logicAssets_).getPlayerSaveData(values.get().player.get(), now_));
  }
  return lang::Some(std::move(route));
}

// Stores the following position, not the current one: from full 6, both the restore state and the
// result are full 7. Only the loaded data in memory is changed here, and calling twice with the
// same position gives the same result.
StartTutorialProgressKind StartTutorialRepository::nextStep(const StartTutorialProgressKind& position) {
  StartTutorialProgressKind next = StartTutorialProgressKindTools::getNextStep(position);
  loadedData_.restoreState = save::restore::RestoreState::Tutorial{lang::Some(next)};
  return next;
}

// Lists the opening steps of the full table; the shortened table is not consulted.
std::vector<StartTutorialRepository::TrialSummaryStep> StartTutorialRepository::getTrialSummaryStep() const {
  std::vector<TrialSummaryStep> steps;
  const auto& table = logicAssets_->getMasterTable<StartTutorialStepTable>()->get_data();
  for (const lang::Int index : table.rawKeys()) {
    const auto& kind = table.get(index)->kind;
    steps.push_back({{index}, kind});
    // The test comes after the push, so the Name step is itself the last entry: movie, quest,
    // name, gacha gives the first three. A table without a Name step is listed whole.
    if (kind.is<Step::Name>()) break;
  }
  return steps;
}

}  // namespace vavuzav::common::data::tutorial
