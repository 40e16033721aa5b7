#pragma once
// Every list query over the player's owned characters: the character list
// with its packed filters, criterion and direction; the recommended party
// (strongest first) and the moderate-level party (levels nearest a
// reference), each topped up from the other characters; the characters that
// can be over-limited now; listing by id. Nothing is cached: each query
// reads the owned characters afresh through the player.
//
// A filter or an element choice packs its kind in bits 24 to 31 (0 rarity,
// 0x01000000 element, 0x02000000 speciality; any other kind is ignored) and
// its value in bits 0 to 23. Every list order ends in the id, so each sort
// is a total order. Comparators return the difference of their keys,
// saturated to 32 bits so that its sign is always right; the times are
// compared three-way.
#include <functional>
#include <memory>
#include <vector>

#include "lang/Int.hpp"
#include "vavuzav/common/ds/OrderDirection.hpp"
#include "vavuzav/common/data/character/CharacterFilter.hpp"
#include "vavuzav/common/data/character/CharacterOrderCriteria.hpp"
#include "vavuzav/common/data/character/OwnedCharacterLogic.hpp"
#include "vavuzav/common/data/character/PlayerForCharacter.hpp"
#include "vavuzav/common/data/character/RecommendedElementKind.hpp"

namespace vavuzav::common::data::character::repository {

class OwnedCharacterRepository {
 public:
  static constexpr std::string_view kTypeName =
      "vavuzav.common.data.character.repository.OwnedCharacterRepository";
  using Character = std::shared_ptr<OwnedCharacterLogic>;
  using Characters = std::vector<Character>;
  using Comparator = std::function<lang::Int(const OwnedCharacterLogic&, const OwnedCharacterLogic&)>;

  // The two corrections are the configuration's
  // (level_correction_value_by_recommended_element and
  // level_correction_value_for_moderate_level_comparison), copied once.
  OwnedCharacterRepository(std::shared_ptr<const PlayerForCharacter> player,
                           std::shared_ptr<const master::runtime::ILogicAssetContainer> logicAssets,
                           lang::Int levelCorrectionValueByRecommendedElement,
                           lang::Int levelCorrectionValueForModerateLevelComparison);

  // ClientError 2352 for a rarity filter outside 1 to 5, before anything
  // is read.
  Characters find(const std::vector<CharacterFilter>& filters, CharacterOrderCriteria orderCriteria,
                  ds::OrderDirection orderDirection) const;
  Characters getRecommendedPartyMembers(RecommendedElementKind elementKind, bool six) const;
  Characters getModerateLevelPartyMembers(lang::Int level, RecommendedElementKind elementKind, bool six) const;
  lang::Int getCorrectedLevel(const OwnedCharacterLogic& character, RecommendedElementKind elementKind) const;
  lang::Int compareByCorrectedLevel(lang::Int level, RecommendedElementKind elementKind, const OwnedCharacterLogic& a,
                                    const OwnedCharacterLogic& b) const;
  // Ascending ids.
  Characters getPossibleOverLimit(const std::vector<item::OwnedItemLogic>& ownedItems) const;
  std::vector<master::generated::CharacterId> getAllIds() const;
  Characters getAll() const;
  // ClientError 2262 for a character not owned.
  Character get(master::generated::CharacterId id) const;

  // The criterion (reversed for direction 1), then element ascending,
  // rarity descending, id ascending. A criterion outside 0 to 8 orders by
  // id alone.
  static Comparator getCharacterComparatorBy(CharacterOrderCriteria criteria, ds::OrderDirection direction);
  static lang::Int characterCompareByUse(const OwnedCharacterLogic& a, const OwnedCharacterLogic& b);
  static lang::Int characterCompareByRarity(const OwnedCharacterLogic& a, const OwnedCharacterLogic& b);
  static lang::Int characterCompareByLevel(const OwnedCharacterLogic& a, const OwnedCharacterLogic& b);
  static lang::Int characterCompareByHp(const OwnedCharacterLogic& a, const OwnedCharacterLogic& b);
  static lang::Int characterCompareByAttack(const OwnedCharacterLogic& a, const OwnedCharacterLogic& b);
  static lang::Int characterCompareBySkillLevel(const OwnedCharacterLogic& a, const OwnedCharacterLogic& b);
  static lang::Int characterCompareByJoin(const OwnedCharacterLogic& a, const OwnedCharacterLogic& b);
  // Element index higher first.
  static lang::Int characterCompareByElement(const OwnedCharacterLogic& a, const OwnedCharacterLogic& b);
  static lang::Int characterCompareByStack(const OwnedCharacterLogic& a, const OwnedCharacterLogic& b);
  // Recommended party value higher first.
  static lang::Int characterCompareByReverseRecommendedPartyValue(const OwnedCharacterLogic& a,
                                                                  const OwnedCharacterLogic& b);
  static lang::Int characterCompareReverseBy(const Comparator& inner, const OwnedCharacterLogic& a,
                                             const OwnedCharacterLogic& b);
  static lang::Int characterCompareByOrElement(const Comparator& inner, const OwnedCharacterLogic& a,
                                               const OwnedCharacterLogic& b);
  static lang::Int characterCompareByOrRarity(const Comparator& inner, const OwnedCharacterLogic& a,
                                              const OwnedCharacterLogic& b);
  static lang::Int characterCompareByOrId(const Comparator& inner, const OwnedCharacterLogic& a,
                                          const OwnedCharacterLogic& b);
  static bool characterMatchElement(const std::vector<lang::Int>& elements, const OwnedCharacterLogic& c);
  static bool characterMatchRarity(const std::vector<lang::Int>& rarities, const OwnedCharacterLogic& c);
  static bool characterMatchSpecialityType(const std::vector<lang::Int>& specialities, const OwnedCharacterLogic& c);
  // At or above the level and below the current level cap.
  static bool isModerateCharacter(lang::Int level, const OwnedCharacterLogic& c);
  static bool isImmoderateCharacter(lang::Int level, const OwnedCharacterLogic& c) {
    return !isModerateCharacter(level, c);
  }

  const std::shared_ptr<const PlayerForCharacter> player;
  const std::shared_ptr<const master::runtime::ILogicAssetContainer> logicAssets;
  const lang::Int levelCorrectionValueByRecommendedElement;
  const lang::Int levelCorrectionValueForModerateLevelComparison;
};

}  // namespace vavuzav::common::data::character::repository
