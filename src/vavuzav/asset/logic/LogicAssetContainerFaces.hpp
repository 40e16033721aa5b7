#pragma once
// The client's logic asset container seen through its faces, for files that
// hold it by declaration: the same object as the node of the component tree,
// as the master data's face and as the loading's. Its own header reaches the
// caches of both layers, the path builder and the timelines (about four
// seconds of a compile); these upcasts are compiled once, beside it.
#include <memory>

namespace jp::tenu::kabo::core {
class GearHolder;
}

namespace vavuzav::master::runtime {
class ILogicAssetContainer;
}

namespace vavuzav::asset::logic {

class LogicAssetContainer;
class LogicAssetContainerForLoading;

struct LogicAssetContainerFaces {
  static std::shared_ptr<jp::tenu::kabo::core::GearHolder> holder(const std::shared_ptr<LogicAssetContainer>& container);
  static std::shared_ptr<::vavuzav::master::runtime::ILogicAssetContainer> logicAssets(
      const std::shared_ptr<LogicAssetContainer>& container);
  static std::shared_ptr<LogicAssetContainerForLoading> forLoading(const std::shared_ptr<LogicAssetContainer>& container);
};

}  // namespace vavuzav::asset::logic
