#pragma once
// Where view code gets the UI data records the logic layer loaded.
#include <memory>
#include <string>
#include <string_view>

namespace vavuzav::registry {
class ValueTree;
}

namespace vavuzav::asset::view {

class UiDataProvider {
 public:
  static constexpr std::string_view kTypeName = "vavuzav.asset.view.UiDataProvider";
  virtual ~UiDataProvider() = default;
  // ClientError 8007 "<key>的UI JSON尚未加载" when no loaded group holds it.
  virtual std::shared_ptr<const registry::ValueTree> getUiData(const std::string& key) = 0;
};

}  // namespace vavuzav::asset::view
