// What the player owns and has selected: an owned record counts stack + 1,
// an item stored with 0 is not held, a consumption short of anything
// subtracts nothing, virtual party selections read as party 1 but have no
// party, and the stage node to show first comes from the device's records
// before the server's current quest.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "support/Raised.hpp"
#include "vavuzav/common/data/party/PartyLogic.hpp"
#include "vavuzav/common/data/payment/PaymentProductKind.hpp"
#include "vavuzav/common/data/player/PlayerPeek.hpp"
#include "vavuzav/common/data/player/support/PlayerFixture.hpp"
#include "vavuzav/common/data/save/EquipmentSaveData.hpp"
#include "vavuzav/common/data/quest/id/QuestIdGroupKindTools.hpp"
#include "vavuzav/common/data/save/PlayerSaveDataTools.hpp"
#include "vavuzav/common/data/shop/ShopProductKind.hpp"
#include "vavuzav/error/ClientError.hpp"

namespace playerOwnedTest {

namespace {

using lang::Int;
using vavuzav::error::ClientError;
using vavuzav::master::generated::CharacterId;
using vavuzav::master::generated::ItemId;
namespace save = vavuzav::common::data::save;
namespace party = vavuzav::common::data::party;
namespace localStore = vavuzav::common::data::localStore;
namespace qid = vavuzav::common::data::quest::id;

// The time own() stamps on the characters it adds. No expectation in these tests reads it back.
const auto kNow = vavuzav::common::time::AppTime::make(5000);

// Extends the shared player fixture with a shorthand for owned characters. Each test builds its
// own World, and the tables that write to the record build one per row, so no row sees what an
// earlier one stored.
struct World : vztest::PlayerWorld {
  // The second argument is the stack, not the number held: own(102, 2) leaves three of character
  // 102. The record is first added the regular way, so its other fields are filled, and then its
  // stack is overwritten.
  void own(Int id, Int stack) {
    save::PlayerSaveDataTools::addCharacter(*save, {id}, {1}, {}, kNow);
    // at() throws if the character was not added, where operator[] would insert a null pointer and
    // then follow it.
    save->characters.at({id})->stack = {stack};
  }
};

TEST(PlayerOwned, AnOwnedRecordCountsItsStackPlusOneAndAnItemStoredWithZeroIsNotHeld) {
  World w;
  w.own(101, 0);
  w.own(102, 2);
  // A const view of the same object that w.player changes below, so the reads after
  // removeCharacters see the removal.
  const auto& p = *w.player;
  // A character without a record counts 0 instead of raising an error. 101 with stack 0 counts 1,
  // and 102 with stack 2 counts 3.
  EXPECT_EQ(p.getOwnedCharacterNumber({100}), 0);
  EXPECT_EQ(p.getOwnedCharacterNumber({101}), 1);
  EXPECT_EQ(p.getOwnedCharacterNumber({102}), 3);
  EXPECT_TRUE(p.hasCharacter({101}));
  EXPECT_FALSE(p.hasOwnedCharacter({100}));

  // Written straight into the map so that key 7 exists with the number 0. A hasItem that looked
  // only for the key would wrongly answer true here.
  w.save->items[{7}] = 0;
  w.save->items[{8}] = 3;
  EXPECT_FALSE(p.hasItem({7}));
  EXPECT_EQ(p.getItemNumber({7}), 0);
  // Item 9 has no entry at all and reads 0, the same as item 7's stored zero.
  EXPECT_EQ(p.getItemNumber({9}), 0);
  EXPECT_TRUE(p.hasItem({8}));

  // The list names 100, which is not owned: it is passed over without an error and does not stop
  // the removal of 101. Character 102 is not listed and stays.
  w.player->removeCharacters({{101}, {100}});
  EXPECT_FALSE(p.hasCharacter({101}));
  EXPECT_TRUE(p.hasCharacter({102}));
}

TEST(PlayerOwned, ConsumingItemsChecksEveryRequirementBeforeSubtractingAny) {
  // One requirement map, and either the whole item map expected afterwards or nothing, which means
  // the call must be refused.
  struct Case {
    const char* name;
    std::map<ItemId, Int> required;
    std::optional<std::map<ItemId, Int>> after;  // none: refused with 2350
  };
  // These rows all start from three of item 1 and one of item 2. In the first row item 1 alone
  // would suffice (2 of 3), but item 2 has 1 of 5. Since std::map iterates in key order, a loop
  // that checked and subtracted in one pass would already have taken item 1 down to 1.
  const std::vector<Case> cases{
      // The shortage of the second item must not leave the first subtracted.
      {"short of the later item", {{{1}, 2}, {{2}, 5}}, std::nullopt},
      {"a negative requirement would add", {{{1}, -4}}, std::nullopt},
      {"down to exactly 0, kept as 0", {{{1}, 3}, {{2}, 1}}, std::map<ItemId, Int>{{{1}, 0}, {{2}, 0}}},
      {"nothing required", {}, std::map<ItemId, Int>{{{1}, 3}, {{2}, 1}}},
  };
  for (const auto& c : cases) {
    World w;
    // Set again for each row, because the accepted row that spends everything leaves both numbers
    // at 0.
    w.save->items = {{{1}, 3}, {{2}, 1}};
    // The result tests false when nothing was thrown, so one call serves the refused and the
    // accepted rows.
    const auto e = vztest::raised<ClientError>([&] { w.player->consumeItemByIds(c.required); });
    if (!c.after) {
      // An ASSERT, because the next line reads through e. When it fails it leaves the whole test,
      // so later rows do not run.
      ASSERT_TRUE(e) << c.name;
      EXPECT_EQ(e->code(), 2350) << c.name;
      // The outer parentheses keep the macro from splitting the braced map at its commas. The
      // whole map is compared, so a change to either item is caught.
      EXPECT_EQ((std::map<ItemId, Int>{{{1}, 3}, {{2}, 1}}), w.save->items) << c.name;
    } else {
      EXPECT_FALSE(e) << c.name;
      // Comparing whole maps also pins that entries which reach 0 remain as keys: an
      // implementation that erased them would fail the row that spends 3 and 1.
      EXPECT_EQ(*c.after, w.save->items) << c.name;
    }
  }
}

TEST(PlayerOwned, AVirtualSelectionReadsAsPartyOneButHasNoPartyOfItsOwn) {
  World w;
  // Gives five stored parties with ids 1 to 5, which the lookups below rely on.
  w.save->parties = save::PlayerSaveDataTools::createDummyParties();
  auto& p = *w.player;
  // The constant is party id 2000, which no stored party has. The selection itself is accepted and
  // remembered; it is the readers that treat it differently.
  p.changeSelectedParty(party::PartyId::MODERATE_LEVEL_PARTY_ID);
  // This getter gives the selection as it was made. get_currentPartyId and getCurrentParty put 1
  // in its place, so callers that need a stored party get one.
  EXPECT_EQ(p.get_currentPartyIdWithUneditableParty().value, 2000);
  EXPECT_EQ(p.get_currentPartyId().value, 1);
  EXPECT_EQ(p.getCurrentParty()->id.value, 1);
  // 2000 is refused even while it is the current selection, because getParty does not apply the
  // replacement by party 1. 0 and 6 are the ids just outside the stored range of 1 to 5.
  for (const Int id : {1000, 2000, 6, 0}) {
    const auto e = vztest::raised<ClientError>([&] { p.getParty({id}); });
    ASSERT_TRUE(e) << id;
    EXPECT_EQ(e->code(), 2335) << id;
  }
  // Still five after the refused lookups, so asking for an unknown id creates no party. Index 4
  // holds id 5: position is id minus 1.
  EXPECT_EQ(p.getParties().size(), 5u);
  EXPECT_EQ(p.getParties()[4]->id.value, 5);
  // Choosing a stored party ends the replacement, and its own id is read again.
  p.changeSelectedParty({3});
  EXPECT_EQ(p.get_currentPartyId().value, 3);
}

TEST(PlayerOwned, AnAutomaticPartyEditIsNeededOnlyForAnUneditedPartyWithAnEmptySlot) {
  World w;
  using T = save::PlayerSaveDataTools;
  // All six slots are filled and the last argument, the edited flag, is false: unedited, but with
  // nothing left to fill.
  const auto full = T::createParty(lang::Some(CharacterId{1}), lang::Some(CharacterId{2}), lang::Some(CharacterId{3}),
                                   lang::Some(CharacterId{4}), lang::Some(CharacterId{5}), lang::Some(CharacterId{6}),
                                   false);
  // Leaves the fifth of the six slots empty, which is the second unison slot since the three main
  // slots come first. The leader and the other main slots stay filled, so a check limited to main
  // characters would miss the gap.
  const auto gap = [](bool edited) {
    return T::createParty(lang::Some(CharacterId{1}), lang::Some(CharacterId{2}), lang::Some(CharacterId{3}),
                          lang::Some(CharacterId{4}), lang::None, lang::Some(CharacterId{6}), edited);
  };
  // Each party meets just one of the two conditions: the first is unedited but full, the second
  // has a gap but was edited. An answer of true would mean the conditions were tested across
  // parties and not on the same one.
  w.save->parties = {full, gap(true)};
  EXPECT_FALSE(w.player->needsAutoPartyEdit());
  // One party that meets both conditions is enough, even behind two that do not.
  w.save->parties.push_back(gap(false));
  EXPECT_TRUE(w.player->needsAutoPartyEdit());
}

TEST(PlayerOwned, TheStageNodeShownFirstComesFromTheDevicesRecordsBeforeTheCurrentQuest) {
  using vavuzav::common::data::quest::MainQuestCompositeId;
  using vavuzav::master::generated::MainChapterId;
  using vavuzav::master::generated::MainStageNodeId;
  // The inputs are the device's selected chapter and stage list and the server's current quest;
  // the outputs are the composite node id and the chapter.
  struct Case {
    const char* name;
    std::optional<Int> selectedChapter;
    std::vector<localStore::MainStageNodeData> stages;
    lang::Option<MainQuestCompositeId> currentQuest;
    lang::Option<Int> node;
    // The chapter belongs to the node that was found, not to the selection: in the third row the
    // device has chapter 5 selected, yet 3 is expected because the node came from the quest.
    Int chapter;
  };
  // Composite ids put three digits on each level: chapter 3, node 4, quest 2 gives 3004002.
  // Dropping the last three digits gives the node id, 3004.
  const lang::Option<MainQuestCompositeId> quest342 = lang::Some(MainQuestCompositeId{(3 * 1000 + 4) * 1000 + 2});
  // Chapter 3 is listed twice and behind chapter 2, so the search must match the chapter and then
  // stop at node 4 instead of going on to node 8.
  const std::vector<localStore::MainStageNodeData> stages{{MainChapterId{2}, MainStageNodeId{9}},
                                                          {MainChapterId{3}, MainStageNodeId{4}},
                                                          {MainChapterId{3}, MainStageNodeId{8}}};
  // The first row's quest is 7001001, so falling through to it would show as node 7001 and chapter
  // 7.
  const std::vector<Case> cases{
      {"the selected chapter's first entry wins over the quest", 3, stages,
       lang::Some(MainQuestCompositeId{(7 * 1000 + 1) * 1000 + 1}), lang::Some(3 * 1000 + 4), 3},
      {"no misc entry: the quest's node", std::nullopt, {}, quest342, lang::Some(3 * 1000 + 4), 3},
      {"an entry without its node falls back", 5, {{MainChapterId{5}, std::nullopt}}, quest342,
       lang::Some(3 * 1000 + 4), 3},
      {"neither: none and chapter 1", std::nullopt, {}, lang::None, lang::None, 1},
  };
  for (const auto& c : cases) {
    World w;
    auto& q = w.local->misc.quest;
    // Left unset when the row has no chapter, because the absent selection is itself the case
    // under test.
    if (c.selectedChapter) q.lastSelectedMainChapter = MainChapterId{*c.selectedChapter};
    q.lastSelectedMainStages = c.stages;
    w.save->userInfo.current_quest = c.currentQuest;
    EXPECT_EQ(w.player->get_currentStageNodeId(), c.node) << c.name;
    EXPECT_EQ(w.player->getCurrentChapter(), c.chapter) << c.name;
  }
}

TEST(PlayerOwned, TheExStageNodeHasNoFallbackAndProgressIsNoneWhereEitherLevelIsMissing) {
  using vavuzav::master::generated::ExChapterId;
  using vavuzav::master::generated::ExStageNodeId;
  World w;
  // A main quest is current, so any fallback to it would give 3004 here instead of none.
  w.save->userInfo.current_quest = lang::Some(vavuzav::common::data::quest::MainQuestCompositeId{3004002});
  EXPECT_EQ(w.player->get_currentExStageNodeId(), lang::None);
  // The ex node needs both the selected chapter and a list entry for it. They combine as 6 * 1000
  // + 2 = 6002.
  w.local->misc.quest.lastSelectedExChapter = ExChapterId{6};
  w.local->misc.quest.lastSelectedExStages = {{ExChapterId{6}, ExStageNodeId{2}}};
  EXPECT_EQ(w.player->get_currentExStageNodeId(), lang::Some(6002));

  const auto quest = qid::QuestIdGroupKindTools::fromMain(1001001);
  EXPECT_EQ(w.player->getQuestProgress(quest), lang::None);
  // Category 1 now exists but holds another quest, so the outer lookup succeeds and the inner one
  // must still answer none.
  w.save->questProgress[{1}][{1001002}] = save::QuestProgress{lang::None, true, lang::None};
  EXPECT_EQ(w.player->getQuestProgress(quest), lang::None);
  w.save->questProgress[{1}][{1001001}] = save::QuestProgress{lang::Some(5.0), true, lang::None};
  // Asserted first, because the next line calls get() on the result.
  ASSERT_TRUE(w.player->getQuestProgress(quest).isSome());
  EXPECT_EQ(w.player->getQuestProgress(quest).get().high_score, lang::Some(5.0));
  EXPECT_TRUE(w.player->getQuestProgressByCategory({1}).isSome());
  EXPECT_FALSE(w.player->getQuestProgressByCategory({4}).isSome());
}

TEST(PlayerOwned, WhatIsHeldOfAShopOrStoreProductsContent) {
  namespace shop = vavuzav::common::data::shop;
  namespace pay = vavuzav::common::data::payment;
  using vavuzav::master::generated::EquipmentId;
  World w;
  vztest::putConfig(*w.assets, {{"max_pool_exp", "1000"}, {"gacha_one_max_count", "3"}});
  // 10,000 ms is the same instant as the pooled experience's gain time of 10 s below. No time has
  // passed, so the pool reads exactly the stored 7.
  w.clock->set(10'000);
  auto& info = w.save->userInfo;
  // Paid and free amounts are held apart but answered as a sum: 3 + 4 gives 7 stones, and 10 + 5
  // gives 15 mana.
  info.vmoney = {3};
  info.free_vmoney = {4};
  info.paid_mana = {10};
  info.free_mana = {5};
  info.star_crumb = {2};
  info.pooled_exp = {7};
  info.pooled_exp_gain_time = {10};
  w.save->items[{8}] = 6;
  w.own(101, 2);
  // A stack of 1 counts as two pieces, by the same rule as for characters.
  w.save->equipments[{50}] = std::make_shared<save::EquipmentSaveData>(save::EquipmentSaveData{{50}, {1}, false, {1}});

  // The 1 in each product is the amount on offer and has no part in the answer. Character 102 is
  // not owned and gives 0.
  const std::vector<std::pair<shop::ShopProductKind, Int>> shopCases{
      {shop::ShopProductKind::Item{{8}, 1}, 6},
      {shop::ShopProductKind::Exp{1}, 7},
      {shop::ShopProductKind::Mana{1}, 15},
      {shop::ShopProductKind::Character{{101}, 1}, 3},
      {shop::ShopProductKind::Character{{102}, 1}, 0},
      {shop::ShopProductKind::Equipment{{50}, 1}, 2},
  };
  for (const auto& [kind, held] : shopCases)
    EXPECT_EQ(w.player->getNumberByShopProductKind(kind), held) << kind.toString();

  // FreeMana answers 15, paid mana included. MonthsCard answers 1 although no card was set up in
  // this record.
  const std::vector<std::pair<pay::PaymentProductKind, Int>> paymentCases{
      {pay::PaymentProductKind::Stone{}, 7},      {pay::PaymentProductKind::Item{{9}, 1}, 0},
      {pay::PaymentProductKind::Exp{1}, 7},       {pay::PaymentProductKind::FreeMana{1}, 15},
      {pay::PaymentProductKind::MonthsCard{}, 1}, {pay::PaymentProductKind::StarCrumb{1}, 2},
  };
  for (const auto& [kind, held] : paymentCases)
    EXPECT_EQ(w.player->getNumberByPaymentProductKind(kind), held) << kind.toString();
  // Bonus is the kind that has no held number: it raises 2090 instead of answering 0.
  const auto bonus = vztest::raised<ClientError>(
      [&] { w.player->getNumberByPaymentProductKind(pay::PaymentProductKind::Bonus{"b"}); });
  ASSERT_TRUE(bonus);
  EXPECT_EQ(bonus->code(), 2090);

  EXPECT_TRUE(w.player->getOwnedEquipmentsByEquipmentId({51}).empty());
  EXPECT_EQ(w.player->getGachaOneMaxCount(), 3);
}

// The player's view answers the questions about owned things, the party
// and the stage node as the player model does.
TEST(PlayerOwned, ThePlayersViewAnswersAsThePlayerDoes) {
  using vavuzav::master::generated::EquipmentId;
  World w;
  w.own(101, 0);
  w.save->parties = save::PlayerSaveDataTools::createDummyParties();
  w.player->changeSelectedParty({3});
  w.save->equipments[{5}] = std::make_shared<save::EquipmentSaveData>();
  w.save->userInfo.current_quest = lang::Some(vavuzav::common::data::quest::MainQuestCompositeId{(3 * 1000 + 4) * 1000 + 2});
  const auto& direct = *w.player;
  // Bound to the same object as direct, so both columns read one record and can differ only in
  // which method a call reaches.
  const vavuzav::common::data::player::PlayerPeek& view = direct;
  // Turns a raised error into its code and a normal return into 0, so that calls which throw fit
  // the Int columns beside those which return.
  const auto code = [](auto&& f) {
    const auto e = vztest::raised<ClientError>(f);
    return e ? e->code() : 0;
  };
  struct Case {
    const char* what;
    Int direct, viewed;
  };
  const std::vector<Case> cases{
      {"hasEquipment held", direct.hasEquipment({5}), view.hasEquipment({5})},
      {"hasEquipment not held", direct.hasEquipment({6}), view.hasEquipment({6})},
      {"hasEquipment as a count", direct.getEquipmentNumber({6}) > 0, view.hasEquipment({6})},
      {"get_currentStageNodeId", direct.get_currentStageNodeId().getOr(0), view.get_currentStageNodeId().getOr(0)},
      {"getCurrentParty", direct.getCurrentParty()->id.value, view.getCurrentParty()->id.value},
      {"getOwnedEquipment not held", code([&] { direct.getOwnedEquipment(EquipmentId{6}); }),
       code([&] { view.getOwnedEquipment(EquipmentId{6}); })},
      {"getOwnedCharacter not held", code([&] { direct.getOwnedCharacter(CharacterId{100}); }),
       code([&] { view.getOwnedCharacter(CharacterId{100}); })},
  };
  for (const auto& c : cases) EXPECT_EQ(c.viewed, c.direct) << c.what;
  // Equal columns would also pass if both sides were wrong in the same way, so these two lines pin
  // actual values.
  EXPECT_TRUE(view.hasEquipment({5}));
  EXPECT_EQ(code([&] { view.getOwnedEquipment(EquipmentId{6}); }), 2267);
}

}  // namespace

}  // namespace playerOwnedTest
