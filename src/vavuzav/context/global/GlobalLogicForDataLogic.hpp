#pragma once
// The facade as the data logics (events, banners, mail) see it.
#include <memory>
#include <string_view>
#include <vector>

#include "vavuzav/common/data/challengePoint/DailyChallengePointData.hpp"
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
  // The player's daily challenge point records as the server last sent
  // them, which the counters of the events read at every call.
  virtual const std::vector<common::data::challengePoint::DailyChallengePointData>& getDailyChallengePointList()
      const = 0;

 protected:
  GlobalLogicForDataLogic() = default;
};

}  // namespace vavuzav::context::global
