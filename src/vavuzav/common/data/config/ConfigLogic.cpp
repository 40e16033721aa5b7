/*
 * Reads game-wide settings out of the loaded master tables. The constructor resolves the
 * configuration row, the access-count table and the tips scenes, and the accessors answer from
 * those; only the news row waits for its first use. initStatic must run before an object is built,
 * since the row ids are 0 until then.
 */
#include "vavuzav/common/data/config/ConfigLogic.hpp"

#include <algorithm>

#include "vavuzav/common/math/Tolerant.hpp"
#include "vavuzav/master/config/ConfigTable.hpp"
#include "vavuzav/master/config/TipsLoadingTransitionTable.hpp"

namespace vavuzav::common::data::config {

lang::Int ConfigLogic::CONFIG_ID = 0;
lang::Int ConfigLogic::NEWS_ID = 0;

void ConfigLogic::initStatic() noexcept {
  CONFIG_ID = 1;
  NEWS_ID = 1;
}

// The other initialisers read logicAssets_, so it must stay the first member declared.
ConfigLogic::ConfigLogic(std::shared_ptr<const ::vavuzav::master::runtime::ILogicAssetContainer> logicAssets)
    : logicAssets_(std::move(logicAssets)),
      configValues_(logicAssets_->getMasterTable<master::config::ConfigTable>()->get_data().get(CONFIG_ID)),
      accessCountModeTable_(logicAssets_->getMasterTable<master::config::AccessCountModeTable>()),
      tipsLoadingScenes_(logicAssets_->getMasterTable<master::config::TipsLoadingTransitionTable>()->get_data().keys()) {}

const master::news::NewsSettingRow& ConfigLogic::newsSettingValues() const {
  if (!newsSettingValues_) {
    // If the lookup throws, the pointer stays null and the next call tries again. Once set, the
    // row is kept alive by this object, so the returned reference must not outlive it.
    newsSettingValues_ = logicAssets_->getMasterTable<master::news::NewsSettingTable>()->get_data().get(NEWS_ID);
  }
  return *newsSettingValues_;
}

lang::Int ConfigLogic::getPaymentAlertLocalizedValue() const {
  // Dividing as double leaves the rounding to the floor: 125,000 gives 12.5 and so 12.
  return math::tolerantFloor(static_cast<double>(getPaymentAlertValue()) / 10000.0);
}

lang::Int ConfigLogic::getAccessCountMode(const std::string& endPoint) const {
  const auto row = accessCountModeTable_->get_data().getOption(endPoint);
  return row.isSome() ? row.get()->mode : kDefaultAccessCountMode;
}

bool ConfigLogic::isTipsEnabledTransition(scene::SceneReference scene) const {
  // Searches the table's keys copied at construction; a scene counts by having a row, whatever the
  // row holds.
  return std::find(tipsLoadingScenes_.begin(), tipsLoadingScenes_.end(), scene) != tipsLoadingScenes_.end();
}

}  // namespace vavuzav::common::data::config
