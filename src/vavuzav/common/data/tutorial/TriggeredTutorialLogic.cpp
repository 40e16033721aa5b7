/*
 * Builds a tutorial step by copying its master row, then answers two questions from that copy:
 * when the step runs and which scene follows it. The way back starts as a scene reference picked
 * by the trigger kind, which the scene reference tools turn into a scene using the facade's quests
 * and time.
 */
#include "vavuzav/common/data/tutorial/TriggeredTutorialLogic.hpp"

#include <utility>

#include "vavuzav/common/data/scene/SceneKind.hpp"
#include "vavuzav/common/data/tutorial/TriggeredTutorialFacade.hpp"
#include "vavuzav/common/data/tutorial/TriggeredTutorialSceneReferenceTools.hpp"
#include "vavuzav/common/data/tutorial/TutorialQuestTables.hpp"
#include "vavuzav/error/ClientError.hpp"
#include "vavuzav/master/runtime/ILogicAssetContainer.hpp"

namespace vavuzav::common::data::tutorial {

// The row is read through the parameter before the parameter is moved from, because values is
// declared ahead of logicAssets_ in the class. Swapping those two members would dereference an
// emptied pointer.
TriggeredTutorialLogic::TriggeredTutorialLogic(lang::Int id_, lang::Int stepIndex_,
                                               std::shared_ptr<const master::runtime::ILogicAssetContainer> logicAssets,
                                               lang::Option<scene::SceneReference> previousSceneReference_,
                                               TriggeredTutorialFacade& globalLogic)
    : id(id_),
      stepIndex(stepIndex_),
      previousSceneReference(previousSceneReference_),
      values(*logicAssets->getMasterTable<TriggeredTutorialTable>()->get_data().get(id_)->get(stepIndex_)),
      logicAssets_(std::move(logicAssets)),
      globalLogic_(globalLogic) {}

const time::TimeRange& TriggeredTutorialLogic::getPeriod() const {
  if (period_.isNone()) period_ = lang::Some(time::TimeRange(values.start_time, values.end_time));
  return period_.get();
}

lang::Option<scene::SceneKind> TriggeredTutorialLogic::getBackSceneKind(const player::PlayerPeek& player) const {
  scene::SceneReference reference = scene::SceneReference::Home;
  if (values.trigger_kind.is<TriggeredTutorialTriggerKind::EnterScene>()) {
    // A step made without a scene, as getAllFirstStep makes them, ends here if its trigger is
    // EnterScene.
    if (previousSceneReference.isNone()) {
      throw error::ClientError(NO_PREVIOUS_SCENE, std::string("主数据可能没有被正确加载。"));
    }
    reference = previousSceneReference.get();
  }
  return TriggeredTutorialSceneReferenceTools::toSceneKind(player, reference, *globalLogic_.getQuestRepository(),
                                                           globalLogic_.getTime());
}

}  // namespace vavuzav::common::data::tutorial
