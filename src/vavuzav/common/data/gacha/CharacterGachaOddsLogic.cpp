/*
 * Loads a banner's character entries from three rarity tables at construction and answers lookups
 * from them. getCharacters walks the id list and passes each id to getCharacter, which wraps the
 * stored row, the total weight of its rarity and a shared reference to this logic in a new object.
 * That object works out its odds only when asked.
 */
#include "vavuzav/common/data/gacha/CharacterGachaOddsLogic.hpp"

#include <string>
#include <utility>

#include "vavuzav/common/data/gacha/GachaEntryOddsMath.hpp"
#include "vavuzav/common/data/gacha/GachaOddsTables.hpp"
#include "vavuzav/error/ClientError.hpp"

namespace vavuzav::common::data::gacha {

// The odds group goes to the base class alone; the entry tables are chosen by the three string
// ids, and the lambda tells the reader which field of a row is its id.
CharacterGachaOddsLogic::CharacterGachaOddsLogic(
    std::shared_ptr<const GachaLogic> gacha, const GachaOddsCharacterStringIdCollection& stringIds,
    GachaOddsGroupKind group, const std::shared_ptr<const master::runtime::ILogicAssetContainer>& assets)
    : GachaRarityOddsLogic(std::move(gacha), group, assets),
      logicAssets(assets),
      entries(GachaEntryOdds<GachaOddsValues>::read<GachaOddsTable>(
          *assets, &GachaOddsTools::getCharacterOddsPath, {stringIds.rarity3, stringIds.rarity4, stringIds.rarity5},
          [](const GachaOddsValues& row) { return row.character_id; })) {}

std::vector<std::shared_ptr<const GachaOddsCharacterPeek>> CharacterGachaOddsLogic::getCharacters() const {
  std::vector<std::shared_ptr<const GachaOddsCharacterPeek>> out;
  out.reserve(entries.ids.size());
  for (const lang::Int id : entries.ids) out.push_back(getCharacter(id));
  return out;
}

std::shared_ptr<const GachaOddsCharacterPeek> CharacterGachaOddsLogic::getCharacter(lang::Int characterId) const {
  const auto it = entries.values.find(characterId);
  if (it == entries.values.end()) throw error::ClientError(kNoCharacterCode, "对象角色不存在。");
  // shared_from_this needs a shared_ptr that already owns this logic, so this cannot run inside
  // the constructor or on a stack object.
  return std::make_shared<GachaOddsCharacterLogic>(
      std::static_pointer_cast<const CharacterGachaOddsLogic>(shared_from_this()), it->second,
      rarityTotalWeight(it->second.rarity));
}

double GachaOddsCharacterLogic::get_odds() const {
  return entryOdds(*gachaOddsLogic, values.weight, values.rarity, characterTotalWeight);
}

// The forced flag wins whatever the argument. Without it, an odds-up entry still gives false when
// `oddsUpAsTrialReading` is false.
bool GachaOddsCharacterLogic::getTrialReading(bool oddsUpAsTrialReading) const {
  if (values.to_use_as_trial_reading_forced) return true;
  return values.odds_up && oddsUpAsTrialReading;
}

}  // namespace vavuzav::common::data::gacha
