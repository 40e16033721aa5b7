/*
 * Runs a choice box and its separate list. Opening builds a fresh List, hangs it on the root of
 * the box's tree and listens for its select event; that event leads through select to close, and
 * then the box raises its own. Since close does nothing without an open list, select, dispose and
 * the destructor can each call it.
 */
#include "platform/ui/ComboBox.hpp"

#include <memory>
#include <utility>

#include "platform/ui/UiEvents.hpp"
#include "platform/ui/UiMetrics.hpp"

namespace platform::ui {

std::shared_ptr<ComboBox> ComboBox::create(display::DisplayNode* parent, double x, double y, std::string defaultLabel,
                                           std::vector<std::string> items, const display::Bounds& openArea,
                                           EventListener defaultHandler) {
  auto box = place(std::make_shared<ComboBox>(std::move(defaultLabel), std::move(items), openArea), parent, x, y);
  box->defaultHandler_ = box->listenDefault(UiEvents::kSelect, std::move(defaultHandler));
  return box;
}

ComboBox::ComboBox(std::string defaultLabel, std::vector<std::string> items, const display::Bounds& openArea)
    : Component("ComboBox", UiMetrics::kComboBoxWidth, UiMetrics::kComboBoxHeight),
      defaultLabel_(std::move(defaultLabel)),
      items_(std::move(items)),
      openArea_(openArea) {}

const std::string& ComboBox::text() const noexcept {
  // The index is -1 before a choice, and select lets in only indexes inside items_, so the lookup
  // stays in range.
  return selectedIndex_ >= 0 ? items_[static_cast<std::size_t>(selectedIndex_)] : defaultLabel_;
}

void ComboBox::open() {
  if (openList_) return;
  closedList_.reset();
  auto list = std::make_shared<List>(items_);
  list->move(openArea_.x, openArea_.y);
  list->setSize(openArea_.width, openArea_.height);
  // Set before the listener is added, so carrying over the old choice cannot reach select.
  list->setSelectedIndex(selectedIndex_);
  // Removed when the list closes, which the box's end does too.
  openListener_ =
      list->addEventListener(std::string(UiEvents::kSelect),
                             [this, l = list.get()](const display::NodeEvent&) { select(l->selectedIndex()); });
  display::DisplayNode* root = this;
  while (root->parent() != nullptr) root = root->parent();
  // A box without a parent is its own root; its list then counts as open but hangs on no node.
  if (root != this) root->addChild(list);
  openList_ = std::move(list);
}

void ComboBox::close() {
  if (!openList_) return;
  // Kept until the box opens again or ends: the list's own event may be
  // what closes it.
  closedList_ = std::move(openList_);
  openList_.reset();
  closedList_->removeEventListener(openListener_);
  closedList_->dispose();
}

void ComboBox::select(lang::Int index) {
  if (index < 0 || static_cast<std::size_t>(index) >= items_.size()) return;
  selectedIndex_ = index;
  // Closed before the event goes out, so a handler finds isOpen() false and text() already giving
  // the new item.
  close();
  dispatchEvent({std::string(UiEvents::kSelect)});
}

// The open list's listener holds a bare pointer to this box, and the root may keep the list alive,
// so the listener must go before the box does.
ComboBox::~ComboBox() { close(); }

void ComboBox::dispose() {
  close();
  Component::dispose();
}

}  // namespace platform::ui
