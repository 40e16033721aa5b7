/*
 * Reads the player's owned characters and returns them filtered, sorted or picked into a party.
 * The list queries start from getAll, which builds a new list on each call, so they can erase,
 * move and reorder entries freely. Filters and element choices arrive as packed integers that are
 * split into a kind and a value. Comparators return a negative number when the first character
 * goes first, and are wrapped in tie-breakers that end with the id, so the order does not hang on
 * how the player lists the characters.
 */
#include "vavuzav/common/data/character/repository/OwnedCharacterRepository.hpp"

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <string>
#include <utility>

#include "lang/IntSaturate.hpp"
#include "lang/NumberText.hpp"
#include "vavuzav/common/data/general/ElementKindTools.hpp"
#include "vavuzav/error/ClientError.hpp"

namespace vavuzav::common::data::character::repository {

namespace {

using Repo = OwnedCharacterRepository;

// The top byte holds the kind and the lower three bytes the value: 0x01000002 is the element kind
// with value 2.
constexpr std::uint32_t kKindMask = 0xFF000000u;
constexpr std::uint32_t kValueMask = 0x00FFFFFFu;
// With a kind of zero, a packed rarity filter is simply the rarity number.
constexpr std::uint32_t kRarityKind = 0;
constexpr std::uint32_t kElementKind = 0x01000000u;
constexpr std::uint32_t kSpecialityKind = 0x02000000u;
constexpr lang::Int kMinRarity = 1;
constexpr lang::Int kMaxRarity = 5;

std::uint32_t kindOf(lang::Int packed) { return static_cast<std::uint32_t>(packed) & kKindMask; }
lang::Int valueOf(lang::Int packed) { return static_cast<lang::Int>(static_cast<std::uint32_t>(packed) & kValueMask); }

// a - b without overflow: exact where it fits 32 bits, else held at the
// nearer bound, so that the sign is always that of the true difference.
lang::Int difference(std::int64_t a, std::int64_t b) { return lang::saturate(a - b); }

// Compares instead of subtracting, because a gap in milliseconds can leave the 32-bit range: 30
// days is already 2,592,000,000.
lang::Int threeWay(double a, double b) { return a < b ? -1 : a > b ? 1 : 0; }

// Element filters and party choices are matched against this index, so their packed values must be
// indexes too.
lang::Int elementIndex(const OwnedCharacterLogic& c) { return general::ElementKindTools::getIndex(c.get_element()); }

bool contains(const std::vector<lang::Int>& list, lang::Int v) { return std::find(list.begin(), list.end(), v) != list.end(); }

// The element a recommended-party choice names; None for all elements.
lang::Option<lang::Int> chosenElement(RecommendedElementKind kind) {
  // A choice of some other kind does not fail; it counts as all elements.
  if (kindOf(kind.value) == kElementKind) return lang::Some(valueOf(kind.value));
  return lang::None;
}

// The sort is stable, so characters the comparator calls equal keep the order they came in.
void sortBy(Repo::Characters& list, const Repo::Comparator& compare) {
  std::stable_sort(list.begin(), list.end(), [&](const auto& a, const auto& b) { return compare(*a, *b) < 0; });
}

std::size_t partySize(bool six) { return six ? 6 : 3; }

}  // namespace

OwnedCharacterRepository::OwnedCharacterRepository(std::shared_ptr<const PlayerForCharacter> owner,
                                                   std::shared_ptr<const master::runtime::ILogicAssetContainer> assets,
                                                   lang::Int byElement, lang::Int forModerate)
    : player(std::move(owner)),
      logicAssets(std::move(assets)),
      levelCorrectionValueByRecommendedElement(byElement),
      levelCorrectionValueForModerateLevelComparison(forModerate) {}

// Queries.

Repo::Characters Repo::find(const std::vector<CharacterFilter>& filters, CharacterOrderCriteria orderCriteria,
                            ds::OrderDirection orderDirection) const {
  // Values of one kind are alternatives, while different kinds must hold together: rarities 4 and
  // 5 with element 2 keep characters of rarity 4 or 5 whose element index is 2. A kind without
  // filters restricts nothing.
  std::vector<lang::Int> rarities, elements, specialities;
  for (const auto& f : filters) {
    const lang::Int value = valueOf(f.value);
    switch (kindOf(f.value)) {
      case kRarityKind:
        // Only rarity is checked for range, and before any character is fetched: 0 and 6 throw,
        // whereas an element or speciality value that no character has just gives an empty list.
        if (value < kMinRarity || value > kMaxRarity) {
          throw error::ClientError(2352, "稀有度有效数值是从" + lang::intToText(kMinRarity) + "到" +
                                             lang::intToText(kMaxRarity));
        }
        rarities.push_back(value);
        break;
      case kElementKind:
        elements.push_back(value);
        break;
      case kSpecialityKind:
        specialities.push_back(value);
        break;
      // A filter of an unknown kind is ignored.
      default:
        break;
    }
  }
  Characters out = getAll();
  if (!elements.empty()) std::erase_if(out, [&](const auto& c) { return !characterMatchElement(elements, *c); });
  if (!rarities.empty()) std::erase_if(out, [&](const auto& c) { return !characterMatchRarity(rarities, *c); });
  if (!specialities.empty()) {
    std::erase_if(out, [&](const auto& c) { return !characterMatchSpecialityType(specialities, *c); });
  }
  sortBy(out, getCharacterComparatorBy(orderCriteria, orderDirection));
  return out;
}

// Characters of the chosen element come first, by falling recommended value, and the rest only
// fill the places left. With six places and four matches, the two best others are added after
// them, even if they are stronger. A player with too few characters gets a shorter list.
Repo::Characters Repo::getRecommendedPartyMembers(RecommendedElementKind elementKind, bool six) const {
  const std::size_t n = partySize(six);
  const Comparator compare = [](const OwnedCharacterLogic& a, const OwnedCharacterLogic& b) {
    return characterCompareByOrId(characterCompareByReverseRecommendedPartyValue, a, b);
  };
  const auto element = chosenElement(elementKind);
  Characters pool, others;
  for (auto& c : getAll()) {
    if (element.isNone() || elementIndex(*c) == element.get()) {
      pool.push_back(std::move(c));
    } else {
      others.push_back(std::move(c));
    }
  }
  sortBy(pool, compare);
  if (pool.size() >= n) {
    pool.resize(n);
    return pool;
  }
  sortBy(others, compare);
  // Limited to what others holds, since the insert would otherwise run past its end.
  const std::size_t wanted = std::min(n - pool.size(), others.size());
  pool.insert(pool.end(), others.begin(), others.begin() + static_cast<std::ptrdiff_t>(wanted));
  return pool;
}

// Takes moderate characters first, ordered by how near their corrected level is to the target,
// then fills up with the others from the highest level down. The correction affects only the
// order: whether a character is moderate is judged on its plain level.
Repo::Characters Repo::getModerateLevelPartyMembers(lang::Int level, RecommendedElementKind elementKind,
                                                    bool six) const {
  const std::size_t n = partySize(six);
  Characters moderate, immoderate;
  for (auto& c : getAll()) (isModerateCharacter(level, *c) ? moderate : immoderate).push_back(std::move(c));
  sortBy(moderate, [&](const OwnedCharacterLogic& a, const OwnedCharacterLogic& b) {
    return characterCompareByOrId(
        [&](const OwnedCharacterLogic& x, const OwnedCharacterLogic& y) {
          return compareByCorrectedLevel(level, elementKind, x, y);
        },
        a, b);
  });
  if (moderate.size() >= n) {
    moderate.resize(n);
    return moderate;
  }
  sortBy(immoderate, [](const OwnedCharacterLogic& a, const OwnedCharacterLogic& b) {
    // The arguments are swapped to put the higher level first; the id tie-break around it still
    // runs upwards.
    return characterCompareByOrId(
        [](const OwnedCharacterLogic& x, const OwnedCharacterLogic& y) { return difference(y.get_level(), x.get_level()); },
        a, b);
  });
  const std::size_t wanted = std::min(n - moderate.size(), immoderate.size());
  moderate.insert(moderate.end(), immoderate.begin(), immoderate.begin() + static_cast<std::ptrdiff_t>(wanted));
  return moderate;
}

lang::Int Repo::getCorrectedLevel(const OwnedCharacterLogic& character, RecommendedElementKind elementKind) const {
  const auto element = chosenElement(elementKind);
  if (element.isSome() && elementIndex(character) == element.get()) {
    return lang::wrapAdd(character.get_level(), levelCorrectionValueByRecommendedElement);
  }
  return character.get_level();
}

lang::Int Repo::compareByCorrectedLevel(lang::Int level, RecommendedElementKind elementKind, const OwnedCharacterLogic& a,
                                        const OwnedCharacterLogic& b) const {
  // Summed in 64 bits so that neither the target nor the distance can overflow. For level 40 with
  // a comparison correction of 5 the target is 45. If the element correction is 3, a level 42
  // character of the chosen element counts as 45, at distance 0, and beats a level 44 one of
  // another element, at distance 1.
  const std::int64_t target = std::int64_t{level} + levelCorrectionValueForModerateLevelComparison;
  const auto distance = [&](const OwnedCharacterLogic& c) {
    const std::int64_t d = target - getCorrectedLevel(c, elementKind);
    return d < 0 ? -d : d;
  };
  return difference(distance(a), distance(b));
}

Repo::Characters Repo::getPossibleOverLimit(const std::vector<item::OwnedItemLogic>& ownedItems) const {
  Characters out = getAll();
  // What is left keeps the order of the player's ids, as no sort follows.
  std::erase_if(out, [&](const auto& c) { return !c->canOverLimit(ownedItems); });
  return out;
}

std::vector<master::generated::CharacterId> Repo::getAllIds() const { return player->getOwnedCharacterIds(); }

Repo::Characters Repo::getAll() const {
  Characters out;
  for (const auto id : getAllIds()) out.push_back(get(id));
  return out;
}

Repo::Character Repo::get(master::generated::CharacterId id) const { return player->getOwnedCharacter(id); }

// Comparators.

Repo::Comparator Repo::getCharacterComparatorBy(CharacterOrderCriteria criteria, ds::OrderDirection direction) {
  // Indexed by the value of the criteria, so the order of the entries must follow those values.
  static constexpr lang::Int (*kBase[])(const OwnedCharacterLogic&, const OwnedCharacterLogic&) = {
      characterCompareByUse,        characterCompareByRarity, characterCompareByLevel,
      characterCompareByHp,         characterCompareByAttack, characterCompareBySkillLevel,
      characterCompareByJoin,       characterCompareByElement, characterCompareByStack,
  };
  // Stands for a criterion outside the table: every pair ties, and the tie-breakers alone decide
  // the order.
  Comparator base = [](const OwnedCharacterLogic&, const OwnedCharacterLogic&) { return 0; };
  if (criteria.value >= 0 && criteria.value < static_cast<lang::Int>(std::size(kBase))) {
    base = kBase[criteria.value];
  }
  // Only the chosen criterion is reversed. The tie-breakers are added afterwards and run the same
  // way in both directions.
  if (direction.value == 1) {
    base = [inner = std::move(base)](const OwnedCharacterLogic& a, const OwnedCharacterLogic& b) {
      return characterCompareReverseBy(inner, a, b);
    };
  }
  // Ties fall to element, then rarity, then id: at equal level, element 0 with rarity 3 goes
  // before element 1 with rarity 5. base is captured by value because the returned comparator
  // outlives this call, while the inner lambdas live only during one comparison and can refer to
  // it.
  return [base = std::move(base)](const OwnedCharacterLogic& a, const OwnedCharacterLogic& b) {
    const Comparator byElement = [&](const OwnedCharacterLogic& x, const OwnedCharacterLogic& y) {
      return characterCompareByOrElement(base, x, y);
    };
    const Comparator byRarity = [&](const OwnedCharacterLogic& x, const OwnedCharacterLogic& y) {
      return characterCompareByOrRarity(byElement, x, y);
    };
    return characterCompareByOrId(byRarity, a, b);
  };
}

lang::Int Repo::characterCompareByUse(const OwnedCharacterLogic& a, const OwnedCharacterLogic& b) {
  return threeWay(a.get_useDate().ms(), b.get_useDate().ms());
}
lang::Int Repo::characterCompareByRarity(const OwnedCharacterLogic& a, const OwnedCharacterLogic& b) {
  return difference(a.get_rarity(), b.get_rarity());
}
lang::Int Repo::characterCompareByLevel(const OwnedCharacterLogic& a, const OwnedCharacterLogic& b) {
  return difference(a.get_level(), b.get_level());
}
lang::Int Repo::characterCompareByHp(const OwnedCharacterLogic& a, const OwnedCharacterLogic& b) {
  return difference(a.get_hp(), b.get_hp());
}
lang::Int Repo::characterCompareByAttack(const OwnedCharacterLogic& a, const OwnedCharacterLogic& b) {
  return difference(a.get_atk(), b.get_atk());
}
lang::Int Repo::characterCompareBySkillLevel(const OwnedCharacterLogic& a, const OwnedCharacterLogic& b) {
  return difference(a.get_actionSkillLevel(), b.get_actionSkillLevel());
}
lang::Int Repo::characterCompareByJoin(const OwnedCharacterLogic& a, const OwnedCharacterLogic& b) {
  return threeWay(a.get_joinDate().ms(), b.get_joinDate().ms());
}
lang::Int Repo::characterCompareByElement(const OwnedCharacterLogic& a, const OwnedCharacterLogic& b) {
  // Runs opposite to the tie-break in characterCompareByOrElement: the higher index goes first
  // here, and the lower one once the direction is reversed.
  return difference(elementIndex(b), elementIndex(a));
}
lang::Int Repo::characterCompareByStack(const OwnedCharacterLogic& a, const OwnedCharacterLogic& b) {
  return difference(a.get_stack(), b.get_stack());
}
lang::Int Repo::characterCompareByReverseRecommendedPartyValue(const OwnedCharacterLogic& a,
                                                               const OwnedCharacterLogic& b) {
  return difference(b.get_recommendedPartyValue(), a.get_recommendedPartyValue());
}

lang::Int Repo::characterCompareReverseBy(const Comparator& inner, const OwnedCharacterLogic& a,
                                          const OwnedCharacterLogic& b) {
  // Negated through difference because an inner result may already sit at the lowest 32-bit value,
  // which has no positive counterpart; it becomes the highest value and the sign still flips.
  return difference(0, inner(a, b));
}
lang::Int Repo::characterCompareByOrElement(const Comparator& inner, const OwnedCharacterLogic& a,
                                            const OwnedCharacterLogic& b) {
  const lang::Int r = inner(a, b);
  return r != 0 ? r : difference(elementIndex(a), elementIndex(b));
}
lang::Int Repo::characterCompareByOrRarity(const Comparator& inner, const OwnedCharacterLogic& a,
                                           const OwnedCharacterLogic& b) {
  const lang::Int r = inner(a, b);
  // On a tie the higher rarity goes first, unlike characterCompareByRarity, which puts the lower
  // one first.
  return r != 0 ? r : difference(b.get_rarity(), a.get_rarity());
}
lang::Int Repo::characterCompareByOrId(const Comparator& inner, const OwnedCharacterLogic& a,
                                       const OwnedCharacterLogic& b) {
  const lang::Int r = inner(a, b);
  // The lower id goes first. As the outermost tie-break, this leaves a tie only between entries
  // with the same id.
  return r != 0 ? r : difference(a.get_id().value, b.get_id().value);
}

// Predicates.

bool Repo::characterMatchElement(const std::vector<lang::Int>& elements, const OwnedCharacterLogic& c) {
  return contains(elements, elementIndex(c));
}
bool Repo::characterMatchRarity(const std::vector<lang::Int>& rarities, const OwnedCharacterLogic& c) {
  return contains(rarities, c.get_rarity());
}
bool Repo::characterMatchSpecialityType(const std::vector<lang::Int>& specialities, const OwnedCharacterLogic& c) {
  // Matched on the type's raw value, whereas elements are matched on an index.
  return contains(specialities, c.specialityType.value);
}
bool Repo::isModerateCharacter(lang::Int level, const OwnedCharacterLogic& c) {
  const lang::Int own = c.get_level();
  // The level must have been reached and there must be room to grow. For level 30 and a cap of 40,
  // own levels 30 to 39 pass; 29 is too low, and 40 fails because it is at the cap.
  return level <= own && own < c.get_currentLevelCap();
}

}  // namespace vavuzav::common::data::character::repository
