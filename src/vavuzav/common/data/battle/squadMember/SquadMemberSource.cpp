/*
 * Stores the attributes of a squad member and answers whether it, or its unison partner, belongs
 * to one of a list of character groups. Both questions run through the same matches function,
 * which sees only the set of attributes handed to it, so a change to the rules there affects
 * member and partner alike. The constructor replaces null race and tag lists with empty ones, and
 * the tests rely on this when they dereference those lists unchecked.
 */
#include "vavuzav/common/data/battle/squadMember/SquadMemberSource.hpp"

#include <algorithm>
#include <utility>

namespace vavuzav::common::data::battle::squadMember {

namespace {

// Keeps the caller's list when there is one, sharing it, and allocates an empty one only for null.
template <class T>
std::shared_ptr<const std::vector<T>> orEmpty(std::shared_ptr<const std::vector<T>> list) {
  return list ? std::move(list) : std::make_shared<const std::vector<T>>();
}

template <class T>
bool contains(const std::vector<T>& list, const T& value) {
  return std::find(list.begin(), list.end(), value) != list.end();
}

// An attribute that is None equals no value, so a member without a gender or speciality fails
// every group of that sort.
template <class T>
bool isSome(const lang::Option<T>& option, const T& value) {
  return option.isSome() && option.get() == value;
}

// The group test over one set of attributes.
bool matches(const CharacterGroups& groups, const std::vector<general::ElementKind>& elements,
             const lang::Option<ability::SpecialityType>& speciality, const std::vector<master::generated::RaceId>& races,
             const lang::Option<ability::GenderKind>& gender, const std::vector<master::generated::CharacterTagId>& tags) {
  // The groups are alternatives, not conditions to be met together: for the list [element A, race
  // B], a member of another element but of race B fails the first test, passes the second and
  // matches.
  for (const auto& group : groups) {
    const bool match = group.visit([&](const auto& g) {
      using G = std::decay_t<decltype(g)>;
      // Each kind of group compiles only its own branch, which is why g.element or g.race can be
      // named without the other kinds having such a field.
      if constexpr (std::is_same_v<G, ability::CharacterGroup::Element>) {
        return contains(elements, g.element);
      } else if constexpr (std::is_same_v<G, ability::CharacterGroup::Speciality>) {
        return isSome(speciality, g.speciality);
      } else if constexpr (std::is_same_v<G, ability::CharacterGroup::Race>) {
        return contains(races, g.race);
      } else if constexpr (std::is_same_v<G, ability::CharacterGroup::Gender>) {
        return isSome(gender, g.gender);
      } else {
        // A new kind of group stops the build here until it gets a branch of its own, instead of
        // being tested as a tag.
        static_assert(std::is_same_v<G, ability::CharacterGroup::CharacterTag>);
        return contains(tags, g.tag);
      }
    });
    if (match) return true;
  }
  return false;
}

}  // namespace

// Inside the initializers the parameter hides the field of the same name, so each std::move takes
// from the parameter. All four race and tag pointers must pass through orEmpty.
SquadMemberSource::SquadMemberSource(
    lang::Int rarity, std::string pixelArtAnimationPath, lang::Int hp, lang::Int atk, general::ElementKind element,
    lang::Option<ability::GenderKind> gender, Races races, CharacterTags characterTags,
    lang::Option<ability::SpecialityType> specialityType, ability::BattleAbilitySource abilities,
    std::vector<std::string> powerFlipVoicePaths, std::vector<std::string> outholeVoicePaths,
    std::vector<std::string> startVoicePaths, double scale, lang::Int maxSkillPoint, bool invincible,
    std::vector<general::ElementKind> unisonElements, lang::Option<ability::GenderKind> unisonGender,
    Races unisonRaces, CharacterTags unisonCharacterTags, lang::Option<ability::SpecialityType> unisonSpecialityType)
    : rarity(rarity),
      pixelArtAnimationPath(std::move(pixelArtAnimationPath)),
      hp(hp),
      atk(atk),
      element(element),
      gender(std::move(gender)),
      races(orEmpty(std::move(races))),
      characterTags(orEmpty(std::move(characterTags))),
      specialityType(std::move(specialityType)),
      abilities(std::move(abilities)),
      powerFlipVoicePaths(std::move(powerFlipVoicePaths)),
      outholeVoicePaths(std::move(outholeVoicePaths)),
      startVoicePaths(std::move(startVoicePaths)),
      scale(scale),
      maxSkillPoint(maxSkillPoint),
      invincible(invincible),
      unisonElements(std::move(unisonElements)),
      unisonGender(std::move(unisonGender)),
      unisonRaces(orEmpty(std::move(unisonRaces))),
      unisonCharacterTags(orEmpty(std::move(unisonCharacterTags))),
      unisonSpecialityType(std::move(unisonSpecialityType)) {}

// The member's single element is wrapped in a list of one, because the shared test takes a list to
// suit the partner's elements.
bool SquadMemberSource::matchCharacterGroup(const CharacterGroups& groups) const {
  return matches(groups, {element}, specialityType, *races, gender, *characterTags);
}

bool SquadMemberSource::matchUnisonCharacterGroup(const CharacterGroups& groups) const {
  return matches(groups, unisonElements, unisonSpecialityType, *unisonRaces, unisonGender, *unisonCharacterTags);
}

// None is settled before get is reached. Some of an empty list differs from None: it matches
// nobody and gives false.
bool SquadMemberSource::matchOptionCharacterGroup(const lang::Option<ability::OrCharacterGroup>& groups) const {
  return groups.isNone() || matchCharacterGroup(groups.get().value);
}

}  // namespace vavuzav::common::data::battle::squadMember
