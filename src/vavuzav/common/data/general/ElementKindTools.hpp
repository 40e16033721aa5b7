#pragma once
// Presentation of the six elements: names through UI strings, keys, icon
// images, colours, the order of optional elements (none last) and the enemy
// element of a quest's recommended element.
#include <string>

#include "lang/Int.hpp"
#include "lang/Option.hpp"
#include "vavuzav/common/data/general/ElementKind.hpp"
#include "vavuzav/master/runtime/ILogicAssetContainer.hpp"

namespace vavuzav::common::data::general {

struct ElementKindTools {
  // The one-character name; "X" for a value outside 0 to 5. The other
  // operations raise lang::TextError for such a value.
  static std::string toHumanReadableName(ElementKind element);
  static std::string getName(ElementKind element, const master::runtime::ILogicAssetContainer& strings);
  static std::string getFullName(ElementKind element, const master::runtime::ILogicAssetContainer& strings);
  static std::string getIconTag(ElementKind element, const master::runtime::ILogicAssetContainer& strings);
  static std::string getOptionName(const lang::Option<ElementKind>& element,
                                   const master::runtime::ILogicAssetContainer& strings);
  static std::string getOptionFullName(const lang::Option<ElementKind>& element,
                                       const master::runtime::ILogicAssetContainer& strings);
  static std::string getKey(ElementKind element);
  static lang::Int getIndex(ElementKind element) { return element.value; }
  // Negative, zero or positive: present elements by index, then none.
  static lang::Int sortOptionElementKind(const lang::Option<ElementKind>& a, const lang::Option<ElementKind>& b);
  static std::string getImagePath(ElementKind element, bool active);
  static std::string getOptionImagePath(const lang::Option<ElementKind>& element);
  // 24-bit RGB.
  static lang::Int getColor(ElementKind element);
  static ElementKind convertElementRecommendToEnemy(ElementKind recommended);
  // The inverse: the element recommended against an enemy element.
  static ElementKind convertElementEnemyToRecommend(ElementKind enemy);
};

}  // namespace vavuzav::common::data::general
