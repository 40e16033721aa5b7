// The startable conditions: items held in the required count (an unmet
// text shows the required count), need characters matched by identity
// character, rarity runs (3, 4, 5, 7 and 3, 3, 4), member number bounds
// inclusive over the occupied main slots, deny unison, race and tag lists
// in ascending text order, types in display order, gender; and the
// startable logic built from a battle row.
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "vavuzav/common/data/ability/CharacterGroupTables.hpp"
#include "vavuzav/common/data/character/OwnedCharacterLogic.hpp"
#include "vavuzav/common/data/party/PartyPeek.hpp"
#include "vavuzav/common/data/quest/battle/BattleQuestValues.hpp"
#include "vavuzav/common/data/quest/battle/BattleStartableLogic.hpp"
#include "vavuzav/common/data/quest/condition/QuestItemStartableConditionImpl.hpp"
#include "vavuzav/common/data/quest/condition/QuestPartyStartableConditionByCharacterTag.hpp"
#include "vavuzav/common/data/quest/condition/QuestPartyStartableConditionByDenyUnison.hpp"
#include "vavuzav/common/data/quest/condition/QuestPartyStartableConditionByGender.hpp"
#include "vavuzav/common/data/quest/condition/QuestPartyStartableConditionByMemberNumber.hpp"
#include "vavuzav/common/data/quest/condition/QuestPartyStartableConditionByNeedCharacterInAny.hpp"
#include "vavuzav/common/data/quest/condition/QuestPartyStartableConditionByNeedCharacterInMain.hpp"
#include "vavuzav/common/data/quest/condition/QuestPartyStartableConditionByRace.hpp"
#include "vavuzav/common/data/quest/condition/QuestPartyStartableConditionByRarity.hpp"
#include "vavuzav/common/data/quest/condition/QuestPartyStartableConditionByType.hpp"
#include "vavuzav/common/data/quest/support/QuestFacade.hpp"

namespace {

namespace c = vavuzav::common::data::quest::condition;
namespace party = vavuzav::common::data::party;
using vavuzav::common::data::ability::GenderKind;
using vavuzav::common::data::ability::SpecialityType;
using vavuzav::master::generated::CharacterId;
using Strings = std::vector<std::string>;

// A party over owned characters: main and unison slots, empty ones null.
class Party final : public party::PartyPeek {
 public:
  std::string get_name() const override { return "p"; }
  // Counts the occupied main slots. Unison members do not count, so the member number bounds
  // ignore them.
  lang::Int get_memberNumber() const override {
    lang::Int n = 0;
    for (const auto& m : main)
      if (m) ++n;
    return n;
  }
  CharacterIds get_mainCharacterIds() const override { return idsOf(main); }
  CharacterIds get_unisonCharacterIds() const override { return idsOf(unison); }
  // The checked access throws for a slot out of range. A negative slot becomes a huge index in the
  // cast and throws as well.
  Owned getMainCharacter(lang::Int slot) const override { return main.at(static_cast<std::size_t>(slot)); }
  Owned getUnisonCharacter(lang::Int slot) const override { return unison.at(static_cast<std::size_t>(slot)); }
  // The leader is whoever stands in the first main slot, and null if that slot is empty.
  Owned getLeaderCharacter() const override { return main[0]; }
  // The conditions under test read members and ids. Throwing here makes a test fail if one starts
  // to depend on the battle values.
  party::BattlePower getBattlePower() const override { throw lang::TextError("not asked"); }
  party::BattleParty getBattleParty() const override { throw lang::TextError("not asked"); }
  std::shared_ptr<const party::BattlePartyLogic> getBattlePartyPeek() const override {
    throw lang::TextError("not asked");
  }
  // Open to the tests, which fill the slots directly. The braces start every slot as null, so a
  // fresh party is an empty one.
  OwnedSlots main{};
  OwnedSlots unison{};

