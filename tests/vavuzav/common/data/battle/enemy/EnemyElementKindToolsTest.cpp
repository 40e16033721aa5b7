// The element rotation of inheriting enemies and bosses, and the boss's
// name and fore animation drawn from the same pair.
#include <gtest/gtest.h>

#include <string>

#include "vavuzav/common/data/battle/enemy/EnemyElementKindTools.hpp"

namespace {

using namespace vavuzav::common::data::battle::enemy;
using vavuzav::common::data::general::ElementKind;

const EnemyElementKind kInherit = EnemyElementKind::Inherit{"r", "b", "y", "g", "w", "k"};
const BossElementKind kBossInherit =
    BossElementKind::Inherit{"R", "r", "B", "b", "Y", "y", "G", "g", "W", "w", "K", "k"};

TEST(EnemyElementKindTools, InheritingKindsFollowTheRotationFixedKindsKeepTheirElement) {
  // quest element -> element fought with, name drawn, fore animation
  struct Case {
    lang::Int quest, element;
    const char* name;
    const char* fore;
  } cases[] = {{0, 3, "G", "g"}, {1, 0, "R", "r"}, {2, 1, "B", "b"},
               {3, 2, "Y", "y"}, {4, 5, "K", "k"}, {5, 4, "W", "w"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.quest);
    const ElementKind quest{c.quest};
    EXPECT_EQ(EnemyElementKindTools::toOppositeElementKind(kInherit, quest).value, c.element);
    EXPECT_EQ(EnemyElementKindTools::foreAnimation(kInherit, quest), c.fore);
    EXPECT_EQ(BossElementKindTools::getHumanReadableName(kBossInherit, quest), c.name);
    // The boss's name and its fore animation come from the same pair.
    const auto asEnemy = EnemyElementKindTools::fromBossElementKind(kBossInherit);
    EXPECT_EQ(EnemyElementKindTools::foreAnimation(asEnemy, quest), c.fore);
    EXPECT_EQ(EnemyElementKindTools::toOppositeElementKind(EnemyElementKind::Red{"p"}, quest).value, 0);
    EXPECT_EQ(EnemyElementKindTools::toOppositeElementKind(EnemyElementKind::Black{"p"}, quest).value, 5);
    EXPECT_EQ(BossElementKindTools::getHumanReadableName(BossElementKind::White{"Shiro", "p"}, quest), "Shiro");
  }
}

TEST(EnemyElementKindTools, BossKindsDropTheirNames) {
  EXPECT_EQ(EnemyElementKindTools::fromBossElementKind(BossElementKind::Black{"Kuro", "path"}),
            EnemyElementKind(EnemyElementKind::Black{"path"}));
  EXPECT_EQ(EnemyElementKindTools::fromBossElementKind(kBossInherit), kInherit);
}

}  // namespace
