#pragma once
// The read view of an item the player holds: the item view, nothing more.
#include "vavuzav/common/data/item/ItemPeek.hpp"

namespace vavuzav::common::data::item {

class OwnedItemPeek : public virtual ItemPeek {};

}  // namespace vavuzav::common::data::item
