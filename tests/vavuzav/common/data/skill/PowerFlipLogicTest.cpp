// Power flips over their table: the three programs by charge level, their
// listing, failures.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "support/Raised.hpp"
#include "vavuzav/common/data/battle/EnemyFixtures.hpp"
#include "vavuzav/common/data/skill/ActionSkillTables.hpp"
#include "vavuzav/common/data/skill/PowerFlipLogic.hpp"
#include "vavuzav/error/ClientError.hpp"

namespace {

using namespace vavuzav::common::data::skill;
using vavuzav::common::data::character::BattleCharacterOwner;
using vavuzav::common::data::general::ElementKind;
using vztest::keyed;
using vztest::rowNode;

// Puts two power flips, each with three program paths, into a fake asset store and checks the
// logic built over them. Construction looks up the row by id, listing paths needs only that row,
// and the program getters need the matching path loaded into the store beforehand. The tests
// follow that order, from listing without any load, through partly loaded programs, to an id that
// has no row.
std::shared_ptr<vztest::EnemyAssets> flipAssets() {
  auto a = std::make_shared<vztest::EnemyAssets>();
  a->put<PowerFlipActionTable>(keyed({{"ranged", rowNode(PowerFlipActionValues{"pf/r1", "pf/r2", "pf/r3"})},
                                      {"knight", rowNode(PowerFlipActionValues{"pf/k1", "pf/k2", "pf/k3"})}}));
  return a;
}

TEST(PowerFlipLogicTest, ListsTheThreeLevelsInOrderInTheElementWhoeverTheOwnerIs) {
  const auto a = flipAssets();
  const PowerFlipLogic flip("ranged", ElementKind{3}, a);
  // Both owners must give the same three lines, each path followed by the element 3. A fresh
  // builder per owner keeps the lines from piling up.
  for (const auto owner : {BattleCharacterOwner::Me, BattleCharacterOwner::Somebody}) {
    vztest::RecordingBuilder builder;
    flip.resolvePathCollection(builder, owner);
    EXPECT_EQ(builder.lines, (std::vector<std::string>{"program pf/r1:3", "program pf/r2:3", "program pf/r3:3"}));
  }
  EXPECT_EQ(flip.get_powerFlipActionDslPathLv1(), "pf/r1");
  EXPECT_EQ(flip.get_powerFlipActionDslPathLv3(), "pf/r3");
}

TEST(PowerFlipLogicTest, ProgramsComeByChargeLevelOnceLoaded) {
  const auto a = flipAssets();
  const PowerFlipLogic flip("knight", ElementKind{0}, a);
  // Programs are loaded after the logic is built and are still found, so the getters consult the
  // store at call time. The third is left out on purpose.
  a->loadProgram("pf/k1");
  a->loadProgram("pf/k2");
  EXPECT_EQ(flip.get_powerFlipActionLv1(), a->programs.at("pf/k1"));
  EXPECT_EQ(flip.get_powerFlipActionLv2(), a->programs.at("pf/k2"));
  // Levels are independent: a missing third program fails with 8037 while the first two still
  // answer.
  const auto lv3 = vztest::raised<vavuzav::error::ClientError>([&] { flip.get_powerFlipActionLv3(); });
  ASSERT_TRUE(lv3);
  EXPECT_EQ(lv3->code(), 8037);
}

TEST(PowerFlipLogicTest, AnIdWithoutARowFailsWhenBuilt) {
  const auto a = flipAssets();
  const auto e = vztest::raised<vavuzav::error::ClientError>([&] { PowerFlipLogic("special", ElementKind{1}, a); });
  ASSERT_TRUE(e);
  EXPECT_EQ(e->code(), 8601);
}

}  // namespace
