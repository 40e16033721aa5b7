/*
 * Holds a set of texts fixed at construction, and one chosen index. setSelectedIndex changes the
 * choice silently, while select also raises an event.
 */
#include "platform/ui/List.hpp"

#include <utility>

#include "platform/ui/UiEvents.hpp"
#include "platform/ui/UiMetrics.hpp"

namespace platform::ui {

std::shared_ptr<List> List::create(display::DisplayNode* parent, double x, double y, std::vector<std::string> items,
                                   EventListener defaultHandler) {
  auto list = place(std::make_shared<List>(std::move(items)), parent, x, y);
  list->defaultHandler_ = list->listenDefault(UiEvents::kSelect, std::move(defaultHandler));
  return list;
}

List::List(std::vector<std::string> items)
    : Component("List", UiMetrics::kListWidth, UiMetrics::kListHeight), items_(std::move(items)) {}

void List::setSelectedIndex(lang::Int index) noexcept {
  // The sign is tested before the cast, since a negative index cast to size_t becomes a huge
  // number.
  if (index == -1 || (index >= 0 && static_cast<std::size_t>(index) < items_.size())) selectedIndex_ = index;
}

void List::select(lang::Int index) {
  if (index < 0 || static_cast<std::size_t>(index) >= items_.size()) return;
  // Stored before the event, so listeners read the new choice; choosing the same item again still
  // raises it.
  selectedIndex_ = index;
  dispatchEvent({std::string(UiEvents::kSelect)});
}

}  // namespace platform::ui
