/*
 * Turns the event list table into ordered lists of event ids. Both getters hand a comparison to
 * one shared helper, which sorts pointers to the rows and then copies out each row's event, so the
 * table itself is not reordered. The sort runs anew at every call.
 */
#include "vavuzav/common/data/event/EventListLogic.hpp"

#include <algorithm>
#include <utility>

#include "vavuzav/common/data/event/EventListTable.hpp"

// The cells of the event list rows, instantiated here alone.
VZ_MASTER_ROW_CELLS(vavuzav::common::data::event::EventListValues);

namespace vavuzav::common::data::event {

namespace {

using Compare = lang::Int (*)(const EventListValues&, const EventListValues&);

std::vector<quest::event::EventIdKind> sortedIds(EventListTable& table, Compare compare) {
  const auto& rows = table.get_data();
  std::vector<const EventListValues*> sorted;
  sorted.reserve(static_cast<std::size_t>(rows.length()));
  // The pointers are borrowed, so the rows must stay owned by the table until their events are
  // copied out below.
  for (const lang::Int key : rows.rawKeys()) sorted.push_back(rows.get(key).get());
  // The comparison answers with a sign, while stable_sort wants a strict "goes before", so 0 must
  // count as false.
  std::stable_sort(sorted.begin(), sorted.end(),
                   [compare](const EventListValues* a, const EventListValues* b) { return compare(*a, *b) < 0; });
  std::vector<quest::event::EventIdKind> ids;
  ids.reserve(sorted.size());
  for (const auto* row : sorted) ids.push_back(row->event);
  return ids;
}

// The greater value goes first: 30 against 10 gives -1, 10 against 30 gives 1. Comparing instead
// of subtracting cannot overflow.
lang::Int descending(lang::Int a, lang::Int b) { return a > b ? -1 : (a < b ? 1 : 0); }

}  // namespace

// logicAssets is declared before table, so it is already set when the table is fetched through it.
EventListLogic::EventListLogic(std::shared_ptr<const master::runtime::ILogicAssetContainer> logicAssets_)
    : logicAssets(std::move(logicAssets_)), table(logicAssets->getMasterTable<EventListTable>()) {}

lang::Int EventListLogic::sortByDisplayOrder(const EventListValues& a, const EventListValues& b) {
  return descending(a.display_order, b.display_order);
}

lang::Int EventListLogic::sortByDisplayOrderBossbattleHeaderBanner(const EventListValues& a, const EventListValues& b) {
  const auto& x = a.display_order_bossbattle_header_banner;
  const auto& y = b.display_order_bossbattle_header_banner;
  if (x.isSome() && y.isSome()) return descending(x.get(), y.get());
  if (x.isSome()) return -1;
  if (y.isSome()) return 1;
  return 0;
}

std::vector<quest::event::EventIdKind> EventListLogic::getAllEventIds() const {
  return sortedIds(*table, &EventListLogic::sortByDisplayOrder);
}

std::vector<quest::event::EventIdKind> EventListLogic::getAllEventIdsSortedByDisplayOrderBossbattleHeaderBanner()
    const {
  return sortedIds(*table, &EventListLogic::sortByDisplayOrderBossbattleHeaderBanner);
}

}  // namespace vavuzav::common::data::event

// The tables' construction, destruction and readers, compiled here alone.
VZ_MASTER_TABLE_DEFINE(vavuzav::common::data::event, EventListTable);
