/*
 * Looks the effect up in the item table by id at each call.
 */
#include "vavuzav/common/data/item/OwnedItemLogic.hpp"

#include "vavuzav/common/data/item/ItemTables.hpp"

namespace vavuzav::common::data::item {

ItemEffectKind OwnedItemLogic::get_effect() const {
  return logicAssets->getMasterTable<ItemTable>()->get_data().get(id.value)->effect_kind;
}

}  // namespace vavuzav::common::data::item
