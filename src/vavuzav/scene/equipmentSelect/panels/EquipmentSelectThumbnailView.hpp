#pragma once
#include <string_view>

#include "lang/Int.hpp"

namespace vavuzav::scene::equipmentSelect::panels {

struct EquipmentSelectThumbnailView {
  static constexpr std::string_view kTypeName = "vavuzav.scene.equipmentSelect.panels.EquipmentSelectThumbnailView";
  // The status frames of an equipment thumbnail.
  static constexpr lang::Int STATUS_FRAME_REMOVE = 1;
  static constexpr lang::Int STATUS_FRAME_NONE = 2;
};

}  // namespace vavuzav::scene::equipmentSelect::panels
