/*
 * Checks a pooled amount before it is used as character experience, and formats one for display.
 */
#include "vavuzav/common/data/player/PooledExperienceTools.hpp"

#include "lang/NumberText.hpp"
#include "vavuzav/common/tools/StringExtended.hpp"
#include "vavuzav/error/ClientError.hpp"

namespace vavuzav::common::data::player {

lang::Int PooledExperienceTools::toCharacterExperience(lang::Int amount) {
  // Zero passes: only an amount below it is refused.
  if (amount < 0) throw error::ClientError(2269, "指定的角色经验值" + lang::intToText(amount) + " 必须大于或等于0");
  return amount;
}

std::string PooledExperienceTools::toDisplayString(lang::Int amount, const config::ConfigLogic& config,
                                                   const master::runtime::ILogicAssetContainer& strings) {
  // The suffix is looked up at every call, also for an amount small enough to be shown without it.
  const std::string suffix = strings.getUiString("common_number_exceeded_max_suffix");
  return tools::StringExtended::commaSeparateWithMaxValue(amount, config.maxDisplayPooledExp(), suffix);
}

}  // namespace vavuzav::common::data::player
