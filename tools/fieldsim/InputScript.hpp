#pragma once
// The input events of each frame, in file order, with the script repeated
// when the field asks for it.
#include <algorithm>
#include <cstdint>
#include <vector>

#include "FieldDescription.hpp"

namespace fieldsim {

class InputScript {
 public:
  explicit InputScript(const FieldDesc& field) : events_(field.input), repeat_(field.repeatInput) {
    std::stable_sort(events_.begin(), events_.end(),
                     [](const InputEvent& a, const InputEvent& b) { return a.frame < b.frame; });
  }

  template <class F>
  void forEach(std::int32_t frame, F&& f) const {
    const std::int32_t at = repeat_ > 0 ? frame % repeat_ : frame;
    auto lo = std::lower_bound(events_.begin(), events_.end(), at,
                               [](const InputEvent& e, std::int32_t v) { return e.frame < v; });
    for (; lo != events_.end() && lo->frame == at; ++lo) f(*lo);
  }

 private:
  std::vector<InputEvent> events_;
  std::int32_t repeat_;
};

}  // namespace fieldsim
