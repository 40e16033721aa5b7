/*
 * Builds the starting recommended-party setting by overwriting two fields of a default-constructed
 * one.
 */
#include "vavuzav/context/character/RecommendedPartySettingTools.hpp"

namespace vavuzav::context::character {

RecommendedPartySetting RecommendedPartySettingTools::getOrigin() {
  RecommendedPartySetting s;
  s.elementKind = {0};
  s.replaceEquipment = true;
  return s;
}

}  // namespace vavuzav::context::character
