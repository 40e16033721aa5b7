#pragma once
// An instant item the terrain map places on the field: the executable or
// obtainable item its row names, built for the zone level and the quest's
// element, and for an executable one the frames until it pops up again.
// Lists the item's assets (an executable item's program in the element).
#include <memory>
#include <string>
#include <string_view>

#include "lang/Int.hpp"
#include "lang/Option.hpp"
#include "vavuzav/common/data/battle/yakumono/YakumonoAvailableTime.hpp"
#include "vavuzav/common/data/general/ElementKind.hpp"
#include "vavuzav/common/data/item/InstantItemOdds.hpp"
#include "vavuzav/master/generated/DirectInstantItemValues.hpp"
#include "vavuzav/master/runtime/ILogicAssetContainer.hpp"

namespace vavuzav::common::data::battle::yakumono::directInstantItem {

class DirectInstantItemSource final {
 public:
  static constexpr std::string_view kTypeName =
      "vavuzav.common.data.battle.yakumono.directInstantItem.DirectInstantItemSource";

  DirectInstantItemSource(const std::string& id, YakumonoAvailableTime availableTime, lang::Int level,
                          general::ElementKind element,
                          std::shared_ptr<const master::runtime::ILogicAssetContainer> logicAssets);

  void resolvePathCollection(vavuzav::asset::logic::IAssetPathCollectionBuilder& builder) const {
    instant_item.resolvePathCollection(builder);
  }

  master::generated::DirectInstantItemValues values;
  item::InstantItem instant_item;
  lang::Option<lang::Int> framesToRepop;
  YakumonoAvailableTime availableTime;
};

}  // namespace vavuzav::common::data::battle::yakumono::directInstantItem
