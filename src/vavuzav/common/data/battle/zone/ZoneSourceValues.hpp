#pragma once
// One zone's master data as the battle quest hands it over: the zone row,
// the quest's enemy level and recommended element, and the zone's action
// rows in table order.
#include <memory>
#include <vector>

#include "lang/Int.hpp"
#include "vavuzav/common/data/battle/zone/ZoneActionValues.hpp"
#include "vavuzav/common/data/battle/zone/ZoneValues.hpp"
#include "vavuzav/common/data/general/ElementKind.hpp"

namespace vavuzav::common::data::battle::zone {

struct ZoneSourceValues {
  ZoneValues values;
  lang::Int enemyLevel = 0;
  general::ElementKind recommendedElement;
  std::vector<ZoneActionValues> actions;
};

// The quest row's three hit-point corrections, the only columns a zone reads of it.
struct ZoneHpCorrections {
  double battle_hp_correction_value_zako = 1;
  double battle_hp_correction_value_boss = 1;
  double battle_hp_correction_value_funnel = 1;
};

}  // namespace vavuzav::common::data::battle::zone
