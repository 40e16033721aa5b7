// Mana node ids, node rows, costs and requirements, getting states, images
// and texts of owned nodes, and the contents of ability nodes.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "lang/Show.hpp"
#include "support/Raised.hpp"
#include "vavuzav/common/data/ability/mana/ManaNodeContentPeek.hpp"
#include "vavuzav/common/data/ability/mana/ManaNodePeek.hpp"
#include "vavuzav/common/data/ability/mana/ManaBoardTables.hpp"
#include "vavuzav/common/data/ability/mana/ManaNodeIdTools.hpp"
#include "vavuzav/common/data/ability/mana/OwnedManaNodeLogic.hpp"
#include "vavuzav/common/data/ability/support/ManaBoardFixture.hpp"

namespace {

using namespace vavuzav::common::data::ability::mana;
using vavuzav::error::ClientError;
using vztest::heroNode;
using R = ManaNodeUngettableReason;

// Checks what a mana node answers about its cost, its requirements, whether it can be taken, and
// its images and texts, all against one fixture hero. The world holds that hero and its asset
// tables, and nodes made from it share both. Tests change the hero's level and learned nodes
// between calls, and a node answers by the values at the time of the call. Rows are different: a
// node keeps them once read, so a test that replaces the boards does so before it makes a node.
// The last test asks the same questions through the narrower views.
struct HeroWorld {
  HeroWorld() : assets(std::make_shared<vztest::AbilityAssets>()) {
    vztest::putHeroTables(*assets);
    hero = std::make_shared<vztest::Hero>(assets);
  }
  // Makes a new logic object on each call, so nothing that an earlier node has kept is carried
  // over, while the hero and the assets stay shared.
  OwnedManaNodeLogic node(lang::Int board, lang::Int n) const { return OwnedManaNodeLogic(heroNode(board, n), hero, assets); }
  std::shared_ptr<vztest::AbilityAssets> assets;
  std::shared_ptr<vztest::Hero> hero;
};

TEST(ManaNodeMultipliedIdTools, PacksAndTakesApartIds) {
  // The id is the character times 10 plus the board, then times 200 plus the node: 10011 * 200 + 5
  // = 2002205. Taking it apart goes the other way: the remainder by 200 is the node 5, and the
  // last digit of the quotient 10011 is the board 1.
  EXPECT_EQ(ManaNodeMultipliedIdTools::create(1001, 1, 5).value, (1001 * 10 + 1) * 200 + 5);
  EXPECT_EQ(ManaNodeMultipliedIdTools::boardIndexOf(heroNode(1, 5)).value, 1);
  EXPECT_EQ(ManaNodeMultipliedIdTools::nodeNumberOf(heroNode(1, 5)), 5);
  EXPECT_EQ(heroNode(1, 200), heroNode(2, 0));  // no range check: the node number carries
  // Board 9 and node 199 are the largest values that still come back unchanged from these digits.
  EXPECT_EQ(ManaNodeMultipliedIdTools::boardIndexOf(heroNode(9, 199)).value, 9);
  // Each factor multiplies what has been gathered so far before the next number is added, so there
  // is one number more than there are factors: 2 * 3 + 1 = 7. Without factors the single number is
  // the result.
  EXPECT_EQ(ManaNodeMultipliedIdTools::multiplied({}, {7}), 7);
  EXPECT_EQ(ManaNodeMultipliedIdTools::multiplied({3}, {2, 1}), 7);
  EXPECT_EQ(ManaBoardIndexTools::previous(ManaBoardIndex{3}).value, 2);
  // Board 1 is the first one, so asking for the one before it is an error, not index 0.
  auto e = vztest::raised<ClientError>([] { ManaBoardIndexTools::previous(ManaBoardIndex{1}); });
  ASSERT_TRUE(e);
  EXPECT_EQ(e->code(), 10000);
  // Only 2 and 3 among these kinds are large. Values outside the usual range, such as -1, answer
  // false and do not raise.
  const std::pair<lang::Int, bool> large[] = {{0, false}, {1, false}, {2, true}, {3, true}, {4, false}, {-1, false}};
  for (const auto& [kind, isLarge] : large) EXPECT_EQ(ManaNodePedestalKindTools::isLarge({kind}), isLarge) << kind;
}

TEST(GeneralManaNodeLogic, AnEpisodeNodeCostsAndGivesNothing) {
  HeroWorld w;
  const auto n = w.node(1, 5);
  EXPECT_TRUE(n.get_kind().is<ManaNodeKind::Episode>());
  EXPECT_EQ(n.get_requiredMana(), 0);
  EXPECT_TRUE(n.requiredItemIds().empty());
  EXPECT_TRUE(n.requiredItemCounts().empty());
  EXPECT_EQ(n.getRequiredItems().length(), 0);
  EXPECT_TRUE(n.getRequiredLevel().isNone());
  // The absence of an ability is a null pointer here, so a caller has to test it before use.
  EXPECT_EQ(n.get_ability(), nullptr);
  EXPECT_FALSE(n.get_unisonable());
  EXPECT_TRUE(n.getAbilitySlotIndex().isNone());
  EXPECT_FALSE(n.isCharacterEvolutionRequisiteNodeForSkillEvolution());
  EXPECT_FALSE(n.isCharacterEvolutionRequisiteNodeForAbilityOf(1));
}

TEST(GeneralManaNodeLogic, ReadsRequirementsAndKeepsItsRows) {
  HeroWorld w;
  const auto n = w.node(1, 1);
  EXPECT_EQ(n.get_values().multiplied_id, heroNode(1, 1));
  EXPECT_EQ(n.get_requiredMana(), 100);
  EXPECT_EQ(n.getAbilitySlotIndex(), lang::Some(1));
  // The check compares the slot as well: the node belongs to slot 1, so the same question for slot
  // 2 is answered with false.
  EXPECT_TRUE(n.isCharacterEvolutionRequisiteNodeForAbilityOf(1));
  EXPECT_FALSE(n.isCharacterEvolutionRequisiteNodeForAbilityOf(2));
  EXPECT_TRUE(w.node(1, 4).isCharacterEvolutionRequisiteNodeForSkillEvolution());
  EXPECT_EQ(n.get_parent(), lang::None);
  EXPECT_EQ(w.node(1, 2).get_parent(), lang::Some(heroNode(1, 1)));
  // Each row is fetched once.
  const std::string table(ManaNodeTable::kTypeName);
  // The row was already read by the calls above, so from here on the getters must leave the lookup
  // count as it is.
  const int before = w.assets->lookups[table];
  n.get_kind();
  n.get_requiredMana();
  EXPECT_EQ(w.assets->lookups[table], before);
  EXPECT_GT(before, 0);  // the row was fetched at all, under the table's own name
  // There is no row for node 99, and that raises an error instead of giving empty values.
  auto e = vztest::raised<ClientError>([&] { w.node(1, 99).get_values(); });
  ASSERT_TRUE(e);
  EXPECT_EQ(e->code(), 8601);
}

TEST(GeneralManaNodeLogic, MergesRepeatedItemsInFirstOrder) {
  using vztest::abilityNode;
  auto rows = vztest::heroNodeRows();
  // Item 3 is listed twice, with counts 1 and 4. The later count replaces the earlier one, so the
  // result is 4 and not 5, while the item keeps its first place ahead of item 5.
  rows[0].kind = abilityNode(vztest::slotEffect(1), 100, {3, 5, 3}, {1, 2, 4});
  HeroWorld w;
  vztest::putHeroBoards(*w.assets, rows);
  const auto items = w.node(1, 1).getRequiredItems();
  EXPECT_EQ(items.rawKeys(), (std::vector<lang::Int>{3, 5}));
  EXPECT_EQ(items.get(3), 4);
  EXPECT_EQ(items.get(5), 2);
  // The row of node 7 is refused for its items, with a text that says the numbers of item kinds do
  // not match. No partial list is returned.
  auto e = vztest::raised<ClientError>([&] { w.node(1, 7).getRequiredItems(); });
  ASSERT_TRUE(e);
  EXPECT_EQ(e->code(), 2300);
  EXPECT_EQ(e->messageText(), "道具种类数不匹配");
  // An absent item counts 0, and 0 >= 0.
  RequiredItems required;
  required.set(3, 4);
  required.set(5, 0);
  EXPECT_TRUE(GeneralManaNodeLogic::fulfilledRequiredItems({{3, 4}}, required));
  // Owning 3 of the 4 required is enough to fail; the other item requires 0 and cannot make a
  // difference.
  EXPECT_FALSE(GeneralManaNodeLogic::fulfilledRequiredItems({{3, 3}}, required));
  EXPECT_TRUE(GeneralManaNodeLogic::fulfilledRequiredItems({}, RequiredItems{}));
}

TEST(GeneralManaNodeLogic, TakesTheRequiredLevelOfItsSlotOrEvolution) {
  using vztest::abilityNode;
  using vztest::slotEffect;
  // Slots 1, 3 and 5 need levels 10, 30 and 50. Slot numbers 0 and 7 get the same 60 as slot 6 and
  // are not refused. Raising an action skill needs no level, while evolving it needs 70.
  const std::pair<ManaNodeKind, lang::Option<lang::Int>> cases[] = {
      {abilityNode(slotEffect(1), 0, {}, {}), lang::Some(10)},
      {abilityNode(slotEffect(3), 0, {}, {}), lang::Some(30)},
      {abilityNode(slotEffect(5), 0, {}, {}), lang::Some(50)},
      {abilityNode(slotEffect(6), 0, {}, {}), lang::Some(60)},
      {abilityNode(slotEffect(0), 0, {}, {}), lang::Some(60)},
      {abilityNode(slotEffect(7), 0, {}, {}), lang::Some(60)},
      {abilityNode(AbilityEffectKind::ActionSkillLevel{}, 0, {}, {}), lang::None},
      {abilityNode(AbilityEffectKind::ActionSkillEvolution{}, 0, {}, {}), lang::Some(70)},
  };
  for (const auto& [kind, level] : cases) {
    // The first row is node 1 of board 1. Every case starts from a new copy of the rows and a new
    // world, so no kind leaks into the next case.
    auto rows = vztest::heroNodeRows();
    rows[0].kind = kind;
    HeroWorld w;
    vztest::putHeroBoards(*w.assets, rows);
    EXPECT_EQ(w.node(1, 1).getRequiredLevel(), level) << lang::show(kind);
  }
}

TEST(OwnedManaNodeLogic, ListsEveryReasonANodeCannotBeTakenInOrder) {
  HeroWorld w;
  using S = ManaNodeGettingState;
  const auto n2 = w.node(1, 2);  // parent 1, 50 mana, items 3 x 4, from level 10
  // The arguments are the mana, the owned items and the learned nodes; the level comes from the
  // hero. The reasons are compared as a list, so their order counts: parent, mana, item, level.
  EXPECT_EQ(n2.getGettingStateWith(0, {}, {}),
            S(S::Ungettable{{R::UngottenParentNode, R::InsufficientMana, R::InsufficientItem, R::InsufficientLevel}}));
  w.hero->level = 10;
  // Mana, item count and level are each exactly what is required, and that is enough. One mana
  // less, in the next check, fails for that reason alone.
  EXPECT_EQ(n2.getGettingStateWith(50, {{3, 4}}, {heroNode(1, 1)}), S(S::Gettable{}));
  EXPECT_EQ(n2.getGettingStateWith(49, {{3, 4}}, {heroNode(1, 1)}), S(S::Ungettable{{R::InsufficientMana}}));
  // Learned: nothing else is tested.
  w.hero->level = 1;
  // The hero is back at level 1 with no mana and no items, which would give several reasons if the
  // node were not learned already.
  EXPECT_EQ(n2.getGettingStateWith(0, {}, {heroNode(1, 2)}), S(S::Gotten{}));
  // A root node never waits for a parent; an episode costs nothing but
  // still needs mana of at least 0.
  EXPECT_EQ(w.node(1, 6).getGettingStateWith(0, {}, {}), S(S::Ungettable{{R::InsufficientLevel}}));
  // The parent is learned and an episode asks for no items or level, so the mana of -1 against a
  // cost of 0 is the only reason left.
  EXPECT_EQ(w.node(1, 5).getGettingStateWith(-1, {}, {heroNode(1, 1)}), S(S::Ungettable{{R::InsufficientMana}}));

  // From the player and the owner.
  vztest::Player player;
  // Node 1 costs 100 mana, which is matched exactly, and needs one of item 3 and two of item 5.
  // Only item 5 is short, by one.
  player.mana = 100;
  player.items = {{3, 1}, {5, 1}};
  w.hero->learned = {heroNode(1, 5)};
  w.hero->level = 10;
  EXPECT_EQ(w.node(1, 1).getGettingState(player, *w.hero), S(S::Ungettable{{R::InsufficientItem}}));
  const auto shortage = w.node(1, 1).getShortageItems(player);
  // Items of which enough are owned are left out of the result; they do not appear with a count of
  // 0.
  EXPECT_EQ(shortage.rawKeys(), std::vector<lang::Int>{5});
  EXPECT_EQ(shortage.get(5), 1);
  player.items[5] = 9;
  EXPECT_EQ(w.node(1, 1).getGettingState(player, *w.hero), S(S::Gettable{}));
  EXPECT_EQ(w.node(1, 1).getShortageItems(player).length(), 0);
  EXPECT_EQ(w.node(1, 5).getShortageItems(player).length(), 0);
  // The same node is reported as taken because it is in the hero's learned list, whatever the
  // player owns.
  EXPECT_EQ(w.node(1, 5).getGettingState(player, *w.hero), S(S::Gotten{}));

  // The mana tested is the exact sum of the parts, not its 32-bit wrap:
  // 2^31 (wrapped negative) pays node 1's 100, and a sum below the range
  // (wrapped to the largest) does not.
  player.items[3] = 9;
  w.hero->learned = {};
  player.mana = std::int64_t{1} << 31;
  EXPECT_EQ(w.node(1, 1).getGettingState(player, *w.hero), S(S::Gettable{}));
  // One below the smallest 32-bit number would wrap to 2147483647 and seem to pay for anything.
  // The exact value is negative, so the mana is insufficient.
  player.mana = -(std::int64_t{1} << 31) - 1;
  EXPECT_EQ(w.node(1, 1).getGettingState(player, *w.hero), S(S::Ungettable{{R::InsufficientMana}}));
}

// A node is short of an item exactly when fewer are owned than required, as
// the getting state decides; the count missing is the 32-bit difference.
TEST(OwnedManaNodeLogic, ShortageItemsAtTheLimits) {
  constexpr lang::Int kMax = std::numeric_limits<lang::Int>::max();
  constexpr lang::Int kMin = std::numeric_limits<lang::Int>::min();
  struct Case {
    lang::Int required, owned;
    lang::Option<lang::Int> shortage;
  };
  // Owned and required have to be compared before they are subtracted. For a requirement of kMin
  // with 1 owned, the difference wraps to 2^31 - 1 and would look like a large shortage, although
  // nothing is missing. In the other direction, kMax with -1 owned is a real shortage of 2^31
  // whose count wraps to kMin, so a negative count does not mean that enough is owned.
  const Case cases[] = {
      {1, 0, lang::Some(1)},
      {0, 0, lang::None},
      {0, -1, lang::Some(1)},
      {-1, 0, lang::None},
      {kMax, 0, lang::Some(kMax)},
      {kMax, kMax, lang::None},
      {kMax, kMax - 1, lang::Some(1)},
      {kMax, -1, lang::Some(kMin)},       // short by 2^31, a count that wraps
      {0, kMin, lang::Some(kMin)},        // likewise
      {kMin, 1, lang::None},              // not short by 2^31 - 1
      {kMin, kMax, lang::None},           // not short by 1
      {-1, kMax, lang::None},
      {kMin, kMin, lang::None},
      {kMin + 1, kMin, lang::Some(1)},
  };
  for (const auto& c : cases) {
    auto rows = vztest::heroNodeRows();
    // The mana cost is 0 and item 3 is the only requirement, so the outcome depends on nothing but
    // the two numbers of the case.
    rows[0].kind = vztest::abilityNode(vztest::slotEffect(1), 0, {3}, {c.required});
    HeroWorld w;
    vztest::putHeroBoards(*w.assets, rows);
    vztest::Player player;
    player.items = {{3, c.owned}};
    const auto shortage = w.node(1, 1).getShortageItems(player);
    const auto label = lang::show(c.required) + " " + lang::show(c.owned);
    // No shortage means that the result has no entry at all, so the length is checked and there is
    // no count to read.
    if (c.shortage.isNone()) {
      EXPECT_EQ(shortage.length(), 0) << label;
      continue;
    }
    // The key is asserted first, because the count read next is only meaningful if item 3 is
    // present.
    ASSERT_EQ(shortage.rawKeys(), std::vector<lang::Int>{3}) << label;
    EXPECT_EQ(shortage.get(3), c.shortage.get()) << label;
    // The getting state agrees that the item is missing.
    EXPECT_FALSE(GeneralManaNodeLogic::fulfilledRequiredItems({{3, c.owned}}, w.node(1, 1).getRequiredItems()))
        << label;
  }
}

TEST(OwnedManaNodeLogic, BuildsImagePathsFromStatueGroupsAndStates) {
  HeroWorld w;
  struct Case {
    lang::Int node;
    std::vector<lang::Int> learned;
    const char* statue;  // "" for none
    const char* road;
    const char* pedestal;
  };
  // The statue and the pedestal follow the node's own state, the road that of its parent. Node 2
  // shows this when only itself is learned: an active statue on an active pedestal, with an
  // inactive road. An unlearned pedestal and a lit road use the node's colour, while a learned
  // pedestal and an unlit road come from the shared folder.
  const Case cases[] = {
      // large node of board 1, root: road always active
      {1, {}, "ability_node/large_statue/red/dragon/inactive", "ability_node/basic/red/road/active",
       "ability_node/basic/other/large_pedestal"},
      {1, {1}, "ability_node/large_statue/red/dragon/active", "ability_node/basic/red/road/active",
       "ability_node/basic/other/large_pedestal"},
      // the parent's state lights the road, not the node's own
      {2, {2}, "ability_node/normal_statue/red/egg/active", "ability_node/basic/other/road_inactive",
       "ability_node/basic/other/active_pedestal"},
      {2, {1}, "ability_node/normal_statue/red/egg/inactive", "ability_node/basic/red/road/active",
       "ability_node/basic/red/pedestal/inactive"},
      {3, {3}, "ability_node/normal_statue/gold/ring/active", "ability_node/basic/other/road_inactive",
       "ability_node/basic/other/active_half_pedestal"},
      {3, {2}, "ability_node/normal_statue/gold/ring/inactive", "ability_node/basic/gold/road/active",
       "ability_node/basic/gold/half_pedestal/inactive"},
      {4, {}, "ability_node/large_statue/gold/star/inactive", "ability_node/basic/other/road_inactive", ""},
      {5, {1, 5}, "ability_node/normal_statue/white/book/active", "ability_node/basic/white/road/active",
       "ability_node/basic/other/active_pedestal"},
      // a group without a small name has no statue
      {7, {}, "", "ability_node/basic/blue/road/active", "ability_node/basic/blue/pedestal/inactive"},
  };
  for (const auto& c : cases) {
    // The hero is shared by the cases, so what the previous case learned has to be removed first.
    w.hero->learned.clear();
    for (auto l : c.learned) w.hero->learned.push_back(heroNode(1, l));
    const auto n = w.node(1, c.node);
    // Turns the empty text of the table into None, so that a missing image is compared as missing
    // and not as an empty path.
    const auto opt = [](const char* s) { return *s ? lang::Some(std::string(s)) : lang::Option<std::string>(lang::None); };
    EXPECT_EQ(n.get_statueImagePath(), opt(c.statue)) << c.node;
    EXPECT_EQ(n.get_roadImagePath(), opt(c.road)) << c.node;
    EXPECT_EQ(n.getPedestalImagePath(), opt(c.pedestal)) << c.node;
  }
  EXPECT_EQ(w.node(1, 5).getStatueGroupId(), lang::Some(std::string("episode")));
  EXPECT_EQ(w.node(1, 2).get_color(), lang::Some(std::string("red")));

  // This node's combination of state, pedestal, colour and board has no pedestal image. That
  // raises an error naming all four, unlike node 4 above, which simply has no pedestal.
  auto e = vztest::raised<ClientError>([&] { w.node(2, 0).getPedestalImagePath(); });
  ASSERT_TRUE(e);
  EXPECT_EQ(e->code(), 2241);
  EXPECT_EQ(e->messageText(), "学习状况 false, 台座: 2, 色: Some(blue), 面板编号: 2 没有与之相对应的台座图片");
  // Node 6 belongs to slot 3, for which the hero has no ability, so no statue can be chosen. Its
  // getting state can still be asked for, as that does not need the ability.
  e = vztest::raised<ClientError>([&] { w.node(1, 6).get_statueImagePath(); });
  ASSERT_TRUE(e);
  EXPECT_EQ(e->code(), 2326);
  EXPECT_EQ(e->messageText(), "在Hero上设置了辅助技能3，但辅助技能3不存在");
}

TEST(OwnedManaNodeLogic, PhrasesNamesAndDescriptionsForItsState) {
  HeroWorld w;
  // The ability's own text at power 1, then at the learned power of 2.
  const auto opening = [](const std::string& kind, const std::string& percent, const std::string& ratio) {
    // The fixture's texts are the key followed by its parameters as name='value'. Nested texts are
    // put in without escaping, which is why quotes pile up at the end.
    return "ability_description_opening_kind_" + kind + " percent='ability_description_percent percent='" + percent +
           "'' percent_up_down='ability_description_percent_up percent='" + percent +
           "'' times='ability_description_times strength='" + ratio + "''";
  };
  const std::string allies = "ability_description_not_unisonable_full" + opening("ally_exp_boost", "100", "1");
  // The ability has two parts, joined by the delimiter. Between power 1 and power 2 only the mana
  // part changes, from 10 to 20 percent; the part for allies reads the same in both.
  const std::string atOne = "skill_name='" + opening("mana_boost", "10", "0.1") + "ability_description_delimiter" +
                            allies + "' skill_slot_index=1 plus_value=1";
  const std::string atTwo = "skill_name='" + opening("mana_boost", "20", "0.2") + "ability_description_delimiter" +
                            allies + "' skill_slot_index=1 plus_value=1";
  EXPECT_EQ(w.node(1, 1).get_name(), "ability_name_ability_aquire " + atOne);
  EXPECT_EQ(w.node(1, 1).get_description(), "ability_description_ability_aquire " + atOne);
  w.hero->learned = {heroNode(1, 1)};
  // Learning the node switches its mode to Current, and with it the key of the description. The
  // key of the name stays the same and only its numbers change.
  EXPECT_TRUE(w.node(1, 1).get_descriptionMode().is<AbilityDescriptionMode::Current>());
  EXPECT_EQ(w.node(1, 1).get_name(), "ability_name_ability_aquire " + atTwo);
  EXPECT_EQ(w.node(1, 1).get_description(), "ability_description_ability_current " + atTwo);
  // A small ability node has a name but no description.
  EXPECT_EQ(w.node(1, 2).get_name(), "ability_name_ability_power_up " + atOne);
  // A caller has to know the kind of node before asking: for a small ability node the description
  // raises an error and is not returned empty.
  auto e = vztest::raised<ClientError>([&] { w.node(1, 2).get_description(); });
  ASSERT_TRUE(e);
  EXPECT_EQ(e->code(), 2305);
  EXPECT_EQ(e->messageText(), "此格式不显示能力提升。");
  // Action skills: the name without its first line break.
  EXPECT_EQ(w.node(1, 3).get_name(), "ability_name_action_skill_level action_skill_name='BladeDance\nStorm'");
  // The second line break stays in the name, and the description uses the same shortened form.
  EXPECT_EQ(w.node(1, 4).get_description(), "ability_description_action_skill_evolution action_skill_name='BladeDance\nStorm'");
  // Episodes.
  EXPECT_EQ(w.node(1, 5).get_name(), "ability_node_episode_node_name");
  EXPECT_EQ(w.node(1, 5).get_description(), "ability_node_episode_node_description_before_learn name='Hero'");
  // Node 1 stays learned; node 5 is added to it. The description then changes to another key that
  // no longer takes the hero's name.
  w.hero->learned.push_back(heroNode(1, 5));
  EXPECT_EQ(w.node(1, 5).get_description(), "ability_node_episode_node_description_after_learn");
}

TEST(ManaNodeContentLogic, AnswersByEffectAndMode) {
  HeroWorld w;
  using M = AbilityDescriptionMode;
  // Builds the content straight from an effect, without a node or a row, so that each effect can
  // be tried on its own.
  const auto content = [&](AbilityEffectKind e) { return ManaNodeContentLogic(w.hero, std::move(e), w.assets); };
  const auto level = content(AbilityEffectKind::ActionSkillLevel{});
  const auto slot1 = content(vztest::slotEffect(1));
  const auto slot2 = content(vztest::slotEffect(2));
  const auto slot3 = content(vztest::slotEffect(3));
  EXPECT_TRUE(level.get_unisonable());
  EXPECT_TRUE(content(AbilityEffectKind::ActionSkillEvolution{}).get_unisonable());
  // Unlike the two action skill effects, a slot takes the answer from its ability, so slots 1 and
  // 2 can differ.
  EXPECT_TRUE(slot1.get_unisonable());
  EXPECT_FALSE(slot2.get_unisonable());
  EXPECT_FALSE(slot3.get_unisonable());  // no ability: false, not an error
  // Slot 3 has no ability to take a text from. The question above can be answered with false, but
  // a name cannot be made up, so this raises.
  auto e = vztest::raised<ClientError>([&] { slot3.getName(M::FirstAquire{}); });
  ASSERT_TRUE(e);
  EXPECT_EQ(e->code(), 2326);
  EXPECT_EQ(e->messageText(),
            "{character.name}のマナノードから、サポートスキル3の情報を取得しようとしましたが、サポートスキル3はありません。");
  // The description key is chosen before the context is built.
  e = vztest::raised<ClientError>([&] { slot3.getDescription(M::Add{}); });
  ASSERT_TRUE(e);
  EXPECT_EQ(e->code(), 2305);
  // The first 48 characters are the 47 of the key and the space after it, so a longer key with the
  // same beginning would not match.
  EXPECT_EQ(slot1.getName(M::FirstAquireNoHighlight{}).substr(0, 48), "ability_description_ability_aquire_no_highlight ");
  // An action skill's context is the same in every mode.
  const M modes[] = {M::FirstAquire{}, M::FirstAquireNoHighlight{}, M::Add{}, M::Current{w.hero}};
  for (const auto& m : modes) EXPECT_EQ(level.getContext(m), level.getContext(M::Add{}));
  // This checks which alternative the value holds, the second one, and not its number.
  EXPECT_EQ(slot1.getContext(M::Add{}).get("plus_value")->index(), 1u);
}

// The node's and the effect's views answer as the objects do directly: a
// value's text, or the code of the error both raise.
TEST(ManaNodePeeks, EachViewAnswersAsTheNodeDoes) {
  HeroWorld w;
  // Turns a call into text, so that a result and an error can be compared in the same way. Only
  // ClientError is caught; another exception would end the test as a failure.
  const auto answer = [](auto&& f) -> std::string {
    try {
      return f();
    } catch (const ClientError& e) {
      return "ClientError " + std::to_string(e.code());
    }
  };
  // Writes the items as id:count pairs in the order of the keys, so a difference in order is
  // noticed as well as one in the counts.
  const auto items = [](const RequiredItems& m) {
    std::string out;
    for (const auto id : m.keys()) out += std::to_string(id) + ":" + std::to_string(m.get(id)) + ",";
    return out;
  };
  for (const lang::Int n : {1, 2, 3}) {
    const auto d = w.node(1, n);
    // The same node, seen through the narrower type: the calls on it go through the view's
    // interface.
    const ManaNodePeek& v = d;
    struct Case {
      const char* what;
      std::function<std::string()> direct, viewed;
    };
    // The functions capture the node and the view by reference, so they must be run before this
    // round of the loop ends.
    const std::vector<Case> cases{
        {"get_statueImagePath", [&] { return lang::show(d.get_statueImagePath()); }, [&] { return lang::show(v.get_statueImagePath()); }},
        {"get_roadImagePath", [&] { return lang::show(d.get_roadImagePath()); }, [&] { return lang::show(v.get_roadImagePath()); }},
        {"get_requiredMana", [&] { return std::to_string(d.get_requiredMana()); }, [&] { return std::to_string(v.get_requiredMana()); }},
        {"get_pedestalKind", [&] { return lang::show(d.get_pedestalKind()); }, [&] { return lang::show(v.get_pedestalKind()); }},
        {"get_name", [&] { return d.get_name(); }, [&] { return v.get_name(); }},
        {"get_hasLearned", [&] { return std::to_string(d.get_hasLearned()); }, [&] { return std::to_string(v.get_hasLearned()); }},
        {"get_description", [&] { return d.get_description(); }, [&] { return v.get_description(); }},
        {"get_color", [&] { return lang::show(d.get_color()); }, [&] { return lang::show(v.get_color()); }},
        {"get_ability", [&] { return std::to_string(d.get_ability() != nullptr); }, [&] { return std::to_string(v.get_ability() != nullptr); }},
        {"getRequiredItems", [&] { return items(d.getRequiredItems()); }, [&] { return items(v.getRequiredItems()); }},
    };
    // Node 2 has no description, so there both sides have to answer with ClientError 2305.
    // Agreement on errors is tested along with agreement on values.
    for (const auto& c : cases) EXPECT_EQ(answer(c.viewed), answer(c.direct)) << c.what << " of node " << n;
  }
  using M = AbilityDescriptionMode;
  // Slot 3 is included for its missing ability: both names must fail with the same code, while the
  // unisonable question still gets an answer.
  for (const lang::Int slot : {1, 2, 3}) {
    const ManaNodeContentLogic d(w.hero, vztest::slotEffect(slot), w.assets);
    const ManaNodeContentPeek& v = d;
    EXPECT_EQ(v.get_unisonable(), d.get_unisonable()) << slot;
    EXPECT_EQ(answer([&] { return v.getName(M::FirstAquire{}); }), answer([&] { return d.getName(M::FirstAquire{}); })) << slot;
  }
}

}  // namespace
