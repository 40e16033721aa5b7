#pragma once
// How the owned-character list and the character growth screen start
// sorted and filtered, and when two such settings are the same.
#include <string_view>
#include <vector>

#include "vavuzav/context/character/CharacterListSetting.hpp"

namespace vavuzav::context::character {

struct CharacterListSettingTools {
  static constexpr std::string_view kTypeName = "vavuzav.context.character.CharacterListSettingTools";
  // No filter, by element (7), reversed (1).
  static CharacterListSetting getOrigin();
  // The growth screen's: no filter, by stack (8), reversed (1).
  static CharacterListSetting getOriginAtExpod();
  // The same sort key, direction and filters. The copy holds its own list
  // of filters: a change of one list is not a change of the other.
  static CharacterListSetting clone(const CharacterListSetting& setting);
  // Sort key and direction first, then the filters in their order.
  static bool equals(const CharacterListSetting& a, const CharacterListSetting& b);
  static bool filtersEqual(const std::vector<common::data::character::CharacterFilter>& a,
                           const std::vector<common::data::character::CharacterFilter>& b);
};

}  // namespace vavuzav::context::character
