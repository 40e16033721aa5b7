#pragma once
// Which step of the triggered tutorials to show when a scene is entered or
// fires a named trigger. While no tutorial is under way, the first step of
// largest priority among those whose trigger fits and whose conditions
// hold (table order among equals, so a replay chooses alike); while one is
// shown, none; while one waits for its next step, that step alone when its
// trigger fits, whatever its period or conditions; once one has finished
// but is not yet recorded, ClientError 2610. The named conditions are
// reported by the caller on this object (an unreported one is false); the
// repository lives for one request and keeps nothing else.
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "lang/Int.hpp"
#include "lang/Option.hpp"
#include "vavuzav/common/data/quest/id/QuestReferenceIdKind.hpp"
#include "vavuzav/common/data/save/QuestProgressFwd.hpp"
#include "vavuzav/common/data/scene/SceneReference.hpp"
#include "vavuzav/common/data/tutorial/TriggeredTutorialLogic.hpp"
#include "vavuzav/common/data/tutorial/TriggeredTutorialProgress.hpp"

namespace vavuzav::master::runtime {
class ILogicAssetContainer;
}
namespace vavuzav::common::data::save {
struct PlayerSaveData;
}

namespace vavuzav::common::data::tutorial {

class TriggeredTutorialFacade;

class TriggeredTutorialRepository {
 public:
  static constexpr std::string_view kTypeName = "vavuzav.common.data.tutorial.TriggeredTutorialRepository";
  static constexpr lang::Int FINISHED_NOT_RECORDED = 2610;

  // `progress` is the logic status's, read at every query.
  TriggeredTutorialRepository(std::shared_ptr<const master::runtime::ILogicAssetContainer> logicAssets,
                              const save::PlayerSaveData& playerSaveData, const TriggeredTutorialProgress& progress,
                              TriggeredTutorialFacade& globalLogic);

  // Each entry replaces the status of its id; other ids keep theirs.
  void setSpecificConditionsStatus(const std::map<std::string, bool>& statuses);
  lang::Option<TriggeredTutorialLogic> getOptimalTutorialOnEnterScene(scene::SceneReference scene);
  lang::Option<TriggeredTutorialLogic> getOptimalTutorialOnSpecificTrigger(const std::string& triggerId);
  lang::Option<TriggeredTutorialLogic> getTopPriorityFirstStepOnEnterScene(scene::SceneReference scene);
  lang::Option<TriggeredTutorialLogic> getTopPriorityFirstStepOnSpecificTrigger(const std::string& triggerId);
  bool hasNextOf(const TriggeredTutorialLogic& step) const;
  // Step 1 of every tutorial in table order, found at no scene.
  std::vector<TriggeredTutorialLogic> getAllFirstStep();

  bool notYetCompleted(const TriggeredTutorialLogic& step) const;
  bool matchOtherTriggeredTutorialsCondition(const TriggeredTutorialLogic& step) const;
  bool matchGameSystemUnlockedCondition(const TriggeredTutorialLogic& step) const;
  bool matchQuestClearedCondition(const TriggeredTutorialLogic& step) const;
  bool matchQuestNotYetClearedCondition(const TriggeredTutorialLogic& step) const;
  bool matchSpecificCondition(const TriggeredTutorialLogic& step) const;
  // The tests in that order, the period second; the first failing ends it.
  bool matchAllConditions(const TriggeredTutorialLogic& step) const;
  // Minus (a's priority - b's priority): a larger priority sorts first.
  static lang::Int comparePriorityOfTriggeredTutorialDesc(const TriggeredTutorialLogic& a,
                                                          const TriggeredTutorialLogic& b);

 private:
  static bool entersScene(const TriggeredTutorialLogic& step, scene::SceneReference scene);
  static bool firesTrigger(const TriggeredTutorialLogic& step, const std::string& triggerId);
  // The stored progress of the quest, null without one.
  const save::QuestProgress* progressOf(const quest::id::QuestReferenceIdKind& reference) const;
  lang::Option<TriggeredTutorialLogic> topPriority(std::vector<TriggeredTutorialLogic> candidates) const;
  void failIfFinished() const;

  std::shared_ptr<const master::runtime::ILogicAssetContainer> logicAssets_;
  const save::PlayerSaveData& playerSaveData_;
  const TriggeredTutorialProgress& progress_;
  TriggeredTutorialFacade& globalLogic_;
  std::map<std::string, bool> specificConditionsStatus_;
};

}  // namespace vavuzav::common::data::tutorial
