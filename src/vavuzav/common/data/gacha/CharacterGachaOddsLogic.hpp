/*
 * Joins a banner's rarity odds with its character entries and hands out each character as an
 * object of its own. The logic holds the entries from construction on and does not change them. An
 * entry object has its own copy of the row and keeps the logic alive through a shared_ptr, so it
 * stays usable after the caller drops the logic. The logic keeps no reference to the objects it
 * hands out, so no ownership cycle forms.
 */
#pragma once
// The character odds of a banner in one odds group: the rarity odds and
// the entries of its three character tables. Built with std::make_shared.
#include <cstdint>
#include <memory>
#include <string_view>
#include <utility>
#include <vector>

#include "lang/Int.hpp"
#include "vavuzav/common/data/gacha/CharacterGachaOddsPeek.hpp"
#include "vavuzav/common/data/gacha/GachaEntryOdds.hpp"
#include "vavuzav/common/data/gacha/GachaOddsCharacterStringIdCollection.hpp"
#include "vavuzav/common/data/gacha/GachaOddsValues.hpp"
#include "vavuzav/common/data/gacha/GachaRarityOddsLogic.hpp"

namespace vavuzav::common::data::gacha {

class CharacterGachaOddsLogic final : public GachaRarityOddsLogic, public CharacterGachaOddsPeek {
 public:
  static constexpr std::string_view kTypeName = "vavuzav.common.data.gacha.CharacterGachaOddsLogic";
  static constexpr lang::Int kNoCharacterCode = 2021;

  CharacterGachaOddsLogic(std::shared_ptr<const GachaLogic> gachaLogic,
                          const GachaOddsCharacterStringIdCollection& stringIds, GachaOddsGroupKind oddsGroup,
                          const std::shared_ptr<const master::runtime::ILogicAssetContainer>& logicAssets);

  // The qualified name calls the base version directly; an unqualified call would come back to
  // this override without end.
  double getRarityOdds(lang::Int rarity) const override { return GachaRarityOddsLogic::getRarityOdds(rarity); }
  std::vector<std::shared_ptr<const GachaOddsCharacterPeek>> getCharacters() const override;
  // Gives a reference where getCharacterIds gives a copy, so a caller that may outlive this logic
  // should copy the list.
  const std::vector<lang::Int>& getCharacterIdsByRarity(lang::Int rarity) const override {
    return entries.idsOf(rarity);
  }
  std::vector<lang::Int> getCharacterIds() const override { return entries.ids; }
  std::shared_ptr<const GachaOddsCharacterPeek> getCharacter(lang::Int characterId) const override;
  // Read with at(), so a rarity without a total is an error, not a silent zero. getCharacter
  // passes the rarity of the row it found.
  std::int64_t rarityTotalWeight(lang::Int rarity) const { return entries.totalByRarity.at(rarity); }

  const std::shared_ptr<const master::runtime::ILogicAssetContainer> logicAssets;
  const GachaEntryOdds<GachaOddsValues> entries;
};

// One character entry, made afresh by each getCharacter with its rarity's
// entry total of that moment.
class GachaOddsCharacterLogic final : public GachaOddsCharacterPeek {
 public:
  static constexpr std::string_view kTypeName = "vavuzav.common.data.gacha.GachaOddsCharacterLogic";
  // Parameters and members share names: inside the parentheses the name means the parameter, so
  // the moves empty the arguments and not the members.
  GachaOddsCharacterLogic(std::shared_ptr<const CharacterGachaOddsLogic> gachaOddsLogic, GachaOddsValues values,
                          std::int64_t characterTotalWeight)
      : gachaOddsLogic(std::move(gachaOddsLogic)), values(std::move(values)), characterTotalWeight(characterTotalWeight) {}

  double get_weight() const override { return values.weight; }
  lang::Int get_rarity() const override { return values.rarity; }
  bool get_oddsUp() const override { return values.odds_up; }
  double get_odds() const override;
  lang::Int get_characterId() const override { return values.character_id; }
  bool getTrialReading(bool oddsUpAsTrialReading) const override;

  const std::shared_ptr<const CharacterGachaOddsLogic> gachaOddsLogic;
  const GachaOddsValues values;
  // Has to be the total for `values.rarity`, because get_odds passes the two on together.
  const std::int64_t characterTotalWeight;
};

}  // namespace vavuzav::common::data::gacha
