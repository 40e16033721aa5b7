#pragma once
// One item: its row of the item table and, when its select-bonus id is a
// non-empty text, its row of the bonus-choice table, both read when the
// object is made (8601 for an id either table lacks).
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "lang/Int.hpp"
#include "lang/Option.hpp"
#include "vavuzav/common/data/item/ItemBonusSelectItemRecord.hpp"
#include "vavuzav/common/data/item/ItemBonusSelectValues.hpp"
#include "vavuzav/common/data/item/ItemPeek.hpp"
#include "vavuzav/common/data/item/ItemValues.hpp"
#include "vavuzav/common/time/AppTime.hpp"
#include "vavuzav/master/runtime/ILogicAssetContainer.hpp"

namespace vavuzav::common::data::item {

class ItemLogic : public virtual ItemPeek {
 public:
  static constexpr std::string_view kTypeName = "vavuzav.common.data.item.ItemLogic";

  ItemLogic(master::generated::ItemId id, std::shared_ptr<const master::runtime::ILogicAssetContainer> logicAssets);
  ItemLogic(const ItemLogic&) = default;
  ItemLogic(ItemLogic&&) = default;
  ItemLogic& operator=(const ItemLogic&) = default;
  ItemLogic& operator=(ItemLogic&&) = default;
  ~ItemLogic() override = default;

  master::generated::ItemId get_id() const override { return id; }
  std::string get_name() const override { return values->name; }
  std::string get_description() const override { return values->description; }
  std::string get_stringId() const override { return values->string_id; }
  std::string get_thumbnailId() const override { return values->thumbnail_id; }
  lang::Option<std::string> get_smallVectorIconId() const override { return values->small_vector_icon_id; }
  lang::Int get_rarity() const override { return values->rarity; }
  lang::Int get_maxCount() const override { return values->max_count; }
  lang::Int get_salePrice() const { return values->sale_price; }
  lang::Int get_category() const { return values->category.value; }
  bool get_sellable() const override { return values->sellable; }
  ItemEffectKind get_effect() const override { return values->effect_kind; }
  time::AppTime get_startTime() const { return values->start_time; }
  time::AppTime get_endTime() const { return values->end_time; }
  // The empty text when the column is none.
  std::string get_selectBonusId() const { return values->select_bonus_id.getOr(""); }
  // The choices of the six bonus columns in column order, empty slots left
  // out; empty without a bonus row.
  std::vector<ItemBonusSelectItemRecord> getSelectBonus() const;
  // start <= t <= end, all three cut to whole seconds.
  bool isAvailable(time::AppTime t) const;

  // StaminaFixed only: a StaminaRate item answers false.
  bool isStaminaRecoveryItem() const { return get_effect().is<ItemEffectKind::StaminaFixed>(); }
  bool isOverLimitAwakingCrystalItem() const { return get_effect().is<ItemEffectKind::OverLimitAwakingCrystal>(); }
  bool isOverLimitAwakingCrystalItemPiece() const {
    return get_effect().is<ItemEffectKind::OverLimitAwakingCrystalPiece>();
  }
  bool isGatchaTicket() const { return get_effect().is<ItemEffectKind::GachaTicket>(); }
  bool isSpecialExchangeTicket() const { return get_effect().is<ItemEffectKind::SpecialExchangeTicket>(); }

  master::generated::ItemId id;
  std::shared_ptr<const master::runtime::ILogicAssetContainer> logicAssets;
  std::shared_ptr<const ItemValues> values;
  lang::Option<ItemBonusSelectValues> itemBonusSelectValues;
  // Kept for the screens; no rule reads or writes them.
  lang::Int tempCount = 0;
  lang::Int tempBonusIndex = 0;
};

}  // namespace vavuzav::common::data::item
