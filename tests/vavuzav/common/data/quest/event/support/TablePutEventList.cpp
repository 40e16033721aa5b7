// The event list and the shops and pickups events name (the banners are
// in the home tests' TablePutFeature.cpp).
#include <string>

#include "vavuzav/common/data/bossBattle/BossBattleMultiPickupTables.hpp"
#include "vavuzav/common/data/character/support/TablePutDefinition.hpp"
#include "vavuzav/common/data/collectItem/CollectItemEventTables.hpp"
#include "vavuzav/common/data/event/EventListTable.hpp"
#include "vavuzav/common/data/shop/ShopTables.hpp"

namespace vztest {

template void putTable<vavuzav::common::data::bossBattle::BossBattleMultiPickupEventTable>(AbilityAssets&,
                                                                                           const std::string&);
template void putTable<vavuzav::common::data::collectItem::CollectItemEventTable>(AbilityAssets&, const std::string&);
template void putTable<vavuzav::common::data::event::EventListTable>(AbilityAssets&, const std::string&);
template void putTable<vavuzav::common::data::shop::EventItemShopTable>(AbilityAssets&, const std::string&);

}  // namespace vztest
