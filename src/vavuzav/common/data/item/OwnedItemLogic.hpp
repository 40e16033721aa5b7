#pragma once
// An item with the count the player holds, and what it does (its row's
// effect, 8601 for an item the table lacks).
#include <memory>
#include <string_view>
#include <utility>

#include "lang/Int.hpp"
#include "vavuzav/common/data/item/ItemEffectKind.hpp"
#include "vavuzav/master/generated/ItemId.hpp"
#include "vavuzav/master/runtime/ILogicAssetContainer.hpp"

namespace vavuzav::common::data::item {

class OwnedItemLogic {
 public:
  static constexpr std::string_view kTypeName = "vavuzav.common.data.item.OwnedItemLogic";

  OwnedItemLogic(master::generated::ItemId id, lang::Int number,
                 std::shared_ptr<const master::runtime::ILogicAssetContainer> logicAssets)
      : id(id), number(number), logicAssets(std::move(logicAssets)) {}

  ItemEffectKind get_effect() const;

  master::generated::ItemId id;
  lang::Int number;
  std::shared_ptr<const master::runtime::ILogicAssetContainer> logicAssets;
};

}  // namespace vavuzav::common::data::item
