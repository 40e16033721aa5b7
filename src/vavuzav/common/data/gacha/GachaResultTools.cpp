/*
 * Flattens a draw result into a plain list of character ids, one for each drawn character; an
 * empty draw gives an empty list.
 */
#include "vavuzav/common/data/gacha/GachaResultTools.hpp"

#include "vavuzav/common/data/gacha/GachaResult.hpp"

namespace vavuzav::common::data::gacha {

std::vector<master::generated::CharacterId> GachaResultTools::extractCharacterIds(const GachaResult& result) {
  std::vector<master::generated::CharacterId> ids;
  ids.reserve(result.characters.size());
  for (const auto& c : result.characters) ids.push_back(c.characterId);
  return ids;
}

}  // namespace vavuzav::common::data::gacha
