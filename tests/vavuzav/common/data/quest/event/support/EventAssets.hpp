#pragma once
// The data logics' face of the facade for the event rules: master tables
// packed from rows, and a clock each test sets.
#include <memory>
#include <string>

#include "vavuzav/common/data/quest/support/QuestRowAssets.hpp"
#include "vavuzav/common/time/AppTime.hpp"
#include "vavuzav/common/time/JapanStandardTimeString.hpp"
#include "vavuzav/context/global/GlobalLogicForDataLogic.hpp"
#include "vavuzav/master/runtime/ILogicAssetContainer.hpp"

namespace vztest {

// A server-zone instant, "2024-05-01 10:00:00" plus milliseconds.
inline vavuzav::common::time::AppTime serverAt(const std::string& text, double ms = 0) {
  using vavuzav::common::time::AppTime;
  const auto t = vavuzav::common::time::JapanStandardTimeString::toAppTime({text});
  return AppTime::make(AppTime::getTime(t) + ms);
}

class EventGlobalLogic final : public vavuzav::context::global::GlobalLogicForDataLogic {
 public:
  vavuzav::common::time::AppTime getTime() override { return now; }
  std::shared_ptr<const vavuzav::master::runtime::ILogicAssetContainer> getLogicAssets() const override {
    return assets;
  }

  vavuzav::common::time::AppTime now;
  std::shared_ptr<QuestRowAssets> assets = std::make_shared<QuestRowAssets>();
};

}  // namespace vztest
