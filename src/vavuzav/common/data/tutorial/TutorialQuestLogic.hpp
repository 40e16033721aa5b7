#pragma once
// A quest of the first-run tutorial over its row: a scripted battle or a
// story. It has no conditions: viewable exactly within its period,
// selectable by anyone, never spoiler-protected, its name and thumbnail
// always the row's own. Identity Tutorial(id), category 9.
#include <memory>
#include <string>
#include <string_view>

#include "lang/Int.hpp"
#include "vavuzav/common/data/quest/common/CommonQuestBase.hpp"
#include "vavuzav/common/data/tutorial/TutorialQuestValues.hpp"

namespace vavuzav::common::data::tutorial {

class TutorialQuestLogic final : public quest::common::CommonQuestBase {
 public:
  static constexpr std::string_view kTypeName = "vavuzav.common.data.tutorial.TutorialQuestLogic";

  // The row of the id is read here (8601 without one).
  TutorialQuestLogic(lang::Int tutorialQuestId, std::shared_ptr<quest::repository::QuestRepository> questRepository,
                     std::shared_ptr<const master::runtime::ILogicAssetContainer> logicAssets);

  quest::id::QuestIdGroupKind getIdGroup() const override;
  bool needsToPreventSpoiler(const player::PlayerPeek&) const override { return false; }
  // The row's number text, "" without one.
  std::string get_formattedQuestNumber() const override;
  // A new definition on every call; the other kind fails with 2361.
  std::shared_ptr<quest::story::StoryQuestLogic> getStoryDetail() const override;
  std::shared_ptr<quest::battle::BattleQuestLogic> getBattleDetail() const override;

  const TutorialQuestValues tutorialValues;
  const lang::Int id;

 private:
  TutorialQuestLogic(TutorialQuestValues row, lang::Int tutorialQuestId,
                     std::shared_ptr<quest::repository::QuestRepository> questRepository,
                     std::shared_ptr<const master::runtime::ILogicAssetContainer> logicAssets);
};

}  // namespace vavuzav::common::data::tutorial
