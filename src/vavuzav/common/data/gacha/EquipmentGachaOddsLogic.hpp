/*
 * Pairs a banner's rarity odds with its equipment entries, found by equipment id or listed by
 * rarity. The logic holds the table rows for its whole life, and each lookup yields a separate
 * object with its own copy of one row and a shared_ptr back to the logic. Holding a single entry
 * object therefore keeps the logic and all its rows in memory.
 */
#pragma once
// The equipment odds of a banner in one odds group: the rarity odds and
// the entries of its three equipment tables. Built with std::make_shared.
#include <cstdint>
#include <memory>
#include <string_view>
#include <utility>
#include <vector>

#include "lang/Int.hpp"
#include "vavuzav/common/data/gacha/EquipmentGachaOddsPeek.hpp"
#include "vavuzav/common/data/gacha/EquipmentGachaOddsValues.hpp"
#include "vavuzav/common/data/gacha/GachaEntryOdds.hpp"
#include "vavuzav/common/data/gacha/GachaOddsEquipmentStringIdCollection.hpp"
#include "vavuzav/common/data/gacha/GachaRarityOddsLogic.hpp"

namespace vavuzav::common::data::gacha {

class EquipmentGachaOddsLogic final : public GachaRarityOddsLogic, public EquipmentGachaOddsPeek {
 public:
  static constexpr std::string_view kTypeName = "vavuzav.common.data.gacha.EquipmentGachaOddsLogic";
  static constexpr lang::Int kNoEquipmentCode = 2050;

  EquipmentGachaOddsLogic(std::shared_ptr<const GachaLogic> gachaLogic,
                          const GachaOddsEquipmentStringIdCollection& stringIds, GachaOddsGroupKind oddsGroup,
                          const std::shared_ptr<const master::runtime::ILogicAssetContainer>& logicAssets);

  // Qualified so that the base version runs; a plain call would dispatch back to this override and
  // never end.
  double getRarityOdds(lang::Int rarity) const override { return GachaRarityOddsLogic::getRarityOdds(rarity); }
  // The list is handed out by reference, so it should not be used after this logic is gone.
  const std::vector<lang::Int>& getEquipmentIdsByRarity(lang::Int rarity) const override {
    return entries.idsOf(rarity);
  }
  // A copy, so the caller may sort or trim it without touching the entries.
  std::vector<lang::Int> getEquipmentIds() const override { return entries.ids; }
  std::shared_ptr<const GachaOddsEquipmentPeek> getEquipment(lang::Int equipmentId) const override;
  // A rarity that has no total fails in at() and does not read as zero.
  std::int64_t rarityTotalWeight(lang::Int rarity) const { return entries.totalByRarity.at(rarity); }

  const std::shared_ptr<const master::runtime::ILogicAssetContainer> logicAssets;
  const GachaEntryOdds<EquipmentGachaOddsValues> entries;
};

// One equipment row seen together with the total weight of its rarity. Two lookups of the same id
// give two distinct objects, so compare them by equipment id, not by pointer.
class GachaOddsEquipmentLogic final : public GachaOddsEquipmentPeek {
 public:
  static constexpr std::string_view kTypeName = "vavuzav.common.data.gacha.GachaOddsEquipmentLogic";
  GachaOddsEquipmentLogic(std::shared_ptr<const EquipmentGachaOddsLogic> gachaOddsLogic,
                          EquipmentGachaOddsValues values, std::int64_t equipmentTotalWeight)
      : gachaOddsLogic(std::move(gachaOddsLogic)), values(std::move(values)), equipmentTotalWeight(equipmentTotalWeight) {}

  double get_weight() const override { return values.weight; }
  lang::Int get_rarity() const override { return values.rarity; }
  bool get_oddsUp() const override { return values.odds_up; }
  double get_odds() const override;
  lang::Int get_equipmentId() const override { return values.equipment_id; }

  const std::shared_ptr<const EquipmentGachaOddsLogic> gachaOddsLogic;
  const EquipmentGachaOddsValues values;
  // Fixed at construction and tied to `values.rarity`: getEquipment looks it up by the rarity of
  // the same row it passes in.
  const std::int64_t equipmentTotalWeight;
};

}  // namespace vavuzav::common::data::gacha
