// The assist character stand-in over the assist rows: what it reads of a
// character that invokes a skill and joins with a cut-in, what it gives one
// that does neither, and the missing character id.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "support/Raised.hpp"
#include "vavuzav/common/data/battle/EnemyFixtures.hpp"
#include "vavuzav/common/data/battle/assist/AssistTables.hpp"
#include "vavuzav/common/data/quest/battle/assist/AssistCharacterFactoryStandIn.hpp"
#include "vavuzav/common/data/quest/battle/assist/SummonsMultiball.hpp"
#include "vavuzav/common/data/skill/ActionSkillTables.hpp"
#include "vavuzav/error/ClientError.hpp"

namespace {

namespace assist = vavuzav::common::data::quest::battle::assist;
namespace rows = vavuzav::common::data::battle::assist;
namespace gen = vavuzav::master::generated;
using vztest::keyed;
using vztest::rowNode;

// Builds two characters over one set of tables: "helper" has an invoked skill and a cut-in row,
// "quiet" has neither. No other id has an assist row, which is what the missing character case
// depends on.
std::shared_ptr<vztest::EnemyAssets> tables() {
  auto a = std::make_shared<vztest::EnemyAssets>();
  const gen::AssistYakumonoValues helper{
      0.5, 2.0, 60, "assist/fore",
      lang::Some(gen::AssistInvokeSkillValues{"sk", 1, lang::None, lang::Some(std::string("chara/helper_cutin")),
                                              lang::Some(std::vector<std::string>{"v/1", "v/2"}), false})};
  // Copied from helper and stripped of the skill, so that differences in the skill's results come
  // from that one field.
  gen::AssistYakumonoValues quiet = helper;
  quiet.invoke_skill = lang::None;
  a->put<rows::AssistYakumonoTable>(keyed({{"helper", rowNode(helper)}, {"quiet", rowNode(quiet)}}));
  a->put<rows::AssistCutinTable>(
      keyed({{"helper", keyed({{"3", rowNode(rows::AssistCutinValues{{"j/1"}, "Helper", "Here I come"})}})}}));
  // The skill row is stored under "sk" and then "1", matching the id and the number in helper's
  // invoked skill; changing one side alone would leave the action without its row.
  gen::ActionSkillValues skill;
  // The line break is there on purpose: the action's name is expected as "HelpingHand", with the
  // break removed and no space put in its place.
  skill.name = "Helping\nHand";
  skill.program_path = "skill/helper";
  a->put<vavuzav::common::data::skill::ActionSkillTable>(keyed({{"sk", keyed({{"1", rowNode(skill)}})}}));
  return a;
}

// Fixes every argument except the tables and the character id, so tests differ only in whose rows
// are read. The ready effect and the two strings after it are expected back as effect1, effect2
// and effect3, in that order.
std::shared_ptr<const assist::SummonsMultiball> make(const std::shared_ptr<vztest::EnemyAssets>& a,
                                                     const std::string& id) {
  return assist::AssistCharacterFactoryStandIn().createSummonsMultiball(
      assist::SquadSpawnerKind::AssistCharacter, 3, id, 40, 3, lang::None,
      assist::MultiballReadyEffectKind::E1{"ready"}, "appear", "disappear", a);
}

TEST(AssistCharacterFactoryStandIn, ReadsTheAssistRowsOfTheCharacter) {
  const auto a = tables();
  const auto helper = make(a, "helper");
  // No row holds this path; it is built from the character id.
  EXPECT_EQ(helper->m.pixelArtAnimationPath, "character/helper/pixelart/pixelart");
  EXPECT_EQ(helper->b.effect1, (assist::MultiballReadyEffectKind::E1{"ready"}));
  EXPECT_EQ(helper->b.effect2, "appear");
  EXPECT_EQ(helper->b.effect3, "disappear");
  // This image comes from the invoked skill's row. Quiet has no such row and falls back to a path
  // built from its id, ending in skill_cutin_0.
  EXPECT_EQ(helper->b.skillCutinImagePath, "chara/helper_cutin");
  ASSERT_TRUE(helper->b.action.isSome());
  EXPECT_EQ(helper->b.action.get().path, "skill/helper");
  EXPECT_EQ(helper->b.action.get().name, "HelpingHand");
  ASSERT_TRUE(helper->b.joiningCutinInfo.isSome());
  EXPECT_EQ(helper->b.joiningCutinInfo.get().name, "Helper");
  EXPECT_EQ(helper->b.joiningCutinInfo.get().word, "Here I come");
  EXPECT_EQ(helper->b.joiningCutinInfo.get().voices, std::vector<std::string>{"j/1"});
  // Two voice lists must not be mixed up: these come from the invoked skill, while the joining
  // voices above come from the cut-in row.
  EXPECT_EQ(helper->b.skillCutinVoicePaths, (std::vector<std::string>{"v/1", "v/2"}));

  // No invoked skill and no cut-in row: no action, no joining, no voices.
  const auto quiet = make(a, "quiet");
  EXPECT_EQ(quiet->b.skillCutinImagePath, "character/quiet/ui/skill_cutin_0");
  EXPECT_TRUE(quiet->b.action.isNone());
  EXPECT_TRUE(quiet->b.joiningCutinInfo.isNone());
  EXPECT_TRUE(quiet->b.skillCutinVoicePaths.empty());

  // An id without an assist row raises, unlike a missing skill or cut-in row, which just leaves
  // its part empty.
  const auto missing = vztest::raised<vavuzav::error::ClientError>([&] { make(a, "nobody"); });
  ASSERT_TRUE(missing);
  EXPECT_EQ(missing->code(), 8601);
}

}  // namespace
