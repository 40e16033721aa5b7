#pragma once
// What the terrain places for one zone: the object group named by the
// zone's number. The battle runtime that lays a zone out is not built, so
// this holds only the number and how many objects the group places.
#include <string_view>

#include "lang/Int.hpp"

namespace vavuzav::common::data::battle::terrain {

struct ZoneTmxSource {
  static constexpr std::string_view kTypeName = "vavuzav.common.data.battle.terrain.ZoneTmxSource";
  lang::Int zoneNumber = 0;
  lang::Int objectCount = 0;
  bool operator==(const ZoneTmxSource&) const = default;
};

}  // namespace vavuzav::common::data::battle::terrain
