/*
 * Turns an element into what the screens show and sort by: names, text keys, icon paths, colour
 * and the matching enemy element. One constant table indexed by element value feeds nearly all of
 * it, and the ui strings are looked up in the container the caller passes. An absent element
 * stands for "any" and has its own keys and image.
 */
#include "vavuzav/common/data/general/ElementKindTools.hpp"

#include <array>
#include <cstdint>
#include <string_view>

#include "lang/IntSaturate.hpp"
#include "lang/NumberText.hpp"
#include "lang/TextError.hpp"

namespace vavuzav::common::data::general {
namespace {

// The key is the stem of both text keys and icon paths, the colour is 0xRRGGBB, and enemy is the
// value of the element this one is recommended against.
struct Row {
  std::string_view humanName;
  std::string_view key;
  lang::Int color;
  lang::Int enemy;
};

// By element value, Red 0 to Black 5.
constexpr std::array<Row, 6> kRows{{
    {"火", "red", 0xEA354C, 3},
    {"水", "blue", 0x448AFF, 0},
    {"雷", "yellow", 0xFFD71C, 1},
    {"風", "green", 0x77D930, 2},
    {"光", "white", 0xF5FFBB, 5},
    {"闇", "black", 0x5A3A60, 4},
}};

constexpr std::string_view kIconDir = "scene/general/sprite_sheet/vector_icon_color-assets/element_";

// Checks the range before indexing, so a value outside 0 to 5 throws instead of reading past the
// table.
const Row& rowOf(ElementKind e) {
  if (e.value < 0 || e.value >= static_cast<lang::Int>(kRows.size())) {
    throw lang::TextError("no element " + lang::intToText(e.value));
  }
  return kRows[static_cast<std::size_t>(e.value)];
}

// Red with "_full" gives "element_kind_red_full"; an empty suffix gives the plain name's key.
std::string keyOf(ElementKind e, std::string_view suffix) {
  return "element_kind_" + std::string(rowOf(e).key) + std::string(suffix);
}

}  // namespace

// Unlike the other lookups, an unknown value gives "X" here and does not throw.
std::string ElementKindTools::toHumanReadableName(ElementKind element) {
  if (element.value < 0 || element.value >= static_cast<lang::Int>(kRows.size())) return "X";
  return std::string(kRows[static_cast<std::size_t>(element.value)].humanName);
}

std::string ElementKindTools::getName(ElementKind e, const master::runtime::ILogicAssetContainer& strings) {
  return strings.getUiString(keyOf(e, ""));
}
std::string ElementKindTools::getFullName(ElementKind e, const master::runtime::ILogicAssetContainer& strings) {
  return strings.getUiString(keyOf(e, "_full"));
}
std::string ElementKindTools::getIconTag(ElementKind e, const master::runtime::ILogicAssetContainer& strings) {
  return strings.getUiString(keyOf(e, "_icon"));
}
std::string ElementKindTools::getOptionName(const lang::Option<ElementKind>& e,
                                            const master::runtime::ILogicAssetContainer& strings) {
  return e.isSome() ? getName(e.get(), strings) : strings.getUiString("element_kind_any");
}
std::string ElementKindTools::getOptionFullName(const lang::Option<ElementKind>& e,
                                                const master::runtime::ILogicAssetContainer& strings) {
  return e.isSome() ? getFullName(e.get(), strings) : strings.getUiString("element_kind_any_full");
}

std::string ElementKindTools::getKey(ElementKind e) { return std::string(rowOf(e).key); }

// Present elements sort before an absent one, and two absent ones are equal.
lang::Int ElementKindTools::sortOptionElementKind(const lang::Option<ElementKind>& a,
                                                  const lang::Option<ElementKind>& b) {
  if (a.isSome() && b.isSome()) {
    // The difference where it fits 32 bits, else the nearest bound: the
    // sign a sort goes by stays that of the true difference.
    const std::int64_t d = std::int64_t{getIndex(a.get())} - getIndex(b.get());
    return lang::saturate(d);
  }
  if (a.isSome()) return -1;
  if (b.isSome()) return 1;
  return 0;
}

std::string ElementKindTools::getImagePath(ElementKind e, bool active) {
  return std::string(kIconDir) + std::string(rowOf(e).key) + (active ? "" : "_inactive");
}
// A present element gets its active image; there is no inactive form for "any".
std::string ElementKindTools::getOptionImagePath(const lang::Option<ElementKind>& e) {
  return e.isSome() ? getImagePath(e.get(), true) : std::string(kIconDir) + "any";
}

lang::Int ElementKindTools::getColor(ElementKind e) { return rowOf(e).color; }

// Red (0) gives 3, Green; White and Black give each other.
ElementKind ElementKindTools::convertElementRecommendToEnemy(ElementKind recommended) {
  return ElementKind{rowOf(recommended).enemy};
}

// The inverse of convertElementRecommendToEnemy: enemy 3 is found in row 0, so Red is recommended.
ElementKind ElementKindTools::convertElementEnemyToRecommend(ElementKind enemy) {
  // Called only for its range check; the row itself is not needed.
  rowOf(enemy);
  for (std::size_t i = 0; i < kRows.size(); ++i)
    if (kRows[i].enemy == enemy.value) return ElementKind{static_cast<lang::Int>(i)};
  // Not reached while the enemy column holds each value from 0 to 5 once; keep it so when editing
  // the table.
  throw lang::TextError("no element recommended against " + lang::intToText(enemy.value));
}

}  // namespace vavuzav::common::data::general
