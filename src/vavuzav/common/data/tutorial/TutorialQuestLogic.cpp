/*
 * Builds a tutorial quest from its table row and answers for its identity, number text and
 * details. The public constructor finds the row and delegates to the private one, which derives
 * the kind and common columns for the base class and then keeps the row. Story and battle details
 * are handed to the factory created during that construction.
 */
#include "vavuzav/common/data/tutorial/TutorialQuestLogic.hpp"

#include <utility>

#include "vavuzav/common/data/quest/common/QuestRowColumns.hpp"
#include "vavuzav/common/data/quest/common/QuestValuesKindTools.hpp"
#include "vavuzav/common/data/quest/common/SingleQuestDetailFactory.hpp"
#include "vavuzav/common/data/tutorial/TutorialQuestTables.hpp"
#include "vavuzav/master/runtime/ILogicAssetContainer.hpp"

namespace vavuzav::common::data::tutorial {

namespace qc = quest::common;

// The row is copied into the by-value parameter of the private constructor. logicAssets is passed
// on without a move because another argument of the same call dereferences it, and the order in
// which arguments are evaluated is not fixed.
TutorialQuestLogic::TutorialQuestLogic(lang::Int tutorialQuestId,
                                       std::shared_ptr<quest::repository::QuestRepository> questRepository,
                                       std::shared_ptr<const master::runtime::ILogicAssetContainer> logicAssets)
    : TutorialQuestLogic(*logicAssets->getMasterTable<TutorialQuestTable>()->get_data().get(tutorialQuestId),
                         tutorialQuestId, std::move(questRepository), logicAssets) {}

// The base class is initialized before the members, so each read of row happens before it is moved
// into tutorialValues. The row's kind is first converted to the quest values kind, which the
// factory takes as it is and the base takes after a further conversion by toQuestKind.
TutorialQuestLogic::TutorialQuestLogic(TutorialQuestValues row, lang::Int tutorialQuestId,
                                       std::shared_ptr<quest::repository::QuestRepository> questRepository,
                                       std::shared_ptr<const master::runtime::ILogicAssetContainer> logicAssets)
    : CommonQuestBase(qc::QuestValuesKindTools::toQuestKind(qc::QuestValuesKindTools::fromTutorialQuestKind(row.kind)),
                      qc::commonColumnsOf(row),
                      {questRepository, logicAssets,
                       std::make_shared<qc::SingleQuestDetailFactory>(
                           *this, qc::QuestValuesKindTools::fromTutorialQuestKind(row.kind), logicAssets)},
                      Conditions{}),
      tutorialValues(std::move(row)),
      id(tutorialQuestId) {}

// Wraps the id twice: id 3 gives Single holding Tutorial(3).
quest::id::QuestIdGroupKind TutorialQuestLogic::getIdGroup() const {
  return quest::id::QuestIdGroupKind::Single{quest::id::SingleQuestIdKind::Tutorial{{id}}};
}

std::string TutorialQuestLogic::get_formattedQuestNumber() const {
  return tutorialValues.quest_number_string.isSome() ? tutorialValues.quest_number_string.get() : std::string();
}

std::shared_ptr<quest::story::StoryQuestLogic> TutorialQuestLogic::getStoryDetail() const {
  return detailFactory->getStoryDetail();
}

std::shared_ptr<quest::battle::BattleQuestLogic> TutorialQuestLogic::getBattleDetail() const {
  return detailFactory->getBattleDetail();
}

}  // namespace vavuzav::common::data::tutorial
