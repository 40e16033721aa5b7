#pragma once
// What the developer tools watch and steer of the invitation system.
#include <functional>
#include <string>
#include <string_view>

namespace jp::tenu::kabo::core {
class GearOutside;
}

namespace vavuzav::context::attention {

class AttentionSystemLogicForOperationLogic {
 public:
  static constexpr std::string_view kTypeName = "vavuzav.context.attention.AttentionSystemLogicForOperationLogic";

  virtual ~AttentionSystemLogicForOperationLogic() = default;
  // Brings the server client's report on the invitation priority score
  // into the log: a score-action call that reports nothing.
  virtual void logAttentionPriorityScore() = 0;
  virtual std::string getMultiAttentionStateName() = 0;
  virtual std::string getCurrentSystemStateName() = 0;
  virtual std::string getCurrentPollingStateName() = 0;
  virtual void forceEnable() = 0;
  // The listener hears every line written through the system's log until
  // the node is disposed.
  virtual void addLogUntilDisposeGear(jp::tenu::kabo::core::GearOutside& gear,
                                      std::function<void(const std::string&)> listener) = 0;

 protected:
  AttentionSystemLogicForOperationLogic() = default;
  AttentionSystemLogicForOperationLogic(const AttentionSystemLogicForOperationLogic&) = default;
  AttentionSystemLogicForOperationLogic& operator=(const AttentionSystemLogicForOperationLogic&) = default;
};

}  // namespace vavuzav::context::attention
