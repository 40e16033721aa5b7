// Over-limit of an owned character: a duplicate goes before any crystal, a
// crystal serves its own rarity and (when it allows) lower ones, crystals
// are taken lowest target rarity first, and the counts a payment allows
// are capped by the remaining steps.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/Raised.hpp"
#include "vavuzav/common/data/ability/support/AbilityAssets.hpp"
#include "vavuzav/common/data/character/OwnedCharacterLogic.hpp"
#include "vavuzav/common/data/character/OwnedOverLimitLogic.hpp"
#include "vavuzav/common/data/character/support/OwnedWorld.hpp"
#include "vavuzav/common/data/item/OwnedItemLogic.hpp"
#include "vavuzav/common/data/save/PlayerSaveData.hpp"
#include "vavuzav/error/ClientError.hpp"

namespace {

using namespace vavuzav::common::data::character;
namespace item = vavuzav::common::data::item;
using vavuzav::error::ClientError;
using vavuzav::master::generated::ItemId;
using R = OverLimitImpossibleReason;

// Runs each payment situation against a rarity 5 hero and checks the state and the yes-or-no
// answer together. The upper limit is tested first, then the stack, then the crystals.
TEST(OverLimit, ADuplicateGoesFirstThenTheCrystalOfTheLowestServingRarity) {
  vztest::OwnedWorld w;
  // The record is the live one in the save data, so the loop can set step and stack on it
  // directly.
  const auto record = w.add(1001);  // rarity 5, steps 0 to 4
  // Keeps the order given and accepts a count of 0, so the cases can show that neither the order
  // of the items nor an empty holding misleads the choice.
  const auto held = [&](std::vector<std::pair<lang::Int, lang::Int>> counts) {
    std::vector<item::OwnedItemLogic> out;
    for (const auto& [id, n] : counts) out.emplace_back(ItemId{id}, n, w.assets);
    return out;
  };
  struct Case {
    std::string what;
    lang::Int step, stack;
    std::vector<std::pair<lang::Int, lang::Int>> items;
    OverLimitState state;
  };
  // Crystal 10 targets rarity 5, 11 and 12 target 6, and 13 a lower one. Crystal 11 serves lower
  // rarities and 12 doesn't. The flag in PossibleByAwakingCrystal is true for an exact match. At
  // the top with nothing to pay, both reasons appear, with the limit first; a duplicate in hand
  // removes the second.
  const std::vector<Case> cases{
      {"at the top with duplicates", 4, 3, {}, OverLimitState::Impossible{{R::ReachingUpperLimit}}},
      {"past the top with duplicates", 6, 3, {{10, 1}}, OverLimitState::Impossible{{R::ReachingUpperLimit}}},
      {"at the top with nothing", 4, 0, {},
       OverLimitState::Impossible{{R::ReachingUpperLimit, R::InsufficientEitherStackOrItem}}},
      {"nothing to pay with", 0, 0, {}, OverLimitState::Impossible{{R::InsufficientEitherStackOrItem}}},
      {"a duplicate and a crystal", 0, 1, {{10, 1}}, OverLimitState::PossibleByStack{}},
      {"the exact crystal before a higher one", 0, 0, {{11, 1}, {10, 1}},
       OverLimitState::PossibleByAwakingCrystal{ItemId{10}, true}},
      {"a higher crystal serving lower rarities", 0, 0, {{11, 2}},
       OverLimitState::PossibleByAwakingCrystal{ItemId{11}, false}},
      {"a higher crystal refusing them", 0, 0, {{12, 1}}, OverLimitState::Impossible{{R::InsufficientEitherStackOrItem}}},
      {"a lower crystal", 0, 0, {{13, 1}}, OverLimitState::Impossible{{R::InsufficientEitherStackOrItem}}},
      {"a crystal held 0 times", 0, 0, {{10, 0}}, OverLimitState::Impossible{{R::InsufficientEitherStackOrItem}}},
      {"a piece and a growth item", 0, 0, {{14, 9}, {15, 9}},
       OverLimitState::Impossible{{R::InsufficientEitherStackOrItem}}},
  };
  for (const auto& k : cases) {
    record->over_limit_step = {k.step};
    record->stack = {k.stack};
    // The character is made anew after the record changes, because it keeps its own copy of the
    // over-limit step.
    const auto c = w.owned(1001);
    EXPECT_EQ(c->getOverLimitState(held(k.items)), k.state) << k.what;
    EXPECT_EQ(c->canOverLimit(held(k.items)), !k.state.is<OverLimitState::Impossible>()) << k.what;
  }
}

// Step 2 of 4 leaves two steps. Three duplicates or five crystals therefore allow 2, and a single
// duplicate allows 1: the smaller of what is held and what remains.
TEST(OverLimit, CountsArePerUnitAndCappedByTheRemainingSteps) {
  vztest::OwnedWorld w;
  const auto record = w.add(1001);
  record->over_limit_step = {2};
  record->stack = {3};
  w.save->items = {{{10}, 5}, {{12}, 5}};
  const auto c = w.owned(1001);
  EXPECT_EQ(c->getRestOverLimitStep(), 2);
  EXPECT_EQ(c->getPossibleOverLimitCountByStack(), 2);
  EXPECT_EQ(c->getPossibleOverLimitCountByItem(w.forManaNode(), ItemId{10}), 2);
  // Five crystals of item 12 still allow none, because it refuses a character of a lower rarity
  // than its own.
  EXPECT_EQ(c->getPossibleOverLimitCountByItem(w.forManaNode(), ItemId{12}), 0);
  record->stack = {1};
  EXPECT_EQ(w.owned(1001)->getPossibleOverLimitCountByStack(), 1);
  // Lists the crystals that could serve this character, the exact rarity first. Item 11 is listed
  // though the save holds none, so the answer doesn't depend on what is owned.
  EXPECT_EQ(c->getAwakingCrystalToOverLimit(), (std::vector<ItemId>{ItemId{10}, ItemId{11}}));
  // At or past the maximum no step remains, and no payment allows one.
  for (const lang::Int step : {4, 5, 12}) {
    // Steps 5 and 12 lie past the maximum of 4. The rest stays at 0 instead of going negative,
    // which would spoil the counts capped by it.
    record->over_limit_step = {step};
    const auto top = w.owned(1001);
    EXPECT_EQ(top->getRestOverLimitStep(), 0) << step;
    EXPECT_EQ(top->getPossibleOverLimitCountByStack(), 0) << step;
    EXPECT_EQ(top->getPossibleOverLimitCountByItem(w.forManaNode(), ItemId{10}), 0) << step;
  }
  // The rarity-4 character: its own crystal first, then the higher one that
  // serves lower rarities (not crystal 10, which does not).
  w.add(2004);
  EXPECT_EQ(w.owned(2004)->getAwakingCrystalToOverLimit(), (std::vector<ItemId>{ItemId{13}, ItemId{11}}));
}

// Items 14 and 15 are a piece and a growth item. Asking for their target rarity raises an error
// rather than returning a number that a sort could use.
TEST(OverLimit, OnlyAnAwakeningCrystalHasATargetRarity) {
  vztest::OwnedWorld w;
  w.add(1001);
  const auto logic = w.owned(1001)->getOwnedOverLimitLogic();
  EXPECT_EQ(logic->getTargetRarity(ItemId{11}), 6);
  // Compares addresses: both calls must refer to one table object, not to separate copies.
  EXPECT_EQ(&logic->get_itemTable(), &logic->get_itemTable());
  // Rarity 5 sorts before 6, and two crystals of rarity 6 are equal even though just one of them
  // serves lower rarities.
  EXPECT_EQ(logic->compareTargetRarityByItemId(ItemId{10}, ItemId{11}), -1);
  EXPECT_EQ(logic->compareTargetRarityByItemId(ItemId{11}, ItemId{12}), 0);
  for (const lang::Int id : {14, 15}) {
    const auto e = vztest::raised<ClientError>([&] { logic->getTargetRarity(ItemId{id}); });
    ASSERT_TRUE(e);
    EXPECT_EQ(e->code(), 2278);
    EXPECT_EQ(e->messageText(), "道具 " + std::to_string(id) + " 不是觉醒结晶");
  }
}

}  // namespace
