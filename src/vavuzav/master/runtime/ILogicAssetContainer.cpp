#include "vavuzav/master/runtime/ILogicAssetContainer.hpp"

#include "vavuzav/error/ClientError.hpp"

namespace vavuzav::master::runtime {

std::shared_ptr<const battle::action::dsl::ActionDsl> ILogicAssetContainer::getActionDsl(const std::string& path) const {
  throw error::ClientError(kActionNotLoadedCode, path + "的动画尚未加载");
}

}  // namespace vavuzav::master::runtime
