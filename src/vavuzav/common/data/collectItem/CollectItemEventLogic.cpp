/*
 * Assembles a collect-item event from master data at construction: its own row, its quest
 * relations with their reward logic, and the period between its start and end times. The title
 * label is worked out on request from the event kind.
 */
#include "vavuzav/common/data/collectItem/CollectItemEventLogic.hpp"

#include <utility>

#include "vavuzav/common/data/collectItem/CollectItemEventRewardRelationLogic.hpp"
#include "vavuzav/common/data/collectItem/CollectItemEventTables.hpp"

namespace vavuzav::common::data::collectItem {

namespace {

using Assets = master::runtime::ILogicAssetContainer;

std::vector<CollectItemEventQuestRelationData> relationsOf(const std::shared_ptr<const Assets>& assets, lang::Int id) {
  std::vector<CollectItemEventQuestRelationData> out;
  const auto relations = assets->getMasterTable<CollectItemEventQuestRelationTable>()->get_data().getOption(id);
  // An event without relation rows is allowed and simply gets an empty list.
  if (relations.isNone()) return out;
  const auto& rows = *relations.get();
  for (const lang::Int sequence : rows.rawKeys()) {
    const auto& row = *rows.get(sequence);
    out.push_back({sequence, row.quest_kind,
                   std::make_shared<const CollectItemEventRewardRelationLogic>(row.reward_id, assets)});
  }
  return out;
}

}  // namespace

// Later initializers read the members logicAssets and values, since logicAssets_ is moved from
// first; the fields must stay declared in this order.
CollectItemEventLogic::CollectItemEventLogic(lang::Int id_,
                                             std::shared_ptr<const master::runtime::ILogicAssetContainer> logicAssets_)
    : id(id_),
      logicAssets(std::move(logicAssets_)),
      values(*logicAssets->getMasterTable<CollectItemEventTable>()->get_data().get(id_)),
      questRelationData(relationsOf(logicAssets, id_)),
      period(values.start_time, values.end_time) {}

lang::Option<std::string> CollectItemEventLogic::getTitleLabel() const {
  if (values.kind == mission::MissionEventKind::Special) return lang::Some(values.name);
  return lang::None;
}

}  // namespace vavuzav::common::data::collectItem
