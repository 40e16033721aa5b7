#pragma once
// Pooled experience: the experience the player holds without having given
// it to a character, one to one with character experience.
#include <string>
#include <string_view>

#include "lang/Int.hpp"
#include "vavuzav/common/data/config/ConfigLogic.hpp"
#include "vavuzav/master/runtime/ILogicAssetContainer.hpp"

namespace vavuzav::common::data::player {

struct PooledExperienceTools {
  static constexpr std::string_view kTypeName = "vavuzav.common.data.player.PooledExperienceTools";
  // The same amount; ClientError 2269 for a negative one.
  static lang::Int toCharacterExperience(lang::Int amount);
  // The amount with its digits grouped by ","; above the configuration's
  // largest shown amount, that amount followed by the UI string
  // "common_number_exceeded_max_suffix".
  static std::string toDisplayString(lang::Int amount, const config::ConfigLogic& config,
                                     const master::runtime::ILogicAssetContainer& strings);
};

}  // namespace vavuzav::common::data::player
