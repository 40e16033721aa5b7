#pragma once
// What scene and dialog orders share: the instant message of their view.
#include <string_view>

#include "vavuzav/view/SceneInstantMessageState.hpp"

namespace vavuzav::view {

class FocusableViewOrder {
 public:
  static constexpr std::string_view kTypeName = "vavuzav.view.FocusableViewOrder";
  virtual ~FocusableViewOrder() = default;

  virtual void initializeInstantMessage() = 0;
  virtual void updateInstantMessageState(const SceneInstantMessageState& state) = 0;
};

}  // namespace vavuzav::view
