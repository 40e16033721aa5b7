#include "vavuzav/common/data/character/support/OwnedFixture.hpp"

#include <memory>

namespace vztest {

std::shared_ptr<AbilityAssets> ownedAssets() {
  auto a = memberAssets();
  putConfig(*a, {{"level_correction_value_by_recommended_element", "5"},
                 {"level_correction_value_for_moderate_level_comparison", "1"}});
  a->put<item::ItemTable>(csvSource<item::ItemValues>(
      {"#id", "name", "description", "string_id", "thumbnail_id", "small_vector_icon_id", "rarity", "category",
       "effect_kind", "max_count", "sellable", "sale_price", "start_time", "end_time", "select_bonus_id"},
      {{{"10"}, itemRow(crystal(5, false))},
       {{"11"}, itemRow(crystal(6, true))},
       {{"12"}, itemRow(crystal(6, false))},
       {{"13"}, itemRow(crystal(4, true))},
       {{"14"}, itemRow(item::ItemEffectKind::OverLimitAwakingCrystalPiece{})},
       {{"15"}, itemRow(item::ItemEffectKind::Growth{})}}));
  return a;
}

}  // namespace vztest
