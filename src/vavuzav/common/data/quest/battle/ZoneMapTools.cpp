/*
 * Joins the zone rows of a floor with their scripted actions and the quest-wide values into one
 * ordered map. For each zone index the map builder calls the action lookup, which in turn filters
 * out movie dialogs unless the caller wants them kept.
 */
#include "vavuzav/common/data/quest/battle/ZoneMapTools.hpp"

#include <utility>

#include "vavuzav/common/data/battle/zone/ZoneTables.hpp"
#include "vavuzav/master/runtime/ILogicAssetContainer.hpp"

namespace vavuzav::common::data::quest::battle {

using data::battle::zone::ZoneActionKind;
using data::battle::zone::ZoneActionTable;
using data::battle::zone::ZoneSourceValues;
using data::battle::zone::ZoneTable;

ZoneMapTools::ZoneMap ZoneMapTools::createOrderedMapFromValues(
    const std::string& zoneId, lang::Int enemyLevel, general::ElementKind recommendedElement, bool keepMovieDialogs,
    const master::runtime::ILogicAssetContainer& logicAssets) {
  const auto table = logicAssets.getMasterTable<ZoneTable>();
  const auto& zones = *table->get_data().get(zoneId);
  ZoneMap map;
  for (const lang::Int index : zones.rawKeys()) {
    // Enemy level and element are the same for every zone of the map; the row and the actions
    // differ by index.
    map.set(index, ZoneSourceValues{*zones.get(index), enemyLevel, recommendedElement,
                                    getZoneActions(zoneId, index, keepMovieDialogs, logicAssets)});
  }
  return map;
}

// A missing zone id and a missing index both give an empty list, since a zone need not have any
// actions.
ZoneMapTools::Actions ZoneMapTools::getZoneActions(const std::string& zoneId, lang::Int zoneIndex,
                                                   bool keepMovieDialogs,
                                                   const master::runtime::ILogicAssetContainer& logicAssets) {
  const auto table = logicAssets.getMasterTable<ZoneActionTable>();
  const auto zones = table->get_data().getOption(zoneId);
  if (zones.isNone()) return {};
  const auto rows = zones.get()->getOption(zoneIndex);
  if (rows.isNone()) return {};
  return keepMovieDialogs ? *rows.get() : removeMovieDialogs(*rows.get());
}

// Copies the remaining rows in their order, so the rows held by the master table stay as they are.
ZoneMapTools::Actions ZoneMapTools::removeMovieDialogs(const Actions& actions) {
  Actions kept;
  for (const auto& row : actions) {
    if (!row.action.is<ZoneActionKind::MovieDialog>()) kept.push_back(row);
  }
  return kept;
}

}  // namespace vavuzav::common::data::quest::battle
