/*
 * Walks the element map through its nested keys to the item id. The order of the keys matters, as
 * they are all plain integers: element 3 with map id 7 reads the row under 1, then 7, then 3.
 */
#include "vavuzav/common/data/quest/reward/RewardResolver.hpp"

#include "vavuzav/common/data/quest/reward/RewardTables.hpp"
#include "vavuzav/master/runtime/ILogicAssetContainer.hpp"

namespace vavuzav::common::data::quest::reward {

lang::Int RewardResolver::getItemIdFromElement(lang::Int element, lang::Int elementMapId,
                                               const master::runtime::ILogicAssetContainer& logicAssets) {
  const auto table = logicAssets.getMasterTable<RewardElementMapTable>();
  return table->get_data().get(1)->get(elementMapId)->get(element)->item_id;
}

}  // namespace vavuzav::common::data::quest::reward
