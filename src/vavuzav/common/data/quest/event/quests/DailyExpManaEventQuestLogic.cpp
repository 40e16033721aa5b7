/*
 * Makes a daily quest out of two master rows, the quest's own and one odds row. The odds id is
 * settled first, from the caller or from the draw held by the quest repository, and both rows then
 * go together to the private constructor, which feeds the base and the detail factory. The chosen
 * odds id stays fixed in the object and is part of the identity it reports. A separate check tells
 * whether the row's odds group contains a given odds id.
 */
#include "vavuzav/common/data/quest/event/quests/DailyExpManaEventQuestLogic.hpp"

#include <exception>
#include <utility>

#include "lang/Show.hpp"
#include "vavuzav/common/data/quest/common/DailyEventQuestKind.hpp"
#include "vavuzav/common/data/quest/common/QuestRowColumns.hpp"
#include "vavuzav/common/data/quest/common/QuestValuesKindTools.hpp"
#include "vavuzav/common/data/quest/common/SingleQuestDetailFactory.hpp"
#include "vavuzav/common/data/quest/event/quests/EventQuestTables.hpp"
#include "vavuzav/common/data/quest/id/QuestMultipliedIdTools.hpp"
#include "vavuzav/common/data/quest/repository/QuestRepository.hpp"
#include "vavuzav/error/ClientError.hpp"
#include "vavuzav/master/runtime/ILogicAssetContainer.hpp"

namespace vavuzav::common::data::quest::event::quests {

namespace {

// The drawn odds are looked up by the quest's identity, whose own odds
// part the lookup does not read.
lang::Int oddsIdOf(const DailyExpManaEventQuestValues& row, lang::Int id, const lang::Option<lang::Int>& passed,
                   const repository::QuestRepository& questRepository) {
  // A passed id is already a composite and wins over any draw. It is not compared with the row's
  // group: with group 12, a passed 45007 is returned as 45007.
  if (passed.isSome()) return passed.get();
  const auto drawn = questRepository.getDrawnQuest(
      id::QuestIdGroupKind::Single{id::SingleQuestIdKind::DailyExpManaEvent{{id}, lang::None}});
  if (drawn.isNone()) {
    throw error::ClientError(DailyExpManaEventQuestLogic::NO_ODDS,
                             "DailyExpManaEventQuest " + lang::show(id) + " 的oddsId不存在。");
  }
  // The draw gives only the odds id within a group, so the group comes from the row: group 12 and
  // a drawn 3 make 12003.
  return id::QuestMultipliedIdTools::createWithoutStageNode(row.odds_group_id, drawn.get().value);
}

// The kind is Battle whatever the row holds, and the odds are always present in it.
common::QuestValuesKind valuesKindOf(const DailyExpManaEventQuestValues& row, const DailyEventQuestOddsValues& odds) {
  return common::QuestValuesKindTools::fromDailyEventQuestKind(
      common::DailyEventQuestKind::Battle{dailyColumnsOf(row), lang::Some(odds)});
}

}  // namespace

DailyExpManaEventQuestLogic::Rows DailyExpManaEventQuestLogic::rowsOf(
    lang::Int id_, const lang::Option<lang::Int>& oddsId_, const repository::QuestRepository& questRepository,
    const master::runtime::ILogicAssetContainer& logicAssets) {
  // The quest row comes first because its odds group is needed to turn a draw into an odds id; the
  // 0 and the empty odds row are overwritten by the next two steps.
  Rows rows{rowOf<DailyExpManaEventQuestTable>(logicAssets, id_), 0, {}};
  rows.oddsId = oddsIdOf(rows.row, id_, oddsId_, questRepository);
  rows.oddsRow = rowOf<DailyExpManaEventQuestOddsTable>(logicAssets, rows.oddsId);
  return rows;
}

// Both pointers are passed on as copies because the same argument list dereferences them: the
// order of evaluation is not fixed, so a move could empty one before rowsOf uses it.
DailyExpManaEventQuestLogic::DailyExpManaEventQuestLogic(
    lang::Int id_, lang::Option<lang::Int> oddsId_, std::shared_ptr<repository::QuestRepository> questRepository,
    std::shared_ptr<const master::runtime::ILogicAssetContainer> logicAssets)
    : DailyExpManaEventQuestLogic(rowsOf(id_, oddsId_, *questRepository, *logicAssets), id_, questRepository,
                                  logicAssets) {}

// valuesKindOf is called once for the base and once for the factory, both times on the same rows,
// so the two see the same odds. The rows are moved into the members only after that.
DailyExpManaEventQuestLogic::DailyExpManaEventQuestLogic(
    Rows rows, lang::Int id_, std::shared_ptr<repository::QuestRepository> questRepository,
    std::shared_ptr<const master::runtime::ILogicAssetContainer> logicAssets)
    : OrdinaryQuestBase(valuesKindOf(rows.row, rows.oddsRow), common::commonColumnsOf(rows.row),
                        common::conditionColumnsOf(rows.row),
                        {std::move(questRepository), logicAssets,
                         std::make_shared<common::SingleQuestDetailFactory>(*this, valuesKindOf(rows.row, rows.oddsRow),
                                                                            logicAssets)}),
      values(std::move(rows.row)),
      id(id_),
      oddsId(rows.oddsId),
      oddsValues(std::move(rows.oddsRow)) {}

// The identity names the composite odds id in use, so it differs from the one used to look up the
// draw, which has None there.
id::QuestIdGroupKind DailyExpManaEventQuestLogic::getIdGroup() const {
  return id::QuestIdGroupKind::Single{
      id::SingleQuestIdKind::DailyExpManaEvent{{id}, lang::Some(id::DailyExpManaEventQuestOddsCompositeId{oddsId})}};
}

std::string DailyExpManaEventQuestLogic::get_formattedQuestNumber() const { return values.sub_name.getOr(""); }

std::shared_ptr<story::StoryQuestLogic> DailyExpManaEventQuestLogic::getStoryDetail() const {
  return detailFactory->getStoryDetail();
}

std::shared_ptr<battle::BattleQuestLogic> DailyExpManaEventQuestLogic::getBattleDetail() const {
  return detailFactory->getBattleDetail();
}

bool DailyExpManaEventQuestLogic::isOddsIdAvailable(lang::Int oddsId_) const {
  try {
    // Takes the bare odds id, unlike the constructor. For group 12 and odds id 3 the composite is
    // 12003, its leading part 12 picks the group, and 3 is then looked up inside it.
    const lang::Int composite = id::QuestMultipliedIdTools::createWithoutStageNode(values.odds_group_id, oddsId_);
    const auto group = logicAssets->getMasterTable<DailyExpManaEventQuestOddsTable>()->get_data().getOption(
        id::QuestMultipliedIdTools::leadingPart(composite));
    return group.isSome() && group.get()->exists(oddsId_);
  } catch (const std::exception&) {
    // A standard exception from composing the id or fetching the table also ends here, so false
    // does not tell a missing entry from a failed lookup.
    return false;
  }
}

}  // namespace vavuzav::common::data::quest::event::quests
