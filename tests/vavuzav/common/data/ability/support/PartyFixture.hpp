/*
 * Stands in for battle characters and parties where ability code asks about groups, variety and
 * unison partners. A FakeCharacter answers from the attributes it was constructed with and looks
 * up no master table. FakeParty holds the mains and derives the unison half from them on each
 * call, so the two halves cannot disagree.
 */
#pragma once
// Characters by their own attributes (element, speciality, races), and a
// party of three main slots whose unison characters follow the mains.
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "vavuzav/common/data/ability/BattleCharacterForAbility.hpp"
#include "vavuzav/common/data/ability/CharacterGroupIdTools.hpp"

namespace vztest {

namespace ab = vavuzav::common::data::ability;

class FakeCharacter final : public ab::BattleCharacterForAbility {
 public:
  explicit FakeCharacter(vavuzav::common::data::general::ElementKind element, std::vector<std::string> races = {},
                         ab::SpecialityType speciality = ab::SpecialityType::Knight,
                         std::shared_ptr<const FakeCharacter> unison = nullptr)
      : element_(element), races_(std::move(races)), speciality_(speciality), unison_(std::move(unison)) {}
  // Built from the element alone, so two characters of one element share this id.
  std::string get_stringId() const override { return "chr_" + std::to_string(element_.value); }
  // One matching group is enough, and an empty list matches nothing. Group kinds other than the
  // three tested here count as no match.
  bool matchCharacterGroup(const ab::OrCharacterGroup& groups) const override {
    for (const auto& g : groups.value) {
      if (const auto* e = g.getIf<ab::CharacterGroup::Element>(); e != nullptr && e->element == element_) return true;
      if (const auto* s = g.getIf<ab::CharacterGroup::Speciality>(); s != nullptr && s->speciality == speciality_)
        return true;
      if (const auto* r = g.getIf<ab::CharacterGroup::Race>())
        for (const auto& race : races_)
          if (r->race.value == race) return true;
    }
    return false;
  }
  // Adds to the caller's set, so values shared by several characters count once; a character
  // without races adds nothing for Race. The unison partner is not consulted.
  void getVariety(std::set<std::string>& ids, ab::instant::PartyCharacterVarietyKind kind) const override {
    using K = ab::instant::PartyCharacterVarietyKind;
    if (kind == K::Element) ids.insert(ab::CharacterGroupIdTools::fromElement(element_).value);
    if (kind == K::Race) ids.insert(races_.begin(), races_.end());
    if (kind == K::Speciality) ids.insert(ab::CharacterGroupIdTools::fromSpecialityType(speciality_).value);
  }
  std::shared_ptr<const ab::BattleCharacterForAbility> get_unisonCharacter() const override { return unison_; }

 private:
  vavuzav::common::data::general::ElementKind element_;
  std::vector<std::string> races_;
  ab::SpecialityType speciality_;
  std::shared_ptr<const FakeCharacter> unison_;
};

class FakeParty final : public ab::BattlePartyForAbility {
 public:
  // Must keep at least three entries, with null for an empty slot: at() throws on a shorter
  // vector, and entries past the third are ignored.
  std::vector<std::shared_ptr<const FakeCharacter>> main{nullptr, nullptr, nullptr};
  Characters get_allCharacters() const override {
    Characters all;
    for (std::size_t i = 0; i < 3; ++i) {
      all[i] = main.at(i);
      // Mains fill 0 to 2 and their unisons 3 to 5, so the partner of main 1 is at 4. An empty
      // main slot leaves its unison slot empty too.
      all[i + 3] = main.at(i) != nullptr ? main.at(i)->get_unisonCharacter() : nullptr;
    }
    return all;
  }
};

}  // namespace vztest
