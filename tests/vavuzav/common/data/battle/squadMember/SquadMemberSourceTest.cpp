// A character as the battle receives it: the group tests of a member and
// of its partner, and a party member filled from its character instance
// (stats, groups held from the master rows, voices, images, action skills
// and the maximum of its skill points).
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "vavuzav/common/data/battle/squadMember/CalculatedBattleCharacterLogic.hpp"
#include "vavuzav/common/data/battle/squadMember/SquadMemberSource.hpp"
#include "vavuzav/common/data/character/support/MemberFixture.hpp"

namespace {

using namespace vavuzav::common::data::battle::squadMember;
namespace abt = vavuzav::common::data::ability;
using G = abt::CharacterGroup;
using vavuzav::master::generated::CharacterTagId;
using vavuzav::master::generated::RaceId;

// Hands back a shared pointer to a const list, the form in which a member holds its races. A null
// pointer is therefore a separate input from an empty list, and bare uses it for a member without
// a partner.
Races races(std::vector<RaceId> r) { return std::make_shared<const std::vector<RaceId>>(std::move(r)); }
CharacterTags tags(std::vector<CharacterTagId> t) {
  return std::make_shared<const std::vector<CharacterTagId>>(std::move(t));
}

// Element 2, gender 1, race elf, tag hero, speciality 3; the partner
// element 4, gender 0, race orc, tag red, speciality 1.
SquadMemberSource bare(bool partner) {
  using lang::Some;
  // The last five arguments describe the partner. Without one they are an empty element list,
  // None, two null lists and None. The spelled-out lang::Option gives both branches of each
  // conditional one type, since Some and None alone have different ones.
  return SquadMemberSource(3, "pixel", 10, 20, {2}, Some(abt::GenderKind{1}), races({{"elf"}}), tags({{"hero"}}),
                           Some(abt::SpecialityType{3}), {}, {}, {}, {}, 1.5, 100, true,
                           partner ? std::vector<vavuzav::common::data::general::ElementKind>{{4}}
                                   : std::vector<vavuzav::common::data::general::ElementKind>{},
                           partner ? lang::Option<abt::GenderKind>(Some(abt::GenderKind{0})) : lang::None,
                           partner ? races({{"orc"}}) : nullptr, partner ? tags({{"red"}}) : nullptr,
                           partner ? lang::Option<abt::SpecialityType>(Some(abt::SpecialityType{1})) : lang::None);
}

// Runs one table of group lists against two members that differ only in having a partner. Own
// traits must answer matchCharacterGroup alike for both, and the partner's traits must answer only
// matchUnisonCharacterGroup.
TEST(SquadMemberSource, GroupTestsOfTheMemberAndOfItsPartner) {
  struct Case {
    std::string what;
    CharacterGroups groups;
    bool member;
    bool partner;
  };
  // The groups of a list are alternatives, and one hit is enough: {Race dwarf, Element 2} accepts
  // the member through its element although the race fails. An empty list holds no alternative and
  // so accepts nobody. No trait is shared by member and partner, so a mix-up of the two shows in
  // both columns.
  const std::vector<Case> cases = {
      {"no group", {}, false, false},
      {"own element", {G::Element{{2}}}, true, false},
      {"partner's element", {G::Element{{4}}}, false, true},
      {"speciality", {G::Speciality{{3}}}, true, false},
      {"race", {G::Race{{"orc"}}}, false, true},
      {"gender", {G::Gender{{1}}}, true, false},
      {"tag", {G::CharacterTag{{"hero"}}}, true, false},
      {"nobody's tag", {G::CharacterTag{{"none"}}}, false, false},
      {"a missing race, then the own element", {G::Race{{"dwarf"}}, G::Element{{2}}}, true, false},
      {"the partner's gender, then its tag", {G::Gender{{0}}, G::CharacterTag{{"red"}}}, false, true},
  };
  const auto withPartner = bare(true);
  const auto alone = bare(false);
  for (const auto& c : cases) {
    // The partner must not leak into the member's own answer: element 4 belongs to the partner
    // alone, so this test is false for it while the next one is true.
    EXPECT_EQ(withPartner.matchCharacterGroup(c.groups), c.member) << c.what;
    EXPECT_EQ(withPartner.matchUnisonCharacterGroup(c.groups), c.partner) << c.what;
    EXPECT_EQ(alone.matchCharacterGroup(c.groups), c.member) << c.what;
    // Without a partner the answer is false for each list, even for those the partner of the other
    // member satisfies, such as element 4.
    EXPECT_FALSE(alone.matchUnisonCharacterGroup(c.groups)) << c.what;
  }
  // None and an empty OrCharacterGroup mean opposite things. None sets no condition and accepts
  // the member, while a group that is present but empty offers no alternative and refuses it.
  EXPECT_TRUE(alone.matchOptionCharacterGroup(lang::None));
  EXPECT_FALSE(alone.matchOptionCharacterGroup(lang::Some(abt::OrCharacterGroup{})));
  EXPECT_TRUE(alone.matchOptionCharacterGroup(lang::Some(abt::OrCharacterGroup{{G::Gender{{1}}}})));
  // Absent partner lists read as empty ones.
  EXPECT_TRUE(alone.unisonRaces->empty());
  EXPECT_TRUE(alone.unisonCharacterTags->empty());
}

// Pins the arithmetic on weights alone, without building a member.
TEST(CalculatedBattleCharacterLogic, TheMaximumOfSkillPointsIsTheMeanWeightTimes100) {
  // The pair {3, 4} shows that the half must survive: the mean is 3.5 and the result 350, where a
  // mean cut to a whole number first would give 300. The negative pair mirrors it at -350.
  const std::vector<std::pair<std::vector<lang::Int>, lang::Int>> cases = {
      {{30}, 3000}, {{30, 45}, 3750}, {{3, 4}, 350}, {{3, 6}, 450}, {{-3, -4}, -350}};
  for (const auto& [weights, points] : cases) {
    EXPECT_EQ(CalculatedBattleCharacterLogic::maxSkillPointOf(weights), points) << lang::show(weights);
  }
}

// Builds Blue with Red as its partner and checks what the constructor copies, shares or derives,
// then builds Blue alone to show which values came from Red.
TEST(CalculatedBattleCharacterLogic, AMemberFilledFromItsInstance) {
  const auto a = vztest::memberAssets();
  // The voice files are registered before the members are built. Each voice path expected further
  // down names one of these files, and battle_start has two so that a list with more than one
  // entry is covered.
  for (const auto* name : {"skill_0", "skill_ready", "power_flip_0", "outhole_0", "battle_start_0", "battle_start_1",
                           "win_0"}) {
    a->voiceFiles.insert(std::string("character/blue/voice/battle/") + name);
  }
  const std::string v = "character/blue/voice/battle/";
  const auto red = vztest::member(a, vztest::memberRecord(2001));
  // Red has to exist first, because Blue receives the finished instance as its partner.
  const auto blue = vztest::member(a, vztest::memberRecord(2002, {}, 0, 1), red);
  const CalculatedBattleCharacterLogic m(blue, {});

  // These two compare instances, not contents: the member keeps the character it was built from
  // and reaches the partner through it.
  EXPECT_EQ(m.logic, blue);
  EXPECT_EQ(m.getUnisonCharacter(), red);
  EXPECT_EQ(m.name, "Blue");
  EXPECT_EQ(m.level, 1);
  EXPECT_EQ(m.rarity, 5);
  EXPECT_EQ(m.pixelArtAnimationPath, "character/blue/pixelart/pixelart");
  // The expected stats are read from the instance, so this checks that they are carried over and
  // does not depend on the fixture's numbers.
  EXPECT_EQ(m.hp, blue->get_hp());
  EXPECT_EQ(m.atk, blue->get_atk());
  EXPECT_EQ(m.element.value, 1);
  EXPECT_EQ(m.gender, lang::Some(abt::GenderKind{0}));
  EXPECT_EQ(m.specialityType, lang::Some(abt::SpecialityType{0}));
  EXPECT_EQ(m.scale, 1);
  EXPECT_FALSE(m.invincible);
  // The race and tag lists are the master rows' own.
  EXPECT_EQ(m.races.get(), &blue->squadMemberSourceValues->race);
  // The comparison is by address, so a copied list with equal contents would fail here.
  EXPECT_EQ(m.characterTags.get(), &blue->squadMemberSourceValues->character_tag);
  // The partner's lists point into Red's row in the same way, not into Blue's.
  EXPECT_EQ(m.unisonRaces.get(), &red->squadMemberSourceValues->race);
  EXPECT_EQ(m.unisonCharacterTags.get(), &red->squadMemberSourceValues->character_tag);
  // The partner's element is held as a list, so that no partner can be an empty list. The member's
  // own element is a single value.
  EXPECT_EQ(m.unisonElements, (std::vector<vavuzav::common::data::general::ElementKind>{{0}}));
  EXPECT_EQ(m.unisonGender, lang::Some(abt::GenderKind{0}));
  EXPECT_EQ(m.unisonSpecialityType, lang::Some(abt::SpecialityType{0}));

  EXPECT_EQ(m.skillVoicePaths, std::vector<std::string>{v + "skill_0"});
  EXPECT_EQ(m.winVoicePaths, std::vector<std::string>{v + "win_0"});
  EXPECT_EQ(m.skillReadyVoicePath, lang::Some(v + "skill_ready"));
  EXPECT_EQ(m.powerFlipVoicePaths, std::vector<std::string>{v + "power_flip_0"});
  EXPECT_EQ(m.outholeVoicePaths, std::vector<std::string>{v + "outhole_0"});
  // The order counts here: battle_start_0 comes before battle_start_1.
  EXPECT_EQ(m.startVoicePaths, (std::vector<std::string>{v + "battle_start_0", v + "battle_start_1"}));

  EXPECT_EQ(m.skillCutinImagePath, "character/blue/ui/skill_cutin_1");
  EXPECT_EQ(m.memberStatusImagePath, "character/blue/ui/battle_member_status_1");
  EXPECT_EQ(m.controlBoardImagePath, "character/blue/ui/battle_control_board_1");
  EXPECT_EQ(m.getSkillChainImagePath(), "character/blue/ui/cutin_skill_chain_1");
  EXPECT_EQ(m.getSelfActionSkillName(), "Fixed");

  // Blue's own skill (weight 30), then Red's lent one (45).
  ASSERT_EQ(m.actionSkills.size(), 2u);
  // The own skill must stay at the front, since selfActionSkill and mainActionSkillReference both
  // stand for the first entry, and the lent skill follows it.
  EXPECT_EQ(m.selfActionSkill->reference.id, "n");
  EXPECT_EQ(m.actionSkills[1]->reference.id, "u");
  ASSERT_EQ(m.actionSkillReferences.size(), 2u);
  EXPECT_EQ(m.mainActionSkillReference.id, "n");
  EXPECT_EQ(m.actionSkillReferences[1].id, "u");
  // Both weights enter the mean: (30 + 45) / 2 = 37.5, times 100 gives 3750.
  EXPECT_EQ(m.maxSkillPoint, 3750);

  // Alone: one skill, and nothing of a partner.
  const CalculatedBattleCharacterLogic alone(vztest::member(a, vztest::memberRecord(2002)), {});
  // Only the own weight is left, so 30 times 100 gives 3000.
  EXPECT_EQ(alone.maxSkillPoint, 3000);
  EXPECT_EQ(alone.getUnisonCharacter(), nullptr);
  EXPECT_TRUE(alone.unisonElements.empty());
  EXPECT_TRUE(alone.unisonRaces->empty());
  EXPECT_TRUE(alone.unisonCharacterTags->empty());
  EXPECT_EQ(alone.unisonGender, lang::None);
  EXPECT_EQ(alone.unisonSpecialityType, lang::None);
  // Element 0 was Red's and element 1 is Blue's own. Neither may match, so the member's own traits
  // never stand in for a missing partner.
  EXPECT_FALSE(alone.matchUnisonCharacterGroup({G::Element{{0}}, G::Element{{1}}}));
}

}  // namespace
