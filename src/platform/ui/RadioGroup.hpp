#pragma once
// The radio buttons of one group: selecting one deselects the others. The
// group holds its buttons weakly; a button gone is no longer a member.
#include <memory>
#include <vector>

namespace platform::ui {

class RadioButton;

class RadioGroup {
 public:
  // The members still alive, in the order they joined.
  std::vector<std::shared_ptr<RadioButton>> buttons() const;
  void join(const std::shared_ptr<RadioButton>& button);
  // Deselects every member but `chosen`.
  void deselectOthers(const RadioButton& chosen) const;

 private:
  std::vector<std::weak_ptr<RadioButton>> members_;
};

}  // namespace platform::ui
