#pragma once
// The read-only view of the game-wide settings in master data: row
// CONFIG_ID of the configuration table, the news settings row, the
// access-count mode of each API endpoint and the scenes whose loading shows
// tips. Built over the loaded tables (the three read at once, the news row
// on first use) and immutable after; a new master-data load is seen by the
// next object built.
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "lang/Int.hpp"
#include "vavuzav/master/runtime/ILogicAssetContainer.hpp"
#include "vavuzav/common/data/scene/SceneReference.hpp"
#include "vavuzav/master/config/AccessCountModeTable.hpp"
#include "vavuzav/master/config/ConfigRow.hpp"
#include "vavuzav/master/news/NewsSettingTable.hpp"

namespace vavuzav::common::data::config {

class ConfigLogic {
 public:
  static constexpr std::string_view kTypeName = "vavuzav.common.data.config.ConfigLogic";
  // The access-count mode of an endpoint the table has no row for.
  static constexpr lang::Int kDefaultAccessCountMode = 2;

  // Row ids; set by the start-up routine.
  static lang::Int CONFIG_ID;
  static lang::Int NEWS_ID;
  static void initStatic() noexcept;

  // A missing configuration row fails here (ClientError 8601).
  explicit ConfigLogic(std::shared_ptr<const ::vavuzav::master::runtime::ILogicAssetContainer> logicAssets);

#define VZ_CONFIG_ACCESSOR(type, column, accessor) \
  type accessor() const { return configValues_->column; }
  VZ_CONFIG_COLUMNS(VZ_CONFIG_ACCESSOR)
#undef VZ_CONFIG_ACCESSOR

  // No master column: a duplicate character always gives one crystal.
  lang::Int numberOfCharacterAwakingCrystalWhenCharacterDuplicates() const { return 1; }
  // Row NEWS_ID of the news settings, read on first use and kept; a missing
  // row fails then (ClientError 8601).
  const master::news::NewsSettingRow& newsSettingValues() const;
  lang::Int newsLimitPerPage() const { return newsSettingValues().limit_per_page; }
  lang::Int maxNewsCount() const { return newsSettingValues().max_news_count; }
  // alert_payment / 10,000 with the tolerant floor.
  lang::Int getPaymentAlertLocalizedValue() const;
  // The endpoint's row's mode, kDefaultAccessCountMode without a row.
  lang::Int getAccessCountMode(const std::string& endPoint) const;
  // Whether loading into the scene shows tips.
  bool isTipsEnabledTransition(scene::SceneReference scene) const;

 private:
  std::shared_ptr<const ::vavuzav::master::runtime::ILogicAssetContainer> logicAssets_;
  std::shared_ptr<const master::config::ConfigRow> configValues_;
  std::shared_ptr<master::config::AccessCountModeTable> accessCountModeTable_;
  std::vector<scene::SceneReference> tipsLoadingScenes_;
  mutable std::shared_ptr<const master::news::NewsSettingRow> newsSettingValues_;
};

// Hands out the game configuration: a new ConfigLogic over the master data
// of the moment on every call.
class ConfigProvider {
 public:
  static constexpr std::string_view kTypeName = "vavuzav.common.data.config.ConfigProvider";
  virtual ~ConfigProvider() = default;
  virtual ConfigLogic getConfig() const = 0;
};

}  // namespace vavuzav::common::data::config
