#pragma once
// How the recommended-party choice starts.
#include <string_view>

#include "vavuzav/context/character/RecommendedPartySetting.hpp"

namespace vavuzav::context::character {

struct RecommendedPartySettingTools {
  static constexpr std::string_view kTypeName = "vavuzav.context.character.RecommendedPartySettingTools";
  // No element preference (0), the members' equipment replaced too.
  static RecommendedPartySetting getOrigin();
};

}  // namespace vavuzav::context::character
