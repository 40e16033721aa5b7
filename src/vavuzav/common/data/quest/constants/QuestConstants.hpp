#pragma once
#include <string_view>

namespace vavuzav::common::data::quest::constants {

struct QuestConstants {
  static constexpr std::string_view kTypeName = "vavuzav.common.data.quest.constants.QuestConstants";
  // Shown in place of a quest's own image while it cannot be selected.
  static constexpr std::string_view PREVENT_SPOILER_THUMBNAIL =
      "scene/general/sprite_sheet/thumbnail-assets/quest_prevents_spoiler";
};

}  // namespace vavuzav::common::data::quest::constants
