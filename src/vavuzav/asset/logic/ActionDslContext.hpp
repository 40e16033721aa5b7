#pragma once
// One battle's enemy level and recommended element, carried from the quest
// path builders into the loading of terrains and action programs: the
// element forms the programs' load keys, the level picks level-keyed enemy
// rows. Both 0 when omitted; never changed after construction.
#include <string_view>

#include "lang/Int.hpp"

namespace vavuzav::asset::logic {

struct ActionDslContext {
  static constexpr std::string_view kTypeName = "vavuzav.asset.logic.ActionDslContext";
  ActionDslContext() = default;
  ActionDslContext(lang::Int enemyLevel, lang::Int recommendedElement)
      : enemyLevel(enemyLevel), recommendedElement(recommendedElement) {}

  lang::Int enemyLevel = 0;
  lang::Int recommendedElement = 0;
};

}  // namespace vavuzav::asset::logic
