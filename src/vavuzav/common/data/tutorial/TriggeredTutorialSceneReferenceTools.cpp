/*
 * Turns a scene reference, which only names a kind of scene, into a scene that can be opened.
 * Fixed destinations are built directly, while stage select and quest select are filled in from
 * the player's latest main chapter at the given time, so the same reference can lead elsewhere as
 * the player advances.
 */
#include "vavuzav/common/data/tutorial/TriggeredTutorialSceneReferenceTools.hpp"

#include <string>
#include <utility>

#include "vavuzav/common/data/quest/id/SingleChapterIdKind.hpp"
#include "vavuzav/common/data/quest/normal/single/MainChapterLogic.hpp"
#include "vavuzav/common/data/quest/repository/model/QuestModelRepository.hpp"
#include "vavuzav/common/data/scene/SceneKind.hpp"
#include "vavuzav/error/ClientError.hpp"
#include "vavuzav/scene/home/HomeSceneState.hpp"

namespace vavuzav::common::data::tutorial {

namespace {

using scene::SceneKind;
using vavuzav::scene::home::HomeSceneState;

SceneKind homeIn(HomeSceneState state) {
  SceneKind::Home home;
  home.state = lang::Some(std::move(state));
  return SceneKind(std::move(home));
}

}  // namespace

lang::Option<SceneKind> TriggeredTutorialSceneReferenceTools::toSceneKind(
    const player::PlayerPeek& player, scene::SceneReference reference,
    quest::repository::model::QuestModelRepository& questRepository, time::AppTime time) {
  using R = scene::SceneReference;
  // A newly added scene reference falls to the default and gives no way back until it gets a case
  // here.
  switch (reference) {
    case R::Home:
      return lang::Some(homeIn(HomeSceneState::Main{}));
    case R::Town:
      return lang::Some(homeIn(HomeSceneState::Town{}));
    case R::ChapterSelect:
      // No chapter is preselected in this state.
      return lang::Some(homeIn(HomeSceneState::ChapterSelect{lang::None}));
    case R::StageSelect:
      return lang::Some(getStageSelectSceneOfLatestChapter(player, questRepository, time));
    case R::QuestSelect:
      return lang::Some(getQuestSelectSceneOfLatestStage(player, questRepository, time));
    case R::EventTop:
      return lang::Some(SceneKind(SceneKind::EventTop{}));
    case R::GrowthFund:
      return lang::Some(SceneKind(SceneKind::GrowthFund{}));
    case R::TreasureShop:
      return lang::Some(SceneKind(SceneKind::TreasureShop{}));
    default:
      return lang::None;
  }
}

SceneKind TriggeredTutorialSceneReferenceTools::getStageSelectSceneOfLatestChapter(
    const player::PlayerPeek& player, quest::repository::model::QuestModelRepository& questRepository,
    time::AppTime time) {
  SceneKind::StageSelect stageSelect;
  // The chapter is wrapped as a Main id because stage select takes a chapter id that can be of
  // several kinds.
  stageSelect.chapter = quest::id::SingleChapterIdKind::Main{
      {questRepository.getLatestMainChapter(player, time)->get_id()}};
  return SceneKind(std::move(stageSelect));
}

SceneKind TriggeredTutorialSceneReferenceTools::getQuestSelectSceneOfLatestStage(
    const player::PlayerPeek& player, quest::repository::model::QuestModelRepository& questRepository,
    time::AppTime time) {
  const auto node = questRepository.getLatestMainChapter(player, time)->getViewableLastStageNode(player, time);
  // Having no viewable node is raised as an error instead of returned as None, since None from
  // toSceneKind already means a scene with no way back.
  if (node.isNone()) {
    throw error::ClientError(
        NO_LATEST_STAGE,
        std::string("最新のステージが取得できない場合の、トリガーチュートリアルにおける画面参照からの変換が定義されていません"));
  }
  SceneKind::QuestSelect questSelect;
  // Quest select is opened by the node's id, not by a quest.
  questSelect.value = {node.get()->get_stageNodeId()};
  return SceneKind(std::move(questSelect));
}

}  // namespace vavuzav::common::data::tutorial
