// Action skills over their tables: the weight line by skill level, names
// and descriptions, the asset listing by owner and permit, failures.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "lang/Show.hpp"
#include "support/Raised.hpp"
#include "vavuzav/asset/view/BattleDynamicTextureKind.hpp"
#include "vavuzav/common/data/battle/EnemyFixtures.hpp"
#include "vavuzav/common/data/skill/ActionSkillLogic.hpp"
#include "vavuzav/common/data/skill/ActionSkillTables.hpp"
#include "vavuzav/error/ClientError.hpp"

namespace {

using namespace vavuzav::common::data::skill;
using vavuzav::common::data::character::BattleCharacterOwner;
using vavuzav::common::data::character::skill::ActionSkillReference;
using vavuzav::common::data::general::ElementKind;
using vavuzav::master::generated::ActionSkillValues;
using vavuzav::scene::battle::battle::BattleFeaturePermitData;
using vztest::keyed;
using vztest::rowNode;

// Builds action skill rows in memory and checks what the skill logic derives from them. A row goes
// into a table keyed by skill id and then evolution step, the table goes into a fake asset store,
// and the logic is constructed from a reference, an element and that store. Most tests vary only
// the weights, level or evolution, and the rest add a replacement table or load a program first.
// Rows are found at construction, while replacements and programs are fetched when asked for,
// which decides where each failure appears.
ActionSkillValues skillRow(lang::Int minWeight, lang::Int maxWeight) {
  ActionSkillValues v;
  v.name = "烈火\n斬り\n";
  v.description = "[atk]倍のダメージ";
  v.program_path = "skill/fire_slash";
  v.min_skill_weight = minWeight;
  v.max_skill_weight = maxWeight;
  v.skill_chain_strength = 3;
  v.unisonable = true;
  v.icon_id = "icon_fire";
  v.autoplay_auto_invocation_condition = AutoplayAutoInvocationConditionKind::Area{
      {AutoplayActionSkillAreaShapeKind::Sector{{120.5, 45}}}};
  return v;
}

// Skill "s" at evolution 1 (weights 1000/850) and 2 (weights as given).
std::shared_ptr<vztest::EnemyAssets> skillAssets(lang::Int minWeight = 1000, lang::Int maxWeight = 850) {
  auto a = std::make_shared<vztest::EnemyAssets>();
  // Evolution 1 keeps fixed weights whatever the arguments are, so a test passing other weights
  // can tell which of the two rows was read.
  a->put<ActionSkillTable>(
      keyed({{"s", keyed({{"1", rowNode(skillRow(1000, 850))}, {"2", rowNode(skillRow(minWeight, maxWeight))}})}}));
  return a;
}

// Evolution defaults to 2, the row that carries the weights given to skillAssets; passing 1
// reaches the fixed row instead.
ActionSkillLogic skill(const std::shared_ptr<vztest::EnemyAssets>& a, lang::Int level, lang::Int evolution = 2,
                       lang::Int element = 3) {
  return ActionSkillLogic(ActionSkillReference("s", evolution, level, 80), ElementKind{element}, a);
}

TEST(ActionSkillLogicTest, WeightRunsLinearlyFromLevelOneToTheHighestAndIsCutByTheTolerantFloor) {
  struct Case {
    lang::Int minWeight, maxWeight;
    std::vector<lang::Int> byLevel;  // levels 1, 2, ...
    lang::Int shorten;
  };
  // Level 1 has the first weight and level 5 the second, so each level moves a quarter of the
  // difference. For 1000 to 850, level 2 is 1000 - 37.5 = 962.5, cut to 962, and level 6 is 812.5,
  // cut to 812. In the wrapping row the step is 294967296 / 4 = 73741824, which makes level 2
  // 2073741824.
  const std::vector<Case> cases = {
      {1000, 850, {1000, 962, 925, 887, 850, 812}, 150},  // level 6 continues the line
      {1000, 800, {1000, 950, 900, 850, 800}, 200},
      {800, 1000, {800, 850, 900, 950, 1000}, -200},
      {1000, 999, {1000, 999, 999, 999, 999}, 1},  // quarters floor down
      {700, 700, {700, 700, 700, 700, 700}, 0},
      // The difference of the weights is an integer subtraction, which wraps
      // (-4e9 becomes 294967296), as the shortened weight's does.
      {2000000000, -2000000000, {2000000000, 2073741824}, -294967296},
  };
  for (const auto& c : cases) {
    const auto a = skillAssets(c.minWeight, c.maxWeight);
    for (std::size_t i = 0; i < c.byLevel.size(); ++i) {
      const auto level = static_cast<lang::Int>(i + 1);
      EXPECT_EQ(skill(a, level).get_skillWeight(), c.byLevel[i]) << c.minWeight << "/" << c.maxWeight << " level " << level;
    }
    // The shortening is the first weight minus the second, so it is negative when the weight grows
    // with level: 800 - 1000 = -200. It is asked at level 1 to show that it does not depend on
    // having reached the highest level.
    EXPECT_EQ(skill(a, 1).get_maxLevelSkillWeightShorten(), c.shorten) << c.minWeight << "/" << c.maxWeight;
  }
}

TEST(ActionSkillLogicTest, TheEvolutionStepSelectsTheRowAndTheIdIsAPlaceholder) {
  const auto a = skillAssets(500, 100);
  EXPECT_EQ(skill(a, 1, 1).get_skillWeight(), 1000);
  EXPECT_EQ(skill(a, 1, 2).get_skillWeight(), 500);
  // get_id answers a fixed text, not the key of the row; code that needs the real id has to read
  // it from the reference.
  EXPECT_EQ(skill(a, 1).get_id(), "xxxxx");
  EXPECT_EQ(skill(a, 1).reference.id, "s");
  // The autoplay column reads back through its cell.
  EXPECT_EQ(skill(a, 1).get_autoplayAutoInvocationCondition(), skillRow(0, 0).autoplay_auto_invocation_condition);
}

TEST(ActionSkillLogicTest, TheOneLineNameDropsOnlyTheFirstLineBreak) {
  const auto a = skillAssets();
  // The row's name has two line breaks. The one between the words goes and the one at the end
  // stays, so callers can still receive a trailing break.
  EXPECT_EQ(skill(a, 1).get_name(), "烈火斬り\n");
  EXPECT_EQ(skill(a, 1).get_multiLineName(), "烈火\n斬り\n");
}

TEST(ActionSkillLogicTest, DescriptionReplacementsApplyInTableOrderEachToTheTextBefore) {
  struct Case {
    std::string what;
    std::vector<SkillReplaceStringValues> rows;
    std::string replaced;
  };
  // Rows run one after another over the whole text. In the second case "[atk]" becomes
  // "<b>[n]</b>" and the next row turns the inner "[n]" into 2.5, so row order matters. In the
  // third, the inserted "ダダ" contains the searched text but is not searched again by the same row,
  // otherwise the replacement would not end.
  const std::vector<Case> cases = {
      {"no row matches", {{"[hp]", "x"}}, "[atk]倍のダメージ"},
      {"the second row reaches only the first row's text", {{"[atk]", "<b>[n]</b>"}, {"[n]", "2.5"}}, "<b>2.5</b>倍のダメージ"},
      {"every occurrence, left to right", {{"ダ", "ダダ"}}, "[atk]倍のダダメージ"},
      {"an empty substr matches nothing", {{"", "!"}, {"倍", "x"}}, "[atk]xのダメージ"},
  };
  for (const auto& c : cases) {
    const auto a = skillAssets();
    a->put<SkillReplaceStringTable>(vztest::rowsNode(c.rows));
    EXPECT_EQ(skill(a, 1).getDescription(true), c.replaced) << c.what;
    // The raw description is unchanged although a replacement table is present, so the flag alone
    // decides.
    EXPECT_EQ(skill(a, 1).getDescription(false), "[atk]倍のダメージ") << c.what;
  }
}

TEST(ActionSkillLogicTest, ListsTheNameTextureAtTheOwnersSizeUnlessThePermitHidesCutins) {
  BattleFeaturePermitData hidden;
  hidden.displaysSkillCutin = false;
  struct Case {
    BattleCharacterOwner owner;
    ActionSkillOwner skillOwner;
    lang::Option<BattleFeaturePermitData> permit;
    std::string sizeKey;  // empty: no texture
    double scale;
  };
  // An absent permit and a default one both let the texture through; only a permit with
  // displaysSkillCutin off removes it. Owner and skill owner together choose the size key, and the
  // scale is that key read as hundredths, such as "064" and 0.64.
  const std::vector<Case> cases = {
      {BattleCharacterOwner::Me, ActionSkillOwner::MainCharacter, lang::None, "100", 1},
      {BattleCharacterOwner::Me, ActionSkillOwner::UnisonCharacter, lang::Some(BattleFeaturePermitData{}), "080", 0.8},
      {BattleCharacterOwner::Somebody, ActionSkillOwner::MainCharacter, lang::None, "064", 0.64},
      {BattleCharacterOwner::Somebody, ActionSkillOwner::UnisonCharacter, lang::None, "035", 0.35},
      {BattleCharacterOwner::Me, ActionSkillOwner::MainCharacter, lang::Some(hidden), "", 0},
  };
  const auto a = skillAssets();
  for (const auto& c : cases) {
    vztest::RecordingBuilder builder;
    skill(a, 1, 2, 4).resolvePathCollection(builder, c.owner, c.skillOwner, c.permit);
    std::vector<std::string> expected;
    // The texture comes before the program in the expected list, and the comparison includes
    // order. Its name is the one-line form, which still ends with a line break.
    if (!c.sizeKey.empty()) {
      expected.push_back("texture " + lang::show(vavuzav::asset::view::BattleDynamicTextureKind{
                                          vavuzav::asset::view::BattleDynamicTextureKind::ActionSkillName{
                                              "烈火斬り\n", c.sizeKey, c.scale}}));
    }
    // The program is listed in every case, even with the cutin hidden, and its suffix is the
    // element 4 passed above.
    expected.push_back("program skill/fire_slash:4");
    EXPECT_EQ(builder.lines, expected) << c.sizeKey;
  }
}

TEST(ActionSkillLogicTest, MissingRowsTablesAndProgramsFailWithTheirCodes) {
  const auto a = skillAssets();
  // Construction alone raises the error, with no getter called, because the row is looked up
  // there. The same holds below for evolution step 3 of a skill that exists.
  const auto missingId = vztest::raised<vavuzav::error::ClientError>(
      [&] { ActionSkillLogic(ActionSkillReference("t", 1, 1, 1), ElementKind{0}, a); });
  ASSERT_TRUE(missingId);
  EXPECT_EQ(missingId->code(), 8601);
  const auto missingStep = vztest::raised<vavuzav::error::ClientError>([&] { skill(a, 1, 3); });
  ASSERT_TRUE(missingStep);
  EXPECT_EQ(missingStep->code(), 8601);
  // The replacement table is read only when the replaced text is asked for.
  EXPECT_EQ(skill(a, 1).getDescription(false), "[atk]倍のダメージ");
  // These assets never received a replacement table, and a missing table has its own code, 8013,
  // apart from 8601 for a missing row.
  const auto noReplacements = vztest::raised<vavuzav::error::ClientError>([&] { skill(a, 1).getDescription(true); });
  ASSERT_TRUE(noReplacements);
  EXPECT_EQ(noReplacements->code(), 8013);

  // The skill itself builds without its program; only the getter needs it loaded. After
  // loadProgram the same getter answers the stored program.
  const auto notLoaded = vztest::raised<vavuzav::error::ClientError>([&] { skill(a, 1).get_program(); });
  ASSERT_TRUE(notLoaded);
  EXPECT_EQ(notLoaded->code(), 8037);
  a->loadProgram("skill/fire_slash");
  EXPECT_EQ(skill(a, 1).get_program(), a->programs.at("skill/fire_slash"));
}

}  // namespace
