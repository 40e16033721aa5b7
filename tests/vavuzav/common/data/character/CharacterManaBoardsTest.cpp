// A master character's mana boards: boards and nodes, counts by kind, the
// power of its abilities, the abilities shown per slot, evolution by
// learned nodes, its leader ability and its action skill at the maximum.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "support/Raised.hpp"
#include "vavuzav/common/data/character/GeneralCharacterLogic.hpp"
#include "vavuzav/common/data/character/support/CharacterFixture.hpp"
#include "vavuzav/common/data/character/support/TablePut.hpp"
#include "vavuzav/error/ClientError.hpp"

namespace {

using namespace vavuzav::common::data::character;
namespace mana = vavuzav::common::data::ability::mana;
using vavuzav::error::ClientError;
using vztest::heroNode;

// The default argument is evaluated on each call, so a test that passes nothing asks the fixture
// for its assets again. Tests that change tables pass their own assets, changed before this call.
// Shared ownership matters: nodes are built with a pointer to their character, as the broken node
// below shows.
std::shared_ptr<GeneralCharacterLogic> boardHero(std::shared_ptr<vztest::AbilityAssets> a = vztest::characterAssets()) {
  return std::make_shared<GeneralCharacterLogic>(1001, std::move(a));
}

// The hero's boards without the rows whose (board, node) are listed.
std::shared_ptr<vztest::AbilityAssets> without(std::vector<std::pair<lang::Int, lang::Int>> dropped) {
  auto a = vztest::characterAssets();
  auto rows = vztest::heroNodeRows();
  // A listed pair that matches no row drops nothing, so a mistyped pair would leave the boards
  // complete without any error.
  std::erase_if(rows, [&](const vztest::HeroNodeRow& r) {
    return std::find(dropped.begin(), dropped.end(), std::pair{r.board, r.node}) != dropped.end();
  });
  // The filtered rows go into the assets before a character is built over them, so the character
  // meets the reduced boards from the start.
  vztest::putHeroBoards(*a, rows);
  return a;
}

// Holds the numbers the tests compare. Two abilities built separately are different pointers even
// when equal in content, so the tests compare these values instead.
struct AbilitySummary {
  lang::Int number, power, firstMax;
  bool operator==(const AbilitySummary&) const = default;
};
// A null ability becomes None, so an expectation on a missing ability fails as a plain mismatch
// instead of dereferencing null.
lang::Option<AbilitySummary> summary(const std::shared_ptr<const vavuzav::common::data::ability::AbilityLogic>& a) {
  if (!a) return lang::None;
  const auto& p = a->get_power();
  return lang::Some(AbilitySummary{a->get_number().value, p.power, p.firstMaxPower});
}

// The board table proposes the indexes and the node table confirms them. Node ids come board by
// board: seven of board 1, then node 0 of board 2.
TEST(CharacterManaBoards, BoardsAreTheBoardTablesOnesThatTheNodeTableHas) {
  const auto c = boardHero();
  EXPECT_EQ(c->getManaBoardIndexes(), (std::vector<mana::ManaBoardIndex>{{1}, {2}}));
  EXPECT_EQ(c->getManaNodeIds(), (std::vector<mana::ManaNodeCompositeId>{heroNode(1, 1), heroNode(1, 2), heroNode(1, 3),
                                                                         heroNode(1, 4), heroNode(1, 5), heroNode(1, 6),
                                                                         heroNode(1, 7), heroNode(2, 0)}));
  EXPECT_TRUE(c->existsManaBoard({2}));
  EXPECT_FALSE(c->existsManaBoard({3}));

  // A board table without the character: the single board 1.
  const auto a = vztest::characterAssets();
  // The replacement table has a row for character 7 alone, so 1001 finds no board there and falls
  // back to board 1.
  vztest::putTable<mana::ManaBoardTable>(*a, "#character,#board,#node,x,y,parent,road,pedestal_size\n7,1,1,0,0,,s,1\n");
  EXPECT_EQ(boardHero(a)->getManaBoardIndexes(), (std::vector<mana::ManaBoardIndex>{{1}}));
  // A board the node table lacks is dropped.
  const auto b = vztest::characterAssets();
  // The rows name boards 3 and 2 while the nodes cover boards 1 and 2. Board 3 goes, and board 1
  // is not added back, because the fallback applies just when the character has no board row.
  vztest::putTable<mana::ManaBoardTable>(*b,
      "#character,#board,#node,x,y,parent,road,pedestal_size\n1001,3,0,0,0,,s,1\n1001,2,0,0,0,,s,1\n");
  EXPECT_EQ(boardHero(b)->getManaBoardIndexes(), (std::vector<mana::ManaBoardIndex>{{2}}));
}

// The eight nodes split into two for slot 1, two for slot 2, one for slot 3, one skill level node,
// one skill evolution node and one episode node. A kind without a node, such as slot 4, counts 0,
// and so does an empty list.
TEST(CharacterManaBoards, CountsTakeTheNodesOfTheKindAndLendTheTablesOnlyWhileCounting) {
  const auto c = boardHero();
  const auto nodes = c->getMaxManaNodes();
  ASSERT_EQ(nodes.size(), 8u);
  EXPECT_EQ(c->getPlusValueByManaNodes(nodes, ManaNodePlusValueKind::Ability{1}), 2);
  EXPECT_EQ(c->getPlusValueByManaNodes(nodes, ManaNodePlusValueKind::Ability{2}), 2);
  EXPECT_EQ(c->getPlusValueByManaNodes(nodes, ManaNodePlusValueKind::Ability{4}), 0);
  EXPECT_EQ(c->getPlusValueByManaNodes(nodes, ManaNodePlusValueKind::ActionSkillLevel{}), 1);
  EXPECT_EQ(c->getPlusValueByManaNodes(nodes, ManaNodePlusValueKind::ActionSkillEvolution{}), 1);
  EXPECT_EQ(c->getPlusValueByManaNodes({}, ManaNodePlusValueKind::ActionSkillLevel{}), 0);
  // Both table pointers are null again once a count returns, so code outside a count can't rely on
  // them.
  EXPECT_EQ(c->manaNodeMasterTable(), nullptr);
  EXPECT_EQ(c->manaBoardMasterTable(), nullptr);

  // A node whose row is missing fails the count, and the tables still come back.
  const ManaNodes broken{std::make_shared<const mana::GeneralManaNodeLogic>(heroNode(1, 99), c, c->logicAssets)};
  // Node 99 of board 1 has no row, so the count throws halfway through. The null checks after it
  // show that the tables are given back on the error path too.
  const auto e = vztest::raised<ClientError>(
      [&] { c->getPlusValueByManaNodes(broken, ManaNodePlusValueKind::ActionSkillLevel{}); });
  ASSERT_TRUE(e);
  EXPECT_EQ(e->code(), 8601);
  EXPECT_EQ(c->manaNodeMasterTable(), nullptr);
  EXPECT_EQ(c->manaBoardMasterTable(), nullptr);
}

// A slot's power is the number of its nodes, here over boards 1 and 2 together: slot 2 gets one
// from each board and reaches 2.
TEST(CharacterManaBoards, AbilityPowersCountTheSlotsNodesAgainstAllBoards) {
  const auto c = boardHero();
  EXPECT_EQ(c->getMaxAbilityPowerAt(1), 2);
  EXPECT_EQ(c->getMaxAbilityPowerAt(2), 2);
  EXPECT_EQ(c->getMaxAbilityPowerAt(3), 1);  // the slot has nodes but no ability

  const auto max = c->getMaxAbilities();
  // The list keeps one place per slot, with null for slot 3, so an index still maps to a slot. The
  // flattened list leaves the null out and has two entries.
  ASSERT_EQ(max.size(), 3u);
  EXPECT_EQ(summary(max[0]), lang::Some(AbilitySummary{1, 2, 2}));
  EXPECT_EQ(summary(max[1]), lang::Some(AbilitySummary{2, 2, 2}));
  EXPECT_EQ(max[2], nullptr);
  // Compares pointers, not contents: a second call must return the same object.
  EXPECT_EQ(c->getMaxAbilities()[0], max[0]);  // built once
  EXPECT_EQ(c->getMaxFlattenAbilities().size(), 2u);

  // Power 0 gives no ability even for a slot that has one, and slot 3 gives none at power 1
  // because it has no ability to build.
  EXPECT_EQ(c->getAbilityWithPowerAt(1, 0), nullptr);
  EXPECT_EQ(summary(c->getAbilityWithPowerAt(1, 1)), lang::Some(AbilitySummary{1, 1, 2}));
  EXPECT_EQ(c->getAbilityWithPowerAt(3, 1), nullptr);

  // Unison numbering; a slot with an ability but no learned node has none.
  const auto lent = c->getSelfAbilitySlot({c->getMaxManaNodes()[0]}, true);
  // One learned node gives power 1 out of 2. The number is 1001 here, where the same slot in the
  // character's own list has 1.
  EXPECT_EQ(summary(lent[0]), lang::Some(AbilitySummary{1001, 1, 2}));
  EXPECT_EQ(lent[1], nullptr);

  // A slot whose ability has no node anywhere has power 0: none.
  EXPECT_EQ(boardHero(without({{1, 7}, {2, 0}}))->getMaxAbilities()[1], nullptr);
}

// With the base cap of 50 the level 60 slot is still listed, but as unlearned and with the power
// of a single node. With the highest cap of 70 it is learned at its full power of 2.
TEST(CharacterManaBoards, IndexedAbilitiesShowASlotTheCapDoesNotReachAtItsFirstNode) {
  // Slot 2 from level 60: above the base cap (50), within the highest (70).
  const auto a = without({{1, 6}});
  // Rarity 5 needs level 10 for slot 1 and 60 for slot 2. Slot 3 would need 30, but its one node
  // was dropped above, which keeps the error at the end of this test out of these calls.
  vztest::putTable<mana::LevelRequiredManaNodeTable>(*a,
      "#rarity,ability_1_level,ability_2_level,ability_3_level,ability_4_level,ability_5_level,ability_6_level,"
      "skill_evolution_level\n5,10,60,30,40,50,60,70\n");
  const auto c = boardHero(a);
  const auto base = c->getMaxIndexedAbilities(true);
  ASSERT_TRUE(base.at(1).isSome());
  EXPECT_TRUE(base.at(1).get().learned);
  EXPECT_EQ(summary(base.at(1).get().ability), lang::Some(AbilitySummary{1, 2, 2}));
  ASSERT_TRUE(base.at(2).isSome());
  EXPECT_FALSE(base.at(2).get().learned);
  EXPECT_EQ(summary(base.at(2).get().ability), lang::Some(AbilitySummary{2, 1, 2}));
  // No node is left for slot 3, so its entry is present but None. at() would throw if the key were
  // missing.
  EXPECT_EQ(base.at(3), lang::None);

  const auto top = c->getMaxIndexedAbilities(false);
  EXPECT_TRUE(top.at(2).get().learned);
  EXPECT_EQ(summary(top.at(2).get().ability), lang::Some(AbilitySummary{2, 2, 2}));

  // Nodes of a slot without an ability id cannot be shown.
  const auto e = vztest::raised<ClientError>([&] { boardHero()->getMaxIndexedAbilities(false); });
  // The full boards still hold node 6 for slot 3, and that slot has no ability id, so the call
  // raises instead of skipping the slot.
  ASSERT_TRUE(e);
  EXPECT_EQ(e->code(), 2306);
  EXPECT_EQ(e->messageText(), "无法获取与SkillSlotIndex(3)相对应的AbilityId。");
}

TEST(CharacterManaBoards, TheFirstEvolutionNeedsANodeOfEverySlotAndASkillEvolutionNodeOfBoardOne) {
  const auto c = boardHero();
  struct Case {
    std::string what;
    std::vector<mana::ManaNodeCompositeId> learned;
    lang::Int level;
  };
  // On board 1, nodes 1 and 2 serve slot 1, node 7 slot 2, node 6 slot 3, and node 4 is the skill
  // evolution. The fourth case has slot 2 from board 2 alone, which doesn't count, so the level
  // stays 0.
  const std::vector<Case> cases = {
      {"one of each", {heroNode(1, 2), heroNode(1, 6), heroNode(1, 7), heroNode(1, 4)}, 1},
      {"no skill evolution node", {heroNode(1, 2), heroNode(1, 6), heroNode(1, 7)}, 0},
      {"no node of slot 3", {heroNode(1, 1), heroNode(1, 7), heroNode(1, 4)}, 0},
      {"slot 2 only on board 2", {heroNode(1, 1), heroNode(1, 6), heroNode(1, 4), heroNode(2, 0)}, 0},
      {"nothing", {}, 0},
  };
  for (const auto& k : cases) EXPECT_EQ(c->getEvolutionLevelForLearnedAbilities(k.learned), k.level) << k.what;
  // The same list evolves a character at level 0 but not one already at level 1, because the level
  // it yields is 1.
  EXPECT_TRUE(c->isAbilitiesEvolution(0, cases[0].learned));
  EXPECT_FALSE(c->isAbilitiesEvolution(1, cases[0].learned));
  // Board 1 without ability or skill evolution nodes: any list evolves.
  const auto bare = boardHero(without({{1, 1}, {1, 2}, {1, 3}, {1, 4}, {1, 5}, {1, 6}, {1, 7}}));
  // Just node 0 of board 2 remains, so board 1 demands nothing and the empty list meets the
  // condition.
  EXPECT_EQ(bare->getEvolutionLevelForLearnedAbilities({}), 1);
}

TEST(CharacterManaBoards, TheMaximumActionSkillCountsItsNodesAndTheLeaderAbilityItsEvolution) {
  const auto c = boardHero();
  // Level and evolution both start at 1 and gain one per matching node. The hero has one node of
  // each kind, so both reach 2.
  EXPECT_EQ(c->get_maxActionSkillLevel(), 2);
  EXPECT_EQ(c->get_maxActionSkillEvolution(), 2);
  const auto skill = c->getMaxActionSkill();
  EXPECT_EQ(skill->reference, vavuzav::common::data::character::skill::ActionSkillReference("s", 2, 2, 70));
  EXPECT_EQ(skill->get_name(), "SecondForm");
  EXPECT_EQ(skill->get_skillWeight(), 962);
  // This getter keeps the line break of the stored name, while get_name above returns the same
  // text without it.
  EXPECT_EQ(c->getMaxActionSkillName(), "Second\nForm");
  // Without action-skill nodes: level 1, evolution 1.
  const auto plain = boardHero(without({{1, 3}, {1, 4}}));
  EXPECT_EQ(plain->get_maxActionSkillLevel(), 1);
  EXPECT_EQ(plain->getMaxActionSkill()->get_name(), "FirstForm");

  ASSERT_NE(c->getLeaderAbilityWithEvolutionLevel(0), nullptr);
  EXPECT_EQ(c->getLeaderAbilityWithEvolutionLevel(0)->get_name(), "Lead");
  EXPECT_EQ(c->getMaxLeaderAbility()->get_level(), 2);
}

// Nodes handed out own their character; those the character keeps for itself must not, or the two
// would hold each other and never be freed.
TEST(CharacterManaBoards, NodesHandedOutKeepTheCharacterAliveAndTheKeptOnesDoNot) {
  auto c = boardHero();
  const std::weak_ptr<const GeneralCharacterLogic> watch = c;
  auto nodes = c->getMaxManaNodes();
  // The result is dropped on purpose. The call fills the character's cache, so a cached object
  // that owned its character would show up as a leak at the last check.
  c->getMaxAbilities();
  c.reset();
  // An assertion, because the next line reads through a node whose character must still exist.
  ASSERT_FALSE(watch.expired());
  EXPECT_EQ(nodes[0]->getRequiredLevel(), lang::Some(10));
  nodes.clear();
  EXPECT_TRUE(watch.expired());
}

}  // namespace
