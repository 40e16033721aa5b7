#pragma once
// A list of texts, one of which the user may choose: choosing sets the
// selected index and raises "select". Nothing is selected at first (-1).
#include <memory>
#include <string>
#include <vector>

#include "lang/Int.hpp"
#include "platform/ui/Component.hpp"

namespace platform::ui {

class List final : public Component {
 public:
  static std::shared_ptr<List> create(display::DisplayNode* parent, double x, double y, std::vector<std::string> items,
                                      EventListener defaultHandler = {});
  explicit List(std::vector<std::string> items);

  const std::vector<std::string>& items() const noexcept { return items_; }
  lang::Int selectedIndex() const noexcept { return selectedIndex_; }
  // -1 clears the selection; another index outside the items does nothing.
  void setSelectedIndex(lang::Int index) noexcept;
  // The user chooses the item at `index`; an index outside the items
  // chooses nothing.
  void select(lang::Int index);
  EventListenerId defaultHandlerId() const noexcept { return defaultHandler_; }

 private:
  std::vector<std::string> items_;
  lang::Int selectedIndex_ = -1;
  EventListenerId defaultHandler_ = 0;
};

}  // namespace platform::ui
