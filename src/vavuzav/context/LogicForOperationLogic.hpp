#pragma once
// The root logic as the developer operation overlay reaches it.
#include <string_view>

namespace vavuzav::context::attention {
class AttentionSystemLogicForOperationLogic;
}

namespace vavuzav::context {

class LogicForOperationLogic {
 public:
  static constexpr std::string_view kTypeName = "vavuzav.context.LogicForOperationLogic";
  virtual ~LogicForOperationLogic() = default;
  // The co-op invitation system under the overlay's interface.
  virtual attention::AttentionSystemLogicForOperationLogic& getAttentionSystemForOperationLogic() = 0;
};

}  // namespace vavuzav::context