 private:
  // Keeps the positions: members in slots 0 and 2 give ids at 0 and 2, and the entry for slot 1 is
  // left as it was created. Skipping the null slots also keeps the id from being read through a
  // null pointer.
  static CharacterIds idsOf(const OwnedSlots& slots) {
    CharacterIds out;
    for (std::size_t i = 0; i < slots.size(); ++i)
      if (slots[i]) out[i] = lang::Some(slots[i]->get_id());
    return out;
  }
};

// One world holds the saved items and the owned characters, and the parties are put together from
// its members. The tests change the items or the slots and ask the same condition again.
struct Startable : ::testing::Test {
  Startable() {
    // The first line of each table names its columns. The race and tag ids are texts, so their
    // ascending order is alphabetical: elf, human, orc, and hero before red.
    world.assets->put<vavuzav::common::data::ability::RaceTable>("#id,name\nhuman,Human\nelf,Elf\norc,Orc\n");
    world.assets->put<vavuzav::common::data::ability::CharacterTagTable>("#id,name\nhero,HeroTag\nred,RedTag\n");
    for (const lang::Int id : {1001, 2001, 2002, 2004}) world.add(id);
  }
  party::PartyPeek::Owned owned(lang::Int id) const { return world.owned(id); }

  vztest::OwnedWorld world;
  vztest::QuestFacade facade{world};
};

TEST_F(Startable, ItemsInTheRequiredCount) {
  // Item 10 is held in exactly the required 3, while item 11 has 1 of 2.
  world.save->items[{10}] = 3;
  world.save->items[{11}] = 1;
  const c::QuestItemStartableConditionImpl condition({{{10}, 3}, {{11}, 2}});
  EXPECT_EQ(condition.getDisplayOrder(), 150);
  EXPECT_FALSE(condition.satisfied(*world.player));
  // Held exactly: passes; short: listed with the required count.
  EXPECT_EQ(condition.getInsufficientItems(*world.player), (c::QuestItemStartableConditionImpl::Counts{{{11}, 2}}));
  // The number is the required 2, not the 1 that the player still lacks.
  EXPECT_EQ(condition.getReadableMessagesWhenUnselectable(facade),
            (Strings{"quest_unselectable_reason_message_own_items itemName='item' number=2"}));
  // The full texts cover both items, including the one that is already held in full.
  EXPECT_EQ(condition.getReadableMessages(facade).size(), 2u);
  // Reaching the required 2 exactly turns the same condition to met.
  world.save->items[{11}] = 2;
  EXPECT_TRUE(condition.satisfied(*world.player));
}

TEST_F(Startable, NeedCharactersCountMembersByIdentity) {
  // The hero 1001 is a variant of character 1: it counts as 1, never as 1001.
  Party p;
  // Two members in different kinds of slot, so the main and the any condition can be told apart.
  p.main = {owned(1001), nullptr, nullptr};
  p.unison = {owned(2001), nullptr, nullptr};
  // Member 1001 stands for identity 1, so asking for 1 finds it.
  EXPECT_TRUE(c::QuestPartyStartableConditionByNeedCharacterInMain(std::vector<CharacterId>{{1}}).satisfied(p));
  EXPECT_FALSE(c::QuestPartyStartableConditionByNeedCharacterInMain(std::vector<CharacterId>{{1001}}).satisfied(p));
  EXPECT_TRUE(c::QuestPartyStartableConditionByNeedCharacterInAny(std::vector<CharacterId>{{1}}).satisfied(p));
  // The unison member counts in any slot, not in the main ones. 2001's row
  // names identity 1 as well (the partners copy the hero's row).
  EXPECT_FALSE(c::QuestPartyStartableConditionByNeedCharacterInMain(std::vector<CharacterId>{{2001}}).satisfied(p));
  // With nobody in the party, a needed character cannot be found in any slot.
  EXPECT_FALSE(
      c::QuestPartyStartableConditionByNeedCharacterInAny(std::vector<CharacterId>{{2001}}).satisfied(Party{}));
  // An empty list needs nobody, so even an empty party passes.
  EXPECT_TRUE(c::QuestPartyStartableConditionByNeedCharacterInAny(std::vector<CharacterId>{}).satisfied(Party{}));
  // Given as 2002, 1001, but the text below names Hero before Blue: the names come by ascending
  // id. They are the names of the listed ids themselves, each in its own surround piece.
  const c::QuestPartyStartableConditionByNeedCharacterInAny any(std::vector<CharacterId>{{2002}, {1001}});
  EXPECT_EQ(any.getDisplayOrder(), 171);
  const std::string name = "quest_startable_condition_party_character_name_surround";
  EXPECT_EQ(any.getReadableMessages(facade), (Strings{"quest_startable_condition_party_character_in_any names='" +
                                                      name + " name='Hero'japanese_comma" + name + " name='Blue''"}));
}

TEST_F(Startable, RarityRuns) {
  // The text of one rarity, from which the expected lists below are put together.
  const auto piece = [](int r) { return "rarity_with_symbol_prefix rarity=" + std::to_string(r); };
  // A range is a pair of first and last index into the sorted list, not a pair of rarities. 7, 5,
  // 3, 4 sorts to 3, 4, 5, 7: indexes 0 to 2 rise by one and form a run, and index 3 stands alone.
  // 3, 4, 3 sorts to 3, 3, 4: the repeat does not rise, so it starts a new run at index 1.
  const struct {
    std::vector<lang::Int> rarities;
    std::vector<std::pair<std::size_t, std::size_t>> ranges;
    std::string text;
  } cases[] = {
      {{7, 5, 3, 4}, {{0, 2}, {3, 3}}, piece(3) + "wave_dash" + piece(5) + "japanese_comma" + piece(7)},
      {{3, 4, 3}, {{0, 0}, {1, 2}}, piece(3) + "japanese_comma" + piece(3) + "wave_dash" + piece(4)},
      {{5}, {{0, 0}}, piece(5)},
  };
  for (const auto& k : cases) {
    const c::QuestPartyStartableConditionByRarity condition(k.rarities);
    // The ranges are checked apart from the text, which tells a wrong grouping from a wrong
    // wording. A run of one prints its rarity once, without the dash.
    EXPECT_EQ(condition.rarityRanges(), k.ranges) << k.text;
    EXPECT_EQ(condition.getReadableMessages(facade),
              (Strings{"quest_startable_condition_party_character_rarity rarities='" + k.text + "'"}));
  }
  Party p;
  p.main = {owned(1001), owned(2004), nullptr};
  // Every member needs a listed rarity. The party passes with 4 and 5 but not with 5 alone, so one
  // member whose rarity is not listed is enough to fail it.
  EXPECT_TRUE(c::QuestPartyStartableConditionByRarity({4, 5}).satisfied(p));
  EXPECT_FALSE(c::QuestPartyStartableConditionByRarity({5}).satisfied(p));
  // An empty party has no member to break the rule. The lower member bound is what turns such a
  // party away.
  EXPECT_TRUE(c::QuestPartyStartableConditionByRarity({5}).satisfied(Party{}));
}

TEST_F(Startable, MemberNumberBoundsAreInclusive) {
  Party one;
  one.main = {owned(1001), nullptr, nullptr};
  Party three;
  three.main = {owned(1001), owned(2001), owned(2002)};
  using N = c::QuestPartyStartableConditionByMemberNumber;
  // The arguments are the minimum and the maximum, and None leaves that side open. One member is
  // within at most 2, three are not.
  EXPECT_TRUE(N(lang::None, lang::Some(2)).satisfied(one));
  EXPECT_FALSE(N(lang::None, lang::Some(2)).satisfied(three));
  // The two bounds are hit exactly here: one member at the minimum of 1, then three at the maximum
  // of 3.
  EXPECT_TRUE(N(lang::Some(1), lang::Some(3)).satisfied(one));
  EXPECT_TRUE(N(lang::Some(1), lang::Some(3)).satisfied(three));
  EXPECT_FALSE(N(lang::Some(2), lang::None).satisfied(one));
  EXPECT_TRUE(N(lang::None, lang::None).satisfied(one));
  // Both bounds make a single range text and not one text each. A single bound has a phrase of its
  // own.
  EXPECT_EQ(N(lang::Some(1), lang::Some(3)).getReadableMessages(facade),
            (Strings{"quest_startable_condition_party_number_range min=1 max=3"}));
  EXPECT_EQ(N(lang::Some(2), lang::None).getReadableMessages(facade),
            (Strings{"quest_startable_condition_party_number_min number=2"}));
  EXPECT_EQ(N(lang::None, lang::Some(2)).getReadableMessages(facade),
            (Strings{"quest_startable_condition_party_number_max number=2"}));
  // Without bounds there is nothing to tell, so the list is empty and holds no blank text.
  EXPECT_TRUE(N(lang::None, lang::None).getReadableMessages(facade).empty());
}

TEST_F(Startable, DenyUnisonLooksAtTheUnisonSlotsOnly) {
  Party p;
  // A full main row does not matter to this condition as long as the unison slots are empty.
  p.main = {owned(1001), owned(2001), owned(2002)};
  const c::QuestPartyStartableConditionByDenyUnison deny;
  EXPECT_TRUE(deny.satisfied(p));
  // The middle slot is used on purpose: a check of the first unison slot alone would overlook this
  // member.
  p.unison = {nullptr, owned(2004), nullptr};
  EXPECT_FALSE(deny.satisfied(p));
  EXPECT_EQ(deny.getReadableMessagesWhenUnselectable(facade), (Strings{"quest_startable_condition_party_deny_unison"}));
}

TEST_F(Startable, MemberPropertiesAndTheirListOrders) {
  Party p;
  p.main = {owned(1001), owned(2001), nullptr};
  // Races: the hero is human and elf, 2001 an orc.
  const c::QuestPartyStartableConditionByRace races({{"orc"}, {"elf"}});
  EXPECT_EQ(races.validRaceIds, (std::vector<vavuzav::master::generated::RaceId>{{"elf"}, {"orc"}}));
  // One listed race is enough for a member: the hero passes as an elf although human is not
  // listed.
  EXPECT_TRUE(races.satisfied(p));
  // The hero is human but the orc is not, and one member without a listed race fails the party.
  EXPECT_FALSE(c::QuestPartyStartableConditionByRace({{"human"}}).satisfied(p));
  const std::string quote = "japanese_single_quote_surround body=";
  // The names come from the race table, each in quotes and joined by the comma piece, in the
  // stored order.
  EXPECT_EQ(races.getReadableMessages(facade), (Strings{"quest_startable_condition_party_race races='" + quote +
                                                        "'Elf'japanese_comma" + quote + "'Orc''"}));
  // Tags follow the same pattern: sorted by id at construction, and met when the members carry
  // listed tags.
  const c::QuestPartyStartableConditionByCharacterTag tags({{"red"}, {"hero"}});
  EXPECT_EQ(tags.validTagIds, (std::vector<vavuzav::master::generated::CharacterTagId>{{"hero"}, {"red"}}));
  EXPECT_TRUE(tags.satisfied(p));
  EXPECT_EQ(tags.getDisplayOrder(), 230);
  // Types: the hero is ranged, 2001 a knight; listed fighter, knight, special.
  const c::QuestPartyStartableConditionByType types(
      {SpecialityType::Special, SpecialityType::Knight, SpecialityType::Fighter});
  // Types have no text id to sort by, so they are put in display order: fighter, knight, special,
  // the reverse of how they were given.
  EXPECT_EQ(types.validTypes,
            (std::vector<SpecialityType>{SpecialityType::Fighter, SpecialityType::Knight, SpecialityType::Special}));
  // The knight is listed but the ranged hero is not, and that fails the whole party.
  EXPECT_FALSE(types.satisfied(p));
  EXPECT_TRUE(c::QuestPartyStartableConditionByType({SpecialityType::Ranged, SpecialityType::Knight}).satisfied(p));
  EXPECT_EQ(types.getReadableMessages(facade),
            (Strings{"quest_startable_condition_party_type types='" + quote + "'type_fighter'japanese_comma" + quote +
                     "'type_knight'japanese_comma" + quote + "'type_special''"}));
  // Gender: the hero is male, 2001 female.
  EXPECT_FALSE(c::QuestPartyStartableConditionByGender(GenderKind::Male).satisfied(p));
  // With the female member gone, the male hero alone meets the condition; the empty slot is not
  // held against the party.
  p.main[1] = nullptr;
  EXPECT_TRUE(c::QuestPartyStartableConditionByGender(GenderKind::Male).satisfied(p));
  // The text depends on the required gender alone, so it needs no party.
  EXPECT_EQ(c::QuestPartyStartableConditionByGender(GenderKind::Female).getReadableMessages(facade),
            (Strings{"quest_startable_condition_party_gender gender='gender_female'"}));
}

TEST_F(Startable, TheBattleRowBuildsWhatItAsksFor) {
  vavuzav::common::data::quest::battle::BattleQuestValues row;
  // A row left at its defaults sets no demands, so no condition is built, not even one that always
  // passes.
  EXPECT_TRUE(vavuzav::common::data::quest::battle::BattleStartableLogic(row).getPartyStartableConditions().empty());
  EXPECT_TRUE(vavuzav::common::data::quest::battle::BattleStartableLogic(row).getItemStartableConditions().empty());
  // Item 11 has no count: it is required 0 times, so never lacking.
  row.battle_startable_use_item_ids = {{10}, {11}};
  row.battle_startable_use_item_counts = {2};
  row.battle_startable_party_character_tag_ids = {{"hero"}};
  row.battle_startable_party_unison_deny = true;
  row.battle_startable_party_limit_member_max = lang::Some(2);
  row.battle_startable_party_without_unison_character_ids = {{1}};
  const vavuzav::common::data::quest::battle::BattleStartableLogic logic(row);
  std::vector<lang::Int> orders;
  for (const auto& condition : logic.getPartyStartableConditions()) orders.push_back(condition->getDisplayOrder());
  // Need in main, member number, deny unison, tag. 190 stands before 180, so the logic keeps the
  // order in which it builds the conditions and does not sort by display order.
  EXPECT_EQ(orders, (std::vector<lang::Int>{170, 190, 180, 230}));
  // The two items share one condition, which holds them both.
  ASSERT_EQ(logic.getItemStartableConditions().size(), 1u);
  Party p;
  p.main = {owned(1001), nullptr, nullptr};
  // The party meets its four conditions, as the next check shows; the items alone are short.
  EXPECT_FALSE(logic.isStartable(*world.player, p));
  world.save->items[{10}] = 2;
  // Two of item 10 are enough. Item 11 is not held at all, but its required 0 does not stop the
  // start.
  EXPECT_TRUE(logic.isStartable(*world.player, p));
  // The items are still there, so the unison member is what now breaks the start.
  p.unison = {owned(2001), nullptr, nullptr};
  EXPECT_FALSE(logic.isStartable(*world.player, p));
}

TEST_F(Startable, ItemIdsPairWithCountsByPosition) {
  using vavuzav::master::generated::ItemId;
  using Counts = c::QuestItemStartableConditionImpl::Counts;
  // Each case gives the two lists of the row and the map that must come out. The map is keyed by
  // id, which is why a repeated id keeps one count: 10 with 1 and then 10 with 3 leaves 3, not 4.
  // The length of the id list decides which positions are read.
  const struct {
    const char* name;
    std::vector<ItemId> ids;
    std::vector<lang::Int> counts;
    Counts expected;
  } cases[] = {
      {"one count each", {{10}, {11}}, {2, 1}, {{{10}, 2}, {{11}, 1}}},
      {"a later position of the same id wins", {{10}, {10}}, {1, 3}, {{{10}, 3}}},
      {"an id past the counts requires 0", {{10}, {11}}, {2}, {{{10}, 2}, {{11}, 0}}},
      {"a count without an id is left out", {{10}}, {2, 5}, {{{10}, 2}}},
  };
  for (const auto& k : cases) {
    vavuzav::common::data::quest::battle::BattleQuestValues row;
    row.battle_startable_use_item_ids = k.ids;
    row.battle_startable_use_item_counts = k.counts;
    const vavuzav::common::data::quest::battle::BattleStartableLogic logic(row);
    EXPECT_EQ(logic.usingItems, k.expected) << k.name;
    ASSERT_EQ(logic.getItemStartableConditions().size(), 1u) << k.name;
    // The list holds the conditions by their base type, and the counts are on the concrete one.
    // The cast gives null for another type, and the assertion after it stops the test before the
    // pointer is used.
    const auto* item = dynamic_cast<const c::QuestItemStartableConditionImpl*>(logic.getItemStartableConditions()[0].get());
    ASSERT_NE(item, nullptr);
    // The condition must carry the same map as the logic, including the entries that require 0.
    EXPECT_EQ(item->itemsCountById, k.expected) << k.name;
  }
}

TEST_F(Startable, PartyConditionsComeInTheirFixedOrder) {
  // The row sets all nine party demands, in the reverse of the expected order, so the result
  // cannot come from the order of these lines.
  vavuzav::common::data::quest::battle::BattleQuestValues row;
  row.battle_startable_party_character_tag_ids = {{"hero"}};
  // The value 0 wrapped in an option is still set. A check of the value and not of the option
  // would lose the gender condition, 220 below.
  row.battle_startable_party_gender = lang::Some(GenderKind{0});
  row.battle_startable_party_speciality_ids = {SpecialityType::Knight};
  row.battle_startable_party_race_ids = {{"elf"}};
  row.battle_startable_party_unison_deny = true;
  row.battle_startable_party_limit_member_min = lang::Some(2);
  row.battle_startable_party_rarity_ids = {5};
  row.battle_startable_party_character_ids = {{2001}};
  row.battle_startable_party_without_unison_character_ids = {{1001}};
  const vavuzav::common::data::quest::battle::BattleStartableLogic logic(row);
  std::vector<lang::Int> orders;
  for (const auto& condition : logic.getPartyStartableConditions()) orders.push_back(condition->getDisplayOrder());
  // Need in main, in any, rarity, member number, deny unison, race, type,
  // gender (0 is a set gender), tag: whatever their display orders.
  EXPECT_EQ(orders, (std::vector<lang::Int>{170, 171, 160, 190, 180, 200, 210, 220, 230}));
  // The party demands do not bring an item condition with them.
  EXPECT_TRUE(logic.getItemStartableConditions().empty());

  // Named ids only, by the id itself: 2002 shares no listing.
  EXPECT_TRUE(logic.isCharacterRequired(1001));
  EXPECT_TRUE(logic.isCharacterRequired(2001));
  EXPECT_FALSE(logic.isCharacterRequired(2002));
  // A logic built without a row requires no character.
  EXPECT_FALSE(vavuzav::common::data::quest::battle::BattleStartableLogic().isCharacterRequired(1001));
}

TEST_F(Startable, ThePartyIsAskedBeforeTheItems) {
  vavuzav::common::data::quest::battle::BattleQuestValues row;
  row.battle_startable_use_item_ids = {{10}};
  row.battle_startable_use_item_counts = {1};
  // Two members are needed and one is present, while the item is not held: both halves fail at
  // first, and the test then mends them one at a time.
  row.battle_startable_party_limit_member_min = lang::Some(2);
  const vavuzav::common::data::quest::battle::BattleStartableLogic logic(row);
  Party p;
  p.main = {owned(1001), nullptr, nullptr};
  EXPECT_FALSE(logic.isPartyStartable(p));
  EXPECT_FALSE(logic.isItemStartable(*world.player));
  EXPECT_FALSE(logic.isStartable(*world.player, p));
  world.save->items[{10}] = 1;
  // The item half now passes by itself, but the start as a whole still fails on the party.
  EXPECT_TRUE(logic.isItemStartable(*world.player));
  EXPECT_FALSE(logic.isStartable(*world.player, p));
  // The second member brings the party to its minimum of 2, and with both halves met the battle
  // can start.
  p.main[1] = owned(2001);
  EXPECT_TRUE(logic.isStartable(*world.player, p));
}

}  // namespace
