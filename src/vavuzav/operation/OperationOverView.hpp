#pragma once
// The developer overlay's view, made with the overlay's logic: it holds the
// display layer the top object gives it (its own, above the game view's,
// the developer panels' continuation layer, on which a panel made later
// continues). It lays no panel of its own there: nothing describes the
// overlay's screens, and this build has no display to show them on.
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "platform/display/DisplayNode.hpp"
#include "vavuzav/operation/OperationView.hpp"

namespace vavuzav::operation {

class OperationLogic;

class OperationOverView final : public OperationView {
 public:
  static constexpr std::string_view kTypeName = "vavuzav.operation.OperationOverView";

  explicit OperationOverView(std::shared_ptr<OperationLogic> logic) : logic_(std::move(logic)) {}

  void setContext(const std::shared_ptr<platform::display::DisplayNode>& layer) override { context_ = layer; }
  // The layer given, or null before it is.
  const std::shared_ptr<platform::display::DisplayNode>& context() const noexcept { return context_; }
  const std::shared_ptr<OperationLogic>& logic() const noexcept { return logic_; }
  std::string toString() const override { return "[OperationOverView]"; }

 private:
  std::shared_ptr<OperationLogic> logic_;
  std::shared_ptr<platform::display::DisplayNode> context_;
};

}  // namespace vavuzav::operation
