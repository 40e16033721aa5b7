#pragma once
// The facade as the data logics (events, banners, mail) see it.
#include <memory>
#include <string_view>

#include "vavuzav/common/time/AppTime.hpp"

namespace vavuzav::master::runtime {
class ILogicAssetContainer;
}

namespace vavuzav::context::global {

class GlobalLogicForDataLogic {
 public:
  static constexpr std::string_view kTypeName = "vavuzav.context.global.GlobalLogicForDataLogic";
  virtual ~GlobalLogicForDataLogic() = default;

  virtual common::time::AppTime getTime() = 0;
  virtual std::shared_ptr<const master::runtime::ILogicAssetContainer> getLogicAssets() const = 0;
  // Whether the named game system is open to the player now.
  virtual bool isGameSystemUnlocked(std::string_view name) const = 0;

 protected:
  GlobalLogicForDataLogic() = default;
};

}  // namespace vavuzav::context::global
