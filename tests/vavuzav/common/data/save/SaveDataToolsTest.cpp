// The in-place tools over a player record: stacks and over-limit steps
// stay in range (a refused change keeps the record), changes to characters
// not owned do nothing, replaced records start over, the dummy player and
// loaded state, parties from a server record and from a battle party, and
// the daily odds the client draws where the server has not.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "lang/TextError.hpp"
#include "support/Raised.hpp"
#include "vavuzav/asset/master/MasterRowNodes.hpp"
#include "vavuzav/common/data/ability/support/AbilityAssets.hpp"
#include "vavuzav/common/data/quest/event/quests/DailyEventQuestTables.hpp"
#include "vavuzav/common/data/save/CharacterSaveData.hpp"
#include "vavuzav/common/data/save/EquipmentSaveData.hpp"
#include "vavuzav/common/data/save/LoadedDataTools.hpp"
#include "vavuzav/common/data/save/PartySaveDataTools.hpp"
#include "vavuzav/common/data/save/PlayerSaveDataTools.hpp"
#include "vavuzav/common/random/RandomNumberGenerator.hpp"
#include "vavuzav/error/ClientError.hpp"

namespace {

using lang::Int;
using vavuzav::error::ClientError;
using vavuzav::master::generated::CharacterId;
using vavuzav::master::generated::EquipmentId;
namespace save = vavuzav::common::data::save;
namespace chr = vavuzav::common::data::character;
using Tools = save::PlayerSaveDataTools;
using vavuzav::common::time::AppTime;

// Drives the save tools on records built in memory and checks what they leave behind, including
// after a refused change. Most tests start from an Owned save or from a dummy loaded state, call a
// tool, then read the record back through the save's maps. Refusals are caught as ClientError and
// compared by code, and in one test by text too. The last test also fills daily quest tables and
// replaces the random generator with LastKey, so each draw can be worked out by hand.
const AppTime kThen = AppTime::make(1000);
// Differs from kThen, so a date that a tool has stamped can be told from one it has left alone.
const AppTime kNow = AppTime::make(9000);

// A save owning character 7, added with an entry count of 2 at kThen. record() looks the character
// up on every call, so it also finds a record that a tool has put in the old one's place; at()
// throws if the character is gone.
struct Owned {
  save::PlayerSaveData save;
  Owned() { Tools::addCharacter(save, {7}, {2}, chr::CharacterBondTokenInfoTools::createAllUngettable(), kThen); }
  save::CharacterSaveData& record() { return *save.characters.at({7}); }
};

// The stack may go from 0 up to the largest 32-bit value, and the over-limit step from 0 to 12.
// Stack refusals carry code 2273 and step refusals 2275. From step 10, a delta of 2 gives 12 and
// is accepted, 3 would give 13 and is refused, and -4 gives 6.
TEST(SaveDataTools, StacksAndStepsStayInRangeAndARefusedChangeKeepsTheRecord) {
  struct Case {
    const char* name;
    Int stack, step;
    std::function<void(save::PlayerSaveData&)> change;
    Int code;  // 0: accepted
    Int stackAfter, stepAfter;
  };
  const std::vector<Case> cases{
      {"consume down to exactly 0", 2, 0, [](auto& s) { Tools::consumeStack(s, {7}, 2, kNow); }, 0, 0, 0},
      {"consume below 0", 0, 0, [](auto& s) { Tools::consumeStack(s, {7}, 1, kNow); }, 2273, 0, 0},
      {"a negative stack set", 1, 0, [](auto& s) { Tools::setStack(s, {7}, -1, kNow); }, 2273, 1, 0},
      {"a stack past 32 bits", 2147483647, 0,
       [](auto& s) { Tools::addCharacterOrStack(s, {7}, {1}, {}, kNow); }, 2273, 2147483647, 0},
      {"one more duplicate", 1, 0, [](auto& s) { Tools::addCharacterOrStack(s, {7}, {1}, {}, kNow); }, 0, 2, 0},
      {"over-limit to 12", 0, 10, [](auto& s) { Tools::characterOverlimit(s, {7}, 2); }, 0, 0, 12},
      {"over-limit to 13", 0, 10, [](auto& s) { Tools::characterOverlimit(s, {7}, 3); }, 2275, 0, 10},
      {"a negative delta", 0, 10, [](auto& s) { Tools::characterOverlimit(s, {7}, -4); }, 0, 0, 6},
      {"below step 0", 0, 1, [](auto& s) { Tools::characterOverlimit(s, {7}, -2); }, 2275, 0, 1},
  };
  for (const auto& c : cases) {
    // A fresh save for each case, so no case inherits the outcome of the one before.
    Owned o;
    // The starting values are written straight into the record, past the tools' range checks, so a
    // case can begin right at a limit.
    o.record().stack = {c.stack};
    o.record().over_limit_step = {c.step};
    const auto e = vztest::raised<ClientError>([&] { c.change(o.save); });
    // An accepted change raises nothing, and that is mapped to code 0.
    EXPECT_EQ(e ? e->code() : 0, c.code) << c.name;
    EXPECT_EQ(o.record().stack.value, c.stackAfter) << c.name;
    EXPECT_EQ(o.record().over_limit_step.value, c.stepAfter) << c.name;
    if (c.code != 0) {
      // A refused change must not stamp the use date either: the tools that take a time were given
      // kNow, and the record still has to show kThen.
      EXPECT_EQ(o.record().use_date, kThen) << c.name;
    }
  }
  // The new record starts with stack 0 and step 0, so consuming 1 and raising by 13 both leave
  // their ranges.
  Owned o;
  const auto e = vztest::raised<ClientError>([&] { Tools::consumeStack(o.save, {7}, 1, kNow); });
  ASSERT_TRUE(e);
  // The text is compared exactly, including the space at its end.
  EXPECT_EQ(e->messageText(), "CharacterStack必须大于或等于0 ");
  const auto step = vztest::raised<ClientError>([&] { Tools::characterOverlimit(o.save, {7}, 13); });
  ASSERT_TRUE(step);
  EXPECT_EQ(step->messageText(), "OverLimitStep必须大于或等于0且小于或等于12");
}

// Character 8 is not in the save. Any error raised by these calls would fail the test, so the
// tools have to return quietly for an unknown id.
TEST(SaveDataTools, ChangesToACharacterNotOwnedDoNothing) {
  Owned o;
  const auto before = o.save;
  Tools::consumeStack(o.save, {8}, 5, kNow);
  Tools::setStack(o.save, {8}, 3, kNow);
  Tools::setBondTokenList(o.save, {8}, {}, kNow);
  Tools::setCharacterOpenedManaBoardIndex(o.save, {8}, {2}, kNow);
  // For an owned character a delta of 40 would be refused as past step 12; here ownership decides
  // first and no error comes.
  Tools::characterOverlimit(o.save, {8}, 40);
  Tools::characterSetAbilitySoul(o.save, {8}, {3});
  Tools::characterRemoveAbilitySoul(o.save, {8});
  Tools::deleteCharacter(o.save, {8});
  EXPECT_TRUE(Tools::sameValues(before, o.save));
}

// addCharacter leaves an owned record as it is: the entry count stays 2 rather than 9, and the
// join date stays kThen. The multi-board form below starts the same character over.
TEST(SaveDataTools, AddingKeepsAnOwnedRecordWhileTheParameterFormReplacesIt) {
  Owned o;
  o.record().stack = {3};
  o.record().mana_board_index = {2};
  Tools::addCharacter(o.save, {7}, {9}, {}, kNow);
  EXPECT_EQ(o.record().entry_count.value, 2);
  EXPECT_EQ(o.record().stack.value, 3);
  EXPECT_EQ(o.record().join_date, kThen);

  Tools::addCharacterWithParam(o.save, {231002}, {1}, {}, {5, 0}, {2}, {40}, lang::Some(vavuzav::common::data::ability::AbilitySoulId{6}),
                               {1}, kNow);
  // Node numbers become composite ids in the order given. With character 231002, (231002 * 10 + 1)
  // * 200 is 462004200, so nodes 5 and 0 become 462004205 and 462004200.
  EXPECT_EQ(o.save.characters.at({231002})->mana_node_ids,
            (std::vector<vavuzav::common::data::ability::mana::ManaNodeCompositeId>{
                {(231002 * 10 + 1) * 200 + 5}, {(231002 * 10 + 1) * 200 + 0}}));
  Tools::addCharacterWithMultiManaBoardParam(o.save, {7}, {5}, {}, {}, {1}, {10}, lang::None, {4}, kNow);
  // The stack of 3 set above is gone and the join date is now kNow, which shows that the old
  // record was not merged into the new one.
  EXPECT_EQ(o.record().stack.value, 0);
  EXPECT_EQ(o.record().mana_board_index.value, 1);
  EXPECT_EQ(o.record().over_limit_step.value, 4);
  EXPECT_EQ(o.record().join_date, kNow);
}

TEST(SaveDataTools, TheDummyLoadedStateAroundTheDummyPlayer) {
  const auto loaded = save::LoadedDataTools::createDummy(AppTime::make(1500));
  EXPECT_TRUE(loaded.restoreState == save::restore::RestoreState{save::restore::RestoreState::None{}});
  EXPECT_EQ(loaded.randomSeed.value, 0);
  EXPECT_EQ(loaded.assetVersion.get().value, "0.0.0");
  const auto& p = *loaded.player;
  EXPECT_EQ(p.characters.size(), 20u);
  EXPECT_EQ(p.characters.at({231002})->entry_count.value, 1);
  EXPECT_EQ(p.characters.at({231002})->bond_token_list, chr::CharacterBondTokenInfoTools::createAllUngettable());
  // An assertion rather than an expectation, because the next check indexes parties[1].
  ASSERT_EQ(p.parties.size(), 5u);
  // Both sides are dereferenced so that the parties are compared by content and not by address.
  EXPECT_EQ(*p.parties[1], *Tools::createParty(lang::Some(CharacterId{121001}), lang::Some(CharacterId{211003}),
                                                lang::Some(CharacterId{351001}), lang::None, lang::None, lang::None,
                                                true));
  EXPECT_TRUE(p.items.empty());
  EXPECT_TRUE(p.equipments.empty());
  EXPECT_EQ(p.noticeList, (std::vector<save::UserNotice>{{{1}, {1}}}));
  EXPECT_EQ(p.userInfo.name, "プレイヤー001");
  EXPECT_EQ(p.userInfo.current_party.value, 1);
  // 1.5 seconds rounds up to whole seconds.
  EXPECT_EQ(p.userInfo.stamina_heal_time.seconds, 2);
  // The same rounding holds here: a time of 1500 ms is stored as 2 seconds.
  EXPECT_EQ(p.userInfo.pooled_exp_gain_time.seconds, 2);
  EXPECT_EQ(p.viewerId.value, 1);
}

TEST(SaveDataTools, ServerAndBattlePartiesBecomeSavedRecords) {
  vavuzav::remote::party::PartyInfo info;
  info.party_id = {3};
  info.character_ids = {lang::Some(CharacterId{1}), lang::None, lang::Some(CharacterId{3})};
  info.unison_character_ids = {lang::None, lang::None, lang::Some(CharacterId{6})};
  info.equipment_ids = {lang::None, lang::Some(EquipmentId{8}), lang::None};
  info.party_edited = true;
  const auto party = save::PartySaveDataTools::fromPartyInfo(info);
  // Slots keep their positions: the empty second character slot stays empty, unison character 6
  // stays third and equipment 8 stays second. The edited flag stands between the unison characters
  // and the equipment in the argument list.
  EXPECT_EQ(party, *Tools::createPartyWithEquip(lang::Some(CharacterId{1}), lang::None, lang::Some(CharacterId{3}),
                                                lang::None, lang::None, lang::Some(CharacterId{6}), true, lang::None,
                                                lang::Some(EquipmentId{8}), lang::None));
  using save::PartyCharacterSaveDataTools;
  // An empty slot matches no character, not even id 0, so None must not be treated as a zero id.
  EXPECT_FALSE(PartyCharacterSaveDataTools::matchCharacter(lang::None, {0}));
  EXPECT_TRUE(PartyCharacterSaveDataTools::matchCharacter(party.characters[0], {1}));
  EXPECT_FALSE(PartyCharacterSaveDataTools::matchCharacter(party.characters[0], {3}));

  vavuzav::common::data::party::BattleParty battle;
  vavuzav::common::data::party::BattleCharacterData a;
  a.id = {4};
  a.exp = {30};
  a.episode_learn_count = 5;
  a.mana_node_ids = {{11}};
  // The same character 4 in another slot, differing only in exp, to show which of two duplicates
  // is kept.
  auto twice = a;
  twice.exp = {60};
  battle.characters = {lang::Some(a), lang::None, lang::None};
  battle.unison_characters = {lang::Some(twice)};
  battle.equipments = {lang::Some(vavuzav::common::data::party::BattleEquipmentData{{9}, {3}})};
  save::PlayerSaveData s;
  // Main slots are taken before unison slots, so the entry with exp 60 overwrites the one with exp
  // 30 and a single record remains. Empty slots add nothing.
  Tools::addCharactersAndEquipmentsFromBattleParty(s, battle, {2}, {}, kNow);
  ASSERT_EQ(s.characters.size(), 1u);
  // The later slot wins; learned episodes are not carried over.
  EXPECT_EQ(s.characters.at({4})->exp.value, 60);
  EXPECT_EQ(s.characters.at({4})->episode_learn_count, 0);
  EXPECT_EQ(s.characters.at({4})->mana_node_ids.size(), 1u);
  EXPECT_EQ(s.equipments.at({9})->level.value, 3);
}

TEST(SaveDataTools, ADrawnQuestEntryNeedsItsCategorysMap) {
  auto loaded = save::LoadedDataTools::createDummyWithPlayer(std::make_shared<save::PlayerSaveData>());
  // The new state has no map for category 6, and the tool raises a TextError instead of creating
  // one.
  EXPECT_THROW(save::LoadedDataTools::setDrawnQuestOddsId(loaded, {6}, {100}, {3}), lang::TextError);
  // operator[] inserts an empty map for the category, which is all the next call needs in order to
  // store odds id 3 for quest 100.
  loaded.drawnQuestList[{6}];
  save::LoadedDataTools::setDrawnQuestOddsId(loaded, {6}, {100}, {3});
  EXPECT_EQ(loaded.drawnQuestList.at({6}).at({100}).value, 3);
}

// Every draw takes the last key of the group, and the ranges asked are kept.
struct LastKey final : vavuzav::common::random::RandomNumberGenerator {
  double randomRangeFloat(double min, double) override { return min; }
  // The upper bound is inclusive: a group of two keys is asked for as 0 to 1, so returning max
  // picks the last key.
  Int randomRange(Int min, Int max) override {
    asked.push_back({min, max});
    return max;
  }
  double randomFloat() override { return 0; }
  std::vector<std::pair<Int, Int>> asked;
};

template <class Table, class Row>
void putDaily(vztest::AbilityAssets& assets, const std::vector<std::pair<std::vector<Int>, Row>>& rows) {
  // The header lists the two key columns first and then the row's own fields, in the order of
  // kFieldNames.
  std::vector<std::string> names{"#first", "#second"};
  for (const auto name : Row::kFieldNames) names.emplace_back(name);
  std::vector<std::pair<std::vector<std::string>, Row>> keyed;
  // Each row must bring at least two keys, since both are read without a check. They become text
  // because the source is built from strings.
  for (const auto& [keys, row] : rows) keyed.push_back({{std::to_string(keys[0]), std::to_string(keys[1])}, row});
  assets.put<Table>(vztest::csvSource<Row>(names, keyed));
}

// Weekly quests are drawn into category 6 and the exp and mana quests into category 14. A draw
// picks an index into the quest's odds group and stores the key found there, unless the quest
// already has an entry.
TEST(SaveDataTools, TheClientDrawsTheDailyOddsTheServerHasNot) {
  namespace ev = vavuzav::common::data::quest::event;
  namespace eq = ev::quests;
  vztest::AbilityAssets assets;
  // The fill stores a draw under multiplied_id and picks from odds_group_id, so the other fields
  // can stay at their defaults.
  const auto week = [](Int id, Int group) {
    ev::DailyWeekEventQuestValues v;
    v.multiplied_id = id;
    v.odds_group_id = group;
    return v;
  };
  const auto mana = [](Int id, Int group) {
    ev::DailyExpManaEventQuestValues v;
    v.multiplied_id = id;
    v.odds_group_id = group;
    return v;
  };
  using WeekRows = std::vector<std::pair<std::vector<Int>, ev::DailyWeekEventQuestValues>>;
  using ManaRows = std::vector<std::pair<std::vector<Int>, ev::DailyExpManaEventQuestValues>>;
  using OddsRows = std::vector<std::pair<std::vector<Int>, ev::DailyEventQuestOddsValues>>;
  putDaily<eq::DailyWeekEventQuestTable>(assets, WeekRows{{{4, 1}, week(4'001, 7)}, {{4, 2}, week(4'002, 7)}});
  putDaily<eq::DailyExpManaEventQuestTable>(assets, ManaRows{{{5, 1}, mana(5'001, 9)}});
  // Group 7 keys in table order 3, 1: the last is 1.
  putDaily<eq::DailyWeekEventQuestOddsTable>(assets, OddsRows{{{7, 3}, {}}, {{7, 1}, {}}});
  putDaily<eq::DailyExpManaEventQuestOddsTable>(assets, OddsRows{{{9, 2}, {}}});

  auto loaded = save::LoadedDataTools::createDummyWithPlayer(std::make_shared<save::PlayerSaveData>());
  // The server drew quest 4002 already.
  loaded.drawnQuestList[{6}][{4'002}] = {3};
  LastKey random;
  // Quest 4001 uses group 7 with keys 3 and 1: the range is 0 to 1, the answer is 1, and the key
  // stored is 1. Quest 5001 uses group 9 with one key: the range is 0 to 0, and the key stored is
  // 2.
  save::LoadedDataTools::fillDrawnQuestListIfNeed(loaded, assets, random);
  EXPECT_EQ(loaded.drawnQuestList.at({6}).at({4'001}).value, 1);
  EXPECT_EQ(loaded.drawnQuestList.at({6}).at({4'002}).value, 3);
  EXPECT_EQ(loaded.drawnQuestList.at({14}).at({5'001}).value, 2);
  // Two requests for three quests: the entry already held for 4002 costs no draw. The weekly
  // quests come before the others.
  EXPECT_EQ(random.asked, (std::vector<std::pair<Int, Int>>{{0, 1}, {0, 0}}));
  // Nothing is left to draw.
  save::LoadedDataTools::fillDrawnQuestListIfNeed(loaded, assets, random);
  EXPECT_EQ(random.asked.size(), 2U);

  // A group the odds table lacks fails, keeping the draws before it.
  putDaily<eq::DailyWeekEventQuestTable>(assets, WeekRows{{{4, 1}, week(4'001, 7)}, {{4, 3}, week(4'003, 8)}});
  // Cleared so that quest 4001 has to be drawn again before the fill reaches 4003, whose group 8
  // has no odds.
  loaded.drawnQuestList.clear();
  const auto missing =
      vztest::raised<ClientError>([&] { save::LoadedDataTools::fillDrawnQuestListIfNeed(loaded, assets, random); });
  ASSERT_TRUE(missing);
  EXPECT_EQ(missing->code(), 8601);
  // The one entry is the draw for 4001. The failure does not roll it back, so a caller that
  // catches the error holds a partly filled list.
  EXPECT_EQ(loaded.drawnQuestList.at({6}).size(), 1U);

  // So does a group the odds table holds without a row: no key to draw.
  assets.putNode<eq::DailyWeekEventQuestOddsTable>(
      vztest::keyed({{"7", vztest::keyed({{"1", vztest::rowNode(ev::DailyEventQuestOddsValues{})}})},
                     {"8", vztest::keyed({})}}));
  // The week table still names groups 7 and 8, so 4001 is drawn and 4003 then meets the empty
  // group.
  loaded.drawnQuestList.clear();
  const auto empty =
      vztest::raised<ClientError>([&] { save::LoadedDataTools::fillDrawnQuestListIfNeed(loaded, assets, random); });
  ASSERT_TRUE(empty);
  EXPECT_EQ(empty->code(), 8601);
  EXPECT_EQ(loaded.drawnQuestList.at({6}).size(), 1U);
}

}  // namespace
