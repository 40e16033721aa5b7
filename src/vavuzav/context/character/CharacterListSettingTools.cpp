/*
 * Builds both starting settings through one helper, so they differ only in the sort key passed in.
 * Comparison works on the raw numbers inside the wrappers: equals checks key and direction and
 * leaves the lists to filtersEqual.
 */
#include "vavuzav/context/character/CharacterListSettingTools.hpp"

#include <algorithm>

namespace vavuzav::context::character {

namespace {

// Leaves the filters as a default-constructed setting has them.
CharacterListSetting origin(lang::Int criterion) {
  CharacterListSetting s;
  s.orderCriteria = {criterion};
  s.orderDirection = {1};
  return s;
}

}  // namespace

CharacterListSetting CharacterListSettingTools::getOrigin() { return origin(7); }

CharacterListSetting CharacterListSettingTools::getOriginAtExpod() { return origin(8); }

CharacterListSetting CharacterListSettingTools::clone(const CharacterListSetting& setting) { return setting; }

bool CharacterListSettingTools::equals(const CharacterListSetting& a, const CharacterListSetting& b) {
  return a.orderCriteria.value == b.orderCriteria.value && a.orderDirection.value == b.orderDirection.value &&
         filtersEqual(a.filters, b.filters);
}

bool CharacterListSettingTools::filtersEqual(const std::vector<common::data::character::CharacterFilter>& a,
                                             const std::vector<common::data::character::CharacterFilter>& b) {
  // The four-iterator form makes lists of different lengths unequal without reading past the
  // shorter one, and {A, B} differs from {B, A}.
  return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                    [](const auto& x, const auto& y) { return x.value == y.value; });
}

}  // namespace vavuzav::context::character
