/*
 * Builds an expert single quest from one table row and answers for its identity, label and
 * details. The public constructor looks the row up and delegates to the private one, which feeds
 * the row's kind, common and condition columns to OrdinaryQuestBase and keeps the whole row in
 * values. Story and battle requests go to the detail factory made at that point.
 */
#include "vavuzav/common/data/quest/event/quests/ExpertSingleEventQuestLogic.hpp"

#include <utility>

#include "vavuzav/common/data/quest/common/QuestRowColumns.hpp"
#include "vavuzav/common/data/quest/common/QuestValuesKindTools.hpp"
#include "vavuzav/common/data/quest/common/SingleQuestDetailFactory.hpp"
#include "vavuzav/common/data/quest/event/quests/EventQuestTables.hpp"
#include "vavuzav/master/runtime/ILogicAssetContainer.hpp"

namespace vavuzav::common::data::quest::event::quests {

// logicAssets is copied, not moved, because rowOf dereferences it in the same argument list, where
// the order of evaluation is not fixed.
ExpertSingleEventQuestLogic::ExpertSingleEventQuestLogic(
    lang::Int id_, std::shared_ptr<repository::QuestRepository> questRepository,
    std::shared_ptr<const master::runtime::ILogicAssetContainer> logicAssets)
    : ExpertSingleEventQuestLogic(rowOf<ExpertSingleEventQuestTable>(*logicAssets, id_), id_,
                                  std::move(questRepository), logicAssets) {}

// The base is initialised before the members, so row is read for it first and moved into values
// last. row is a by-value copy, so the move leaves the table's own row intact.
ExpertSingleEventQuestLogic::ExpertSingleEventQuestLogic(
    ExpertSingleEventQuestValues row, lang::Int id_, std::shared_ptr<repository::QuestRepository> questRepository,
    std::shared_ptr<const master::runtime::ILogicAssetContainer> logicAssets)
    : OrdinaryQuestBase(common::QuestValuesKindTools::fromNormalQuestKind(row.kind), common::commonColumnsOf(row),
                        common::conditionColumnsOf(row),
                        {questRepository, logicAssets,
                         std::make_shared<common::SingleQuestDetailFactory>(
                             *this, common::QuestValuesKindTools::fromNormalQuestKind(row.kind), logicAssets)}),
      values(std::move(row)),
      id(id_) {}

// Wraps the whole composite id, so position 3 of event 12 is reported as 12003.
id::QuestIdGroupKind ExpertSingleEventQuestLogic::getIdGroup() const {
  return id::QuestIdGroupKind::Single{id::SingleQuestIdKind::ExpertSingleEvent{{id}}};
}

std::string ExpertSingleEventQuestLogic::get_formattedQuestNumber() const { return values.sub_name.getOr(""); }

std::shared_ptr<story::StoryQuestLogic> ExpertSingleEventQuestLogic::getStoryDetail() const {
  return detailFactory->getStoryDetail();
}

std::shared_ptr<battle::BattleQuestLogic> ExpertSingleEventQuestLogic::getBattleDetail() const {
  return detailFactory->getBattleDetail();
}

}  // namespace vavuzav::common::data::quest::event::quests
