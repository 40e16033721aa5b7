// A party member's images at its evolution level and the files a battle
// needs for it: the leading listing in its order for either owner under
// the permits, the partner's cut-in and lent skill, the leader's rules for
// the first slot only, and the voices of the following listing.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "vavuzav/common/data/ability/AbilityTables.hpp"
#include "vavuzav/common/data/battle/EnemyFixtures.hpp"
#include "vavuzav/common/data/character/BattleCharacterLogic.hpp"
#include "vavuzav/common/data/character/support/MemberFixture.hpp"
#include "vavuzav/common/data/character/support/TablePut.hpp"
#include "vavuzav/scene/battle/battle/BattleFeaturePermitData.hpp"

namespace {

using namespace vavuzav::common::data::character;
using vavuzav::scene::battle::battle::BattleFeaturePermitData;
using Lines = std::vector<std::string>;
namespace abt = vavuzav::common::data::ability;
namespace ins = vavuzav::common::data::ability::instant;

// Both ability tables go through this helper, so their rows share the Always precondition and the
// Initial trigger and differ only in the content passed in. The content is taken by value and
// moved into the record.
abt::AbilityTriggerMasterValue instantRule(ins::InstantAbilityContentMasterValue content) {
  return abt::AbilityTriggerMasterValue::Instant{
      ins::InstantAbilityMasterRecord{abt::pre::AbilityPreconditionMasterValue::Always{},
                                      ins::InstantAbilityTriggerMasterValue::Initial{}, std::move(content)}};
}

// The members' tables, the leader ability 400 a barrier and the ability
// soul 300 an enemy damage (each lists two layouts), the hero's voices.
std::shared_ptr<vztest::AbilityAssets> assets() {
  const auto a = vztest::memberAssets();
  const abt::AbilityTargetMasterValue myself = abt::AbilityTargetMasterValue::Myself{};
  using CM = ins::InstantAbilityContentMasterValue;
  // Id 300 must stay the one hero() puts into the soul slot. The two layouts of this content are
  // kDamage, which closes every leading listing expected below, whoever owns the member.
  vztest::putTable<abt::AbilitySoulTable>(*a, vztest::csvSource<abt::AbilitySoulValues>(
      {"#id", "trigger"}, {{{"300"}, {instantRule(CM::EnemyDamageByAttackRed{{myself, {1, 1}}})}}}));
  // The barrier is what makes the leader flag visible: kBarrier is expected only in the cases that
  // pass leader as true, and there it comes before the soul's layouts.
  vztest::putTable<abt::LeaderAbilityTable>(*a, vztest::csvSource<abt::LeaderAbilityValues>(
      {"#id", "trigger"}, {{{"400"}, {instantRule(CM::Barrier{{myself, {1, 1}}})}}}));
  // These eight names are the ones TheFollowingListingListsTheVoicesOfItsOwner expects back, so a
  // name changed here has to change there too. The first four are expected for the player's own
  // member only, the last four for either owner.
  for (const auto* name : {"skill_0", "skill_1", "skill_ready", "power_flip_0", "outhole_0", "battle_start_0",
                           "win_0", "win_1"}) {
    a->voiceFiles.insert(std::string("character/hero/voice/battle/") + name);
  }
  return a;
}

// The hero at evolution level 1 with the ability soul 300 and a partner.
std::shared_ptr<const BattleCharacterLogic> hero(const std::shared_ptr<vztest::AbilityAssets>& a, lang::Int partner) {
  // After the id come the learned nodes, the experience and the evolution level. Level 1 gives the
  // hero's images the ending _1, while the partner is built with the default arguments and its
  // cut-in is expected with the ending _0.
  auto record = vztest::memberRecord(1001, {}, 0, 1);
  record.ability_soul_slot = lang::Some(abt::AbilitySoulId{300});
  // Partner 0 means no partner, so a case can state its partner as a plain number.
  return vztest::member(a, record, partner == 0 ? nullptr : vztest::member(a, vztest::memberRecord(partner)));
}

const Lines kBarrier = {"layout battle/effect/hit/condition/barrier/barrier_ball",
                        "layout battle/effect/hit/condition/barrier/breaking_barrier"};
const Lines kDamage = {"layout battle/common/layer1/total_ability_damage_effect",
                       "layout battle/effect/hit/ability_damage/ability_damage"};

// Joins two listings with order and duplicates kept, so an expected listing can be put together
// from blocks and still be compared line by line.
Lines operator+(Lines a, const Lines& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

TEST(BattleCharacterAssets, ImagesAtTheEvolutionLevel) {
  const auto a = assets();
  // Evolution level 2 has to show up as the ending _2 of each path; a getter that ignored the
  // level would give itself away by another ending.
  auto record = vztest::memberRecord(1001, {}, 0, 2);
  const auto c = vztest::member(a, record);
  EXPECT_EQ(c->getSkillCutinImagePath(), "character/hero/ui/skill_cutin_2");
  EXPECT_EQ(c->getSkillChainImagePath(), "character/hero/ui/cutin_skill_chain_2");
  EXPECT_EQ(c->getPartyMainImagePath(), "character/hero/ui/thumb_party_main_2");
  EXPECT_EQ(c->getPartyUnisonImagePath(), "character/hero/ui/thumb_party_unison_2");
  EXPECT_EQ(c->getMemberStatusImagePath(), "character/hero/ui/battle_member_status_2");
  EXPECT_EQ(c->getLevelUpCardImagePath(), "character/hero/ui/thumb_level_up_2");
  EXPECT_EQ(c->getControlBoardImagePath(), "character/hero/ui/battle_control_board_2");
  EXPECT_EQ(c->getFaceImagePath(CharacterFaceImageKind::SquareLarge), "character/hero/ui/square_2");
  // Only the path is compared at this level. The numbers that go with a full shot are checked
  // below for level 0, which falls back to 1000, 1000, 1, 0, 0, and for level 1, which takes them
  // from its placement row.
  EXPECT_EQ(c->getFullShotImagePathWithAttribute().path, "character/hero/ui/full_shot_1440_1920_2");
  // Level 0 has no placement row in the fixture, level 1 has one.
  EXPECT_EQ(c->getFullShotImagePathWithAttributeWithoutEvolution(),
            (image::FullShotImagePathWithAttribute{"character/hero/ui/full_shot_1440_1920_0", 1000, 1000, 1, 0, 0}));
  const auto one = vztest::member(a, vztest::memberRecord(1001, {}, 0, 1));
  EXPECT_EQ(one->getFullShotImagePathWithAttribute(),
            (image::FullShotImagePathWithAttribute{"character/hero/ui/full_shot_1440_1920_1", 500, 600, 0.5, 10, 20}));
}

TEST(BattleCharacterAssets, TheLeadingListingInItsOrderForEitherOwner) {
  const auto a = assets();
  // The default permits allow everything these listings contain, which is why the tests on permits
  // start from a default record and switch flags off.
  const BattleFeaturePermitData all;
  const Lines heroSkill = {"texture ActionSkillName(FirstForm,100,1)", "program skill/s:3"};
  // The same three names are expected for either owner and with or without a lent skill; only the
  // layout line of a case changes with these.
  const Lines timeline = {"battle/common/layer1/cutin_action_skill_me_none",
                          "battle/common/layer1/cutin_action_skill_me_single",
                          "battle/common/layer1/cutin_action_skill_me_double"};
  struct Case {
    std::string what;
    lang::Int partner;
    BattleCharacterOwner owner;
    bool leader;
    Lines lines;
  };
  // The partner decides more than one line. Partner 2001 lends its skill, so the skill's name and
  // program appear and the layout ends in double. Partner 2002 lends nothing, so both are absent
  // and the layout ends in single, yet its cut-in image is still listed. For another player's
  // member the control board, the square image and the cut-in images drop out, and the skill names
  // are made smaller: 0.64 instead of 1 for its own, 0.35 instead of 0.8 for the lent one.
  const std::vector<Case> cases = {
      {"mine, leading, with a lending partner", 2001, BattleCharacterOwner::Me, true,
       Lines{"layout character/hero/pixelart/pixelart", "image character/hero/ui/cutin_skill_chain_1",
             "image character/hero/ui/battle_member_status_1", "image character/hero/ui/battle_control_board_1",
             "image character/hero/ui/square_1", "character 100/character/hero/ui/skill_cutin_1 1 bilinear"} +
           heroSkill +
           Lines{"texture ActionSkillName(Fixed,080,0.8)", "program skill/fixed:0",
                 "character 060/character/red/ui/skill_cutin_0 0.6 bilinear", "filelist character/hero/voice/battle",
                 "layout battle/common/layer1/cutin_action_skill_me_double", "timeline"} +
           kBarrier + kDamage},
      {"mine, second slot, the partner's skill not lent", 2002, BattleCharacterOwner::Me, false,
       Lines{"layout character/hero/pixelart/pixelart", "image character/hero/ui/cutin_skill_chain_1",
             "image character/hero/ui/battle_member_status_1", "image character/hero/ui/battle_control_board_1",
             "image character/hero/ui/square_1", "character 100/character/hero/ui/skill_cutin_1 1 bilinear"} +
           heroSkill +
           Lines{"character 060/character/blue/ui/skill_cutin_0 0.6 bilinear", "filelist character/hero/voice/battle",
                 "layout battle/common/layer1/cutin_action_skill_me_single", "timeline"} +
           kDamage},
      {"another player's, leading, with a lending partner", 2001, BattleCharacterOwner::Somebody, true,
       Lines{"layout character/hero/pixelart/pixelart", "image character/hero/ui/cutin_skill_chain_1",
             "image character/hero/ui/battle_member_status_1"} +
           Lines{"texture ActionSkillName(FirstForm,064,0.64)", "program skill/s:3",
                 "texture ActionSkillName(Fixed,035,0.35)", "program skill/fixed:0",
                 "filelist character/hero/voice/battle", "layout battle/common/layer1/cutin_action_skill_other_double",
                 "timeline"} +
           kBarrier + kDamage},
      {"another player's, alone", 0, BattleCharacterOwner::Somebody, false,
       Lines{"layout character/hero/pixelart/pixelart", "image character/hero/ui/cutin_skill_chain_1",
             "image character/hero/ui/battle_member_status_1", "texture ActionSkillName(FirstForm,064,0.64)",
             "program skill/s:3", "filelist character/hero/voice/battle",
             "layout battle/common/layer1/cutin_action_skill_other_single", "timeline"} +
           kDamage},
  };
  for (const auto& c : cases) {
    // The builder collects lines as they are added, so each case needs a fresh one.
    vztest::RecordingBuilder b;
    hero(a, c.partner)->resolvePathCollection(b, c.owner, all, c.leader, true);
    EXPECT_EQ(b.lines, c.lines) << c.what;
    // The lines hold just the word timeline at the place where the timelines are added; their
    // names are kept apart in the builder and need this second check.
    EXPECT_EQ(b.timeline_.toArray(), timeline) << c.what;
  }
}

TEST(BattleCharacterAssets, PermitsLeaveOutWhatTheBattleDoesNotShowOrPlay) {
  const auto a = assets();
  BattleFeaturePermitData none;
  none.displaysSkillCutin = false;
  none.displaysMemberStatus = false;
  none.displaysControlBoard = false;
  none.displaysPause = false;
  none.playsSoundEffect = false;
  vztest::RecordingBuilder b;
  // The last argument is the download setting. It is true here, so the missing voice file list is
  // due to the sound permit alone. The programs of both skills stay, because they are listed
  // whatever is displayed.
  hero(a, 2001)->resolvePathCollection(b, BattleCharacterOwner::Me, none, false, true);
  // No texture of the skill names and no cut-in layouts or timelines.
  EXPECT_EQ(b.lines, (Lines{"layout character/hero/pixelart/pixelart", "program skill/s:3", "program skill/fixed:0"} +
                      kDamage));
  EXPECT_TRUE(b.timeline_.toArray().empty());

  // The voice file list needs both the sound and the download setting.
  BattleFeaturePermitData sound = none;
  sound.playsSoundEffect = true;
  vztest::RecordingBuilder local;
  // Here the sound is permitted and the download setting is false, the reverse of the call above,
  // and the file list is again left out. Without a partner only the hero's own program remains.
  hero(a, 0)->resolvePathCollection(local, BattleCharacterOwner::Me, sound, false, false);
  EXPECT_EQ(local.lines, (Lines{"layout character/hero/pixelart/pixelart", "program skill/s:3"} + kDamage));
}

TEST(BattleCharacterAssets, TheFollowingListingListsTheVoicesOfItsOwner) {
  const auto a = assets();
  const std::string v = "sound character/hero/voice/battle/";
  const Lines everyone = {v + "outhole_0", v + "battle_start_0", v + "win_0", v + "win_1"};
  BattleFeaturePermitData permits;
  vztest::RecordingBuilder mine;
  // The partner is present but adds no line: every expected path lies in the hero's own voice
  // directory.
  hero(a, 2001)->resolveFollowingPathCollection(mine, BattleCharacterOwner::Me, permits, true);
  EXPECT_EQ(mine.lines, (Lines{v + "skill_0", v + "skill_1", v + "skill_ready", v + "power_flip_0"} + everyone));
  vztest::RecordingBuilder theirs;
  hero(a, 2001)->resolveFollowingPathCollection(theirs, BattleCharacterOwner::Somebody, permits, true);
  EXPECT_EQ(theirs.lines, everyone);
  // The permits are shared by the calls of this test, so the sound may be switched off only after
  // the two listings that need it.
  permits.playsSoundEffect = false;
  vztest::RecordingBuilder silent;
  hero(a, 2001)->resolveFollowingPathCollection(silent, BattleCharacterOwner::Me, permits, true);
  EXPECT_TRUE(silent.lines.empty());
}

}  // namespace
