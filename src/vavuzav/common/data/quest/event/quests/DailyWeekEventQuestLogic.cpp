/*
 * Joins a day-of-week quest row with one odds row and presents the pair as a battle quest. Before
 * the base exists, a static step reads the quest row, settles the odds id and reads the odds row,
 * so a failure in any of them leaves no half-made quest. The private constructor then shares those
 * rows between the base, the detail factory and the object's own constant fields. Identity,
 * details and the odds check work from these fields and the factory, without asking for the draw
 * again.
 */
#include "vavuzav/common/data/quest/event/quests/DailyWeekEventQuestLogic.hpp"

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
lang::Int weekOddsIdOf(const DailyWeekEventQuestValues& row, lang::Int id, const lang::Option<lang::Int>& passed,
                   const repository::QuestRepository& questRepository) {
  // The repository is not asked when an id is passed, so a quest can be made with explicit odds
  // even if nothing has been drawn for it.
  if (passed.isSome()) return passed.get();
  const auto drawn = questRepository.getDrawnQuest(
      id::QuestIdGroupKind::Single{id::SingleQuestIdKind::DailyWeekEvent{{id}, lang::None}});
  // With neither a passed id nor a draw there is no odds row to take the field and enemies from,
  // so construction stops here instead of picking a default.
  if (drawn.isNone()) {
    throw error::ClientError(DailyWeekEventQuestLogic::NO_ODDS,
                             "DailyWeekEventQuest " + lang::show(id) + " 的oddsId不存在。");
  }
  // The drawn value is combined with the row's group to address the odds table: group 7 and a
  // drawn 15 make 7015.
  return id::QuestMultipliedIdTools::createWithoutStageNode(row.odds_group_id, drawn.get().value);
}

// Wraps the row's daily columns and the odds in one Battle kind, which is how the odds reach the
// base and the factory.
common::QuestValuesKind weekValuesKindOf(const DailyWeekEventQuestValues& row, const DailyEventQuestOddsValues& odds) {
  return common::QuestValuesKindTools::fromDailyEventQuestKind(
      common::DailyEventQuestKind::Battle{dailyColumnsOf(row), lang::Some(odds)});
}

}  // namespace

DailyWeekEventQuestLogic::Rows DailyWeekEventQuestLogic::rowsOf(
    lang::Int id_, const lang::Option<lang::Int>& oddsId_, const repository::QuestRepository& questRepository,
    const master::runtime::ILogicAssetContainer& logicAssets) {
  Rows rows{rowOf<DailyWeekEventQuestTable>(logicAssets, id_), 0, {}};
  // Needs rows.row to be filled already, since the odds group is read from it, and has to run
  // before the odds row is looked up by the resulting id.
  rows.oddsId = weekOddsIdOf(rows.row, id_, oddsId_, questRepository);
  rows.oddsRow = rowOf<DailyWeekEventQuestOddsTable>(logicAssets, rows.oddsId);
  return rows;
}

// The row lookup dereferences both pointers in the same argument list that passes them on, so they
// are copied here; moving them could leave rowsOf with an empty pointer.
DailyWeekEventQuestLogic::DailyWeekEventQuestLogic(
    lang::Int id_, lang::Option<lang::Int> oddsId_, std::shared_ptr<repository::QuestRepository> questRepository,
    std::shared_ptr<const master::runtime::ILogicAssetContainer> logicAssets)
    : DailyWeekEventQuestLogic(rowsOf(id_, oddsId_, *questRepository, *logicAssets), id_, questRepository,
                               logicAssets) {}

// The base and the factory read rows before any member takes from it, as bases are initialised
// ahead of members. The factory is given *this while values, id and the odds fields are still
// unset.
DailyWeekEventQuestLogic::DailyWeekEventQuestLogic(
    Rows rows, lang::Int id_, std::shared_ptr<repository::QuestRepository> questRepository,
    std::shared_ptr<const master::runtime::ILogicAssetContainer> logicAssets)
    : OrdinaryQuestBase(weekValuesKindOf(rows.row, rows.oddsRow), common::commonColumnsOf(rows.row),
                        common::conditionColumnsOf(rows.row),
                        {std::move(questRepository), logicAssets,
                         std::make_shared<common::SingleQuestDetailFactory>(*this, weekValuesKindOf(rows.row, rows.oddsRow),
                                                                            logicAssets)}),
      values(std::move(rows.row)),
      id(id_),
      oddsId(rows.oddsId),
      oddsValues(std::move(rows.oddsRow)) {}

// The odds part is the composite, such as 7015, not the bare 15 of the draw; passed back to the
// constructor, it is used unchanged.
id::QuestIdGroupKind DailyWeekEventQuestLogic::getIdGroup() const {
  return id::QuestIdGroupKind::Single{
      id::SingleQuestIdKind::DailyWeekEvent{{id}, lang::Some(id::DailyWeekEventQuestOddsCompositeId{oddsId})}};
}

std::string DailyWeekEventQuestLogic::get_formattedQuestNumber() const { return ""; }

std::shared_ptr<story::StoryQuestLogic> DailyWeekEventQuestLogic::getStoryDetail() const {
  return detailFactory->getStoryDetail();
}

std::shared_ptr<battle::BattleQuestLogic> DailyWeekEventQuestLogic::getBattleDetail() const {
  return detailFactory->getBattleDetail();
}

bool DailyWeekEventQuestLogic::isOddsIdAvailable(lang::Int oddsId_) const {
  try {
    const lang::Int composite = id::QuestMultipliedIdTools::createWithoutStageNode(values.odds_group_id, oddsId_);
    // The table is keyed by group and then by odds id, so the group is taken back out of the
    // composite: 7015 leads to group 7, where 15 is looked up.
    const auto group = logicAssets->getMasterTable<DailyWeekEventQuestOddsTable>()->get_data().getOption(
        id::QuestMultipliedIdTools::leadingPart(composite));
    // The group is opened only once it is known to exist; a missing one gives false without an
    // exception.
    return group.isSome() && group.get()->exists(oddsId_);
  } catch (const std::exception&) {
    return false;
  }
}

}  // namespace vavuzav::common::data::quest::event::quests
