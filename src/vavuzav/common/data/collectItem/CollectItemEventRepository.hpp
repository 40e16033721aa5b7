#pragma once
// The collect-item events over their tables: all of them, newest (highest
// id) first, those within their period, and those available (none while
// the game system is locked). Every call builds new event logics.
#include <memory>
#include <string_view>
#include <vector>

#include "lang/Int.hpp"
#include "vavuzav/common/data/collectItem/CollectItemEventLogic.hpp"
#include "vavuzav/common/data/collectItem/CollectItemEventTables.hpp"
#include "vavuzav/common/time/AppTime.hpp"
#include "vavuzav/master/runtime/ILogicAssetContainer.hpp"

namespace vavuzav::common::data::collectItem {

class CollectItemEventRepository {
 public:
  static constexpr std::string_view kTypeName = "vavuzav.common.data.collectItem.CollectItemEventRepository";
  using Event = std::shared_ptr<CollectItemEventLogic>;

  // Opens the event table (8013 when it is not loaded).
  CollectItemEventRepository(bool gameSystemCollectItemEventUnlock,
                             std::shared_ptr<const master::runtime::ILogicAssetContainer> logicAssets);

  std::vector<Event> getCollectItemEvents() const;
  Event getCollectItemEvent(lang::Int id) const;
  std::vector<Event> getCollectItemEventsWithinPeriod(time::AppTime time) const;
  std::vector<Event> getAvailableCollectItemEvents(time::AppTime time) const;
  static bool collectItemEventWithInPeriod(time::AppTime time, const CollectItemEventLogic& event);
  // Negative when the first id is the greater.
  static lang::Int sortByIdOrder(lang::Int first, lang::Int second);

  const bool gameSystemCollectItemEventUnlock;
  const std::shared_ptr<const master::runtime::ILogicAssetContainer> logicAssets;
  const std::shared_ptr<CollectItemEventTable> collectItemEventTable;
};

}  // namespace vavuzav::common::data::collectItem
