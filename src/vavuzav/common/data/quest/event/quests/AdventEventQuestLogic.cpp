/*
 * Builds an advent quest from its master row and answers for its identity and details. The public
 * constructor reads the row by id and hands it to the private one, which feeds its columns to the
 * base and a detail factory before keeping the row itself. Afterwards the kind in the stored row
 * decides between a single-play and a co-op identity, while story and battle details come from the
 * factory.
 */
#include "vavuzav/common/data/quest/event/quests/AdventEventQuestLogic.hpp"

#include <utility>

#include "lang/Show.hpp"
#include "vavuzav/common/data/quest/common/QuestRowColumns.hpp"
#include "vavuzav/common/data/quest/common/QuestValuesKindTools.hpp"
#include "vavuzav/common/data/quest/common/SingleQuestDetailFactory.hpp"
#include "vavuzav/common/data/quest/event/quests/EventQuestTables.hpp"
#include "vavuzav/error/ClientError.hpp"
#include "vavuzav/master/runtime/ILogicAssetContainer.hpp"

namespace vavuzav::common::data::quest::event::quests {

AdventEventQuestLogic::AdventEventQuestLogic(lang::Int id_,
                                             std::shared_ptr<repository::QuestRepository> questRepository,
                                             std::shared_ptr<const master::runtime::ILogicAssetContainer> logicAssets)
    : AdventEventQuestLogic(rowOf<AdventEventQuestTable>(*logicAssets, id_), id_, std::move(questRepository),
                            logicAssets) {}

// The base is built before values, so row is still whole when its kind and columns are read; the
// move into values has to stay after that. The factory receives *this at this stage, when values
// and id are not yet set.
AdventEventQuestLogic::AdventEventQuestLogic(AdventEventQuestValues row, lang::Int id_,
                                             std::shared_ptr<repository::QuestRepository> questRepository,
                                             std::shared_ptr<const master::runtime::ILogicAssetContainer> logicAssets)
    : OrdinaryQuestBase(common::QuestValuesKindTools::fromNormalQuestKind(row.kind), common::commonColumnsOf(row),
                        common::conditionColumnsOf(row),
                        {questRepository, logicAssets,
                         std::make_shared<common::SingleQuestDetailFactory>(
                             *this, common::QuestValuesKindTools::fromNormalQuestKind(row.kind), logicAssets)}),
      values(std::move(row)),
      id(id_) {}

id::MultiQuestIdKind AdventEventQuestLogic::get_multiIdKind() const {
  // Only Story is refused: every other kind of row counts as co-op, including one added to the
  // enum later.
  if (values.kind.is<common::NormalQuestKind::Story>()) {
    throw error::ClientError(NOT_MULTI, lang::show(id) + " 不是多人关卡");
  }
  return id::MultiQuestIdKind::AdventEvent{{id}};
}

id::QuestIdGroupKind AdventEventQuestLogic::getIdGroup() const {
  // Story is tested first because get_multiIdKind throws for it. A story with id 3002 gives Single
  // AdventEvent(3002), a battle with that id gives Multi AdventEvent(3002).
  if (values.kind.is<common::NormalQuestKind::Story>()) {
    return id::QuestIdGroupKind::Single{id::SingleQuestIdKind::AdventEvent{{id}}};
  }
  return id::QuestIdGroupKind::Multi{get_multiIdKind()};
}

std::string AdventEventQuestLogic::get_formattedQuestNumber() const { return values.sub_name.getOr(""); }

std::shared_ptr<story::StoryQuestLogic> AdventEventQuestLogic::getStoryDetail() const {
  return detailFactory->getStoryDetail();
}

std::shared_ptr<battle::BattleQuestLogic> AdventEventQuestLogic::getBattleDetail() const {
  return detailFactory->getBattleDetail();
}

}  // namespace vavuzav::common::data::quest::event::quests
