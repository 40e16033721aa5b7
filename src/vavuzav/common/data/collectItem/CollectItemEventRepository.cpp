/*
 * Builds event logics from the event table in steps that feed each other: the full sorted list,
 * then the period filter, then the unlock check in front of both. Nothing is cached, so two calls
 * return distinct objects for the same id.
 */
#include "vavuzav/common/data/collectItem/CollectItemEventRepository.hpp"

#include <algorithm>
#include <utility>

namespace vavuzav::common::data::collectItem {

// The table is fetched through the member logicAssets, because the parameter has already been
// moved from; the member must therefore stay declared before collectItemEventTable.
CollectItemEventRepository::CollectItemEventRepository(
    bool gameSystemCollectItemEventUnlock_, std::shared_ptr<const master::runtime::ILogicAssetContainer> logicAssets_)
    : gameSystemCollectItemEventUnlock(gameSystemCollectItemEventUnlock_),
      logicAssets(std::move(logicAssets_)),
      collectItemEventTable(logicAssets->getMasterTable<CollectItemEventTable>()) {}

// Comparing instead of subtracting avoids overflow for ids far apart. For 7 and 3 the result is
// -1, which puts 7 first.
lang::Int CollectItemEventRepository::sortByIdOrder(lang::Int first, lang::Int second) {
  return first > second ? -1 : (first < second ? 1 : 0);
}

std::vector<CollectItemEventRepository::Event> CollectItemEventRepository::getCollectItemEvents() const {
  std::vector<lang::Int> ids = collectItemEventTable->get_data().keys();
  std::stable_sort(ids.begin(), ids.end(), [](lang::Int a, lang::Int b) { return sortByIdOrder(a, b) < 0; });
  std::vector<Event> events;
  events.reserve(ids.size());
  // Each row is built in full, so one event that fails to construct makes the whole listing throw,
  // even if that event lies outside the period asked for.
  for (const lang::Int id : ids) events.push_back(getCollectItemEvent(id));
  return events;
}

CollectItemEventRepository::Event CollectItemEventRepository::getCollectItemEvent(lang::Int id) const {
  return std::make_shared<CollectItemEventLogic>(id, logicAssets);
}

bool CollectItemEventRepository::collectItemEventWithInPeriod(time::AppTime time, const CollectItemEventLogic& event) {
  return event.isWithinPeriod(time);
}

std::vector<CollectItemEventRepository::Event> CollectItemEventRepository::getCollectItemEventsWithinPeriod(
    time::AppTime time) const {
  std::vector<Event> out;
  for (auto& event : getCollectItemEvents()) {
    // Moving out is fine here, since the list being walked is a temporary owned by this loop.
    if (collectItemEventWithInPeriod(time, *event)) out.push_back(std::move(event));
  }
  return out;
}

std::vector<CollectItemEventRepository::Event> CollectItemEventRepository::getAvailableCollectItemEvents(
    time::AppTime time) const {
  // Returns before any event is built, so bad event rows cannot raise errors while the system is
  // locked.
  if (!gameSystemCollectItemEventUnlock) return {};
  return getCollectItemEventsWithinPeriod(time);
}

}  // namespace vavuzav::common::data::collectItem
