#pragma once
// The developer overlay's view as the top object and the operation logic
// hold it: a node of the component tree that draws into a display layer of
// its own, above the game view's.
#include <memory>
#include <string_view>

#include "jp/tenu/kabo/core/GearHolderImpl.hpp"
#include "platform/display/DisplayNode.hpp"

namespace vavuzav::operation {

class OperationView : public jp::tenu::kabo::core::GearHolderImpl {
 public:
  static constexpr std::string_view kTypeName = "vavuzav.operation.OperationView";
  // The layer the overlay draws into.
  virtual void setContext(const std::shared_ptr<platform::display::DisplayNode>& layer) = 0;

 protected:
  OperationView() = default;
};

}  // namespace vavuzav::operation
