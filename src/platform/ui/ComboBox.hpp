#pragma once
// A closed box showing the chosen item (or, before a choice, its default
// text) whose list opens over a rectangle of the display root given when it
// is made (the whole usable screen, say). The open list is a List node of
// its own on the root of the box's tree, at that rectangle; choosing an item
// there sets the box's selected index, closes the list and raises "select"
// on the box. Disposing the box disposes an open list with it.
#include <memory>
#include <string>
#include <vector>

#include "lang/Int.hpp"
#include "platform/display/Bounds.hpp"
#include "platform/ui/Component.hpp"
#include "platform/ui/List.hpp"

namespace platform::ui {

class ComboBox final : public Component {
 public:
  static std::shared_ptr<ComboBox> create(display::DisplayNode* parent, double x, double y, std::string defaultLabel,
                                          std::vector<std::string> items, const display::Bounds& openArea,
                                          EventListener defaultHandler = {});
  ComboBox(std::string defaultLabel, std::vector<std::string> items, const display::Bounds& openArea);
  ~ComboBox() override;

  const std::vector<std::string>& items() const noexcept { return items_; }
  const std::string& defaultLabel() const noexcept { return defaultLabel_; }
  // The chosen item's text, or the default text before a choice.
  const std::string& text() const noexcept;
  lang::Int selectedIndex() const noexcept { return selectedIndex_; }
  const display::Bounds& openArea() const noexcept { return openArea_; }
  EventListenerId defaultHandlerId() const noexcept { return defaultHandler_; }

  // The user opens the list; opening an open box does nothing.
  void open();
  void close();
  bool isOpen() const noexcept { return static_cast<bool>(openList_); }
  // The open list; null while closed.
  const std::shared_ptr<List>& openList() const noexcept { return openList_; }
  // The user chooses the item at `index` (from the open list or not); an
  // index outside the items chooses nothing.
  void select(lang::Int index);

  void dispose() override;

 private:
  std::string defaultLabel_;
  std::vector<std::string> items_;
  display::Bounds openArea_;
  lang::Int selectedIndex_ = -1;
  std::shared_ptr<List> openList_;
  EventListenerId openListener_ = 0;
  std::shared_ptr<List> closedList_;
  EventListenerId defaultHandler_ = 0;
};

}  // namespace platform::ui
