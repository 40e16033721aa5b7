#pragma once
// One character as a battle receives it: fixed stats, element, the groups
// it and its unison partner belong to, its voices and pixel-art animation,
// its battle-ready abilities and the maximum of its skill points, with the
// group tests that abilities ask of a member. Every field is set when built
// and never changes. The race and tag lists are held, not copied: for a
// party member they are the master rows' own lists.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "lang/Int.hpp"
#include "lang/Option.hpp"
#include "vavuzav/common/data/ability/BattleAbilitySource.hpp"
#include "vavuzav/common/data/ability/CharacterGroup.hpp"
#include "vavuzav/common/data/ability/GenderKind.hpp"
#include "vavuzav/common/data/ability/SpecialityType.hpp"
#include "vavuzav/common/data/general/ElementKind.hpp"
#include "vavuzav/master/generated/CharacterTagId.hpp"
#include "vavuzav/master/generated/RaceId.hpp"

namespace vavuzav::common::data::battle::squadMember {

using Races = std::shared_ptr<const std::vector<master::generated::RaceId>>;
using CharacterTags = std::shared_ptr<const std::vector<master::generated::CharacterTagId>>;
using CharacterGroups = std::vector<ability::CharacterGroup>;

class SquadMemberSource {
 public:
  static constexpr std::string_view kTypeName = "vavuzav.common.data.battle.squadMember.SquadMemberSource";

  // Null lists are taken as empty ones.
  SquadMemberSource(lang::Int rarity, std::string pixelArtAnimationPath, lang::Int hp, lang::Int atk,
                    general::ElementKind element, lang::Option<ability::GenderKind> gender, Races races,
                    CharacterTags characterTags, lang::Option<ability::SpecialityType> specialityType,
                    ability::BattleAbilitySource abilities, std::vector<std::string> powerFlipVoicePaths,
                    std::vector<std::string> outholeVoicePaths, std::vector<std::string> startVoicePaths, double scale,
                    lang::Int maxSkillPoint, bool invincible, std::vector<general::ElementKind> unisonElements,
                    lang::Option<ability::GenderKind> unisonGender, Races unisonRaces, CharacterTags unisonCharacterTags,
                    lang::Option<ability::SpecialityType> unisonSpecialityType);
  virtual ~SquadMemberSource() = default;

  // True at the first group, in list order, the member belongs to; false
  // for none (and for an empty list).
  bool matchCharacterGroup(const CharacterGroups& groups) const;
  // The same over the unison partner's groups; without a partner, false.
  bool matchUnisonCharacterGroup(const CharacterGroups& groups) const;
  // None restricts nothing (true); Some of a list is matchCharacterGroup.
  bool matchOptionCharacterGroup(const lang::Option<ability::OrCharacterGroup>& groups) const;

  const lang::Int rarity;
  const std::string pixelArtAnimationPath;
  const lang::Int hp;
  const lang::Int atk;
  const general::ElementKind element;
  const lang::Option<ability::GenderKind> gender;
  const Races races;
  const CharacterTags characterTags;
  const lang::Option<ability::SpecialityType> specialityType;
  const ability::BattleAbilitySource abilities;
  const std::vector<std::string> powerFlipVoicePaths;
  const std::vector<std::string> outholeVoicePaths;
  const std::vector<std::string> startVoicePaths;
  const double scale;
  const lang::Int maxSkillPoint;
  const bool invincible;
  const std::vector<general::ElementKind> unisonElements;
  const lang::Option<ability::GenderKind> unisonGender;
  const Races unisonRaces;
  const CharacterTags unisonCharacterTags;
  const lang::Option<ability::SpecialityType> unisonSpecialityType;
};

}  // namespace vavuzav::common::data::battle::squadMember
