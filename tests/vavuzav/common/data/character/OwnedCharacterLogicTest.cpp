// An owned character over its live save record: writes land in the record
// at once, the cached values follow only this object's own writes (or a
// reload), experience to the next level and pooled overflow, which nodes
// can be learned now and against one budget, the path to a node, the copy
// after learning nodes, bond tokens and the badge, parties, and the
// duplicate count.
#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "lang/Show.hpp"
#include "support/Raised.hpp"
#include "vavuzav/common/data/character/CharacterStackTools.hpp"
#include "vavuzav/common/data/character/OwnedCharacterLogic.hpp"
#include "vavuzav/common/data/character/OwnedCharacterPeek.hpp"
#include "vavuzav/common/data/character/speech/CharacterSpeechRepository.hpp"
#include "vavuzav/common/data/character/speech/CharacterSpeechTable.hpp"
#include "vavuzav/common/data/character/support/OwnedFixture.hpp"
#include "vavuzav/common/data/character/support/TablePut.hpp"
#include "vavuzav/common/geom/Rectangle.hpp"
#include "vavuzav/error/ClientError.hpp"

namespace {

using namespace vavuzav::common::data::character;
namespace mana = vavuzav::common::data::ability::mana;
namespace save = vavuzav::common::data::save;
using vavuzav::error::ClientError;
using vztest::heroNode;
using State = mana::ManaNodeGettingState;
using Reason = mana::ManaNodeUngettableReason;

// Views a and b stand on one record. Some getters read the record directly, others a cache inside
// the view, and a new field has to fall clearly into one of the two groups, since a second open
// view goes stale just for cached ones.
TEST(OwnedCharacterLogic, WritesLandInTheRecordAndOnlyTheWritersCacheFollows) {
  vztest::OwnedWorld w;
  const auto record = w.add(1001);
  // Both views are made before the first write, so both caches start from an empty record and b
  // can later be seen lagging behind.
  const auto a = w.owned(1001);
  const auto b = w.owned(1001);

  // Record-backed values are seen through every view at once.
  a->applyStack({3});
  a->applyProtection(true);
  a->applyOpenedManaBoardIndex({2});
  EXPECT_EQ(b->get_stack(), 3);
  EXPECT_TRUE(b->hasStack());
  EXPECT_TRUE(b->get_protection());
  EXPECT_EQ(b->get_openedManaBoardIndex(), 2);

  // Cached values: the writer's cache and the record change, the other
  // view keeps its own until it reloads.
  a->appendManaNodes({heroNode(1, 1)});
  // The second call adds to the first instead of replacing it, and the order of learning is kept
  // in the record.
  a->appendManaNodes({heroNode(1, 2), heroNode(1, 5)});
  a->applyExperience(lang::Some(CharacterExperience{250}));
  // None means no change: the record still holds 250 afterwards.
  a->applyExperience(lang::None);
  a->applyOverLimitStep({2});
  EXPECT_EQ(record->mana_node_ids, (std::vector<mana::ManaNodeCompositeId>{heroNode(1, 1), heroNode(1, 2), heroNode(1, 5)}));
  EXPECT_EQ(a->get_learnedAbilities(), record->mana_node_ids);
  EXPECT_EQ(record->exp.value, 250);
  // 250 is exactly where level 3 starts, so a threshold belongs to the higher level.
  EXPECT_EQ(a->get_level(), 3);
  // The record already holds three nodes, 250 experience and step 2, yet b answers with what it
  // read when it was made.
  EXPECT_TRUE(b->get_learnedAbilities().empty());
  EXPECT_EQ(b->get_level(), 1);
  EXPECT_EQ(b->overLimitStep, 0);
  // A reloading write takes every cached value from the record.
  b->applyLearnedEpisodeNodeCount(1);
  EXPECT_EQ(b->get_learnedAbilities(), record->mana_node_ids);
  EXPECT_EQ(b->get_level(), 3);
  EXPECT_EQ(b->overLimitStep, 2);
  EXPECT_EQ(b->getLearnedEpisodeNodeCount(), 1);
  // The count was written through b, so now a is the stale view.
  EXPECT_EQ(a->getLearnedEpisodeNodeCount(), 0);
  // Of the learned nodes 1, 2 and 5, node 5 is an episode node and is left out.
  EXPECT_EQ(b->get_numLearnedManaNodesExceptEpisode(), 2);
  b->applyAbilitySoulSlot({300});
  EXPECT_EQ(record->ability_soul_slot, lang::Some(vavuzav::common::data::ability::AbilitySoulId{300}));
  // The ability is built for the view that wrote the slot. The other view still finds none, though
  // the record already names the soul.
  EXPECT_NE(b->getAbilitySoulAbility(), nullptr);
  EXPECT_EQ(a->getAbilitySoulAbility(), nullptr);
  // Removal writes None into the record, so an empty slot is told apart from a slot with some id.
  b->removeAbilitySoulSlot();
  EXPECT_EQ(record->ability_soul_slot, lang::None);
  // The member record handed to a party is the cache's.
  EXPECT_EQ(a->getBattleCharacter().mana_node_ids, record->mana_node_ids);
}

TEST(OwnedCharacterLogic, ExperienceToTheNextLevelStopsAtTheCurrentCap) {
  vztest::OwnedWorld w;
  const auto record = w.add(1001);
  // At 150 the character is 50 into a level that spans 150 points, from 100 to 250. That gives 100
  // still to go and a ratio of one third.
  record->exp = {150};  // level 2: from 100, level 3 from 250
  const auto low = w.owned(1001);
  EXPECT_EQ(low->getTotalExperienceToNextLevel(), lang::Some(250));
  EXPECT_EQ(low->getExperienceToNextLevel(), lang::Some(100));
  EXPECT_DOUBLE_EQ(low->getRatioOfExperienceToNextLevel(), 50.0 / 150.0);
  EXPECT_FALSE(low->isBaseLevelCap());

  record->exp = {50000};  // level 50, the cap of step 0
  const auto capped = w.owned(1001);
  EXPECT_EQ(capped->get_currentLevelCap(), 50);
  EXPECT_EQ(capped->get_currentMaxExperience(), 50000);
  // At the cap there is no next level to aim at, so both amounts are None while the ratio is 1,
  // which a caller can show as full without a special case.
  EXPECT_EQ(capped->getTotalExperienceToNextLevel(), lang::None);
  EXPECT_EQ(capped->getExperienceToNextLevel(), lang::None);
  EXPECT_EQ(capped->getRatioOfExperienceToNextLevel(), 1);
  EXPECT_TRUE(capped->isBaseLevelCap());
  EXPECT_TRUE(capped->isCurrentLevelCap());
  // The current cap of step 0 equals the base cap of 50, but the highest cap is 70, so the three
  // questions about caps differ here.
  EXPECT_FALSE(capped->isMaxLevelCap());
  EXPECT_TRUE(capped->isCurrentMaxExperience());

  // 49000 leaves room for 1000 before the cap's 50000, which makes the overflow in each case the
  // gain less 1000.
  record->exp = {49000};
  const auto pooled = w.owned(1001);
  struct Case {
    lang::Int gained;
    double rate;
    lang::Int pooled;
  };
  // A gain of 1001 overflows by 1, and the half point left by the rate becomes 1 instead of being
  // dropped. A gain of 3000 overflows by 2000, and a quarter of that is 500. Gains of 0 and 1000
  // don't overflow and pool nothing.
  for (const auto& k : std::vector<Case>{{1000, 0.5, 0}, {1001, 0.5, 1}, {1004, 0.5, 2}, {3000, 0.25, 500}, {0, 1, 0}}) {
    EXPECT_EQ(pooled->convertPooledExperienceFromOverflowed(k.gained, k.rate), k.pooled) << k.gained;
  }
  // A gain past the 32-bit range wraps to a sum below the maximum.
  EXPECT_EQ(pooled->convertPooledExperienceFromOverflowed(std::numeric_limits<lang::Int>::max(), 1), 0);
}

// The hero's boards with nodes 1 and 2 of board 1 as roots costing 100
// mana and one item 3 each (the other rows as they are).
// Nodes 1 and 2 of board 1 as roots of 100 mana each, needing the given
// counts of item 3.
std::shared_ptr<vztest::AbilityAssets> twoRootBoards(lang::Int firstItems = 1, lang::Int secondItems = 1) {
  auto a = vztest::ownedAssets();
  auto rows = vztest::heroNodeRows();
  for (auto& r : rows) {
    // Two nodes change; the others keep their costs and parents, so ids used elsewhere stay valid
    // on these boards.
    if (r.board == 1 && (r.node == 1 || r.node == 2)) {
      r.kind = vztest::abilityNode(vztest::slotEffect(1), 100, {3}, {r.node == 1 ? firstItems : secondItems});
      // Without a parent neither node waits for the other, so the result of a list depends on mana
      // and items alone.
      r.parent = lang::None;
    }
  }
  // The tables are replaced as a whole with the edited rows, which is why the list starts from all
  // the hero's rows.
  vztest::putHeroBoards(*a, rows);
  return a;
}

// existsGettableManaNode asks whether one node of the list could be learned, while
// getManaNodeGettingStateByIds asks whether the whole list could, paid from one budget. Its flag
// says whether an earlier node of the list counts as a learned parent.
TEST(OwnedCharacterLogic, NodesAreGettableWithTheParentLearnedAndTheBudgetIsSharedInOrder) {
  vztest::OwnedWorld w;
  // This is level 50, high enough for the nodes tested, so parents and costs decide the answers
  // until the level is lowered at the end.
  w.add(1001)->exp = {50000};
  w.save->userInfo.paid_mana = {100};
  w.save->userInfo.free_mana = {50};
  w.save->items = {{{3}, 5}, {{5}, 2}};
  const auto c = w.owned(1001);
  EXPECT_FALSE(c->existsGettableManaNode({}));
  // With nothing left to learn the empty list counts as gotten, though no node in it is gettable.
  EXPECT_EQ(c->getManaNodeGettingStateByIds({}, false), State(State::Gotten{}));
  // Node 2 waits for node 1; within one list, chain lets it count.
  EXPECT_FALSE(c->existsGettableManaNode({heroNode(1, 2)}));
  // The order doesn't matter for this question: node 1 qualifies on its own, so the list has a
  // gettable node even though node 2 stands first.
  EXPECT_TRUE(c->existsGettableManaNode({heroNode(1, 2), heroNode(1, 1)}));
  EXPECT_TRUE(c->hasGettableManaNode());
  // The 150 mana held, paid and free together, cover both nodes. With the flag the list passes;
  // without it the parent of node 2 is the one thing missing.
  EXPECT_EQ(c->getManaNodeGettingStateByIds({heroNode(1, 1), heroNode(1, 2)}, true), State(State::Gettable{}));
  EXPECT_EQ(c->getManaNodeGettingStateByIds({heroNode(1, 1), heroNode(1, 2)}, false),
            State(State::Ungettable{{Reason::UngottenParentNode}}));
  // The budget never changes the player's own counts.
  EXPECT_EQ(w.player->getOwnedItems(), (std::map<lang::Int, lang::Int>{{3, 5}, {5, 2}}));

  c->appendManaNodes({heroNode(1, 1)});
  EXPECT_EQ(c->getManaNodeGettingStateByIds({heroNode(1, 1)}, false), State(State::Gotten{}));
  // A learned node in the list is neither an obstacle nor a cost, so the answer is that of node 6.
  EXPECT_EQ(c->getManaNodeGettingStateByIds({heroNode(1, 1), heroNode(1, 6)}, false), State(State::Gettable{}));
  // The mana still to spend: node 2's 50; the learned node and the episode
  // node cost nothing.
  EXPECT_EQ(c->getLearningManaNodeTotalManaByIds({heroNode(1, 1), heroNode(1, 2), heroNode(1, 5)}), 50);

  // Below the node's level nothing is gettable, whatever the mana.
  w.save->characters.at({1001})->exp = {0};
  // A new view is needed, because c keeps the level it read earlier. Experience 0 means level 1.
  EXPECT_FALSE(w.owned(1001)->existsGettableManaNode({heroNode(1, 2), heroNode(1, 6)}));
}

// Funds for exactly one node make the shared budget visible: each node passes alone, but the two
// together don't.
TEST(OwnedCharacterLogic, TheFirstNodesCostIsTakenBeforeTheSecondIsTested) {
  vztest::OwnedWorld w;
  // The order matters: swap the assets, make a new player, then add and open the character, so
  // that all of them are made after the swap.
  w.assets = twoRootBoards();
  w.player = w.makePlayer();
  w.add(1001)->exp = {50000};
  w.save->userInfo.paid_mana = {100};
  w.save->items = {{{3}, 1}};
  const auto c = w.owned(1001);
  EXPECT_EQ(c->getManaNodeGettingStateByIds({heroNode(1, 1)}, false), State(State::Gettable{}));
  // After node 1 neither mana nor item is left, so node 2 fails on both. The reasons don't stop at
  // the first shortage.
  EXPECT_EQ(c->getManaNodeGettingStateByIds({heroNode(1, 1), heroNode(1, 2)}, false),
            State(State::Ungettable{{Reason::InsufficientMana, Reason::InsufficientItem}}));
  // A node listed twice is tested twice, and its reasons are appended again without merging, which
  // gives four entries.
  EXPECT_EQ(c->getManaNodeGettingStateByIds({heroNode(1, 1), heroNode(1, 2), heroNode(1, 2)}, false),
            State(State::Ungettable{{Reason::InsufficientMana, Reason::InsufficientItem, Reason::InsufficientMana,
                                     Reason::InsufficientItem}}));
  // This question tests a node against what the player holds, not against a budget lowered by the
  // calls before it.
  EXPECT_TRUE(c->existsGettableManaNode({heroNode(1, 2)}));
  // Testing works on a budget of its own, so the player still has the item after all these
  // questions.
  EXPECT_EQ(w.player->getOwnedItems(), (std::map<lang::Int, lang::Int>{{3, 1}}));
}

// The mana held is the exact paid + free sum, and the budget a list of
// nodes shares is what that exact sum leaves: two parts whose wrapped sum
// is negative still pay, and a sum below the range never wraps into a
// budget. Nodes 1 and 2 cost 100 mana each (items held in full).
TEST(OwnedCharacterLogic, ManaHeldAtTheIntegersLimitsIsTheExactSum) {
  // With 32-bit integers these are 2147483647 and -2147483648, so the sums in the cases fall
  // outside the range on either side.
  constexpr lang::Int kMax = std::numeric_limits<lang::Int>::max();
  constexpr lang::Int kMin = std::numeric_limits<lang::Int>::min();
  // firstGettable is the answer for node 1 alone, both the state of nodes 1 and 2 sharing one
  // budget.
  struct Case {
    const char* what;
    lang::Int paid, free;
    bool firstGettable;
    State both;
  };
  const auto mana = Reason::InsufficientMana;
  // 100 and 99 make 199: node 1 leaves 99, one short for node 2. The largest value plus 1 would
  // wrap to the smallest, and twice the largest to -2, yet both pay. The smallest value less 1
  // would wrap to the largest. In the last case, the smallest plus 99 less a cost of 100 ends one
  // below the range, so a wrapped remainder would look like plenty.
  const Case cases[] = {
      {"in range, enough for one", 100, 99, true, State::Ungettable{{mana}}},
      {"a sum of 2^31, wrapped negative", kMax, 1, true, State::Gettable{}},
      {"both parts at the largest", kMax, kMax, true, State::Gettable{}},
      {"a sum below the range, wrapped to the largest", kMin, -1, false, State::Ungettable{{mana, mana}}},
      // The first node's cost must not wrap what is left up to the largest.
      {"a budget just above the smallest", kMin, 99, false, State::Ungettable{{mana, mana}}},
  };
  for (const auto& c : cases) {
    // Each case gets a world of its own, so no learned node, cached value or count carries over
    // from the one before.
    vztest::OwnedWorld w;
    w.assets = twoRootBoards();
    w.player = w.makePlayer();
    w.add(1001)->exp = {50000};
    w.save->userInfo.paid_mana = {c.paid};
    w.save->userInfo.free_mana = {c.free};
    // Two of item 3 cover both nodes, so each reason reported comes from mana.
    w.save->items = {{{3}, 2}};
    const auto ch = w.owned(1001);
    EXPECT_EQ(ch->existsGettableManaNode({heroNode(1, 1)}), c.firstGettable) << c.what;
    EXPECT_EQ(ch->getManaNodeGettingStateByIds({heroNode(1, 1), heroNode(1, 2)}, false), c.both) << c.what;
  }
}

// The items a list of nodes shares are what the exact counts leave, as the
// mana is: a node needing fewer than 0 adds to the budget past 32 bits
// rather than wrapping it to nothing.
TEST(OwnedCharacterLogic, ItemsHeldAtTheIntegersLimitsAreAnExactBudget) {
  constexpr lang::Int kMax = std::numeric_limits<lang::Int>::max();
  constexpr lang::Int kMin = std::numeric_limits<lang::Int>::min();
  // held is the player's count of item 3; first and second are what nodes 1 and 2 need of it.
  struct Case {
    const char* what;
    lang::Int held, first, second;
    State both;
  };
  const auto item = Reason::InsufficientItem;
  // Taking a need of -1 from the largest count leaves 2147483648, which still covers a second need
  // of the largest value. From 0, the smallest need leaves the same amount. In the last case 0
  // less -1 is 1, one short of the 2 that node 2 needs.
  const Case cases[] = {
      {"in range, enough for one", 1, 1, 1, State::Ungettable{{item}}},
      {"the largest count, raised by the first node", kMax, -1, 1, State::Gettable{}},
      {"the largest count and one more, all of it taken", kMax, -1, kMax, State::Gettable{}},
      {"none held, raised by the smallest need", 0, kMin, kMax, State::Gettable{}},
      {"none held, a need below 0 and one above it", 0, -1, 2, State::Ungettable{{item}}},
  };
  for (const auto& c : cases) {
    vztest::OwnedWorld w;
    w.assets = twoRootBoards(c.first, c.second);
    w.player = w.makePlayer();
    w.add(1001)->exp = {50000};
    // 1000 mana is well above the 200 the two nodes cost, so items alone decide.
    w.save->userInfo.paid_mana = {1000};
    w.save->items = {{{3}, c.held}};
    const auto ch = w.owned(1001);
    EXPECT_EQ(ch->getManaNodeGettingStateByIds({heroNode(1, 1), heroNode(1, 2)}, false), c.both) << c.what;
    // Node 1 alone passes in each case, as the count held is at least its own need; a failure of
    // the pair is therefore due to node 2.
    EXPECT_TRUE(ch->existsGettableManaNode({heroNode(1, 1)})) << c.what;
  }
}

// The walk climbs from the requested node through its parents and returns the ids from the top
// down, in the order in which they would have to be learned.
TEST(OwnedCharacterLogic, ThePathToANodeRunsFromItsFirstUnlearnedAncestor) {
  vztest::OwnedWorld w;
  w.add(1001);
  const auto c = w.owned(1001);
  using Ids = std::vector<mana::ManaNodeCompositeId>;
  // Node 3 hangs on 2 and node 2 on 1. Nothing is learned yet, so the path starts at node 1.
  EXPECT_EQ(c->findNodeIdsFromLearnedNodeTo(heroNode(1, 3)), (Ids{heroNode(1, 1), heroNode(1, 2), heroNode(1, 3)}));
  c->appendManaNodes({heroNode(1, 1)});
  // Node 1 is learned now, so the climb stops below it and the path is one shorter.
  EXPECT_EQ(c->findNodeIdsFromLearnedNodeTo(heroNode(1, 3)), (Ids{heroNode(1, 2), heroNode(1, 3)}));
  // The requested node is part of the answer even when it is already learned, so the result isn't
  // empty here.
  EXPECT_EQ(c->findNodeIdsFromLearnedNodeTo(heroNode(1, 1)), (Ids{heroNode(1, 1)}));
  EXPECT_EQ(c->findNodeIdsFromLearnedNodeTo(heroNode(1, 6)), (Ids{heroNode(1, 6)}));

  // Board rows whose parents form a circle end the walk instead of looping.
  vztest::OwnedWorld circle;
  circle.add(1001);
  auto rows = vztest::heroNodeRows();
  // Node 1 now has node 3 as its parent, which closes the ring 3, 2, 1, 3. Climbing from 3 meets
  // each node once and stops on its return to 3.
  rows[0].parent = lang::Some(heroNode(1, 3));
  vztest::putHeroBoards(*circle.assets, rows);
  EXPECT_EQ(circle.owned(1001)->findNodeIdsFromLearnedNodeTo(heroNode(1, 3)),
            (Ids{heroNode(1, 1), heroNode(1, 2), heroNode(1, 3)}));
}

// Gives a preview: a separate character with the nodes learned and the evolution that follows,
// while the original and its record stay as they were.
TEST(OwnedCharacterLogic, TheCopyAfterLearningNodesEvolvesByOneAndLeavesTheSaveDataAlone) {
  vztest::OwnedWorld w;
  const auto record = w.add(1001);
  const auto c = w.owned(1001);
  // One node for each ability slot plus the skill evolution node, all on board 1, which is the
  // full condition for the first evolution.
  const std::vector<mana::ManaNodeCompositeId> evolving{heroNode(1, 2), heroNode(1, 6), heroNode(1, 7), heroNode(1, 4)};

  const auto evolved = c->getNodesAcquiredCharacter(evolving);
  EXPECT_EQ(evolved->evolutionLevel, 1);
  // The level is raised in the copy's cached field and in its save record alike, so either source
  // gives the same answer.
  EXPECT_EQ(evolved->characterSaveData->evolution_level.value, 1);
  EXPECT_EQ(evolved->get_learnedAbilities(), evolving);
  // The copy must own a different record. If it shared this one, the preview would change the
  // player's save data.
  EXPECT_NE(evolved->characterSaveData, record);
  EXPECT_EQ(record->evolution_level.value, 0);
  EXPECT_TRUE(record->mana_node_ids.empty());
  EXPECT_TRUE(c->get_learnedAbilities().empty());

  // One node isn't enough for the evolution, so the copy differs in its nodes alone.
  const auto same = c->getNodesAcquiredCharacter({heroNode(1, 2)});
  EXPECT_EQ(same->evolutionLevel, 0);

  // A stored level that evolves into one below 0 is refused.
  record->evolution_level = {-2};
  // The list raises the stored -2 by one to -1, which is still below 0, and the value in the
  // message is that result, not the stored one.
  const auto e = vztest::raised<ClientError>([&] { w.owned(1001)->getNodesAcquiredCharacter(evolving); });
  ASSERT_TRUE(e);
  EXPECT_EQ(e->code(), 2027);
  EXPECT_EQ(e->messageText(), "角色进化等级必须在0以上 value:-1");
}

// The level is taken when the repository is asked for, so callers have to ask again after an
// evolution.
TEST(OwnedCharacterLogic, TheSpeechRepositoryIsOpenedAtTheCurrentEvolutionLevel) {
  vztest::OwnedWorld w;
  namespace sp = vavuzav::common::data::character::speech;
  // A single line of speech with no voice path; the test needs the table to be present but looks
  // at none of its text.
  const std::vector<std::pair<std::vector<std::string>, sp::CharacterSpeechValues>> rows{
      {{"1001"}, {sp::CharacterSpeechKind::Join{}, "joined", lang::None}}};
  vztest::putTable<sp::CharacterSpeechTable>(*w.assets,
      vztest::csvSource<sp::CharacterSpeechValues>({"#id", "kind", "speech", "voice_path"}, rows));
  w.add(1001);
  const auto c = w.owned(1001);
  EXPECT_EQ(c->getSpeechRepository()->evolutionLevel, 0);
  c->applyEvolutionLevel({2});
  // The same view answers with the new level at once, because the write went through it.
  EXPECT_EQ(c->getSpeechRepository()->evolutionLevel, 2);
  EXPECT_EQ(c->getSpeechRepository()->characterId, 1001);
}

TEST(OwnedCharacterLogic, BondTokenListsCarryBoardOneAndItsBadge) {
  using T = CharacterBondTokenInfoTools;
  using Info = vavuzav::remote::common::character::CharacterBondTokenInfo;
  // Shortens the lists below to pairs of board and status. Status 0 is not yet gettable, 1 is
  // gettable and 2 is gotten.
  const auto entry = [](lang::Int board, lang::Int status) { return Info{{board}, {status}}; };
  // The first argument turns up as the status of the single entry, which is for board 1.
  EXPECT_EQ(T::create(2, 1), (BondTokenList{entry(1, 2)}));
  EXPECT_EQ(T::create(1, 1), (BondTokenList{entry(1, 1)}));
  EXPECT_EQ(T::create(0, 1), (BondTokenList{entry(1, 0)}));
  EXPECT_EQ(T::createAllUngettable(), (BondTokenList{entry(1, 0)}));
  // The map is written with board 2 first, but the list follows its keys, so board 1 leads.
  EXPECT_EQ(T::createFromMap({{2, 1}, {1, 2}}), (BondTokenList{entry(1, 2), entry(2, 1)}));

  // Board 1 appears twice here. getStatus stops at the first entry and answers 1, while the map
  // keeps the last one and holds 2, so the two disagree on a list with duplicates.
  const BondTokenList twice{entry(1, 1), entry(1, 2)};
  EXPECT_EQ(T::getStatus(twice, 1), 1);
  EXPECT_EQ(T::convertToMap(twice), (std::map<lang::Int, lang::Int>{{1, 2}}));

  struct Case {
    BondTokenList list;
    lang::Int status;
    bool gettable;
    CrownBadgeKind badge;
  };
  // An empty list reads as status 0, like an explicit 0. A gettable token on board 2 makes the
  // list gettable although board 1 answers 0. The badge needs status 2 on board 1.
  const std::vector<Case> cases{
      {{}, 0, false, CrownBadgeKind::None},
      {{entry(1, 0)}, 0, false, CrownBadgeKind::None},
      {{entry(1, 1)}, 1, true, CrownBadgeKind::None},
      {{entry(1, 2)}, 2, false, CrownBadgeKind::GottenSecondBondToken},
      {{entry(2, 1)}, 0, true, CrownBadgeKind::None},
  };
  vztest::OwnedWorld w;
  w.add(1001);
  const auto c = w.owned(1001);
  for (std::size_t i = 0; i < cases.size(); ++i) {
    // Each round replaces the whole list, so nothing is left over from the case before.
    c->applyBondTokenList(cases[i].list);
    EXPECT_EQ(T::getStatus(c->get_bondTokenList(), 1), cases[i].status) << i;
    EXPECT_EQ(c->isGettableBondToken(1), cases[i].status == 1) << i;
    EXPECT_EQ(T::isGettable(c->get_bondTokenList()), cases[i].gettable) << i;
    EXPECT_EQ(c->getCrownBadgeKind(), cases[i].badge) << i;
  }
  // Without a gettable token, a gettable node answers.
  c->applyBondTokenList({});
  // This character is new and has no experience, so no node is within reach and the answer is
  // false without a token.
  EXPECT_FALSE(c->existsGettableBondTokenOrManaNode());
  // The nodes are as out of reach as before, so this token alone turns the answer to true.
  c->applyBondTokenList({entry(1, 1)});
  EXPECT_TRUE(c->existsGettableBondTokenOrManaNode());
}

// Gathers the smaller answers about an owned character, each read from a view opened after the
// save data was prepared.
TEST(OwnedCharacterLogic, AnswersPartiesConversionValueAndDuplicates) {
  vztest::OwnedWorld w;
  for (const lang::Int id : {1001, 2001, 2003}) w.add(id);
  // One party with 2001 in a main slot and 1001 in a unison slot. Character 2003 is owned but
  // placed nowhere, and the empty slots are None, which the search has to pass over.
  save::PartySaveData party;
  party.characters = {lang::Some(save::PartyCharacterSaveData{{2001}}), lang::None, lang::None};
  party.unison_characters = {lang::None, lang::Some(save::PartyCharacterSaveData{{1001}}), lang::None};
  w.save->parties = {std::make_shared<save::PartySaveData>(party)};
  EXPECT_TRUE(w.owned(1001)->isParticipatingInSomeParty());  // a unison slot counts
  EXPECT_TRUE(w.owned(2001)->isParticipatingInSomeParty());
  EXPECT_FALSE(w.owned(2003)->isParticipatingInSomeParty());

  // The row's obtain source decides: source 7 may be converted, source 1 may not.
  EXPECT_FALSE(w.owned(1001)->isConversionToExpForbidden());  // obtain source 7
  EXPECT_TRUE(w.owned(2003)->isConversionToExpForbidden());   // obtain source 1
  // HP plus five times attack, which for the new hero is 225 + 500 = 725.
  EXPECT_EQ(w.owned(1001)->get_recommendedPartyValue(), 225 + 5 * 100);

  EXPECT_EQ(CharacterStackTools::previous({3}).value, 2);
  // A count of 0 has no previous one, so both 0 and a negative count are refused before a negative
  // result can arise.
  for (const lang::Int stack : {0, -4}) {
    const auto e = vztest::raised<ClientError>([&] { CharacterStackTools::previous({stack}); });
    ASSERT_TRUE(e);
    EXPECT_EQ(e->code(), 2273);
    EXPECT_EQ(e->messageText(), "CharacterStack必须大于或等于0 ");
  }
  w.add(1001);  // a duplicate
  // Adding an owned character again raises the duplicate count of its record, and the first copy
  // isn't counted, hence 1.
  EXPECT_EQ(w.owned(1001)->get_stack(), 1);
  // Character 1002 was never added to this player, so opening it raises an error instead of giving
  // back a null pointer.
  const auto e = vztest::raised<ClientError>([&] { w.owned(1002); });
  ASSERT_TRUE(e);
  EXPECT_EQ(e->code(), 2262);
  EXPECT_EQ(e->messageText(), "角色ID1002是玩家还未拥有的角色");
}

// Each read view answers as the owned character does directly: a value's
// text, or the code of the error both raise.
TEST(CharacterPeeks, EachViewAnswersAsTheCharacterDoes) {
  vztest::OwnedWorld w;
  w.add(1001);
  const auto owned = w.owned(1001);
  // Four references to one object. The conversions to the three view types need no cast, and a
  // call through a view reaches the same state as the direct call.
  const OwnedCharacterLogic& d = *owned;
  const GeneralCharacterPeek& g = d;
  const BattleCharacterPeek& b = d;
  const OwnedCharacterPeek& o = d;
  // Turns a ClientError into a text with its code, so a getter that fails in this world still
  // compares: both sides must fail with the same code. An exception of another type passes through
  // and fails the test.
  const auto answer = [](auto&& f) -> std::string {
    try {
      return f();
    } catch (const ClientError& e) {
      return "ClientError " + std::to_string(e.code());
    }
  };
  // Numbers, flags and null checks all become text here; a flag prints as 1 or 0.
  const auto num = [](auto v) { return std::to_string(v); };
  // Joins the path with the horizontal pivot and the scale, so a view that returned the right path
  // with other attributes would still differ.
  const auto path = [](const image::FullShotImagePathWithAttribute& a) {
    return a.path + " " + std::to_string(a.pivotX) + " " + std::to_string(a.scale);
  };
  // Shows all four values, since a comparison of the position alone would miss a wrong size.
  const auto rect = [](const vavuzav::common::geom::Rectangle& r) {
    return lang::show(r.x) + "," + lang::show(r.y) + "," + lang::show(r.width) + "," + lang::show(r.height);
  };
  // A null entry is written as "-;", so an empty slot keeps its place and isn't confused with a
  // shorter list.
  const auto abilities = [](const auto& list) {
    std::string out;
    for (const auto& a : list) out += a ? a->getDescription(false) + ";" : "-;";
    return out;
  };
  const auto F = vavuzav::common::data::character::CharacterFaceImageKind::SquareSmall;
  // direct calls the character itself, viewed the same getter through one of the views; both are
  // run later through answer.
  struct Case {
    const char* what;
    std::function<std::string()> direct, viewed;
  };
  // The first group goes through the general view, the second through the battle view and the last
  // through the owned view. Skills and unison characters are compared just by being present or by
  // their number, as they have no text here. A getter added to a view needs a row here to be
  // covered, with the same arguments on both sides.
  const std::vector<Case> cases{
      {"get_stringId", [&] { return d.get_stringId(); }, [&] { return g.get_stringId(); }},
      {"get_name", [&] { return d.get_name(); }, [&] { return g.get_name(); }},
      {"get_nickname", [&] { return lang::show(d.get_nickname()); }, [&] { return lang::show(g.get_nickname()); }},
      {"get_description", [&] { return d.get_description(); }, [&] { return g.get_description(); }},
      {"get_voiceActor", [&] { return lang::show(d.get_voiceActor()); }, [&] { return lang::show(g.get_voiceActor()); }},
      {"get_obtainSource", [&] { return num(d.get_obtainSource()); }, [&] { return num(g.get_obtainSource()); }},
      {"get_identityCharacterId", [&] { return lang::show(d.get_identityCharacterId()); },
       [&] { return lang::show(g.get_identityCharacterId()); }},
      {"get_rarity", [&] { return num(d.get_rarity()); }, [&] { return num(g.get_rarity()); }},
      {"get_races", [&] { return lang::show(d.get_races()); }, [&] { return lang::show(g.get_races()); }},
      {"get_gender", [&] { return lang::show(d.get_gender()); }, [&] { return lang::show(g.get_gender()); }},
      {"get_element", [&] { return lang::show(d.get_element()); }, [&] { return lang::show(g.get_element()); }},
      {"get_characterTags", [&] { return lang::show(d.get_characterTags()); }, [&] { return lang::show(g.get_characterTags()); }},
      {"getLevelByExperience", [&] { return num(d.getLevelByExperience(250)); }, [&] { return num(g.getLevelByExperience(250)); }},
      {"getOverLimitStepByLevel", [&] { return num(d.getOverLimitStepByLevel(3)); }, [&] { return num(g.getOverLimitStepByLevel(3)); }},
      {"get_maxHp", [&] { return num(d.get_maxHp()); }, [&] { return num(g.get_maxHp()); }},
      {"get_maxHpExceptOverLimit", [&] { return num(d.get_maxHpExceptOverLimit()); }, [&] { return num(g.get_maxHpExceptOverLimit()); }},
      {"get_maxAtk", [&] { return num(d.get_maxAtk()); }, [&] { return num(g.get_maxAtk()); }},
      {"get_maxAtkExceptOverLimit", [&] { return num(d.get_maxAtkExceptOverLimit()); }, [&] { return num(g.get_maxAtkExceptOverLimit()); }},
      {"getMaxFlattenAbilities", [&] { return abilities(d.getMaxFlattenAbilities()); }, [&] { return abilities(g.getMaxFlattenAbilities()); }},
      {"getMaxLeaderAbility", [&] { return d.getMaxLeaderAbility()->getDescription(false); },
       [&] { return g.getMaxLeaderAbility()->getDescription(false); }},
      {"getMaxActionSkill", [&] { return num(d.getMaxActionSkill() != nullptr); }, [&] { return num(g.getMaxActionSkill() != nullptr); }},
      {"getSpriteSheet", [&] { return d.getSpriteSheet(); }, [&] { return g.getSpriteSheet(); }},
      {"getSpecialSpriteSheet", [&] { return d.getSpecialSpriteSheet(); }, [&] { return g.getSpecialSpriteSheet(); }},
      {"getPixelArtAnimationPath", [&] { return d.getPixelArtAnimationPath(); }, [&] { return g.getPixelArtAnimationPath(); }},
      {"getSpecialPixelArtAnimationPath", [&] { return d.getSpecialPixelArtAnimationPath(); },
       [&] { return g.getSpecialPixelArtAnimationPath(); }},
      {"getDotTimelinePath", [&] { return d.getDotTimelinePath(); }, [&] { return g.getDotTimelinePath(); }},
      {"getDotImageListPath", [&] { return d.getDotImageListPath(); }, [&] { return g.getDotImageListPath(); }},
      {"canPlaySpecialAnimation", [&] { return num(d.canPlaySpecialAnimation()); }, [&] { return num(g.canPlaySpecialAnimation()); }},
      {"getSkillCutinImagePathOfEvolutionLevel", [&] { return d.getSkillCutinImagePathOfEvolutionLevel(1); },
       [&] { return g.getSkillCutinImagePathOfEvolutionLevel(1); }},
      {"getPartyUnisonImagePathOfEvolutionLevel", [&] { return d.getPartyUnisonImagePathOfEvolutionLevel(1); },
       [&] { return g.getPartyUnisonImagePathOfEvolutionLevel(1); }},
      {"getPartyMainImagePathOfEvolutionLevel", [&] { return d.getPartyMainImagePathOfEvolutionLevel(1); },
       [&] { return g.getPartyMainImagePathOfEvolutionLevel(1); }},
      {"getMemberStatusImagePathOfEvolutionLevel", [&] { return d.getMemberStatusImagePathOfEvolutionLevel(1); },
       [&] { return g.getMemberStatusImagePathOfEvolutionLevel(1); }},
      {"getLevelUpCardImagePathOfEvolutionLevel", [&] { return d.getLevelUpCardImagePathOfEvolutionLevel(1); },
       [&] { return g.getLevelUpCardImagePathOfEvolutionLevel(1); }},
      {"getControlBoardImagePathOfEvolutionLevel", [&] { return d.getControlBoardImagePathOfEvolutionLevel(1); },
       [&] { return g.getControlBoardImagePathOfEvolutionLevel(1); }},
      {"getFaceImagePathOfEvolutionLevel", [&] { return d.getFaceImagePathOfEvolutionLevel(F, 1); },
       [&] { return g.getFaceImagePathOfEvolutionLevel(F, 1); }},
      {"getFullShotImagePathOfEvolutionLevel", [&] { return d.getFullShotImagePathOfEvolutionLevel(1); },
       [&] { return g.getFullShotImagePathOfEvolutionLevel(1); }},
      {"getFullShotImagePathWithAttributeOfEvolutionLevel", [&] { return path(d.getFullShotImagePathWithAttributeOfEvolutionLevel(1)); },
       [&] { return path(g.getFullShotImagePathWithAttributeOfEvolutionLevel(1)); }},
      {"getFullShotColorBounds", [&] { return rect(d.getFullShotColorBounds(1)); },
       [&] { return rect(g.getFullShotColorBounds(1)); }},
      {"getPedestalImagePath", [&] { return d.getPedestalImagePath(); }, [&] { return g.getPedestalImagePath(); }},
      {"getHalfPedestalImagePath", [&] { return d.getHalfPedestalImagePath(); }, [&] { return g.getHalfPedestalImagePath(); }},
      {"getEpisodeBannerImagePath", [&] { return d.getEpisodeBannerImagePath(); }, [&] { return g.getEpisodeBannerImagePath(); }},

      {"get_level", [&] { return num(d.get_level()); }, [&] { return num(b.get_level()); }},
      {"get_learnedAbilities", [&] { return lang::show(d.get_learnedAbilities()); }, [&] { return lang::show(b.get_learnedAbilities()); }},
      {"get_hp", [&] { return num(d.get_hp()); }, [&] { return num(b.get_hp()); }},
      {"get_atk", [&] { return num(d.get_atk()); }, [&] { return num(b.get_atk()); }},
      {"getUnisonCharacter", [&] { return num(d.getUnisonCharacter() != nullptr); }, [&] { return num(b.getUnisonCharacter() != nullptr); }},
      {"getSkillCutinImagePath", [&] { return d.getSkillCutinImagePath(); }, [&] { return b.getSkillCutinImagePath(); }},
      {"getSelfIndexedAbilities", [&] { return num(d.getSelfIndexedAbilities().size()); }, [&] { return num(b.getSelfIndexedAbilities().size()); }},
      {"getPartyUnisonImagePath", [&] { return d.getPartyUnisonImagePath(); }, [&] { return b.getPartyUnisonImagePath(); }},
      {"getPartyMainImagePath", [&] { return d.getPartyMainImagePath(); }, [&] { return b.getPartyMainImagePath(); }},
      {"getLevelUpCardImagePath", [&] { return d.getLevelUpCardImagePath(); }, [&] { return b.getLevelUpCardImagePath(); }},
      {"getLeaderAbilityName", [&] { return d.getLeaderAbilityName(); }, [&] { return b.getLeaderAbilityName(); }},
      {"getLeaderAbilityDescription", [&] { return d.getLeaderAbilityDescription(true); }, [&] { return b.getLeaderAbilityDescription(true); }},
      {"getFullShotImagePathWithAttribute", [&] { return path(d.getFullShotImagePathWithAttribute()); },
       [&] { return path(b.getFullShotImagePathWithAttribute()); }},
      {"getFaceImagePath", [&] { return d.getFaceImagePath(F); }, [&] { return b.getFaceImagePath(F); }},
      {"getActionSkills", [&] { return num(d.getActionSkills().size()); }, [&] { return num(b.getActionSkills().size()); }},
      {"getAbilitySoulAbility", [&] { return num(d.getAbilitySoulAbility() != nullptr); }, [&] { return num(b.getAbilitySoulAbility() != nullptr); }},
      {"getAbilities", [&] { return abilities(d.getAbilities()); }, [&] { return abilities(b.getAbilities()); }},

      {"get_stack", [&] { return num(d.get_stack()); }, [&] { return num(o.get_stack()); }},
      {"get_entryCount", [&] { return num(d.get_entryCount()); }, [&] { return num(o.get_entryCount()); }},
      {"getLearnedEpisodeNodeCount", [&] { return num(d.getLearnedEpisodeNodeCount()); }, [&] { return num(o.getLearnedEpisodeNodeCount()); }},
  };
  // The direct call supplies the expected value, so the test fixes no results of its own and stays
  // valid when the fixture's data changes.
  for (const auto& c : cases) EXPECT_EQ(answer(c.viewed), answer(c.direct)) << c.what;
}

}  // namespace
