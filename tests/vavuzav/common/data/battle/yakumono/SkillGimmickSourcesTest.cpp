// Skill invokers and assist gimmicks built from master tables that the
// master-file encoder wrote from row records: the attack from the gimmick's
// curve, the invoked skill at its level, what each lists and in which
// order, and which missing row fails first.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "support/Raised.hpp"
#include "vavuzav/common/data/battle/EnemyFixtures.hpp"
#include "vavuzav/common/data/battle/assist/AssistTables.hpp"
#include "vavuzav/common/data/battle/assist/AssistYakumonoSource.hpp"
#include "vavuzav/common/data/battle/yakumono/YakumonoTables.hpp"
#include "vavuzav/common/data/battle/yakumono/skillInvoker/SkillInvokerSource.hpp"
#include "vavuzav/common/data/skill/ActionSkillTables.hpp"
#include "vavuzav/asset/master/MasterCsv.hpp"
#include "vavuzav/error/ClientError.hpp"
#include "vavuzav/master/runtime/MasterRecordCells.hpp"

namespace {

using namespace vavuzav::common::data::battle;
using vavuzav::common::data::general::ElementKind;
using yakumono::YakumonoAvailableTime;
using vztest::keyed;
using vztest::rowNode;
namespace gen = vavuzav::master::generated;
using Lines = std::vector<std::string>;

// The skill's name holds a line break, which its one-line name drops.
gen::ActionSkillValues skillRow() {
  // The weight falls from 1000 to 600 as the skill level rises; level 3 lies midway, at 800, which
  // the invoker test relies on.
  gen::ActionSkillValues v;
  v.name = "Big\nSkill";
  v.program_path = "skill/p";
  v.min_skill_weight = 1000;
  v.max_skill_weight = 600;
  return v;
}

// The table is keyed by skill id and then by a level key, so this row answers the pair "sk" and 1
// that the invoking rows below name.
void putSkill(vztest::EnemyAssets& a) {
  a.put<vavuzav::common::data::skill::ActionSkillTable>(keyed({{"sk", keyed({{"1", rowNode(skillRow())}})}}));
}

// "c": 1 -> 1.0, 10 -> 1.9, 50 -> 3.0; "frac": 0.29 at 1 and 200; "flat": 1.5.
template <class Curve>
vztest::MasterNode curves() {
  // The outer key is the curve id, the inner key the level at which its factor is stored. The
  // template lets the invoker and assist tables, which have different row types, share the same
  // numbers. "frac" and "flat" hold equal values at both ends, so the factor does not depend on
  // the level between them.
  return keyed({{"c", keyed({{"1", rowNode(Curve{1.0})}, {"10", rowNode(Curve{1.9})}, {"50", rowNode(Curve{3.0})}})},
                {"frac", keyed({{"1", rowNode(Curve{0.29})}, {"200", rowNode(Curve{0.29})}})},
                {"flat", keyed({{"1", rowNode(Curve{1.5})}, {"200", rowNode(Curve{1.5})}})}});
}

// Unless `loadProgram` is false, the skill's program is loaded as terrain
// loading would have queued it.
std::shared_ptr<vztest::EnemyAssets> invokerTables(bool loadProgram = true) {
  auto a = std::make_shared<vztest::EnemyAssets>();
  // The base row: restitution, normal velocity, cooldown and foreground animation path, then the
  // skill to invoke with its id, level, absent queue kind, cut-in image and ability flag. The rows
  // after it are copies that each change what their id stands for.
  const gen::SkillInvokerValues armed{
      0.8, 5.0, 30, "si/fore", lang::Some(gen::InvokeSkillValues{"sk", 1, lang::None, lang::Some(std::string("chara/x")), true})};
  gen::SkillInvokerValues plain = armed;
  plain.invoke_skill.get().skill_cutin_image = lang::None;
  plain.invoke_skill.get().ability_invoke = false;
  gen::SkillInvokerValues idle = armed;
  idle.invoke_skill = lang::None;
  gen::SkillInvokerValues unknownSkill = armed;
  unknownSkill.invoke_skill.get().id = "absent";
  // Several ids reuse the armed row because what sets them apart lies in the level table: "frac"
  // has other factors, "noLevel" has no level row and "noCurve" names a curve that does not exist.
  a->put<yakumono::SkillInvokerTable>(keyed({{"armed", rowNode(armed)},
                                             {"plain", rowNode(plain)},
                                             {"idle", rowNode(idle)},
                                             {"frac", rowNode(armed)},
                                             {"noLevel", rowNode(armed)},
                                             {"noCurve", rowNode(armed)},
                                             {"unknownSkill", rowNode(unknownSkill)}}));
  // A level row holds the curve id, then the base attack and a multiplier. The attack is base
  // times curve factor times multiplier: 100 * 1.9 * 1 = 190 at level 10.
  const yakumono::SkillInvokerLevelValues level{"c", 100, 1};
  // "noLevel" is left out on purpose; it must pass the first table and fail at this one.
  a->put<yakumono::SkillInvokerLevelTable>(
      keyed({{"armed", rowNode(level)},
             {"plain", rowNode(level)},
             {"idle", rowNode(level)},
             {"frac", rowNode(yakumono::SkillInvokerLevelValues{"frac", 100, 100})},
             {"noCurve", rowNode(yakumono::SkillInvokerLevelValues{"absent", 100, 1})},
             {"unknownSkill", rowNode(level)}}));
  a->put<yakumono::SkillInvokerAtkCurveTable>(curves<yakumono::SkillInvokerAtkCurveValues>());
  putSkill(*a);
  // Without this the tables are complete and a gimmick still builds, but asking its skill for the
  // action fails.
  if (loadProgram) a->loadProgram("skill/p");
  return a;
}

// The defaults fix the availability and element 3, so a test names the id and, where it matters,
// the level. Level 10 is itself a key of the curve, so no interpolation is involved.
yakumono::skillInvoker::SkillInvokerSource invoker(const std::shared_ptr<vztest::EnemyAssets>& a, const char* id,
                                                   lang::Int level = 10) {
  return yakumono::skillInvoker::SkillInvokerSource(id, YakumonoAvailableTime::Always{}, level, ElementKind{3}, a);
}

// The parameter is a template placeholder, which lets the same helper record both invoker and
// assist sources. The recorded lines keep the order in which the source asked for them.
Lines skillListing(const auto& source) {
  vztest::RecordingBuilder builder;
  source.resolvePathCollection(builder);
  return builder.lines;
}

// The expected message carries the level twice, once in front and once as x, with the curve
// table's name between.
std::string outsideCurve(lang::Int level, std::string_view curve) {
  const std::string x = std::to_string(level);
  return x + "试图获得超过曲线 " + std::string(curve) + " 定义区域下限的值（x = " + x + "）";
}

// The attack of each gimmick at a level, the gimmick built by `build`.
struct AttackCase {
  const char* id;
  lang::Int level;
  lang::Int attack;
};

TEST(SkillInvokerSource, AttackFollowsTheCurveAtTheUnconvertedLevel) {
  const auto a = invokerTables();
  // Keys are taken as stored, levels between them interpolate; 19, 20 and
  // 40 sit on both sides of a skill-level band.
  const AttackCase cases[] = {{"armed", 1, 100},  {"armed", 4, 130},  {"armed", 30, 245}, {"armed", 50, 300},
                              {"armed", 10, 190}, {"armed", 19, 214}, {"armed", 20, 217}, {"armed", 40, 272},
                              // 100 * 0.29 * 100 is just below 2900 in doubles; the floor's tolerance lifts it.
                              {"frac", 1, 2900}};
  // volatile keeps the compiler from folding the product, so it is computed at run time in the
  // same arithmetic the source uses.
  volatile double m = 0.29;
  // Guards the "frac" case: if the product already reached 2900, a plain floor would pass as well
  // and the case would prove nothing about the tolerance.
  ASSERT_LT(100 * m * 100, 2900.0);
  for (const auto& c : cases) {
    const auto s = invoker(a, c.id, c.level);
    ASSERT_TRUE(s.invokeSkill.isSome()) << c.level;
    EXPECT_EQ(s.invokeSkill.get()->get_attack_point(), c.attack) << c.id << " " << c.level;
  }
  // The curve's keys run from 1 to 50, so these are the nearest levels on either side. There is no
  // clamping to the end values: the constructor itself raises.
  for (const lang::Int outside : {0, 51}) {
    const auto e = vztest::raised<vavuzav::error::ClientError>([&] { (void)invoker(a, "armed", outside); });
    ASSERT_TRUE(e) << outside;
    EXPECT_EQ(e->code(), 14520);
    EXPECT_EQ(e->internalMessage().get(), outsideCurve(outside, "SkillInvokerAtkCurve"));
  }
}

TEST(SkillInvokerSource, KeepsItsRowAndInvokesTheSkillAtTheGimmicksLevel) {
  const auto a = invokerTables();
  // Level 40 makes the character level and the skill level differ (40 and 3), so a mix-up of the
  // two shows in the checks below.
  const auto s = invoker(a, "armed", 40);
  EXPECT_EQ(s.id, "armed");
  EXPECT_TRUE(s.availableTime.is<YakumonoAvailableTime::Always>());
  EXPECT_EQ(s.element.value, 3);
  EXPECT_EQ(s.get_restitution(), 0.8);
  EXPECT_EQ(s.get_normal_velocity(), 5.0);
  EXPECT_EQ(s.get_cooldown_time(), 30);
  EXPECT_EQ(s.get_animation_path_foreground(), "si/fore");

  ASSERT_TRUE(s.invokeSkill.isSome());
  const auto& skill = *s.invokeSkill.get();
  EXPECT_EQ(skill.clv, 40);
  EXPECT_EQ(skill.slv, 3);
  EXPECT_EQ(skill.skillLevel, 3);
  // The reference joins the row's skill id and its 1 with the derived skill level 3 and the
  // gimmick's own level 40.
  EXPECT_EQ(skill.actionSkill, vavuzav::common::data::character::skill::ActionSkillReference("sk", 1, 3, 40));
  EXPECT_EQ(skill.logic.element.value, 3);
  EXPECT_EQ(skill.logic.get_skillWeight(), 800);  // weight at skill level 3 of 1000..600
  EXPECT_EQ(skill.name, "BigSkill");
  EXPECT_EQ(skill.get_squad_queue_kind(), lang::None);
  EXPECT_EQ(skill.get_skill_cutin_image(), lang::Some(std::string("chara/x")));
  EXPECT_TRUE(skill.get_ability_invoke());
  EXPECT_FALSE(invoker(a, "plain").invokeSkill.get()->get_ability_invoke());
  // The action is the very program that the tables loaded under the row's program path.
  EXPECT_EQ(skill.getAction(), a->programs.at("skill/p"));
  EXPECT_TRUE(invoker(a, "idle").invokeSkill.isNone());

  // The program must have been loaded before the battle asks for it.
  const auto unloaded = invokerTables(false);
  // The lambda covers both building and asking, so the code matters: 8037 is the unloaded program,
  // while a missing row would give 8601.
  const auto e = vztest::raised<vavuzav::error::ClientError>(
      [&] { (void)invoker(unloaded, "armed").invokeSkill.get()->getAction(); });
  ASSERT_TRUE(e);
  EXPECT_EQ(e->code(), 8037);
}

// A squad queue kind is not described yet: a row that sets one keeps its
// text as it was read, loads, builds its gimmick and writes back the same
// cells.
TEST(SkillInvokerSource, ARowThatSetsASquadQueueKindLoadsAndWritesBackUnchanged) {
  // The text is chosen to upset a naive splitter: commas inside parentheses and brackets, a quoted
  // piece holding both a comma and a closing parenthesis, and an empty quoted piece. The reader
  // has to find the end of this field by nesting and quotes, or the cut-in image after it would be
  // misread.
  const std::string kind = "Front(2,[a,'b,c)'],(1,''))";
  // The cells are already in the form the writer produces, such as "5" and not "5.0", because the
  // round trip below compares them as text.
  const vavuzav::asset::master::Row cells = {"0.8", "5", "30", "si/fore", "(sk,1," + kind + ",chara/x,true)"};
  const auto row = vavuzav::master::runtime::readRecordRow<gen::SkillInvokerValues>(cells, "t");
  ASSERT_TRUE(row.invoke_skill.isSome());
  ASSERT_TRUE(row.invoke_skill.get().squad_queue_kind.isSome());
  // The field is kept as raw text, so nothing about its inner structure is checked beyond where it
  // ends.
  EXPECT_EQ(row.invoke_skill.get().squad_queue_kind.get().opaque, kind);
  EXPECT_EQ(row.invoke_skill.get().skill_cutin_image, lang::Some(std::string("chara/x")));
  EXPECT_EQ(vavuzav::master::runtime::writeRecordRow(row), cells);
  // Unclosed nesting inside it still breaks the cell.
  const auto e = vztest::raised<vavuzav::error::ClientError>([&] {
    (void)vavuzav::master::runtime::readRecordRow<gen::SkillInvokerValues>(
        {"0.8", "5", "30", "si/fore", "(sk,1,Front([a),chara/x,true)"}, "t");
  });
  ASSERT_TRUE(e);
  // The bracket opened before "a" is not closed, so the cell is refused as a whole instead of
  // being split at a guessed place.
  EXPECT_EQ(e->code(), 7053);

  auto a = invokerTables();
  // This table takes the place of the one from invokerTables and holds the raw cells as one leaf.
  // The level, curve and skill rows for "armed" stay as they were, so the gimmick can still be
  // built from it.
  a->put<yakumono::SkillInvokerTable>(keyed({{"armed", vztest::MasterNode::leaf({cells})}}));
  const auto s = invoker(a, "armed", 40);
  ASSERT_TRUE(s.invokeSkill.isSome());
  // The same text has now passed from the cell through the table and the source to the skill that
  // the battle sees.
  const auto& queue = s.invokeSkill.get()->get_squad_queue_kind();
  ASSERT_TRUE(queue.isSome());
  EXPECT_EQ(queue.get().opaque, kind);
}

// The layout comes first. A skill with an image adds the character picture and its own cut-in
// layout; the name texture and the program follow for a skill with or without one. The closing
// layout is listed even for "idle", which has no skill. The program key ends in ":3", the
// gimmick's element.
TEST(SkillInvokerSource, ListsTheSkillsCutInOnlyWithAnImageAndTheOthersCutInAlways) {
  const auto a = invokerTables();
  const std::string name = "texture ActionSkillName(BigSkill,100,1)";
  const struct {
    const char* id;
    Lines lines;
  } cases[] = {
      {"armed",
       {"layout si/fore", "character 100/chara/x 1 bilinear", "layout battle/common/layer1/cutin_action_skill_me_single",
        name, "program skill/p:3", "layout battle/common/layer1/cutin_action_skill_other_single"}},
      {"plain", {"layout si/fore", name, "program skill/p:3", "layout battle/common/layer1/cutin_action_skill_other_single"}},
      {"idle", {"layout si/fore", "layout battle/common/layer1/cutin_action_skill_other_single"}},
  };
  for (const auto& c : cases) EXPECT_EQ(skillListing(invoker(a, c.id)), c.lines) << c.id;
}

// Rows are read in the construction's order, so the first missing one names
// its table.
TEST(SkillInvokerSource, TheFirstMissingRowFailsTheBuild) {
  // Each id gets one step further than the one before: no invoker row, then no level row, then no
  // curve, then no skill. Reading the rows in another order would change which table is named.
  const auto a = invokerTables();
  const struct {
    const char* id;
    std::string_view table;
  } cases[] = {{"unlisted", yakumono::SkillInvokerTable::kTypeName},
               {"noLevel", yakumono::SkillInvokerLevelTable::kTypeName},
               {"noCurve", yakumono::SkillInvokerAtkCurveTable::kTypeName},
               {"unknownSkill", vavuzav::common::data::skill::ActionSkillTable::kTypeName}};
  for (const auto& c : cases) {
    const auto e = vztest::raised<vavuzav::error::ClientError>([&] { (void)invoker(a, c.id); });
    ASSERT_TRUE(e) << c.id;
    EXPECT_EQ(e->code(), 8601) << c.id;
    // All four failures share code 8601, so the table name in the message is what tells them
    // apart.
    EXPECT_NE(e->internalMessage().get().find(c.table), std::string::npos) << e->internalMessage().get();
  }
}

// The counterpart of invokerTables for assist gimmicks. No program is loaded here, since building
// and listing do not need one.
std::shared_ptr<vztest::EnemyAssets> assistTables() {
  auto a = std::make_shared<vztest::EnemyAssets>();
  // An assist row has the same leading columns as an invoker row, but its skill also carries an
  // optional list of voice paths before the ability flag.
  const gen::AssistYakumonoValues helper{
      0.5, 2.0, 60, "assist/fore",
      lang::Some(gen::AssistInvokeSkillValues{"sk", 1, lang::None, lang::Some(std::string("chara/a")),
                                              lang::Some(std::vector<std::string>{"v/1", "v/2"}), false})};
  // Each copy removes one optional part, so a listing that differs from helper's can be put down
  // to that part. "voiceless" also turns the ability flag on, to have one row of each value.
  gen::AssistYakumonoValues quiet = helper;
  quiet.invoke_skill = lang::None;
  gen::AssistYakumonoValues imageless = helper;
  imageless.invoke_skill.get().skill_cutin_image = lang::None;
  gen::AssistYakumonoValues voiceless = helper;
  voiceless.invoke_skill.get().skill_voice_paths = lang::None;
  voiceless.invoke_skill.get().ability_invoke = true;
  a->put<assist::AssistYakumonoTable>(keyed({{"helper", rowNode(helper)},
                                             {"quiet", rowNode(quiet)},
                                             {"imageless", rowNode(imageless)},
                                             {"voiceless", rowNode(voiceless)},
                                             {"frac", rowNode(helper)},
                                             {"flat", rowNode(helper)},
                                             {"noLevel", rowNode(helper)}}));
  // The multiplier is 1.2 here, so a result that ignored it would show: level 1 gives 100 * 1.0 *
  // 1.2 = 120.
  const assist::AssistYakumonoLevelValues level{"c", 100, 1.2};
  a->put<assist::AssistYakumonoLevelTable>(keyed({{"helper", rowNode(level)},
                                                  {"quiet", rowNode(level)},
                                                  {"imageless", rowNode(level)},
                                                  {"voiceless", rowNode(level)},
                                                  {"frac", rowNode(assist::AssistYakumonoLevelValues{"frac", 100, 100})},
                                                  {"flat", rowNode(assist::AssistYakumonoLevelValues{"flat", 100, 1.2})}}));
  a->put<assist::AssistAtkCurveTable>(curves<assist::AssistAtkCurveValues>());
  // Cut-in rows are keyed by gimmick id and then by cut-in id. The single inner key is "2", so
  // asking for 3 finds no row.
  const auto cutin = [](const char* name, const char* words) {
    return keyed({{"2", rowNode(assist::AssistCutinValues{{"j/1", "j/2"}, name, words})}});
  };
  // "noLevel" needs a cut-in row because that table is read first; without it the build would fail
  // before reaching the level table.
  a->put<assist::AssistCutinTable>(
      keyed({{"helper", cutin("Name", "Words")}, {"quiet", cutin("Other", "Hello")}, {"noLevel", cutin("N", "W")}}));
  putSkill(*a);
  return a;
}

// The cut-in is passed separately from the id, as decoded from the object type, and None means
// that no cut-in row is looked up. The texture id tells the battle's assist characters apart and
// matters to the listing.
assist::AssistYakumonoSource assistOf(const std::shared_ptr<vztest::EnemyAssets>& a, lang::Option<lang::Int> cutin,
                                      const char* id, lang::Int level = 10, lang::Int textureId = 0) {
  return assist::AssistYakumonoSource(cutin, id, YakumonoAvailableTime::OnlyUsual{}, level, ElementKind{0}, a, textureId);
}

// Level 6 lies between the keys 1 and 10: 1.0 + 5/9 * 0.9 = 1.5, the same factor that "flat"
// stores directly, so both routes must agree on 180. Level 50 uses the last key: 100 * 3.0 * 1.2 =
// 360.
TEST(AssistYakumonoSource, AttackFollowsTheCurveAtTheUnconvertedLevel) {
  const auto a = assistTables();
  // 100 * 1.5 * 1.2 is 180; "c" at level 6 interpolates to 1.5 as well.
  const AttackCase cases[] = {{"flat", 1, 180}, {"helper", 6, 180},  {"helper", 1, 120},
                              {"helper", 50, 360}, {"frac", 1, 2900}};
  for (const auto& c : cases) {
    const auto s = assistOf(a, lang::None, c.id, c.level);
    ASSERT_TRUE(s.invokeSkill.isSome()) << c.id;
    EXPECT_EQ(s.invokeSkill.get()->get_attack_point(), c.attack) << c.id << " " << c.level;
  }
  // The range is checked against the assist curve's own keys, and the message names that table
  // instead of the invoker's.
  for (const lang::Int outside : {0, 51}) {
    const auto e = vztest::raised<vavuzav::error::ClientError>([&] { (void)assistOf(a, lang::None, "helper", outside); });
    ASSERT_TRUE(e) << outside;
    EXPECT_EQ(e->code(), 14520);
    EXPECT_EQ(e->internalMessage().get(), outsideCurve(outside, "AssistAtkCurve"));
  }
}

TEST(AssistYakumonoSource, KeepsItsRowsCutInAndSkill) {
  const auto a = assistTables();
  const auto s = assistOf(a, lang::Some(2), "helper", 40);
  EXPECT_EQ(s.id, "helper");
  EXPECT_TRUE(s.availableTime.is<YakumonoAvailableTime::OnlyUsual>());
  EXPECT_EQ(s.get_restitution(), 0.5);
  EXPECT_EQ(s.get_normal_velocity(), 2.0);
  EXPECT_EQ(s.get_cooldown_time(), 60);
  EXPECT_EQ(s.get_animation_path_foreground(), "assist/fore");
  ASSERT_TRUE(s.cutIn.isSome());
  EXPECT_EQ(s.cutIn.get().joining_name, "Name");
  // The same id without a cut-in number builds normally; the cut-in row is optional even where one
  // exists.
  EXPECT_TRUE(assistOf(a, lang::None, "helper").cutIn.isNone());

  ASSERT_TRUE(s.invokeSkill.isSome());
  // This refers into s, which has to stay alive for the checks that follow.
  const auto& skill = *s.invokeSkill.get();
  EXPECT_EQ(skill.clv, 40);
  EXPECT_EQ(skill.slv, 3);
  EXPECT_EQ(skill.skillLevel, 3);
  EXPECT_EQ(skill.actionSkill, vavuzav::common::data::character::skill::ActionSkillReference("sk", 1, 3, 40));
  EXPECT_EQ(skill.name, "BigSkill");
  EXPECT_EQ(skill.get_skillVoicePaths(), lang::Some(std::vector<std::string>{"v/1", "v/2"}));
  EXPECT_EQ(skill.get_skill_cutin_image(), lang::Some(std::string("chara/a")));
  EXPECT_EQ(skill.get_squad_queue_kind(), lang::None);
  EXPECT_FALSE(skill.get_ability_invoke());
  EXPECT_TRUE(assistOf(a, lang::None, "voiceless").invokeSkill.get()->get_ability_invoke());
  EXPECT_TRUE(assistOf(a, lang::None, "quiet").invokeSkill.isNone());
  // Nothing loaded the program here.
  const auto e = vztest::raised<vavuzav::error::ClientError>([&] { (void)skill.getAction(); });
  ASSERT_TRUE(e);
  EXPECT_EQ(e->code(), 8037);
}

// The skill's part depends on its optional columns: the picture and cut-in layout need an image,
// the sound lines need voice paths. The cut-in's voices, name and words come last and need a
// cut-in number. The program key ends in ":0", the element that assistOf passes.
TEST(AssistYakumonoSource, ListsLayoutThenSkillThenCutIn) {
  const auto a = assistTables();
  const std::string name = "texture ActionSkillName(BigSkill,100,1)";
  const std::string layout = "layout battle/common/layer1/cutin_action_skill_assist_character_single";
  const struct {
    lang::Option<lang::Int> cutin;
    const char* id;
    Lines lines;
  } cases[] = {
      {lang::Some(2),
       "helper",
       {"layout assist/fore", "character 100/chara/a 1 bilinear", layout, "sound v/1", "sound v/2", name,
        "program skill/p:0", "sound j/1", "sound j/2", "texture AssistCharacterName(0,Name)",
        "texture AssistCharacterWord(0,Words)"}},
      {lang::None,
       "helper",
       {"layout assist/fore", "character 100/chara/a 1 bilinear", layout, "sound v/1", "sound v/2", name,
        "program skill/p:0"}},
      {lang::None, "imageless", {"layout assist/fore", "sound v/1", "sound v/2", name, "program skill/p:0"}},
      {lang::None, "voiceless", {"layout assist/fore", "character 100/chara/a 1 bilinear", layout, name, "program skill/p:0"}},
      {lang::None, "quiet", {"layout assist/fore"}},
  };
  for (const auto& c : cases) EXPECT_EQ(skillListing(assistOf(a, c.cutin, c.id)), c.lines) << c.id << " " << c.cutin.isSome();
  // A second assist character of the battle draws its name and words under
  // its own id, beside the first one's.
  EXPECT_EQ(skillListing(assistOf(a, lang::Some(2), "quiet", 10, 1)),
            (Lines{"layout assist/fore", "sound j/1", "sound j/2", "texture AssistCharacterName(1,Other)",
                   "texture AssistCharacterWord(1,Hello)"}));
}

// The order is cut-in row, assist row, level row. "unlisted" is missing everywhere, so the table
// it is reported for depends on whether a cut-in was asked for.
TEST(AssistYakumonoSource, TheFirstMissingRowFailsTheBuild) {
  const auto a = assistTables();
  const struct {
    lang::Option<lang::Int> cutin;
    const char* id;
    std::string_view table;
  } cases[] = {{lang::Some(3), "helper", assist::AssistCutinTable::kTypeName},
               // The cut-in row is read before the assist row.
               {lang::Some(2), "unlisted", assist::AssistCutinTable::kTypeName},
               {lang::None, "unlisted", assist::AssistYakumonoTable::kTypeName},
               {lang::Some(2), "noLevel", assist::AssistYakumonoLevelTable::kTypeName}};
  for (const auto& c : cases) {
    const auto e = vztest::raised<vavuzav::error::ClientError>([&] { (void)assistOf(a, c.cutin, c.id); });
    ASSERT_TRUE(e) << c.id;
    EXPECT_EQ(e->code(), 8601) << c.id;
    EXPECT_NE(e->internalMessage().get().find(c.table), std::string::npos) << e->internalMessage().get();
  }
  // A table that is not loaded fails in the container.
  auto bare = std::make_shared<vztest::EnemyAssets>();
  // An unloaded table has its own code, 8013, distinct from the 8601 of a row missing in a loaded
  // table.
  const auto e = vztest::raised<vavuzav::error::ClientError>([&] { (void)assistOf(bare, lang::None, "helper"); });
  ASSERT_TRUE(e);
  EXPECT_EQ(e->code(), 8013);
}

}  // namespace
