/*
 * Picks the tutorial step to show by first reading the shared progress, which it never changes
 * itself. A waiting tutorial is rebuilt from the ids in that progress and tested on its trigger
 * alone; with nothing under way, step 1 of each tutorial in the table is built, filtered by
 * trigger and then by conditions, and the survivors go to topPriority. The conditions draw on the
 * save data, on the facade and on the statuses the caller reported, so those statuses must be set
 * before a query that depends on them.
 */
#include "vavuzav/common/data/tutorial/TriggeredTutorialRepository.hpp"

#include <algorithm>
#include <cstddef>
#include <utility>

#include "vavuzav/common/data/quest/common/QuestCategoryTools.hpp"
#include "vavuzav/common/data/quest/id/QuestIdGroupKindTools.hpp"
#include "vavuzav/common/data/quest/id/QuestReferenceIdKindTools.hpp"
#include "vavuzav/common/data/save/PlayerSaveData.hpp"
#include "vavuzav/common/data/tutorial/TriggeredTutorialFacade.hpp"
#include "vavuzav/common/data/tutorial/TutorialQuestTables.hpp"
#include "vavuzav/error/ClientError.hpp"
#include "vavuzav/master/runtime/ILogicAssetContainer.hpp"

namespace vavuzav::common::data::tutorial {

namespace {

using Progress = TriggeredTutorialProgress;
using Trigger = TriggeredTutorialTriggerKind;

// A tutorial with no record in the save counts as not completed, the same as a record whose flag
// is false.
bool isCompleted(const save::PlayerSaveData& save, lang::Int tutorialId) {
  const auto it = save.triggeredTutorials.find({tutorialId});
  return it != save.triggeredTutorials.end() && it->second.isCompleted;
}

}  // namespace

// The save data, progress and facade are kept as references, so they must outlive this object;
// changes made to them show up in the next query.
TriggeredTutorialRepository::TriggeredTutorialRepository(
    std::shared_ptr<const master::runtime::ILogicAssetContainer> logicAssets, const save::PlayerSaveData& playerSaveData,
    const TriggeredTutorialProgress& progress, TriggeredTutorialFacade& globalLogic)
    : logicAssets_(std::move(logicAssets)),
      playerSaveData_(playerSaveData),
      progress_(progress),
      globalLogic_(globalLogic) {}

void TriggeredTutorialRepository::setSpecificConditionsStatus(const std::map<std::string, bool>& statuses) {
  for (const auto& [id, holds] : statuses) specificConditionsStatus_[id] = holds;
}

void TriggeredTutorialRepository::failIfFinished() const {
  if (progress_.is<Progress::Finished>()) {
    throw error::ClientError(FINISHED_NOT_RECORDED, std::string("有一个完成处理不正确的教程。"));
  }
}

// A step with another trigger kind gives a null pointer and so never fits; an empty list of target
// scenes fits no scene either.
bool TriggeredTutorialRepository::entersScene(const TriggeredTutorialLogic& step, scene::SceneReference scene) {
  const auto* enter = step.get_triggerKind().getIf<Trigger::EnterScene>();
  return enter != nullptr && std::find(enter->value.target_scenes.begin(), enter->value.target_scenes.end(), scene) !=
                                 enter->value.target_scenes.end();
}

bool TriggeredTutorialRepository::firesTrigger(const TriggeredTutorialLogic& step, const std::string& triggerId) {
  const auto* specific = step.get_triggerKind().getIf<Trigger::SpecificTrigger>();
  return specific != nullptr && specific->value.specific_trigger_id == triggerId;
}

lang::Option<TriggeredTutorialLogic> TriggeredTutorialRepository::getOptimalTutorialOnEnterScene(
    scene::SceneReference scene) {
  // This check comes first because the tests below do not single out Finished: it would fall
  // through to the table scan and a new tutorial could start before the last one is recorded.
  failIfFinished();
  if (progress_.is<Progress::Showing>()) return lang::None;
  if (const auto* waiting = progress_.getIf<Progress::WaitingTriggerForNextStep>()) {
    // The progress holds the tutorial id and the index of the awaited step. The scene is passed
    // along so that getBackSceneKind can later lead back to it.
    TriggeredTutorialLogic step(waiting->p0.value, waiting->p1.value, logicAssets_, lang::Some(scene), globalLogic_);
    if (entersScene(step, scene)) return lang::Some(std::move(step));
    return lang::None;
  }
  return getTopPriorityFirstStepOnEnterScene(scene);
}

lang::Option<TriggeredTutorialLogic> TriggeredTutorialRepository::getOptimalTutorialOnSpecificTrigger(
    const std::string& triggerId) {
  failIfFinished();
  if (progress_.is<Progress::Showing>()) return lang::None;
  if (const auto* waiting = progress_.getIf<Progress::WaitingTriggerForNextStep>()) {
    // No scene is needed here: a step with a specific trigger goes back to Home.
    TriggeredTutorialLogic step(waiting->p0.value, waiting->p1.value, logicAssets_, lang::None, globalLogic_);
    if (firesTrigger(step, triggerId)) return lang::Some(std::move(step));
    return lang::None;
  }
  return getTopPriorityFirstStepOnSpecificTrigger(triggerId);
}

lang::Option<TriggeredTutorialLogic> TriggeredTutorialRepository::topPriority(
    std::vector<TriggeredTutorialLogic> candidates) const {
  // An empty list has to leave here, since the code below takes element 0 as its starting best.
  if (candidates.empty()) return lang::None;
  // The first of the largest priority: among equals the table's order
  // decides. Priorities are compared, not subtracted, so no difference
  // can wrap.
  std::size_t best = 0;
  for (std::size_t i = 1; i < candidates.size(); ++i) {
    // The strict comparison keeps the earlier of two equals: with priorities 5, 9, 9 best moves
    // from 0 to 1 and stays there.
    if (candidates[i].get_priority() > candidates[best].get_priority()) best = i;
  }
  return lang::Some(std::move(candidates[best]));
}

lang::Option<TriggeredTutorialLogic> TriggeredTutorialRepository::getTopPriorityFirstStepOnEnterScene(
    scene::SceneReference scene) {
  std::vector<TriggeredTutorialLogic> kept;
  for (const lang::Int id : logicAssets_->getMasterTable<TriggeredTutorialTable>()->get_data().rawKeys()) {
    // Only step 1 can start a tutorial, so its trigger and conditions decide for the whole
    // tutorial. Every tutorial in the table needs that row, because making the step raises an
    // error without it, even when its trigger would not fit.
    TriggeredTutorialLogic step(id, 1, logicAssets_, lang::Some(scene), globalLogic_);
    // The trigger is tested first, so the conditions, and the period they build, are evaluated
    // only for steps that fit this scene.
    if (entersScene(step, scene) && matchAllConditions(step)) kept.push_back(std::move(step));
  }
  return topPriority(std::move(kept));
}

lang::Option<TriggeredTutorialLogic> TriggeredTutorialRepository::getTopPriorityFirstStepOnSpecificTrigger(
    const std::string& triggerId) {
  std::vector<TriggeredTutorialLogic> kept;
  for (const lang::Int id : logicAssets_->getMasterTable<TriggeredTutorialTable>()->get_data().rawKeys()) {
    TriggeredTutorialLogic step(id, 1, logicAssets_, lang::None, globalLogic_);
    if (firesTrigger(step, triggerId) && matchAllConditions(step)) kept.push_back(std::move(step));
  }
  return topPriority(std::move(kept));
}

bool TriggeredTutorialRepository::hasNextOf(const TriggeredTutorialLogic& step) const {
  const auto& steps = *logicAssets_->getMasterTable<TriggeredTutorialTable>()->get_data().get(step.id);
  // Step indexes start at 1, so the last index equals the length: with three steps, 1 and 2 have a
  // next one and 3 has none.
  return step.stepIndex < steps.length();
}

std::vector<TriggeredTutorialLogic> TriggeredTutorialRepository::getAllFirstStep() {
  std::vector<TriggeredTutorialLogic> steps;
  for (const lang::Int id : logicAssets_->getMasterTable<TriggeredTutorialTable>()->get_data().rawKeys()) {
    steps.emplace_back(id, 1, logicAssets_, lang::None, globalLogic_);
  }
  return steps;
}

// A step marked show_again passes whatever the save says, so its tutorial can be chosen again
// after completion.
bool TriggeredTutorialRepository::notYetCompleted(const TriggeredTutorialLogic& step) const {
  return step.get_show_again() || !isCompleted(playerSaveData_, step.id);
}

// One completed tutorial from the list is enough to block this step; one that is merely begun does
// not block it, and an empty list passes.
bool TriggeredTutorialRepository::matchOtherTriggeredTutorialsCondition(const TriggeredTutorialLogic& step) const {
  for (const auto& other : step.get_conditionOtherTutorialNotYet()) {
    if (isCompleted(playerSaveData_, other.value)) return false;
  }
  return true;
}

// Every listed system must be open, and an empty list passes.
bool TriggeredTutorialRepository::matchGameSystemUnlockedCondition(const TriggeredTutorialLogic& step) const {
  for (const auto& system : step.get_conditionGameSystemUnlocked()) {
    if (!globalLogic_.isGameSystemUnlocked(system)) return false;
  }
  return true;
}

const save::QuestProgress* TriggeredTutorialRepository::progressOf(
    const quest::id::QuestReferenceIdKind& reference) const {
  // The reference is resolved to a concrete quest first, since the save files progress by quest
  // category and then by quest id. The returned pointer leads into the save data itself, so it
  // must not be kept beyond that entry.
  const auto quest = quest::id::QuestReferenceIdKindTools::resolve(reference);
  const auto category = playerSaveData_.questProgress.find({quest::common::QuestCategoryTools::fromQuestIdGroupKind(quest)});
  if (category == playerSaveData_.questProgress.end()) return nullptr;
  const auto entry = category->second.find({quest::id::QuestIdGroupKindTools::toAnyQuestId(quest)});
  return entry == category->second.end() ? nullptr : &entry->second;
}

bool TriggeredTutorialRepository::matchQuestClearedCondition(const TriggeredTutorialLogic& step) const {
  const auto& reference = step.get_conditionClearedQuestKind();
  if (reference.isNone()) return true;
  const auto* progress = progressOf(reference.get());
  // A quest without stored progress counts as not cleared, so it fails this test and passes the
  // opposite one below.
  return progress != nullptr && progress->is_cleared;
}

bool TriggeredTutorialRepository::matchQuestNotYetClearedCondition(const TriggeredTutorialLogic& step) const {
  const auto& reference = step.get_conditionNotYetClearedQuestKind();
  if (reference.isNone()) return true;
  const auto* progress = progressOf(reference.get());
  return progress == nullptr || !progress->is_cleared;
}

bool TriggeredTutorialRepository::matchSpecificCondition(const TriggeredTutorialLogic& step) const {
  const auto& condition = step.get_specificCondition();
  if (condition.isNone()) return true;
  const auto it = specificConditionsStatus_.find(condition.get());
  // A lookup with find leaves the map untouched, so asking about an unreported condition does not
  // add an entry for it.
  return it != specificConditionsStatus_.end() && it->second;
}

bool TriggeredTutorialRepository::matchAllConditions(const TriggeredTutorialLogic& step) const {
  // Completion is tested before the period because getPeriod can raise an error for a badly
  // ordered row; a completed tutorial that is not shown again never gets that far.
  return notYetCompleted(step) && step.getPeriod().isWithin(globalLogic_.getTime()) &&
         matchOtherTriggeredTutorialsCondition(step) && matchGameSystemUnlockedCondition(step) &&
         matchQuestClearedCondition(step) && matchQuestNotYetClearedCondition(step) && matchSpecificCondition(step);
}

lang::Int TriggeredTutorialRepository::comparePriorityOfTriggeredTutorialDesc(const TriggeredTutorialLogic& a,
                                                                            const TriggeredTutorialLogic& b) {
  // With priorities 10 for a and 30 for b the difference is -20 and the result 20, which is
  // positive and places b first.
  return lang::wrapNeg(lang::wrapSub(a.get_priority(), b.get_priority()));
}

}  // namespace vavuzav::common::data::tutorial
