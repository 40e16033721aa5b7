/*
 * Works out which element an enemy fights with, and picks the animation path or boss name that
 * goes with it. Inheriting kinds go through rotate, and the result indexes a list laid out in
 * element order. Fixed kinds carry their own text and ignore the quest element. The scheme rests
 * on one shared order, red, blue, yellow, green, white, black, in the lists, the rotation table
 * and the kinds' indices.
 */
#include "vavuzav/common/data/battle/enemy/EnemyElementKindTools.hpp"

#include "lang/NumberText.hpp"
#include "lang/TextError.hpp"

namespace vavuzav::common::data::battle::enemy {

using general::ElementKind;

namespace {

// The six texts of an inheriting kind in element order, or the pairs of a
// boss's (name, path) in element order.
std::array<std::string, 6> paths(const EnemyElementKind::Inherit& k) {
  // The position is the element's value, so reordering these entries would hand an enemy another
  // element's animation.
  return {k.red, k.blue, k.yellow, k.green, k.white, k.black};
}
std::array<std::pair<std::string, std::string>, 6> pairs(const BossElementKind::Inherit& k) {
  return {{{k.redName, k.redForeAnimation},
           {k.blueName, k.blueForeAnimation},
           {k.yellowName, k.yellowForeAnimation},
           {k.greenName, k.greenForeAnimation},
           {k.whiteName, k.whiteForeAnimation},
           {k.blackName, k.blackForeAnimation}}};
}

}  // namespace

// The range is checked first because the array's index operator does not check it. Quest element
// 0, red, reads kRotation[0] = 3, which is green.
ElementKind EnemyElementKindTools::rotate(ElementKind questElement) {
  if (questElement.value < 0 || questElement.value >= static_cast<lang::Int>(kRotation.size())) {
    throw lang::TextError("quest element " + lang::intToText(questElement.value) + " outside 0..5");
  }
  return ElementKind{kRotation[static_cast<std::size_t>(questElement.value)]};
}

ElementKind EnemyElementKindTools::toOppositeElementKind(const EnemyElementKind& kind, ElementKind questElement) {
  // Index 0 is the inheriting kind and the fixed ones follow in element order, so Yellow at index
  // 3 gives element 2. A fixed kind never reaches rotate and so cannot throw for a bad quest
  // element.
  if (kind.index() == 0) return rotate(questElement);
  return ElementKind{static_cast<lang::Int>(kind.index()) - 1};
}

EnemyElementKind EnemyElementKindTools::fromBossElementKind(const BossElementKind& kind) {
  switch (kind.index()) {
    case 0: {
      const auto p = pairs(kind.as<BossElementKind::Inherit>());
      // Takes the second of each pair, the animation path, and relies on both Inherit types
      // listing their elements in the same order.
      return EnemyElementKind::Inherit{p[0].second, p[1].second, p[2].second, p[3].second, p[4].second, p[5].second};
    }
    case 1:
      return EnemyElementKind::Red{kind.as<BossElementKind::Red>().foreAnimation};
    case 2:
      return EnemyElementKind::Blue{kind.as<BossElementKind::Blue>().foreAnimation};
    case 3:
      return EnemyElementKind::Yellow{kind.as<BossElementKind::Yellow>().foreAnimation};
    case 4:
      return EnemyElementKind::Green{kind.as<BossElementKind::Green>().foreAnimation};
    case 5:
      return EnemyElementKind::White{kind.as<BossElementKind::White>().foreAnimation};
    // Index 6, Black, is the one left for the default, which also gives every path a return.
    default:
      return EnemyElementKind::Black{kind.as<BossElementKind::Black>().foreAnimation};
  }
}

std::string EnemyElementKindTools::foreAnimation(const EnemyElementKind& kind, ElementKind questElement) {
  if (const auto* inherit = kind.getIf<EnemyElementKind::Inherit>()) {
    // Indexed by the rotated element, not the quest's: on a blue quest, 1, rotation gives 0 and
    // the red path is returned.
    return paths(*inherit)[static_cast<std::size_t>(rotate(questElement).value)];
  }
  // The visitor is compiled for every alternative, Inherit included, so the branch without the
  // field must exist. It yields an empty text.
  return kind.visit([](const auto& p) {
    if constexpr (requires { p.foreAnimation; })
      return p.foreAnimation;
    else
      return std::string();
  });
}

std::string BossElementKindTools::getHumanReadableName(const BossElementKind& kind, ElementKind questElement) {
  if (const auto* inherit = kind.getIf<BossElementKind::Inherit>()) {
    return pairs(*inherit)[static_cast<std::size_t>(EnemyElementKindTools::rotate(questElement).value)].first;
  }
  // Same pattern as in foreAnimation: an alternative without a name of its own gives an empty
  // text.
  return kind.visit([](const auto& p) {
    if constexpr (requires { p.humanReadableName; })
      return p.humanReadableName;
    else
      return std::string();
  });
}

}  // namespace vavuzav::common::data::battle::enemy
