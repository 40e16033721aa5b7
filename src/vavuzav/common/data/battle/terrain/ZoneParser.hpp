#pragma once
// The zone placement of one object group of a terrain map.
#include <string_view>

#include "vavuzav/common/data/battle/terrain/ZoneTmxSource.hpp"

namespace vavuzav::registry {
class ValueTree;
}

namespace vavuzav::common::data::battle::terrain {

class ZoneParser final {
 public:
  static constexpr std::string_view kTypeName = "vavuzav.common.data.battle.terrain.ZoneParser";
  // lang::TextError for a group whose name is not a zone number or whose
  // objects are not a list.
  static ZoneTmxSource parseObjectGroup(const registry::ValueTree& layer);
};

}  // namespace vavuzav::common::data::battle::terrain
