// A character as a party member: HP and attack with the partner's quarter
// share, equipment and evolution; action skills and their mean weight;
// abilities in holder order with the partner's lent ones; the abilities
// shown per slot; the leader ability's texts; the rules taken into a battle
// and the party make-up counts over a battle party; character groups; and
// how far the mana boards may be opened.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "support/Raised.hpp"
#include "vavuzav/common/data/character/BattleCharacterLogic.hpp"
#include "vavuzav/common/data/character/support/MemberFixture.hpp"
#include "vavuzav/common/data/character/support/TablePut.hpp"
#include "vavuzav/common/data/party/BattlePartyLogic.hpp"
#include "vavuzav/common/data/quest/id/QuestIdGroupKindTools.hpp"
#include "vavuzav/common/data/skill/ActionSkillTables.hpp"
#include "vavuzav/error/ClientError.hpp"

namespace {

using namespace vavuzav::common::data::character;
namespace ab = vavuzav::common::data::ability;
namespace mana = vavuzav::common::data::ability::mana;
namespace party = vavuzav::common::data::party;
using vavuzav::error::ClientError;
using vztest::heroNode;
using vztest::member;
using vztest::memberRecord;

// The arguments of heroNode are the board and the node. Board 1 has nodes 1 to 7 and board 2 the
// single node 0, which must stay last because boardOneNodes() removes the last entry.
std::vector<mana::ManaNodeCompositeId> allHeroNodes() {
  return {heroNode(1, 1), heroNode(1, 2), heroNode(1, 3), heroNode(1, 4),
          heroNode(1, 5), heroNode(1, 6), heroNode(1, 7), heroNode(2, 0)};
}
std::vector<mana::ManaNodeCompositeId> boardOneNodes() {
  auto all = allHeroNodes();
  all.pop_back();
  return all;
}

// iterAbilities() hands out the comparable interface, which is cast here to reach the number. The
// cast is to a reference, so an ability of another type throws std::bad_cast instead of giving a
// wrong number.
lang::Int numberOf(const ab::ComparableAbility& a) {
  return dynamic_cast<const ab::BattleAbilityPeek&>(a).get_number().value;
}

TEST(BattleCharacterLogic, HpAndAttackAddAQuarterOfThePartnersOwnCutTowardZero) {
  const auto a = vztest::memberAssets();
  struct Case {
    lang::Option<lang::Int> partner;
    lang::Int hpShare, atkShare;
  };
  // Partners: 2001 HP/attack 1001, 2002 HP 3 attack 4, 2003 HP 4 attack 3.
  const std::vector<Case> cases{{lang::None, 0, 0}, {lang::Some(2001), 250, 250}, {lang::Some(2002), 0, 1},
                                {lang::Some(2003), 1, 0}};
  // The hero alone has 225 HP and 100 attack. With 2001 the share is 1001 / 4 = 250 for both,
  // giving 475 and 350. Partners 2002 and 2003 sit on either side of the cut: 3 / 4 gives 0 and 4
  // / 4 gives 1, so rounding up or to the nearest would fail.
  for (const auto& k : cases) {
    const auto partner = k.partner.isSome() ? member(a, memberRecord(k.partner.get())) : nullptr;
    const auto m = member(a, memberRecord(1001), partner);
    EXPECT_EQ(m->get_hp(), 225 + k.hpShare) << (k.partner.isSome() ? k.partner.get() : 0);
    EXPECT_EQ(m->get_atk(), 100 + k.atkShare) << (k.partner.isSome() ? k.partner.get() : 0);
  }
}

TEST(BattleCharacterLogic, EquipmentCountsInTheStatsButNotInTheEvolutionaryOnesAndSumsWrap) {
  const auto a = vztest::memberAssets();
  // The partner's equipment counts before the quarter is taken: HP 1001 + 400 = 1401 gives 350,
  // and attack 1001 + 40 = 1041 gives 260.
  const auto partner = member(a, memberRecord(2001), nullptr, std::make_shared<vztest::FakeEquipment>(400, 40, a));
  const auto m = member(a, memberRecord(1001, {}, 0, 1), partner, std::make_shared<vztest::FakeEquipment>(70, 7, a));
  // Evolution level 1: HP +30, attack +3; the partner's share is taken of
  // its own HP with its equipment (1401 / 4) or without (1001 / 4).
  EXPECT_EQ(m->get_hpAdditionByEvolutionary(), 30);
  EXPECT_EQ(m->getPlusValueByEquipment(EquipmentPlusValueKind::Hp), 70);
  // The sum is 675. The member's own equipment counts in full, while the partner's reaches it only
  // through the quarter share.
  EXPECT_EQ(m->get_hp(), 225 + 30 + 70 + 350);
  EXPECT_EQ(m->get_atk(), 100 + 3 + 7 + 260);
  // The evolutionary values leave out the equipment of both characters, so the share falls back to
  // 1001 / 4 = 250 and the sums are 505 HP and 353 attack.
  EXPECT_EQ(m->get_evolutionaryHp(), 225 + 30 + 250);
  EXPECT_EQ(m->get_evolutionaryAtk(), 100 + 3 + 250);
  EXPECT_EQ(member(a, memberRecord(1001))->getPlusValueByEquipment(EquipmentPlusValueKind::Attack), 0);

  // A bonus near the 32-bit limit wraps instead of overflowing.
  constexpr lang::Int kMax = std::numeric_limits<lang::Int>::max();
  const auto big = member(a, memberRecord(1001), nullptr, std::make_shared<vztest::FakeEquipment>(kMax, kMax, a));
  // 225 + 2147483647 passes the limit and becomes -2147483424. The expectation uses wrapAdd as
  // well, because a plain signed addition would be undefined behaviour in the test itself.
  EXPECT_EQ(big->get_hp(), lang::wrapAdd(225, kMax));
  EXPECT_EQ(big->get_atk(), lang::wrapAdd(100, kMax));
}

TEST(BattleCharacterLogic, LevelAndBaseStatsFollowTheExperienceAndOverLimitStep) {
  const auto a = vztest::memberAssets();
  // The last two arguments are the evolution level and the over-limit step. An experience of 250
  // reaches level 3, and step 2 makes the base stats differ from those of the level alone.
  const auto m = member(a, memberRecord(1001, {}, 250, 0, 2));
  EXPECT_EQ(m->get_level(), 3);
  // Level 3 of the rows at 1 (225) and 80 (1025), then +8 per cent per step.
  EXPECT_EQ(m->get_baseHp(), m->getBaseHp(3, 2));
  // Without this check the one above would also hold if getBaseHp() ignored its step.
  EXPECT_GT(m->get_baseHp(), m->getBaseHp(3, 0));
  // An experience below the first level has no level to fall back on, so it raises code 7201
  // instead of being treated as level 1.
  const auto below = vztest::raised<ClientError>([&] { member(a, memberRecord(1001, {}, -1))->get_level(); });
  ASSERT_TRUE(below);
  EXPECT_EQ(below->code(), 7201);
  // A character id that the tables do not know already fails while the member is built, before any
  // getter is called.
  const auto unknown = vztest::raised<ClientError>([&] { member(a, memberRecord(1002)); });
  ASSERT_TRUE(unknown);
}

TEST(BattleCharacterLogic, ActionSkillsCountTheirNodesAndThePartnersJoinsWhenUnisonable) {
  const auto a = vztest::memberAssets();
  const auto plain = member(a, memberRecord(1001));
  EXPECT_EQ(plain->get_actionSkillLevel(), 1);
  EXPECT_EQ(plain->get_actionSkillEvolution(), 1);
  EXPECT_EQ(plain->getSelfActionSkillReference(), skill::ActionSkillReference("s", 1, 1, 1));
  EXPECT_EQ(plain->getSelfActionSkillName(), "FirstForm");
  EXPECT_EQ(plain->getActionSkills().size(), 1u);
  EXPECT_EQ(plain->get_skillWeight(), 1000);

  // The level and evolution nodes (and the evolution level does not count).
  const auto grown = member(a, memberRecord(1001, {heroNode(1, 3), heroNode(1, 4)}, 100, 2));
  EXPECT_EQ(grown->getSelfActionSkillReference(), skill::ActionSkillReference("s", 2, 2, 2));
  EXPECT_EQ(grown->getSelfActionSkillName(), "SecondForm");

  // A unisonable partner skill (45) joins; a skill not unisonable does not.
  const auto lent = member(a, memberRecord(2002), member(a, memberRecord(2001)));
  ASSERT_EQ(lent->getActionSkills().size(), 2u);
  EXPECT_EQ(lent->getActionSkillReferences(),
            (std::vector<skill::ActionSkillReference>{{"n", 1, 1, 1}, {"u", 1, 1, 1}}));
  // The weight is the mean over the joined skills: 30 of its own and 45 lent make 75, and half of
  // that is 37.5, so the division must not be done in integers.
  EXPECT_EQ(lent->get_skillWeight(), 37.5);
  // With the roles exchanged only one skill is left, so it is the partner's skill that has to be
  // unisonable, not the member's own.
  EXPECT_EQ(member(a, memberRecord(2001), member(a, memberRecord(2002)))->getActionSkills().size(), 1u);

  // The weights are summed as integers, which wrap: 2e9 + 2e9 is -294967296.
  vztest::putTable<vavuzav::common::data::skill::ActionSkillTable>(*a, vztest::csvSource<vavuzav::master::generated::ActionSkillValues>(
      {"#id", "#evolution", "name", "description", "program_path", "min_skill_weight", "max_skill_weight",
       "skill_chain_strength", "unisonable", "icon_id", "autoplay_auto_invocation_condition"},
      {{{"u", "1"}, vztest::fixedSkill(2000000000, true)}, {{"n", "1"}, vztest::fixedSkill(2000000000, false)}}));
  // The wrapped sum -294967296 is halved to -147483648. The table was replaced in the shared
  // assets, so this check has to come after those that use the fixture's weights.
  EXPECT_EQ(member(a, memberRecord(2002), member(a, memberRecord(2001)))->get_skillWeight(), -147483648.0);
}

TEST(BattleCharacterLogic, AbilitiesListOwnSlotsThenLentUnisonableOnesThenSoulAndEquipment) {
  const auto a = vztest::memberAssets();
  // The partner has learned slot 1 (ability 100, unisonable) and slot 2
  // (200, not unisonable); the member slot 1 only.
  const auto partner = member(a, memberRecord(1001, {heroNode(1, 1), heroNode(1, 7)}));
  auto record = memberRecord(1001, {heroNode(1, 1)});
  record.ability_soul_slot = lang::Some(ab::AbilitySoulId{300});
  // The equipment adds no stats here; it is present for its ability, which shows up as number 41
  // at the end of the list.
  const auto m = member(a, record, partner, std::make_shared<vztest::FakeEquipment>(0, 0, a));

  std::vector<lang::Int> options;
  for (const auto& o : m->getOpitionAbilitiesWithoutAbilitySoul()) options.push_back(o ? o->get_number().value : 0);
  // Each character fills three places, its own first and the partner's after them, and an empty
  // place is null, written here as 0. The partner's slot 2 is learned but not unisonable, so its
  // place stays empty instead of closing up.
  EXPECT_EQ(options, (std::vector<lang::Int>{1, 0, 0, 1001, 0, 0}));
  // One learned node gives slot 1 power 1, while the first board could bring it to 2.
  EXPECT_EQ(m->getAbilityPowerAt(1), 1);
  EXPECT_EQ(m->getSelfAbilityAt(1)->get_power().firstMaxPower, 2);
  EXPECT_EQ(m->getSelfAbilityAt(2), nullptr);

  std::vector<lang::Int> numbers;
  m->iterAbilities([&](const ab::ComparableAbility& h) { numbers.push_back(numberOf(h)); });
  // The walk skips the empty places: own slot 1, the lent slot 1 as 1001, then the soul as 31 and
  // the equipment as 41. getBattleAbilities() must keep the same order.
  EXPECT_EQ(numbers, (std::vector<lang::Int>{1, 1001, 31, 41}));
  std::vector<lang::Int> battle;
  for (const auto& h : m->getBattleAbilities()) battle.push_back(h->get_number().value);
  EXPECT_EQ(battle, numbers);
  // The partner's own soul is not the member's.
  EXPECT_EQ(member(a, memberRecord(1001), member(a, record))->getUnisonAbilitySoulAbility()->get_number().value, 31);
  // The member has learned nothing and the partner's soul is not lent, so the single ability is
  // the partner's unisonable slot 1.
  EXPECT_EQ(member(a, memberRecord(1001), member(a, record))->getAbilities().size(), 1u);

  // Nothing learned: no own ability, and without partner nothing at all.
  EXPECT_TRUE(member(a, memberRecord(1001))->getAbilities().empty());
  // Without a partner there are only the three own places, against six above.
  EXPECT_EQ(member(a, memberRecord(1001))->getOpitionAbilitiesWithoutAbilitySoul().size(), 3u);
}

TEST(BattleCharacterLogic, IndexedAbilitiesShowLearnedPowerOrTheFirstNodeOfTheBoards) {
  auto a = vztest::memberAssets();
  auto rows = vztest::heroNodeRows();
  // Node 6 of board 1 belongs to slot 3, which has no ability. It is taken out so that the other
  // slots can be shown; the end of this test keeps it and expects the failure.
  std::erase_if(rows, [](const vztest::HeroNodeRow& r) { return r.board == 1 && r.node == 6; });
  vztest::putHeroBoards(*a, rows);

  // Nothing is learned, yet slots 1 and 2 are still shown, marked as not learned and with the
  // power of their first node. Slot 3 has no node left, so its entry exists but holds None.
  const auto none = member(a, memberRecord(1001))->getSelfIndexedAbilities();
  ASSERT_EQ(none.size(), 3u);
  ASSERT_TRUE(none.at(1).isSome());
  EXPECT_FALSE(none.at(1).get().learned);
  EXPECT_EQ(none.at(1).get().ability->get_power().power, 1);
  ASSERT_TRUE(none.at(2).isSome());
  EXPECT_FALSE(none.at(2).get().learned);
  EXPECT_EQ(none.at(3), lang::None);

  // The nodes are given in reverse order, which makes no difference: both belong to slot 1 and
  // bring it to its first-board maximum of 2.
  const auto some = member(a, memberRecord(1001, {heroNode(1, 2), heroNode(1, 1)}))->getSelfIndexedAbilities();
  EXPECT_TRUE(some.at(1).get().learned);
  EXPECT_EQ(some.at(1).get().ability->get_power().power, 2);
  EXPECT_EQ(some.at(1).get().ability->get_power().firstMaxPower, 2);
  EXPECT_FALSE(some.at(2).get().learned);

  // A node of a slot without ability cannot be shown, learned or not.
  const auto full = vztest::memberAssets();
  for (const auto& learned : {std::vector<mana::ManaNodeCompositeId>{}, {heroNode(1, 6)}}) {
    const auto e = vztest::raised<ClientError>([&] { member(full, memberRecord(1001, learned))->getSelfIndexedAbilities(); });
    ASSERT_TRUE(e);
    EXPECT_EQ(e->code(), 2306);
  }
}

TEST(BattleCharacterLogic, WithoutLeaderAbilityItsTextsAreTheUiStrings) {
  const auto a = vztest::memberAssets();
  const auto lone = member(a, memberRecord(2001));
  EXPECT_EQ(lone->getLeaderAbility(), nullptr);
  EXPECT_EQ(lone->getLeaderAbilityName(), "leader_ability_none");
  EXPECT_EQ(lone->getLeaderAbilityDescription(true), "substitute_for_empty_string");
  const auto hero = member(a, memberRecord(1001, {}, 0, 1));
  EXPECT_EQ(hero->getLeaderAbility()->get_level(), 1);
  // Once there is a leader ability, the name comes from the ability itself and no longer from the
  // UI strings.
  EXPECT_EQ(hero->getLeaderAbilityName(), hero->getLeaderAbility()->get_name());
}

// A party of main [hero, Red, -] with unison [Blue, hero, -].
party::BattlePartyLogic heroParty(const std::shared_ptr<vztest::AbilityAssets>& a) {
  party::BattleParty record;
  record.characters = {lang::Some(memberRecord(1001, {heroNode(1, 1)})), lang::Some(memberRecord(2001)), lang::None};
  // Unison characters belong to the main character at the same index. The hero stands in both
  // rows, once as leader and once as Red's partner, so the party holds two greens, two orcs and
  // three different elements.
  record.unison_characters = {lang::Some(memberRecord(2002)), lang::Some(memberRecord(1001)), lang::None};
  return party::BattlePartyLogic(record, a);
}

TEST(BattleCharacterLogic, StartOfBattleCountsRunOverThePartysSixCharactersAlone) {
  const auto a = vztest::memberAssets();
  const auto p = heroParty(a);
  using K = ab::instant::InitialAbilityTriggerKind;
  const ab::OrCharacterGroup green{{ab::CharacterGroup::Element{{3}}}};
  const ab::OrCharacterGroup orc{{ab::CharacterGroup::Race{{"orc"}}}};
  const auto leader = p.getUnitedCharacter(0);  // the hero with Blue
  const auto second = p.getUnitedCharacter(1);  // Red with the hero
  struct Case {
    std::string what;
    K kind;
    lang::Int memberIndex, withoutLimit, limited;
  };
  // The count is the number of matches divided by the step and then cut to the limit. Two greens
  // by two give 1, which a limit of 0 turns into 0; two orcs by one give 2, limited to 1. A step
  // of zero gives 0 instead of dividing. CharacterAt looks at the named slot and not at the asking
  // member, so member 1 gets 1 for the green leader. An empty third slot and a position past the
  // last one both give 0.
  const std::vector<Case> cases{
      {"always", K::Always{}, 1, 1, 1},
      {"two greens by two", K::Member{green, 2, lang::Some(0)}, 0, 1, 0},
      {"orcs (Red, Blue) by one, limit 1", K::Member{orc, 1, lang::Some(1)}, 0, 2, 1},
      {"by zero", K::Member{orc, 0, lang::None}, 0, 0, 0},
      {"myself green", K::MySelf{green}, 0, 1, 1},
      {"partner green", K::UnisonMyself{green}, 0, 0, 0},
      {"partner orc", K::UnisonMyself{orc}, 0, 1, 1},
      {"leader green", K::CharacterAt{0, green}, 1, 1, 1},
      {"second green", K::CharacterAt{1, green}, 0, 0, 0},
      {"third slot empty", K::CharacterAt{2, orc}, 0, 0, 0},
      {"position 3", K::CharacterAt{3, orc}, 0, 0, 0},
      {"elements green, red, blue by 3", K::Variety{ab::instant::PartyCharacterVarietyKind::Element, 3, lang::None}, 0,
       1, 1},
      {"races human, elf, orc by 1, limit 2",
       K::Variety{ab::instant::PartyCharacterVarietyKind::Race, 1, lang::Some(2)}, 0, 3, 2},
      {"leader at 0", K::Leader{}, 0, 1, 1},
      {"leader at 1", K::Leader{}, 1, 0, 0},
  };
  for (const auto& k : cases) {
    const auto& m = k.memberIndex == 0 ? leader : second;
    EXPECT_EQ(m->getInstantAbiltyCountWithoutLimit(k.kind, p, k.memberIndex), k.withoutLimit) << k.what;
    EXPECT_EQ(m->getInstantAbiltyCount(k.kind, p, k.memberIndex), k.limited) << k.what;
  }

  party::BattleParty headless;
  // The leader's slot is empty. Unlike the empty third slot above, which counts as 0, asking for
  // the character at position 0 then raises code 2330.
  headless.characters = {lang::None, lang::Some(memberRecord(2001))};
  const party::BattlePartyLogic empty(headless, a);
  const auto e = vztest::raised<ClientError>(
      [&] { empty.getMainCharacter(1)->getInstantAbiltyCount(K::CharacterAt{0, orc}, empty, 1); });
  ASSERT_TRUE(e);
  EXPECT_EQ(e->code(), 2330);
}

TEST(BattleCharacterLogic, TheLeaderAloneTakesItsLeaderAbilitysRulesIntoBattle) {
  const auto a = vztest::memberAssets();
  const auto p = heroParty(a);
  const auto hero = p.getUnitedCharacter(0);
  const vavuzav::common::data::quest::id::QuestIdGroupKind quest{};
  // The same character is asked twice and only its index in the party changes, so the difference
  // between the two results comes from being the leader.
  const auto asLeader = hero->getAvailableAbilities(p, 0, quest);
  const auto asSecond = hero->getAvailableAbilities(p, 1, quest);
  // Ability 100 at power 1: its two opening rules; the leader ability adds one.
  ASSERT_EQ(asSecond.openingAbilities.size(), 2u);
  // This has to be an assertion that stops the test: the comparison below reads as many entries as
  // asSecond has, and the one after it reads index 2.
  ASSERT_EQ(asLeader.openingAbilities.size(), 3u);
  EXPECT_TRUE(std::equal(asSecond.openingAbilities.begin(), asSecond.openingAbilities.end(),
                         asLeader.openingAbilities.begin()));
  EXPECT_TRUE(asLeader.openingAbilities[2].is<ab::OpeningAbilityKind::AllyExpBoost>());

  // A test refusing every range leaves only the leader's rules.
  const auto refused = hero->getAvailableAbilitiesWithCond(p, 0, [](const auto&) { return false; });
  EXPECT_EQ(refused.openingAbilities.size(), 1u);
  // The test is asked once per holder with that holder's range, which the
  // characters build without (every quest).
  std::size_t asked = 0;
  hero->getAvailableAbilitiesWithCond(p, 0, [&](const auto& range) {
    ++asked;
    return range.isNone();
  });
  EXPECT_EQ(asked, hero->getBattleAbilities().size());
  // Guards the equality above, which would also hold if there were no abilities and the condition
  // was never asked.
  EXPECT_GT(asked, 0u);
  namespace qid = vavuzav::common::data::quest::id;
  // The range names main quests only. The same number 1'002'003 is tried below as a main and as an
  // ex quest, so the kind alone decides the result; a missing range contains every quest.
  const qid::QuestRangeReferenceIdKind mainOne(
      qid::QuestRangeReferenceIdKind::Main{lang::Some(std::vector<lang::Int>{1}), lang::None, lang::None});
  EXPECT_TRUE(BattleCharacterLogic::containsQuestReverse(quest, lang::None));
  EXPECT_TRUE(BattleCharacterLogic::containsQuestReverse(qid::QuestIdGroupKindTools::fromMain(1'002'003),
                                                         lang::Some(mainOne)));
  EXPECT_FALSE(BattleCharacterLogic::containsQuestReverse(qid::QuestIdGroupKindTools::fromEx(1'002'003),
                                                          lang::Some(mainOne)));
}

TEST(BattleCharacterLogic, GroupsAndVarietiesAreTheCharactersOwnAndNotThePartners) {
  const auto a = vztest::memberAssets();
  const auto hero = member(a, memberRecord(1001), member(a, memberRecord(2001)));
  using G = ab::CharacterGroup;
  struct Case {
    G group;
    bool hero;
  };
  // The values expected not to match for element, race, gender, speciality and tag are those of
  // partner 2001, so a lookup that also asked the partner would turn them true.
  const std::vector<Case> cases{
      {G::Element{{3}}, true},        {G::Element{{0}}, false},         {G::Speciality{{2}}, true},
      {G::Speciality{{0}}, false},    {G::Race{{"elf"}}, true},         {G::Race{{"orc"}}, false},
      {G::Gender{{1}}, true},         {G::Gender{{0}}, false},          {G::CharacterTag{{"hero"}}, true},
      {G::CharacterTag{{"red"}}, false},
  };
  for (std::size_t i = 0; i < cases.size(); ++i) {
    EXPECT_EQ(hero->matchCharacterGroup(ab::OrCharacterGroup{{cases[i].group}}), cases[i].hero) << i;
  }
  // A group without alternatives matches nobody. With several, one match is enough: the hero is no
  // orc, but its gender matches.
  EXPECT_FALSE(hero->matchCharacterGroup(ab::OrCharacterGroup{}));
  EXPECT_TRUE(hero->matchCharacterGroup(ab::OrCharacterGroup{{G::Race{{"orc"}}, G::Gender{{1}}}}));

  // getVariety() adds to the set without clearing it, which lets a caller gather the varieties of
  // several characters in one set. Here the two calls leave both races and the speciality
  // together.
  std::set<std::string> ids;
  hero->getVariety(ids, ab::instant::PartyCharacterVarietyKind::Race);
  hero->getVariety(ids, ab::instant::PartyCharacterVarietyKind::Speciality);
  EXPECT_EQ(ids, (std::set<std::string>{"human", "elf", "Ranged"}));

  EXPECT_EQ(hero->getUnisonElements(), (std::vector<vavuzav::common::data::general::ElementKind>{{0}}));
  EXPECT_EQ(hero->getUnisonRaces(), (std::vector<vavuzav::master::generated::RaceId>{{"orc"}}));
  EXPECT_EQ(hero->getUnisonGender(), lang::Some(ab::GenderKind{0}));
  EXPECT_EQ(hero->getUnisonSpecialityType(), lang::Some(ab::SpecialityType{0}));
  EXPECT_EQ(hero->getUnisonCharacterTags(), (std::vector<vavuzav::master::generated::CharacterTagId>{{"red"}}));
  // Without a partner the list getters return empty lists, the single values None and the
  // character null, and none of them fails.
  const auto alone = member(a, memberRecord(1001));
  EXPECT_TRUE(alone->getUnisonElements().empty());
  EXPECT_EQ(alone->getUnisonGender(), lang::None);
  EXPECT_EQ(alone->getUnisonCharacter(), nullptr);
}

TEST(BattleCharacterLogic, ItsRecordComesBackWithTheLearnedNodesAndEveryField) {
  const auto a = vztest::memberAssets();
  auto record = memberRecord(1001, {heroNode(1, 5), heroNode(1, 1)}, 250, 1, 3);
  record.episode_learn_count = 1;
  record.ability_soul_slot = lang::Some(ab::AbilitySoulId{300});
  const auto m = member(a, record);
  EXPECT_EQ(m->getBattleCharacter(), record);
  // The learned nodes keep the order of the record, node 5 before node 1, and
  // getLearnedManaNodes() below follows it too.
  EXPECT_EQ(m->get_learnedAbilities(), record.mana_node_ids);
  EXPECT_TRUE(m->hasLearnedManaNode(heroNode(1, 5)));
  EXPECT_FALSE(m->hasLearnedManaNode(heroNode(1, 2)));
  EXPECT_EQ(m->get_numLearnedManaNodesExceptEpisode(), 1);
  const auto learned = m->getLearnedManaNodes();
  ASSERT_EQ(learned.size(), 2u);
  EXPECT_EQ(learned[0]->get_id(), heroNode(1, 5));
  EXPECT_TRUE(learned[1]->get_hasLearned());
  const auto all = m->getManaNodes();
  // This list holds the nodes of both boards whether learned or not; index 1 is node 2 of board 1,
  // which the record leaves out.
  ASSERT_EQ(all.size(), 8u);
  EXPECT_FALSE(all[1]->get_hasLearned());
  // The nodes come back in the order asked for, and node 2 is returned although it is not learned.
  EXPECT_EQ(m->getOwnedManaNodes({heroNode(1, 2), heroNode(1, 1)})[1]->get_id(), heroNode(1, 1));
}

TEST(BattleCharacterLogic, ABoardOpensAtTheBaseCapWithThePreviousBoardLearnedAndTheStepReached) {
  const auto a = vztest::memberAssets();
  using C = mana::ManaBoardOpenRequiredCondition;
  constexpr lang::Int kCap = 50000;  // the experience of level 50, the base cap
  auto missingSeven = boardOneNodes();
  std::erase(missingSeven, heroNode(1, 7));
  struct Case {
    std::string what;
    std::vector<mana::ManaNodeCompositeId> learned;
    lang::Int experience, step;
    lang::Int maxBoard;
    std::vector<C> board2;
  };
  // Each missing condition is reported on its own, in the order level, nodes, over-limit step, and
  // the lists are compared with that order. With all nodes and step 4 but no experience, only the
  // level is missing; at the cap with step 0, only the step is. Step 2 is above the required 1 and
  // still opens board 2.
  const std::vector<Case> cases{
      {"below the cap", allHeroNodes(), 0, 4, 1, {C::Level{50}}},
      {"nothing yet", {}, 0, 0, 1, {C::Level{50}, C::LearnAllNodes{{1}}, C::OverLimit{1}}},
      {"open; no board 3 of its own", boardOneNodes(), kCap, 2, 2, {}},
      {"one step short", boardOneNodes(), kCap, 0, 1, {C::OverLimit{1}}},
      {"a node of board 1 missing", missingSeven, kCap, 1, 1, {C::LearnAllNodes{{1}}}},
  };
  for (const auto& k : cases) {
    const auto m = member(a, memberRecord(1001, k.learned, k.experience, 0, k.step));
    EXPECT_EQ(m->getMaxOpenableManaBoard(), k.maxBoard) << k.what;
    EXPECT_EQ(m->getRequiredConditionsToOpenManaBoard({2}), k.board2) << k.what;
    EXPECT_TRUE(m->getRequiredConditionsToOpenManaBoard({1}).empty()) << k.what;
  }

  // A rarity without opening rows opens board 1 only; its board 2 fails.
  const auto other = vztest::memberAssets();
  // The only row left is for rarity 4, which is not the hero's. The member below has every node,
  // the cap and step 4, so the missing row alone keeps it at board 1.
  vztest::putTable<BoardOpenConditionTable>(*other, "#rarity,#board,required_over_limit_step\n4,2,0\n");
  const auto m = member(other, memberRecord(1001, allHeroNodes(), kCap, 0, 4));
  EXPECT_EQ(m->getMaxOpenableManaBoard(), 1);
  const auto e = vztest::raised<ClientError>([&] { m->getRequiredConditionsToOpenManaBoard({2}); });
  ASSERT_TRUE(e);
  EXPECT_EQ(e->code(), 8601);
}

TEST(BattleCharacterLogic, BoardsAreLearnedWhenEveryNodeIsAndMissingBoardsNever) {
  const auto a = vztest::memberAssets();
  const auto all = member(a, memberRecord(1001, allHeroNodes()));
  EXPECT_TRUE(all->hasLearnedAllManaNode());
  EXPECT_TRUE(all->hasLearnedAllManaNodeOfFirstManaBoard());
  // Board 3 has no nodes, and a plain test over every node would be true for an empty board; a
  // missing board has to count as not learned.
  EXPECT_FALSE(all->hasLearnedAllManaNodeOfManaBoard({3}));
  const auto first = member(a, memberRecord(1001, boardOneNodes()));
  EXPECT_TRUE(first->hasLearnedAllManaNodeOfFirstManaBoard());
  EXPECT_FALSE(first->hasLearnedAllManaNodeOfManaBoard({2}));
  EXPECT_FALSE(first->hasLearnedAllManaNode());
  // Each board is judged by itself: the single node of board 2 is enough, even with nothing
  // learned on board 1.
  EXPECT_TRUE(member(a, memberRecord(1001, {heroNode(2, 0)}))->hasLearnedAllManaNodeOfManaBoard({2}));
}

}  // namespace
