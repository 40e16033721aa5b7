// Battle power by one rule for saved, battle and uneditable parties; the
// battle party's opening rate; the uneditable party's lists and record.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "support/Raised.hpp"
#include "vavuzav/common/data/ability/support/ManaBoardFixture.hpp"
#include "vavuzav/common/data/character/support/MemberFixture.hpp"
#include "vavuzav/common/data/item/support/ItemFixture.hpp"
#include "vavuzav/common/data/party/BattlePowerTools.hpp"
#include "vavuzav/common/data/party/UneditablePartyLogic.hpp"
#include "vavuzav/common/data/party/support/PartyFixture.hpp"
#include "vavuzav/error/ClientError.hpp"

namespace {

using namespace vavuzav::common::data::party;
using vavuzav::error::ClientError;
using vztest::PartyWorld;

TEST(BattlePowerTools, QuartersAndSlotsAreCutBeforeTheyAdd) {
  const auto a = vztest::memberAssets();
  // The hero (225, 100), Red at evolution level 1 (1031, 1004) as its
  // partner, an equipment of 2 hit points: 225 + 257 (1031 / 4 = 257.75,
  // cut) + 2 = 484 hit points, 100 + 251 = 351 attack; 96.8 + 351 is cut
  // to 447 (a rounded quarter would give 485 and 448).
  const auto hero = vztest::member(a, vztest::memberRecord(1001));
  const auto red = vztest::member(a, vztest::memberRecord(2001, {}, 0, 1));
  const vztest::FakeEquipment two(2, 0, a);
  EXPECT_EQ(BattlePowerTools::slotPower({hero.get(), red.get(), &two}), 447);
  // Learned nodes count 10 each, episode nodes not.
  auto learned = vztest::memberRecord(1001, {vztest::heroNode(1, 1), vztest::heroNode(1, 2)});
  learned.episode_learn_count = 1;
  EXPECT_EQ(BattlePowerTools::slotPower({vztest::member(a, learned).get()}), 45 + 100 + 10);
  // Blue (3, 4) with 96 and 196 more attack: 100.6 and 200.6 give 300.
  const auto blue = vztest::member(a, vztest::memberRecord(2002));
  const vztest::FakeEquipment small(0, 96, a), large(0, 196, a);
  EXPECT_EQ(BattlePowerTools::total({BattlePowerSlot{blue.get(), nullptr, &small},
                                     BattlePowerSlot{blue.get(), nullptr, &large}, BattlePowerSlot{}})
                .value,
            300);
  // An empty main slot adds nothing, whatever its partner and equipment.
  EXPECT_EQ(BattlePowerTools::slotPower({nullptr, red.get(), &large}), 0);
}

struct Mixed {
  // Main [hero, -, Blue], unison [Red (evolution 1), Teal, -], equipment
  // [1 at level 4, 3, 3]: slot 0 is 225 + 257 + 134 hp and 100 + 251 + 14
  // attack (488), slot 1 adds nothing, slot 2 is 3 + 500 hp and 4 + 120
  // attack (224).
  Mixed() {
    t.w.record(2001)->evolution_level = {1};
    vztest::holdEquipment(*t.w.save, 1, 4);
    vztest::holdEquipment(*t.w.save, 3, 1);
    party = t.party({1001, 0, 2002}, {2001, 2003, 0}, {1, 3, 3});
  }
  PartyWorld t;
  std::shared_ptr<PartyLogic> party;
  static constexpr lang::Int kPower = 488 + 224;
};

TEST(BattlePower, TheSavedTheBattleAndTheUneditablePartyAgree) {
  Mixed m;
  // Equipment slot 1 holds 3 as slot 2 does (a record from outside); under
  // an empty main slot it counts for nothing.
  EXPECT_EQ(m.party->getBattlePower().value, Mixed::kPower);
  const auto battle = m.party->getBattlePartyPeek();
  EXPECT_EQ(battle->getBattlePower().value, Mixed::kPower);
  EXPECT_EQ(BattlePartyLogic(m.party->getBattleParty(), m.t.w.assets).getBattlePower().value, Mixed::kPower);
  const auto& w = m.t.w;
  const UneditablePartyLogic fixed("Fixed", {w.owned(1001), nullptr, w.owned(2002)},
                                   {w.owned(2001), w.owned(2003), nullptr},
                                   {w.player->getOwnedEquipment({1}), w.player->getOwnedEquipment({3}),
                                    w.player->getOwnedEquipment({3})},
                                   w.assets);
  EXPECT_EQ(fixed.getBattlePower().value, Mixed::kPower);
  EXPECT_EQ(fixed.getBattlePartyPeek()->getBattlePower().value, Mixed::kPower);
  EXPECT_EQ(fixed.getBattleParty().toString(), m.party->getBattleParty().toString());
}

TEST(BattlePartyLogic, UnitedMembersLeaveOutWhatStandsUnderAnEmptyMainSlot) {
  Mixed m;
  const auto battle = m.party->getBattlePartyPeek();
  const auto united = battle->getUnitedBattleCharacterLogics();
  EXPECT_EQ(united[0]->getUnisonCharacter()->id, 2001);
  EXPECT_EQ(united[0]->getPlusValueByEquipment(vavuzav::common::data::character::EquipmentPlusValueKind::Attack), 14);
  EXPECT_EQ(united[1], nullptr);
  EXPECT_EQ(united[2]->getUnisonCharacter(), nullptr);
  EXPECT_EQ(battle->getEquipments()[1]->id.value, 3);
  EXPECT_EQ(battle->get_unisonCharacters()[1]->id, 2003);
  // Teal under the empty main slot still counts among the party's
  // characters: elements green, blue, red (Red) and blue (Teal).
  EXPECT_EQ(battle->getVariety(vavuzav::common::data::ability::instant::PartyCharacterVarietyKind::Element), 3);
  EXPECT_EQ(battle->get_leaderCharacter()->get_stringId(), "hero");
  // The leader, second and third stand alone, without their partners.
  EXPECT_EQ(battle->get_leaderCharacter()->getUnisonCharacter(), nullptr);
  EXPECT_EQ(battle->get_secondCharacter(), nullptr);
  EXPECT_EQ(battle->get_thirdCharacter()->id, 2002);

  BattleParty headless = m.party->getBattleParty();
  headless.characters[0] = lang::None;
  const BattlePartyLogic noLeader(headless, m.t.w.assets);
  const auto e = vztest::raised<ClientError>([&] { noLeader.get_leaderCharacter(); });
  ASSERT_TRUE(e);
  EXPECT_EQ(e->code(), 2330);
  // An equipment level above its maximum fails the power even under an
  // empty main slot.
  BattleParty tooHigh = m.party->getBattleParty();
  tooHigh.equipments[1] = lang::Some(BattleEquipmentData{{3}, {2}});
  const BattlePartyLogic faulty(tooHigh, m.t.w.assets);
  EXPECT_EQ(faulty.getUnitedBattleCharacterLogics()[1], nullptr);
  const auto high = vztest::raised<ClientError>([&] { faulty.getBattlePower(); });
  ASSERT_TRUE(high);
  EXPECT_EQ(high->code(), 2284);
}

TEST(BattlePartyLogic, TheSkillManaRateAddsTheManaBoostsOfTheUnitedMembers) {
  PartyWorld t;
  t.w.record(1001)->mana_node_ids = {vztest::heroNode(1, 1)};  // ability 100: ManaBoost 0.1
  t.w.record(2001)->ability_soul_slot = lang::Some(vavuzav::common::data::ability::AbilitySoulId{302});  // 0.25
  const auto battle = t.party({1001, 0, 2001}, {2002, 0, 0})->getBattlePartyPeek();
  const vavuzav::common::data::quest::id::QuestIdGroupKind quest{};
  EXPECT_DOUBLE_EQ(battle->getSkillManaRate(quest), 1.35);
  // Every opening rule at 1: the hero's two, the leader ability's one, the
  // soul's one.
  EXPECT_DOUBLE_EQ(battle->getOpeningSkillRate([](const auto&) { return 1.0; }, quest), 5.0);
  const auto members = battle->getUnitedCharacters(quest);
  EXPECT_TRUE(members[0].isSome());
  EXPECT_TRUE(members[1].isNone());
  ASSERT_EQ(members.size(), 3u);
  EXPECT_EQ(members[2].get().logic->id, 2001);
  EXPECT_DOUBLE_EQ(BattlePartyLogic::extractManaStrength(
                       vavuzav::common::data::ability::OpeningAbilityKind::AllyExpBoost{0.5}),
                   0);
  // Without members the rate is 1.
  BattleParty nobody;
  EXPECT_DOUBLE_EQ(BattlePartyLogic(nobody, t.w.assets).getSkillManaRate(quest), 1.0);
  EXPECT_EQ(BattlePartyLogic(nobody, t.w.assets).getBattlePower().value, 0);
}

TEST(UneditablePartyLogic, ThreeEntriesInEveryListAndWhatTheDetailSceneReads) {
  PartyWorld t;
  vztest::holdEquipment(*t.w.save, 1, 1);
  const auto& w = t.w;
  const auto eq = w.player->getOwnedEquipment({1});
  using Chars = UneditablePartyLogic::Characters;
  using Eqs = UneditablePartyLogic::Equipments;
  const Chars three{w.owned(1001), nullptr, w.owned(2001)}, two{w.owned(1001), nullptr};
  const Chars four{w.owned(1001), nullptr, nullptr, nullptr};
  const Eqs noEquipment{nullptr, nullptr, nullptr}, twoEquipment{nullptr, nullptr};
  struct Case {
    Chars mains, unisons;
    Eqs equipments;
  };
  for (const auto& c : std::vector<Case>{{two, three, noEquipment}, {three, four, noEquipment}, {three, three, twoEquipment}}) {
    const auto e = vztest::raised<ClientError>(
        [&] { UneditablePartyLogic("x", c.mains, c.unisons, c.equipments, w.assets); });
    ASSERT_TRUE(e);
    EXPECT_EQ(e->code(), 2334);
    EXPECT_EQ(e->messageText(), "角色或设备数组中的要素数不正确");
  }

  // Main [hero, -, Red], unison [Blue, -, -], equipment [-, 1, -].
  const UneditablePartyLogic p("Recommended", three, {w.owned(2002), nullptr, nullptr}, {nullptr, eq, nullptr},
                               w.assets);
  EXPECT_EQ(p.get_name(), "Recommended");
  EXPECT_EQ(p.get_memberNumber(), 2);
  EXPECT_EQ(p.get_mainCharacterIds()[2].get().value, 2001);
  EXPECT_TRUE(p.get_mainCharacterIds()[1].isNone());
  EXPECT_EQ(p.getLeaderCharacter()->id, 1001);
  using vavuzav::master::generated::CharacterId;
  using vavuzav::master::generated::EquipmentId;
  // The equipment under the empty main slot 1 belongs to nobody.
  EXPECT_EQ(p.getCharacterEquipmentIds(),
            (std::map<CharacterId, lang::Option<EquipmentId>>{
                {{1001}, lang::None}, {{2001}, lang::None}, {{2002}, lang::None}}));
  EXPECT_TRUE(p.getBattleParty().equipments[1].isSome());
  EXPECT_EQ(p.getEquipments()[1], eq);
  EXPECT_EQ(p.getBattlePower().value,
            UneditablePartyLogic("y", three, {w.owned(2002), nullptr, nullptr}, noEquipment, w.assets)
                .getBattlePower()
                .value);

  const UneditablePartyLogic headless("z", {nullptr, w.owned(2001), nullptr}, {nullptr, nullptr, nullptr},
                                      {eq, nullptr, nullptr}, w.assets);
  EXPECT_EQ(vztest::raised<ClientError>([&] { headless.getLeaderCharacter(); })->code(), 2330);
  EXPECT_EQ(headless.getCharacterEquipmentIds().at({2001}), lang::None);
  EXPECT_GT(headless.getBattlePower().value, 0);
}

}  // namespace
