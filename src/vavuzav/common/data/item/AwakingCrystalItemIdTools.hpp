#pragma once
// An awakening crystal's id as the item id it is.
#include "vavuzav/common/data/item/AwakingCrystalItemId.hpp"
#include "vavuzav/master/generated/ItemId.hpp"

namespace vavuzav::common::data::item {

struct AwakingCrystalItemIdTools {
  static constexpr master::generated::ItemId toItemId(AwakingCrystalItemId id) { return {id.value}; }
};

}  // namespace vavuzav::common::data::item
