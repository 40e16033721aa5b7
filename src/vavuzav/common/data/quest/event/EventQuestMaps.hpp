#pragma once
// What the event kinds do alike with their quest tables: keep the event's
// entry of a table, name its quests by composite id in ascending position
// (the entry keeps its stored order, which the repository's lists read),
// keep the quests a player can see, and close the gaps of a drop list.
#include <algorithm>
#include <initializer_list>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

#include "lang/Int.hpp"
#include "vavuzav/common/data/quest/common/QuestFilterFunctions.hpp"
#include "vavuzav/common/data/quest/common/QuestLogic.hpp"
#include "vavuzav/common/data/quest/event/EventDropItemIdList.hpp"
#include "vavuzav/common/data/quest/id/QuestMultipliedIdTools.hpp"
#include "vavuzav/common/time/AppTime.hpp"
#include "vavuzav/master/generated/ItemId.hpp"
#include "vavuzav/master/runtime/ILogicAssetContainer.hpp"

namespace vavuzav::common::data::player {
class PlayerPeek;
}

namespace vavuzav::common::data::quest::event {

// One event's entry of a quest table: position -> row.
template <class Table>
using QuestMapOf = std::remove_cvref_t<decltype(std::declval<Table&>().get_data().get(lang::Int{}))>;

// 8601 when the table has no entry for the event.
template <class Table>
QuestMapOf<Table> questMapOf(const master::runtime::ILogicAssetContainer& assets, lang::Int eventId) {
  return assets.getMasterTable<Table>()->get_data().get(eventId);
}

template <class Map>
std::vector<lang::Int> sortedQuestIds(lang::Int eventId, const Map& quests) {
  std::vector<lang::Int> positions = quests.rawKeys();
  std::sort(positions.begin(), positions.end());
  std::vector<lang::Int> ids;
  ids.reserve(positions.size());
  for (const lang::Int position : positions) {
    ids.push_back(id::QuestMultipliedIdTools::createWithoutStageNode(eventId, position));
  }
  return ids;
}

inline std::vector<std::shared_ptr<common::QuestLogic>> viewableOf(
    std::vector<std::shared_ptr<common::QuestLogic>> quests, const player::PlayerPeek& player, time::AppTime now) {
  std::vector<std::shared_ptr<common::QuestLogic>> out;
  for (auto& quest : quests) {
    if (common::QuestFilterFunctions::isViewable(player, now, *quest)) out.push_back(std::move(quest));
  }
  return out;
}

inline std::vector<master::generated::ItemId> dropsOf(const EventDropItemIdList& list) {
  std::vector<master::generated::ItemId> out;
  for (const auto* item : {&list.item_1, &list.item_2, &list.item_3, &list.item_4}) {
    if (item->isSome()) out.push_back(item->get());
  }
  return out;
}

}  // namespace vavuzav::common::data::quest::event
