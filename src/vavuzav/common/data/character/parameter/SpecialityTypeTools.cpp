/*
 * Maps speciality and gender values to fixed display data through two constant tables whose
 * positions are the values themselves. Lookups go through rowOf, which checks the range first, and
 * the two getName methods pass the key they find to the container's UI strings. A new value
 * therefore needs a row at the matching position, or its lookups throw.
 */
#include "vavuzav/common/data/character/parameter/SpecialityTypeTools.hpp"

#include <array>

#include "lang/NumberText.hpp"
#include "lang/TextError.hpp"

namespace vavuzav::common::data::character::parameter {

namespace {

// The views point at string literals, so what the getters return stays valid for the whole run of
// the program.
struct SpecialityRow {
  // Counts from 1 and is separate from the row's position: Knight sits at position 0 but has order
  // 2, so it is shown after Fighter, at position 1 with order 1.
  lang::Int displayOrder;
  std::string_view nameKey;
  std::string_view imagePath;
  std::string_view powerFlipActionId;
};

// By value: Knight, Fighter, Ranged, Supporter, Special.
constexpr std::array<SpecialityRow, 5> kSpecialities{{
    {2, "type_knight", "scene/general/sprite_sheet/vector_icon-assets/type_knight", "knight"},
    {1, "type_fighter", "scene/general/sprite_sheet/vector_icon-assets/type_fighter", "fighter"},
    {3, "type_ranged", "scene/general/sprite_sheet/vector_icon-assets/type_ranged", "ranged"},
    {4, "type_supporter", "scene/general/sprite_sheet/vector_icon-assets/type_supporter", "supporter"},
    {5, "type_special", "scene/general/sprite_sheet/vector_icon-assets/type_special", "special"},
}};

// Indexed by the gender's value: 0 female, 1 male, 2 unknown.
constexpr std::array<std::string_view, 3> kGenderNameKeys{"gender_female", "gender_male", "gender_unknown"};

// A value outside the table is refused rather than read past its end.
template <class Table>
const auto& rowOf(const Table& table, lang::Int value, std::string_view what) {
  // The bound is the size of the table passed in, so the first refused value is 5 for specialities
  // and 3 for genders. The text in what only names the kind of value in the error.
  if (value < 0 || static_cast<std::size_t>(value) >= table.size()) {
    throw lang::TextError(std::string(what) + " out of range: " + lang::intToText(value));
  }
  return table[static_cast<std::size_t>(value)];
}

}  // namespace

lang::Int SpecialityTypeTools::getDisplayOrder(ability::SpecialityType type) {
  return rowOf(kSpecialities, type.value, "speciality type").displayOrder;
}

std::string_view SpecialityTypeTools::getNameKey(ability::SpecialityType type) {
  return rowOf(kSpecialities, type.value, "speciality type").nameKey;
}

std::string SpecialityTypeTools::getName(ability::SpecialityType type,
                                         const master::runtime::ILogicAssetContainer& uiStrings) {
  return uiStrings.getUiString(getNameKey(type));
}

std::string_view SpecialityTypeTools::getImagePath(ability::SpecialityType type) {
  return rowOf(kSpecialities, type.value, "speciality type").imagePath;
}

std::string_view SpecialityTypeTools::getPowerFlipActionId(ability::SpecialityType type) {
  return rowOf(kSpecialities, type.value, "speciality type").powerFlipActionId;
}

std::string GenderKindTools::getName(ability::GenderKind gender, const master::runtime::ILogicAssetContainer& uiStrings) {
  return uiStrings.getUiString(rowOf(kGenderNameKeys, gender.value, "gender"));
}

}  // namespace vavuzav::common::data::character::parameter
