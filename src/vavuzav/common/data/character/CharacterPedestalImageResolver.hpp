#pragma once
#include <string_view>

namespace vavuzav::common::data::character {

struct CharacterPedestalImageResolver {
  static constexpr std::string_view kTypeName = "vavuzav.common.data.character.CharacterPedestalImageResolver";
  // The plain character pedestal image and its half-size form.
  static constexpr std::string_view PLAIN = "character_pedestal/common/plain";
  static constexpr std::string_view PLAIN_HALF = "character_pedestal/common/plain_half";
};

}  // namespace vavuzav::common::data::character
