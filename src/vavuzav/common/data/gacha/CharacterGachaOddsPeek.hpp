#pragma once
#include <memory>
#include <string_view>
#include <vector>

#include "lang/Int.hpp"
#include "vavuzav/common/data/gacha/GachaOddsCharacterPeek.hpp"
#include "vavuzav/common/data/gacha/GachaRarityOddsPeek.hpp"

namespace vavuzav::common::data::gacha {

class CharacterGachaOddsPeek : public virtual GachaRarityOddsPeek {
 public:
  static constexpr std::string_view kTypeName = "vavuzav.common.data.gacha.CharacterGachaOddsPeek";
  // One entry per id of getCharacterIds, in that order.
  virtual std::vector<std::shared_ptr<const GachaOddsCharacterPeek>> getCharacters() const = 0;
  virtual const std::vector<lang::Int>& getCharacterIdsByRarity(lang::Int rarity) const = 0;
  virtual std::vector<lang::Int> getCharacterIds() const = 0;
  // 2021 for an id no table lists.
  virtual std::shared_ptr<const GachaOddsCharacterPeek> getCharacter(lang::Int characterId) const = 0;
};

}  // namespace vavuzav::common::data::gacha
