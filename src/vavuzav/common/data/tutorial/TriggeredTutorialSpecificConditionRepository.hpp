#pragma once
// The ids of the named conditions that scenes report, in table order.
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace vavuzav::master::runtime {
class ILogicAssetContainer;
}

namespace vavuzav::common::data::tutorial {

class TriggeredTutorialSpecificConditionRepository {
 public:
  static constexpr std::string_view kTypeName =
      "vavuzav.common.data.tutorial.TriggeredTutorialSpecificConditionRepository";

  explicit TriggeredTutorialSpecificConditionRepository(
      std::shared_ptr<const master::runtime::ILogicAssetContainer> logicAssets)
      : logicAssets_(std::move(logicAssets)) {}

  // A new list on every call.
  std::vector<std::string> getAllIds() const;

 private:
  std::shared_ptr<const master::runtime::ILogicAssetContainer> logicAssets_;
};

}  // namespace vavuzav::common::data::tutorial
