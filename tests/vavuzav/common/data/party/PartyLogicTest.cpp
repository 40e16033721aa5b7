// Saved parties: slot queries, the cyclic neighbours, the name, the
// automatic-edit test, the equipment slots, the battle party record, the
// comparison, and every change checked before it writes.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <map>
#include <string>
#include <vector>

#include "support/Raised.hpp"
#include "vavuzav/common/data/item/support/ItemFixture.hpp"
#include "vavuzav/common/data/party/PartyCharacterComparisonTools.hpp"
#include "vavuzav/common/data/party/support/PartyFixture.hpp"
#include "vavuzav/error/ClientError.hpp"

namespace {

using namespace vavuzav::common::data::party;
using vavuzav::error::ClientError;
using vavuzav::master::generated::CharacterId;
using vavuzav::master::generated::EquipmentId;
using vztest::PartyWorld;
using Ids = std::vector<lang::Int>;

// Gives the code of the ClientError that the call raises, or 0 when it raises none, so an expected
// 0 in a table below means that the call succeeded.
template <class F>
lang::Int codeOf(F&& f) {
  const auto e = vztest::raised<ClientError>(std::forward<F>(f));
  return e ? e->code() : 0;
}

// Both directions skip empty main slots and wrap round at the ends; a sole occupied slot is its
// own neighbour on both sides.
TEST(PartyLogic, NeighboursWalkTheOccupiedMainSlotsCyclically) {
  PartyWorld t;
  struct Case {
    Ids mains;
    lang::Int from, next, previous;
  };
  // With slots 0 and 2 occupied, next from 0 passes over 1 to reach 2, and previous from 0 wraps
  // to 2 as well. The starting slot may itself be empty: from slot 2 of a party with only slot 1
  // filled, both answers are 1.
  const std::vector<Case> cases{
      {{1001, 0, 0}, 0, 0, 0},       {{1001, 0, 0}, 1, 0, 0},       {{1001, 0, 2001}, 0, 2, 2},
      {{1001, 0, 2001}, 2, 0, 0},    {{1001, 2001, 2002}, 0, 1, 2}, {{1001, 2001, 2002}, 1, 2, 0},
      {{0, 2001, 0}, 2, 1, 1},
      // Any other integer names the slot of its remainder by 3, at the ends
      // of the range too (2147483647 is slot 1, -2147483648 slot 1, -1 slot 2).
      {{1001, 2001, 2002}, INT32_MAX, 2, 0}, {{1001, 2001, 2002}, INT32_MAX - 1, 1, 2},
      {{1001, 2001, 2002}, INT32_MIN, 2, 0}, {{1001, 0, 0}, -1, 0, 0},
      {{0, 2001, 0}, INT32_MAX, 1, 1},
  };
  for (const auto& c : cases) {
    const auto p = t.party(c.mains);
    EXPECT_EQ(p->next(c.from), c.next) << c.from;
    EXPECT_EQ(p->previous(c.from), c.previous) << c.from;
  }
  // With no main character there is no slot to stop at, so both walks must end in error 2332 for
  // every start, the extreme integers included. A missing leader has its own code, 2330, shared by
  // the getter and the validation.
  const auto empty = t.party({0, 0, 0});
  for (const lang::Int from : {0, 1, 2, INT32_MAX, INT32_MIN}) {
    EXPECT_EQ(codeOf([&] { empty->next(from); }), 2332);
    EXPECT_EQ(codeOf([&] { empty->previous(from); }), 2332);
  }
  EXPECT_EQ(codeOf([&] { empty->getLeaderCharacter(); }), 2330);
  EXPECT_EQ(codeOf([&] { empty->validateParty(); }), 2330);
}

TEST(PartyLogic, MembersCountOccupiedMainSlotsAndAnEditedPartyIsNeverFilledIn) {
  PartyWorld t;
  const auto alone = t.party({1001, 0, 0});
  EXPECT_EQ(alone->get_memberNumber(), 1);
  EXPECT_EQ(alone->mainLength(), 1);
  EXPECT_FALSE(alone->isFull());
  EXPECT_TRUE(alone->needsAutoEdit());
  // The flag goes through to the stored record, which the next line reads directly from the save.
  // It outweighs the empty slots: the party still has one member, yet no longer asks for automatic
  // editing.
  alone->setEditedByPlayer();
  EXPECT_TRUE(t.w.save->parties[0]->party_edited);
  EXPECT_FALSE(alone->needsAutoEdit());

  const auto full = t.party({1001, 2001, 2002}, {2003, 2004, 0});
  EXPECT_EQ(full->get_memberNumber(), 3);
  EXPECT_TRUE(full->needsAutoEdit());  // one unison slot empty
  const auto six = t.party({1001, 2001, 2002}, {2003, 2004, 0});
  // Fills the one slot left, the third unison slot. The id 9999 belongs to no owned character, so
  // the checks after this must not look that slot's character up.
  six->joinCharacter({9999}, true);  // moves never look characters up
  EXPECT_TRUE(six->isFull());
  EXPECT_FALSE(six->needsAutoEdit());
  EXPECT_TRUE(six->contains({2004}));
  EXPECT_FALSE(six->contains({1234}));
  EXPECT_EQ(six->getLeaderCharacter()->id, 1001);
  EXPECT_EQ(six->getUnisonCharacter(1)->id, 2004);
  // The list of all ids runs through the three main slots and then the three unison slots, so
  // index 5 is unison slot 2.
  EXPECT_EQ(six->get_allCharacterIds()[5].get().value, 9999);
}

TEST(PartyLogic, TheSlotListsHoldTheOwnedCharacterOfEachSlot) {
  PartyWorld t;
  const auto p = t.party({1001, 0, 2002}, {2001, 0, 0});
  // Turns a list of characters into ids with 0 for a null entry, the same notation that the party
  // is built from.
  const auto ids = [](const auto& list) {
    Ids out;
    for (const auto& c : list) out.push_back(c ? c->id : 0);
    return out;
  };
  EXPECT_EQ(ids(p->mainCharacters()), (Ids{1001, 0, 2002}));
  EXPECT_EQ(ids(p->unisonCharacters()), (Ids{2001, 0, 0}));
  EXPECT_EQ(ids(p->allCharacters()), (Ids{1001, 0, 2002, 2001, 0, 0}));
  // The owned character and the character logic are two ways to the same slot, so both must report
  // one string id.
  const auto unison = p->getCharacter({PartyLogic::kUnison}, {0});
  ASSERT_NE(unison, nullptr);
  EXPECT_EQ(unison->get_stringId(), p->getCharacterLogic({PartyLogic::kUnison}, {0})->get_stringId());
  EXPECT_EQ(p->getCharacter({PartyLogic::kMain}, {1}), nullptr);
}

TEST(PartyLogic, TheNameTakesTheSuffixAtTheIdsPosition) {
  PartyWorld t;
  struct Case {
    lang::Int id;
    std::string suffixes, name;
  };
  // Positions count 16-bit units; a character outside the basic plane is
  // one pair, never half of one.
  const std::vector<Case> cases{
      {2, "ABC", "PartyB"}, {4, "ABC", "Party"}, {1, "甲乙", "Party甲"},
      {2, "😀x", "Party😀"}, {3, "😀x", "Partyx"}, {1, "", "Party"},
  };
  for (const auto& c : cases) {
    // Supplies its own party name and suffixes for each case, so the expected names do not rest on
    // the strings of the shared assets.
    const auto strings = std::make_shared<vztest::StringAssets>(
        t.w.assets, std::map<std::string, std::string>{{"party_name", "Party"}, {"party_name_suffix_chars", c.suffixes}});
    const PartyLogic p({c.id}, std::make_shared<vavuzav::common::data::save::PartySaveData>(), t.w.player, strings);
    EXPECT_EQ(p.get_name(), c.name) << c.id << " " << c.suffixes;
  }
  // These two ids are refused when the name is asked for, not when the party is constructed; an id
  // merely past the suffixes gives the bare name instead.
  for (const lang::Int id : {1000, 2000}) {
    const PartyLogic p({id}, std::make_shared<vavuzav::common::data::save::PartySaveData>(), t.w.player, t.w.assets);
    const auto e = vztest::raised<ClientError>([&] { p.get_name(); });
    ASSERT_TRUE(e);
    EXPECT_EQ(e->code(), 2335);
    EXPECT_EQ(e->messageText(), "推荐队伍 ID: " + std::to_string(id) + " 无法转换为数组索引");
  }
  EXPECT_EQ(PartyLogic::toIndex({3}), 2u);
}

// A party id from the server at the limits of 32 bits: its index wraps,
// an index past the stored parties is refused (2335) and the name past the
// suffixes is the bare name, never an access out of range.
TEST(PartyLogic, TheIndexOfAnIdAtTheLimits) {
  PartyWorld t;
  t.party({1001, 0, 0});  // the only stored party, 1
  const auto strings = std::make_shared<vztest::StringAssets>(
      t.w.assets, std::map<std::string, std::string>{{"party_name", "Party"}, {"party_name_suffix_chars", "ABC"}});
  // The largest index, used to write the expected values of ids whose index falls below zero and
  // wraps.
  constexpr std::size_t kTop = std::numeric_limits<std::size_t>::max();
  struct Case {
    lang::Int id;
    std::size_t index;
    std::string name;
    lang::Int code;
  };
  // One is taken off within 32 bits and the result is then widened with its sign. INT32_MIN wraps
  // to 2147483647; INT32_MIN + 1 becomes -2147483648, which widens to kTop - 2147483647; id 0
  // becomes -1, which is kTop. Id 3 shows that the two limits are separate: it has a suffix, C,
  // but no stored party.
  for (const auto& c :
       {Case{INT32_MIN, 2147483647u, "Party", 2335}, Case{INT32_MIN + 1, kTop - 2147483647u, "Party", 2335},
        Case{-1, kTop - 1, "Party", 2335}, Case{0, kTop, "Party", 2335}, Case{1, 0, "PartyA", 0},
        Case{3, 2, "PartyC", 2335}, Case{INT32_MAX, 2147483646u, "Party", 2335}}) {
    EXPECT_EQ(PartyLogic::toIndex({c.id}), c.index) << c.id;
    // Built directly from the id with an empty record, so that the name can be asked for even
    // where the save holds no such party.
    EXPECT_EQ(PartyLogic({c.id}, std::make_shared<vavuzav::common::data::save::PartySaveData>(), t.w.player, strings)
                  .get_name(),
              c.name)
        << c.id;
    EXPECT_EQ(codeOf([&] { t.w.player->getParty({c.id}); }), c.code) << c.id;
  }
}

TEST(PartyLogic, EquipmentMovesBetweenSlotsAndLeavesEmptyMainSlots) {
  PartyWorld t;
  for (const lang::Int id : {1, 3, 6}) vztest::holdEquipment(*t.w.save, id, 1);
  // Reads the equipment ids from the saved record itself, with 0 for an empty slot, so the checks
  // see what was written.
  const auto equipped = [](const PartyLogic& p) {
    Ids out;
    for (const auto& e : p.saveData->equipmentIds) out.push_back(e.isSome() ? e.get().value : 0);
    return out;
  };
  const auto p = t.party({1001, 0, 2001}, {0, 0, 0}, {0, 3, 1});
  p->applyEquipmentChange(0, {1});  // from slot 2 to slot 0
  EXPECT_EQ(equipped(*p), (Ids{1, 3, 0}));
  p->applyEquipmentChange(1, {3});  // already there
  EXPECT_EQ(equipped(*p), (Ids{1, 3, 0}));
  // Not owned: refused before any slot changes.
  EXPECT_EQ(codeOf([&] { p->applyEquipmentChange(0, {7}); }), 2267);
  EXPECT_EQ(equipped(*p), (Ids{1, 3, 0}));
  // The search goes by the equipment slot alone: 3 is found at slot 1 although no main character
  // stands there. Equipment 6 is owned but worn by nobody, so it gives None.
  EXPECT_EQ(p->getCharacterIndexByEquipment({3}), lang::Some(1));
  EXPECT_TRUE(p->getCharacterIndexByEquipment({6}).isNone());
  EXPECT_EQ(p->getEquipmentByMainCharacter({1001})->id.value, 1);
  // The move to slot 0 took equipment 1 away from this character, who stands in slot 2.
  EXPECT_EQ(p->getEquipmentByMainCharacter({2001}), nullptr);
  // Main slot 1 is empty, so nothing may be equipped there, even though the slot still holds
  // equipment 3.
  EXPECT_FALSE(p->canEquipPlace(1));

  // Main slot 1 empty, slot 2 occupied: only equipment slot 1 goes.
  const auto q = t.party({1001, 0, 2001}, {0, 0, 0}, {0, 3, 1});
  // Returns the ids that it took off, which is why a second run returns an empty list.
  EXPECT_EQ(q->autoRemoveEquipments(), (std::vector<EquipmentId>{{3}}));
  EXPECT_EQ(equipped(*q), (Ids{0, 0, 1}));
  EXPECT_TRUE(q->autoRemoveEquipments().empty());
  // From here the two ways to take equipment off: slot 0 receives 6 and loses it again by id, then
  // slot 2 loses equipment 1 by its position, which leaves all three slots empty.
  q->applyEquipmentChange(0, {6});
  q->removeEquipmentById({6});
  q->applyEquipmentRemove(2);
  EXPECT_EQ(equipped(*q), (Ids{0, 0, 0}));
}

// The record keeps every set slot, even equipment under an empty main slot, whereas the united
// characters exist only where a main slot is filled. Equipment 3 in slot 2 therefore appears in
// the record, while the third united entry is null.
TEST(PartyLogic, TheBattlePartyRecordCarriesEverySetSlot) {
  PartyWorld t;
  vztest::holdEquipment(*t.w.save, 1, 4);
  vztest::holdEquipment(*t.w.save, 3, 1);
  const auto p = t.party({1001, 2001, 0}, {2002, 0, 0}, {1, 0, 3});
  const auto record = p->getBattleParty();
  ASSERT_EQ(record.characters.size(), 3u);
  EXPECT_EQ(record.characters[1].get().id.value, 2001);
  EXPECT_TRUE(record.characters[2].isNone());
  EXPECT_EQ(record.unison_characters[0].get().id.value, 2002);
  EXPECT_TRUE(record.unison_characters[1].isNone());
  // The pair is the equipment id and its level, here the level 4 given to holdEquipment above.
  EXPECT_EQ(record.equipments[0].get(), (BattleEquipmentData{{1}, {4}}));
  EXPECT_EQ(record.equipments[2].get(), (BattleEquipmentData{{3}, {1}}));  // under an empty main slot
  const auto united = p->getUnitedCharacters();
  EXPECT_EQ(united[0]->getUnisonCharacter()->id, 2002);
  EXPECT_EQ(united[0]->getPlusValueByEquipment(vavuzav::common::data::character::EquipmentPlusValueKind::Hp), 134);  // 133.33... lifted
  EXPECT_EQ(united[1]->getUnisonCharacter(), nullptr);
  EXPECT_EQ(united[2], nullptr);
}

// A refused change must leave all six slots as they were, so the slots are read again after each
// refusal.
TEST(PartyLogic, ChangesThatWouldEmptyTheLeaderSlotChangeNothing) {
  PartyWorld t;
  const auto p = t.party({1001, 2001, 0}, {2002, 0, 0});
  EXPECT_EQ(codeOf([&] { p->applyRemove({0}, {0}); }), 2330);
  EXPECT_EQ(PartyWorld::slots(*p), (Ids{1001, 2001, 0, 2002, 0, 0}));
  // The arguments are the row and then the index: this clears unison slot 0, the next line main
  // slot 1. Removing either is allowed because the leader stays.
  p->applyRemove({1}, {0});
  p->applyRemove({0}, {1});
  EXPECT_EQ(PartyWorld::slots(*p), (Ids{1001, 0, 0, 0, 0, 0}));
  // Decided from the place alone, without a party: main slot 0 is barred and unison slot 0 is not.
  EXPECT_FALSE(PartyLogic::isRemovablePlace({0}, {0}));
  EXPECT_TRUE(PartyLogic::isRemovablePlace({1}, {0}));

  // A server record without a leader is refused whole.
  vavuzav::common::data::save::PartySaveData headless;
  headless.characters = {lang::None, lang::Some(vavuzav::common::data::save::PartyCharacterSaveData{{2001}}), lang::None};
  headless.unison_characters = {lang::None, lang::None, lang::None};
  headless.equipmentIds = {lang::None, lang::None, lang::None};
  // Set so that the refusal below can be seen to leave the flag alone too, not just the slots.
  headless.party_edited = true;
  EXPECT_EQ(codeOf([&] { p->applyPartySaveData(headless); }), 2330);
  EXPECT_EQ(PartyWorld::slots(*p), (Ids{1001, 0, 0, 0, 0, 0}));
  EXPECT_FALSE(p->isEditedByPlayer());
  // With a leader in slot 0 the same record is accepted, and its characters and its edited flag
  // are taken over together.
  headless.characters[0] = lang::Some(vavuzav::common::data::save::PartyCharacterSaveData{{2003}});
  p->applyPartySaveData(headless);
  EXPECT_EQ(PartyWorld::slots(*p), (Ids{2003, 2001, 0, 0, 0, 0}));
  EXPECT_TRUE(p->isEditedByPlayer());

  // changeBoth writes all six slots and checks nothing.
  p->changeBoth({{2002}}, {});
  EXPECT_EQ(PartyWorld::slots(*p), (Ids{2002, 0, 0, 0, 0, 0}));
  // Lists of another length are fitted to three slots: missing entries become empty, and the
  // fourth id here, 1001, is dropped. The empty main list also clears the leader slot, which the
  // checked changes above refuse.
  p->changeBoth({}, {{2001}, {2003}, {2004}, {1001}});
  EXPECT_EQ(PartyWorld::slots(*p), (Ids{0, 0, 0, 2001, 2003, 2004}));
}

TEST(PartyCharacterComparisonTools, SlotsMustAgreeOneByOne) {
  PartyWorld t;
  vztest::holdEquipment(*t.w.save, 1, 1);
  const auto p = t.party({1001, 2001, 0}, {2002, 0, 0});
  // Taken before the equipment changes and compared again afterwards; they still agree because
  // equipment is no part of the comparison.
  const auto before = p->getCharacterComparisonData();
  p->applyEquipmentChange(0, {1});
  EXPECT_TRUE(PartyCharacterComparisonTools::equals(before, p->getCharacterComparisonData()));
  // The same two main characters in exchanged slots count as a different party, and so does the
  // same unison character one slot further on.
  const auto swapped = t.party({2001, 1001, 0}, {2002, 0, 0});
  EXPECT_FALSE(PartyCharacterComparisonTools::equals(before, swapped->getCharacterComparisonData()));
  const auto unisonMoved = t.party({1001, 2001, 0}, {0, 2002, 0});
  EXPECT_FALSE(PartyCharacterComparisonTools::equals(before, unisonMoved->getCharacterComparisonData()));
  // A list that ends early equals one whose remaining slots are empty: two main entries match
  // 1001, 2001 and None, and one unison entry matches 2002 followed by two Nones.
  PartyCharacterComparisonData shortList;
  shortList.mainCharacters = {lang::Some(CharacterId{1001}), lang::Some(CharacterId{2001})};
  shortList.unisonCharacters = {lang::Some(CharacterId{2002})};
  EXPECT_TRUE(PartyCharacterComparisonTools::equals(before, shortList));
}

}  // namespace
