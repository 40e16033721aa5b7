// Skill invokers and assist gimmicks built from master tables that the
// master-file encoder wrote from row records: skill levels by band, the
// attack from the gimmick's curve, the invoked skill and what each lists.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/Raised.hpp"
#include "vavuzav/common/data/battle/EnemyFixtures.hpp"
#include "vavuzav/common/data/battle/assist/AssistTables.hpp"
#include "vavuzav/common/data/battle/assist/AssistYakumonoSource.hpp"
#include "vavuzav/common/data/battle/yakumono/YakumonoTables.hpp"
#include "vavuzav/common/data/battle/yakumono/skillInvoker/SkillInvokerSource.hpp"
#include "vavuzav/common/data/skill/ActionSkillTables.hpp"
#include "vavuzav/error/ClientError.hpp"

namespace {

using namespace vavuzav::common::data::battle;
using vavuzav::common::data::general::ElementKind;
using yakumono::YakumonoAvailableTime;
using vztest::keyed;
using vztest::rowNode;
namespace gen = vavuzav::master::generated;

gen::ActionSkillValues skillRow() {
  gen::ActionSkillValues v;
  v.name = "Skill";
  v.program_path = "skill/p";
  v.min_skill_weight = 1000;
  v.max_skill_weight = 600;
  return v;
}

// The curve 1 -> 1.0, 10 -> 1.9, 50 -> 3.0 under "c", and "frac" with 0.29
// at level 1.
template <class Curve>
vztest::MasterNode curves() {
  return keyed({{"c", keyed({{"1", rowNode(Curve{1.0})}, {"10", rowNode(Curve{1.9})}, {"50", rowNode(Curve{3.0})}})},
                {"frac", keyed({{"1", rowNode(Curve{0.29})}, {"200", rowNode(Curve{0.29})}})}});
}

std::shared_ptr<vztest::EnemyAssets> invokerTables() {
  auto a = std::make_shared<vztest::EnemyAssets>();
  gen::SkillInvokerValues armed{0.8, 5.0, 30, "si/fore",
                                lang::Some(gen::InvokeSkillValues{"sk", 1, lang::None, lang::Some(std::string("chara/x")), true})};
  gen::SkillInvokerValues plain = armed;
  plain.invoke_skill.get().skill_cutin_image = lang::None;
  gen::SkillInvokerValues idle = armed;
  idle.invoke_skill = lang::None;
  a->put<yakumono::SkillInvokerTable>(
      keyed({{"armed", rowNode(armed)}, {"plain", rowNode(plain)}, {"idle", rowNode(idle)}, {"frac", rowNode(armed)}}));
  const yakumono::SkillInvokerLevelValues level{"c", 100, 1};
  a->put<yakumono::SkillInvokerLevelTable>(keyed({{"armed", rowNode(level)},
                                                  {"plain", rowNode(level)},
                                                  {"idle", rowNode(level)},
                                                  {"frac", rowNode(yakumono::SkillInvokerLevelValues{"frac", 100, 100})}}));
  a->put<yakumono::SkillInvokerAtkCurveTable>(curves<yakumono::SkillInvokerAtkCurveValues>());
  a->put<vavuzav::common::data::skill::ActionSkillTable>(keyed({{"sk", keyed({{"1", rowNode(skillRow())}})}}));
  a->loadProgram("skill/p");
  return a;
}

yakumono::skillInvoker::SkillInvokerSource invoker(const std::shared_ptr<vztest::EnemyAssets>& a, const char* id,
                                                   lang::Int level) {
  return yakumono::skillInvoker::SkillInvokerSource(id, YakumonoAvailableTime::Always{}, level, ElementKind{3}, a);
}

TEST(SkillInvokerSource, AttackFollowsTheCurveAndSkillLevelTheBands) {
  const auto a = invokerTables();
  const struct {
    lang::Int level, attack, skillLevel;
  } cases[] = {{1, 100, 1}, {4, 130, 1}, {30, 245, 2}, {50, 300, 3}, {19, 214, 1}, {20, 217, 2}, {40, 272, 3}};
  for (const auto& c : cases) {
    const auto s = invoker(a, "armed", c.level);
    ASSERT_TRUE(s.invokeSkill.isSome());
    const auto& skill = *s.invokeSkill.get();
    EXPECT_EQ(skill.get_attack_point(), c.attack) << c.level;
    EXPECT_EQ(skill.skillLevel, c.skillLevel) << c.level;
    EXPECT_EQ(skill.slv, c.skillLevel) << c.level;  // the conversion is the identity
    EXPECT_EQ(skill.clv, c.level);
    EXPECT_EQ(skill.actionSkill.actionSkillLevel, c.skillLevel);
    EXPECT_EQ(skill.actionSkill.ownerLevel, c.level);
  }
  // 100 * 0.29 * 100 lies just below 2900 in doubles; the floor's
  // tolerance lifts it.
  volatile double m = 0.29;
  EXPECT_LT(100 * m * 100, 2900.0);
  EXPECT_EQ(invoker(a, "frac", 1).invokeSkill.get()->get_attack_point(), 2900);
  for (lang::Int bad : {0, 51}) {
    const auto e = vztest::raised<vavuzav::error::ClientError>([&] { (void)invoker(a, "armed", bad); });
    ASSERT_TRUE(e) << bad;
    EXPECT_EQ(e->code(), 14520);
    EXPECT_EQ(e->internalMessage().get(), std::to_string(bad) + "试图获得超过曲线 SkillInvokerAtkCurve 定义区域下限的值（x = " +
                                              std::to_string(bad) + "）");
  }
  const auto s = invoker(a, "armed", 10);
  EXPECT_EQ(s.get_restitution(), 0.8);
  EXPECT_EQ(s.get_normal_velocity(), 5.0);
  EXPECT_EQ(s.get_cooldown_time(), 30);
  EXPECT_EQ(s.get_animation_path_foreground(), "si/fore");
  EXPECT_TRUE(s.invokeSkill.get()->get_ability_invoke());
  EXPECT_EQ(s.invokeSkill.get()->name, "Skill");
  EXPECT_NE(s.invokeSkill.get()->getAction(), nullptr);
  EXPECT_TRUE(invoker(a, "idle", 10).invokeSkill.isNone());
}

std::vector<std::string> listing(const auto& source) {
  vztest::RecordingBuilder builder;
  source.resolvePathCollection(builder);
  return builder.lines;
}

TEST(SkillInvokerSource, ListsTheCutInOnlyWithAnImageAndTheOthersCutInAlways) {
  const auto a = invokerTables();
  const auto armed = listing(invoker(a, "armed", 10));
  ASSERT_EQ(armed.size(), 6u);
  EXPECT_EQ(armed[0], "layout si/fore");
  EXPECT_EQ(armed[1], "character 100/chara/x 1 bilinear");
  EXPECT_EQ(armed[2], "layout battle/common/layer1/cutin_action_skill_me_single");
  EXPECT_EQ(armed[3].rfind("texture ActionSkillName(Skill,100,1)", 0), 0u) << armed[3];
  EXPECT_EQ(armed[4], "program skill/p:3");
  EXPECT_EQ(armed[5], "layout battle/common/layer1/cutin_action_skill_other_single");
  const auto plain = listing(invoker(a, "plain", 10));
  EXPECT_EQ(plain.size(), 4u);
  EXPECT_EQ(plain[1].rfind("texture ", 0), 0u);
  EXPECT_EQ(listing(invoker(a, "idle", 10)),
            (std::vector<std::string>{"layout si/fore", "layout battle/common/layer1/cutin_action_skill_other_single"}));
}

std::shared_ptr<vztest::EnemyAssets> assistTables() {
  auto a = std::make_shared<vztest::EnemyAssets>();
  gen::AssistYakumonoValues helper{
      0.5, 2.0, 60, "assist/fore",
      lang::Some(gen::AssistInvokeSkillValues{"sk", 1, lang::None, lang::Some(std::string("chara/a")),
                                              lang::Some(std::vector<std::string>{"v/1", "v/2"}), false})};
  gen::AssistYakumonoValues quiet = helper;
  quiet.invoke_skill = lang::None;
  a->put<assist::AssistYakumonoTable>(keyed({{"helper", rowNode(helper)}, {"quiet", rowNode(quiet)}}));
  const assist::AssistYakumonoLevelValues level{"c", 100, 1.2};
  a->put<assist::AssistYakumonoLevelTable>(keyed({{"helper", rowNode(level)}, {"quiet", rowNode(level)}}));
  a->put<assist::AssistAtkCurveTable>(curves<assist::AssistAtkCurveValues>());
  a->put<assist::AssistCutinTable>(
      keyed({{"helper", keyed({{"2", rowNode(assist::AssistCutinValues{{"j/1", "j/2"}, "Name", "Words"})}})}}));
  a->put<vavuzav::common::data::skill::ActionSkillTable>(keyed({{"sk", keyed({{"1", rowNode(skillRow())}})}}));
  return a;
}

assist::AssistYakumonoSource assistOf(const std::shared_ptr<vztest::EnemyAssets>& a, lang::Option<lang::Int> cutin,
                                      const char* id, lang::Int level = 10) {
  return assist::AssistYakumonoSource(cutin, id, YakumonoAvailableTime::OnlyUsual{}, level, ElementKind{0}, a);
}

TEST(AssistYakumonoSource, CutInSkillAndListingInOrder) {
  const auto a = assistTables();
  const auto s = assistOf(a, lang::Some(2), "helper", 50);
  ASSERT_TRUE(s.cutIn.isSome() && s.invokeSkill.isSome());
  EXPECT_EQ(s.invokeSkill.get()->get_attack_point(), 360);  // 100 * 3.0 * 1.2
  EXPECT_EQ(s.invokeSkill.get()->skillLevel, 3);
  EXPECT_EQ(s.get_cooldown_time(), 60);
  const auto lines = listing(s);
  ASSERT_EQ(lines.size(), 11u);
  EXPECT_EQ(lines[0], "layout assist/fore");
  EXPECT_EQ(lines[1], "character 100/chara/a 1 bilinear");
  EXPECT_EQ(lines[2], "layout battle/common/layer1/cutin_action_skill_assist_character_single");
  EXPECT_EQ(lines[3], "sound v/1");
  EXPECT_EQ(lines[4], "sound v/2");
  EXPECT_EQ(lines[5].rfind("texture ActionSkillName(", 0), 0u) << lines[5];
  EXPECT_EQ(lines[6], "program skill/p:0");
  EXPECT_EQ(lines[7], "sound j/1");
  EXPECT_EQ(lines[8], "sound j/2");
  EXPECT_EQ(lines[9], "texture AssistCharacterName(0,Name)");
  EXPECT_EQ(lines[10], "texture AssistCharacterWord(0,Words)");

  // Without a cut-in id nothing of the cut-in is read or listed; without a
  // skill only the layout and the cut-in.
  EXPECT_EQ(listing(assistOf(a, lang::None, "quiet")), (std::vector<std::string>{"layout assist/fore"}));
  EXPECT_TRUE(assistOf(a, lang::None, "helper").cutIn.isNone());
  const auto missing = vztest::raised<vavuzav::error::ClientError>([&] { (void)assistOf(a, lang::Some(3), "helper"); });
  ASSERT_TRUE(missing);
  EXPECT_EQ(missing->code(), 8601);
  const auto outside = vztest::raised<vavuzav::error::ClientError>([&] { (void)assistOf(a, lang::None, "helper", 51); });
  ASSERT_TRUE(outside);
  EXPECT_EQ(outside->code(), 14520);
  EXPECT_NE(outside->internalMessage().get().find("AssistAtkCurve"), std::string::npos);
}

}  // namespace
