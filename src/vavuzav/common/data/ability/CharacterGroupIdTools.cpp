/*
 * Turns resolved character groups back into the ids master data uses for them. Elements,
 * specialities and genders look their number up in fixed tables, while races and character tags
 * already carry their id as text.
 */
#include "vavuzav/common/data/ability/CharacterGroupIdTools.hpp"

#include <string>

#include "lang/NumberText.hpp"
#include "lang/TextError.hpp"

namespace vavuzav::common::data::ability {
namespace {

// The table size is deduced, so the range check follows when a table grows. Table order is the
// numbering: element 0 gives "Red", 5 gives "Black", and 6 throws.
template <std::size_t N>
CharacterGroupId idAt(const std::array<std::string_view, N>& ids, lang::Int i, std::string_view what) {
  // Has to come before the read, as operator[] on the array does no range check of its own.
  if (i < 0 || static_cast<std::size_t>(i) >= N) {
    throw lang::TextError("no character group id for " + std::string(what) + " " + lang::intToText(i));
  }
  return CharacterGroupId{std::string(ids[static_cast<std::size_t>(i)])};
}

}  // namespace

CharacterGroupId CharacterGroupIdTools::fromElement(general::ElementKind element) {
  return idAt(kElementIds, element.value, "element");
}
CharacterGroupId CharacterGroupIdTools::fromSpecialityType(SpecialityType speciality) {
  return idAt(kSpecialityIds, speciality.value, "speciality");
}
CharacterGroupId CharacterGroupIdTools::fromGender(GenderKind gender) {
  return idAt(kGenderIds, gender.value, "gender");
}

CharacterGroupId CharacterGroupIdTools::fromGroup(const CharacterGroup& group) {
  if (const auto* e = group.getIf<CharacterGroup::Element>()) return fromElement(e->element);
  if (const auto* s = group.getIf<CharacterGroup::Speciality>()) return fromSpecialityType(s->speciality);
  if (const auto* r = group.getIf<CharacterGroup::Race>()) return fromRace(r->race);
  if (const auto* g = group.getIf<CharacterGroup::Gender>()) return fromGender(g->gender);
  // CharacterTag is the remaining alternative; a new kind of group needs its own test above, or
  // as() is asked for the wrong one.
  return CharacterGroupId{group.as<CharacterGroup::CharacterTag>().tag.value};
}

}  // namespace vavuzav::common::data::ability
