#pragma once
// An ability soul's id as the item id of the soul's item: the same number.
#include "vavuzav/common/data/ability/AbilitySoulId.hpp"
#include "vavuzav/master/generated/ItemId.hpp"

namespace vavuzav::common::data::ability {

struct AbilitySoulIdTools {
  static constexpr master::generated::ItemId toItemId(AbilitySoulId id) { return {id.value}; }
};

}  // namespace vavuzav::common::data::ability
