#pragma once
// Where the logic asset container takes the development settings and the
// player option from: the global logic's state, read at each call. An
// unset source answers false or none.
#include <functional>
#include <string_view>

#include "lang/Int.hpp"
#include "lang/Option.hpp"
#include "vavuzav/common/data/general/ElementKind.hpp"

namespace vavuzav::asset::logic {

struct LogicAssetSettings {
  static constexpr std::string_view kTypeName = "vavuzav.asset.logic.LogicAssetSettings";
  // True while the player is before the tutorial download.
  std::function<bool()> isBeforeTutorialDownload;
  // The player option `simple_ability_description`.
  std::function<bool()> simpleAbilityDescription;
  std::function<bool()> ignoreQuestPeriod;
  std::function<lang::Option<common::data::general::ElementKind>()> overrideRecommendedElement;
  std::function<lang::Option<lang::Int>()> overrideQuestLevel;
  std::function<lang::Option<lang::Int>()> overrideMaxOfFeverGauge;
};

}  // namespace vavuzav::asset::logic
