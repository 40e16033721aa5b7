#pragma once
// An item with the count the player held when the object was made.
#include <memory>
#include <string_view>
#include <utility>

#include "lang/Int.hpp"
#include "vavuzav/common/data/item/ItemLogic.hpp"
#include "vavuzav/common/data/item/OwnedItemPeek.hpp"
#include "vavuzav/master/generated/ItemId.hpp"
#include "vavuzav/master/runtime/ILogicAssetContainer.hpp"

namespace vavuzav::common::data::item {

class OwnedItemLogic : public ItemLogic, public OwnedItemPeek {
 public:
  static constexpr std::string_view kTypeName = "vavuzav.common.data.item.OwnedItemLogic";

  // Reads the item's rows as ItemLogic does (8601 for an item the table
  // lacks).
  OwnedItemLogic(master::generated::ItemId id, lang::Int number,
                 std::shared_ptr<const master::runtime::ILogicAssetContainer> logicAssets)
      : ItemLogic(id, std::move(logicAssets)), number(number) {}

  // A held item is seen through the item view; it adds nothing to it.
  const OwnedItemPeek& getPeek() const { return *this; }

  lang::Int number;
};

}  // namespace vavuzav::common::data::item
