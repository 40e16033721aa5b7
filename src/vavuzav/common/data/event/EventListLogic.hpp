#pragma once
// The event list's two orders: the list itself (higher display order first)
// and the boss-battle header banner's (higher order first, rows without one
// after every row with one). Rows that compare equal keep their table
// order, so that every run lists them alike.
#include <memory>
#include <string_view>
#include <vector>

#include "lang/Int.hpp"
#include "vavuzav/common/data/event/EventListTable.hpp"
#include "vavuzav/common/data/event/EventListValues.hpp"
#include "vavuzav/common/data/quest/event/EventIdKind.hpp"
#include "vavuzav/master/runtime/ILogicAssetContainer.hpp"

namespace vavuzav::common::data::event {

class EventListLogic {
 public:
  static constexpr std::string_view kTypeName = "vavuzav.common.data.event.EventListLogic";

  // Reads the table once (8013 when it is not loaded).
  explicit EventListLogic(std::shared_ptr<const master::runtime::ILogicAssetContainer> logicAssets);

  // Negative: a goes first; 0: no order between them.
  static lang::Int sortByDisplayOrder(const EventListValues& a, const EventListValues& b);
  static lang::Int sortByDisplayOrderBossbattleHeaderBanner(const EventListValues& a, const EventListValues& b);

  std::vector<quest::event::EventIdKind> getAllEventIds() const;
  std::vector<quest::event::EventIdKind> getAllEventIdsSortedByDisplayOrderBossbattleHeaderBanner() const;

  const std::shared_ptr<const master::runtime::ILogicAssetContainer> logicAssets;
  const std::shared_ptr<EventListTable> table;
};

}  // namespace vavuzav::common::data::event
