/*
 * Builds a practice quest from its master row and hands out its identity and its story or battle
 * detail. The public constructor looks up the row and delegates to the private one, which fills
 * the base from the row's columns and gives it a detail factory; both detail getters then ask that
 * factory.
 */
#include "vavuzav/common/data/quest/practice/PracticeQuestLogic.hpp"

#include <utility>

#include "vavuzav/common/data/quest/common/QuestRowColumns.hpp"
#include "vavuzav/common/data/quest/common/QuestValuesKindTools.hpp"
#include "vavuzav/common/data/quest/common/SingleQuestDetailFactory.hpp"
#include "vavuzav/common/data/quest/practice/PracticeQuestTables.hpp"
#include "vavuzav/master/runtime/ILogicAssetContainer.hpp"

namespace vavuzav::common::data::quest::practice {

// logicAssets is copied, not moved, because the same argument list also dereferences it and the
// order of evaluation is unspecified.
PracticeQuestLogic::PracticeQuestLogic(lang::Int id_, std::shared_ptr<repository::QuestRepository> questRepository,
                                       std::shared_ptr<const master::runtime::ILogicAssetContainer> logicAssets)
    : PracticeQuestLogic(*logicAssets->getMasterTable<PracticeQuestTable>()->get_data().get(id_), id_,
                         std::move(questRepository), logicAssets) {}

// The base is built before the members, so it reads row while it is still whole, and only then is
// row moved into values. The factory receives *this at a point when values and id are not yet set,
// so its constructor must not read them.
PracticeQuestLogic::PracticeQuestLogic(PracticeQuestValues row, lang::Int id_,
                                       std::shared_ptr<repository::QuestRepository> questRepository,
                                       std::shared_ptr<const master::runtime::ILogicAssetContainer> logicAssets)
    : OrdinaryQuestBase(common::QuestValuesKindTools::fromNormalQuestKind(row.kind), common::commonColumnsOf(row),
                        common::conditionColumnsOf(row),
                        {questRepository, logicAssets,
                         std::make_shared<common::SingleQuestDetailFactory>(
                             *this, common::QuestValuesKindTools::fromNormalQuestKind(row.kind), logicAssets)}),
      values(std::move(row)),
      id(id_) {}

// Wraps the plain id twice: as the Practice case, then in the Single group.
id::QuestIdGroupKind PracticeQuestLogic::getIdGroup() const {
  return id::QuestIdGroupKind::Single{id::SingleQuestIdKind::Practice{{id}}};
}

std::shared_ptr<story::StoryQuestLogic> PracticeQuestLogic::getStoryDetail() const {
  return detailFactory->getStoryDetail();
}

std::shared_ptr<battle::BattleQuestLogic> PracticeQuestLogic::getBattleDetail() const {
  return detailFactory->getBattleDetail();
}

}  // namespace vavuzav::common::data::quest::practice
