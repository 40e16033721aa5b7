// The quest kind vocabulary: every row kind converted to a quest's payload
// (one table: the master rows put their story first, the tutorial rows
// their battle), the payload's kind, and the refusal to read a payload as
// the other kind.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <string_view>

#include "lang/Show.hpp"
#include "support/Raised.hpp"
#include "vavuzav/common/data/quest/common/PlayKind.hpp"
#include "vavuzav/common/data/quest/common/QuestValuesKindTools.hpp"
#include "vavuzav/error/ClientError.hpp"

namespace {

using namespace vavuzav::common::data::quest::common;
using vavuzav::common::data::quest::story::StoryQuestValues;
using vavuzav::error::ClientError;
using Tools = QuestValuesKindTools;
using V = QuestValuesKind;
using B = BattleQuestKind;
namespace tutorial = vavuzav::common::data::tutorial;
namespace skill_preview = vavuzav::common::data::skill_preview;

// The outline serves as a mark: each story case uses its own letter, so a conversion that lost or
// swapped the payload would fail the comparison.
StoryQuestValues story(const std::string& outline) {
  StoryQuestValues v;
  v.story_outline = outline;
  return v;
}

TEST(QuestValuesKindTools, EveryRowKindBecomesAStoryOrABattle) {
  const vavuzav::common::data::quest::battle::BattleQuestValues values;
  tutorial::TutorialBattleQuestValues tutorialValues;
  // A value other than the default, so that the comparison can notice a payload that was dropped
  // and rebuilt empty. The preview row and preview values below are marked in the same way.
  tutorialValues.battle_time_limit = 3600;
  skill_preview::SkillPreviewQuestBattleRecord previewRow;
  previewRow.battle_field_data_id = {"field_9"};
  vavuzav::common::data::battle::restore::SkillPreviewBattleValues preview;
  preview.questId = {4};
  const vavuzav::common::data::quest::event::DailyEventQuestValues dailyRow;
  const vavuzav::common::data::quest::event::DailyEventQuestOddsValues oddsRow;

  // All conversions run while this table is being filled, so one that throws ends the test before
  // the first case is checked. Each row holds the converted value, the expected value with its
  // full payload, and the kind it must report.
  const struct {
    std::string row;
    V got;
    V expected;
    QuestKind kind;
  } cases[] = {
      // Index 0 of a master row kind is a story...
      {"normal story", Tools::fromNormalQuestKind(NormalQuestKind::Story{story("a")}), V::Story{story("a")},
       QuestKind::Story},
      {"normal battle", Tools::fromNormalQuestKind(NormalQuestKind::Battle{values}), V::Battle{B::Normal{values}},
       QuestKind::Battle},
      // A lose-battle row is a battle, of its own battle kind.
      {"lose battle", Tools::fromNormalQuestKind(NormalQuestKind::LoseBattle{values}),
       V::Battle{B::LoseBattle{values}}, QuestKind::Battle},
      {"tower story", Tools::fromTowerQuestKind(TowerQuestKind::Story{story("b")}), V::Story{story("b")},
       QuestKind::Story},
      {"tower battle", Tools::fromTowerQuestKind(TowerQuestKind::Battle{values}), V::Battle{B::Tower{values}},
       QuestKind::Battle},
      {"tower without rank story", Tools::fromTowerNoClearRankQuestKind(TowerNoClearRankQuestKind::Story{story("c")}),
       V::Story{story("c")}, QuestKind::Story},
      {"tower without rank battle", Tools::fromTowerNoClearRankQuestKind(TowerNoClearRankQuestKind::Battle{values}),
       V::Battle{B::TowerNoClearRank{values}}, QuestKind::Battle},
      {"ranking story", Tools::fromRankingNoClearRankQuestKind(RankingPhaseQuestKind::Story{story("d")}),
       V::Story{story("d")}, QuestKind::Story},
      {"ranking battle", Tools::fromRankingNoClearRankQuestKind(RankingPhaseQuestKind::Battle{values}),
       V::Battle{B::Ranking{values}}, QuestKind::Battle},
      // ...while index 0 of a tutorial row is a battle.
      {"tutorial battle", Tools::fromTutorialQuestKind(tutorial::TutorialQuestKind::Battle{tutorialValues}),
       V::Battle{B::Tutorial{tutorialValues}}, QuestKind::Battle},
      {"tutorial story", Tools::fromTutorialQuestKind(tutorial::TutorialQuestKind::Story{story("e")}),
       V::Story{story("e")}, QuestKind::Story},
      {"daily story", Tools::fromDailyEventQuestKind(DailyEventQuestKind::Story{story("f")}), V::Story{story("f")},
       QuestKind::Story},
      {"daily battle", Tools::fromDailyEventQuestKind(DailyEventQuestKind::Battle{dailyRow, lang::Some(oddsRow)}),
       V::Battle{B::DailyEvent{dailyRow, lang::Some(oddsRow)}}, QuestKind::Battle},
      {"daily battle without odds", Tools::fromDailyEventQuestKind(DailyEventQuestKind::Battle{dailyRow, lang::None}),
       V::Battle{B::DailyEvent{dailyRow, lang::None}}, QuestKind::Battle},
      // A preview is a battle whatever its preview values; they and the
      // gacha flag reach the battle kind as given.
      {"preview", Tools::fromSkillPreviewQuestKind(skill_preview::SkillPreviewQuestKind::Battle{previewRow},
                                                   lang::Some(preview), true),
       V::Battle{B::SkillPreview{previewRow, lang::Some(preview), true}}, QuestKind::Battle},
      {"preview without values",
       Tools::fromSkillPreviewQuestKind(skill_preview::SkillPreviewQuestKind::Battle{previewRow}, lang::None, false),
       V::Battle{B::SkillPreview{previewRow, lang::None, false}}, QuestKind::Battle},
  };
  for (const auto& c : cases) {
    // Compares the whole nested value: story or battle, then the battle kind, then its payload. A
    // tower battle turned into a normal one would fail here even though both are battles.
    EXPECT_EQ(c.got, c.expected) << c.row << ": " << lang::show(c.got);
    // The kind must be mapped by meaning and not by index: QuestKind lists Battle first, whereas
    // QuestValuesKind lists Story first.
    EXPECT_EQ(Tools::toQuestKind(c.got), c.kind) << c.row;
    if (c.kind == QuestKind::Battle) {
      // Extraction takes off only the outer layer. The battle kind inside, for instance Tower with
      // its values, comes back intact.
      EXPECT_EQ(Tools::extractBattleQuestValues(c.got), c.expected.as<V::Battle>().value) << c.row;
    } else {
      EXPECT_EQ(Tools::extractStoryQuestValues(c.got), c.expected.as<V::Story>().value) << c.row;
    }
  }
}

TEST(QuestValuesKindTools, AskingForTheOtherKindNamesTheValue) {
  // The slash in the outline is arbitrary text that must reach the error message unchanged.
  const V storyQuest = V::Story{story("s/1")};
  const auto battle = vztest::raised<ClientError>([&] { Tools::extractBattleQuestValues(storyQuest); });
  ASSERT_TRUE(battle);
  // Both refusals share code 2361, so only the message tells which kind was wanted and which value
  // was found.
  EXPECT_EQ(battle->code(), 2361);
  // The story values are a record: its own text form, inside Story(...).
  EXPECT_EQ(battle->messageText(), "不是战斗关卡 values:Story(" + story("s/1").toString() + ")");
  // Checks the outline on its own, because the comparison above builds its expected text with the
  // same toString and would not notice if that left the outline out.
  EXPECT_NE(battle->messageText().find("s/1"), std::string::npos) << battle->messageText();

  // An optional parameter is the enumeration it is.
  const vavuzav::common::data::quest::event::DailyEventQuestValues dailyRow;
  // Odds of None must appear as the word None after the row, not vanish from the text.
  const auto storyError = vztest::raised<ClientError>(
      [&] { Tools::extractStoryQuestValues(V::Battle{B::DailyEvent{dailyRow, lang::None}}); });
  ASSERT_TRUE(storyError);
  EXPECT_EQ(storyError->code(), 2361);
  // The text nests like the value: Battle around DailyEvent, which lists its two parameters with a
  // comma and no space between them.
  EXPECT_EQ(storyError->messageText(), "不是剧情关卡 values:Battle(DailyEvent(" + lang::show(dailyRow) + ",None))");
  const vavuzav::common::data::quest::event::DailyEventQuestOddsValues oddsRow;
  const auto withOdds = vztest::raised<ClientError>(
      [&] { Tools::extractStoryQuestValues(V::Battle{B::DailyEvent{dailyRow, lang::Some(oddsRow)}}); });
  ASSERT_TRUE(withOdds);
  // With odds present, the second parameter is wrapped in Some(...), so the message shows whether
  // the battle had odds.
  EXPECT_EQ(withOdds->messageText(), "不是剧情关卡 values:Battle(DailyEvent(" + lang::show(dailyRow) + ",Some(" +
                                         lang::show(oddsRow) + ")))");
}

TEST(QuestValuesKindTools, ConstructorOrderOfTheKinds) {
  // These lists fix the index of each constructor, and reordering one would change the meaning of
  // any code that works by index. Battle is 0 here but 1 in QuestValuesKind.
  EXPECT_EQ(lang::EnumInfo<QuestKind>::kConstructors, (std::array<std::string_view, 2>{"Battle", "Story"}));
  EXPECT_EQ(lang::EnumInfo<PlayKind>::kConstructors, (std::array<std::string_view, 2>{"Single", "Multi"}));
  EXPECT_EQ(V::kConstructors, (std::array<std::string_view, 2>{"Story", "Battle"}));
  EXPECT_EQ(B::kConstructors, (std::array<std::string_view, 8>{"Normal", "LoseBattle", "Tower", "TowerNoClearRank",
                                                              "Ranking", "Tutorial", "SkillPreview", "DailyEvent"}));
  // Two of the three constructors, Battle and LoseBattle, end up as battles, so index 0 alone
  // marks a story.
  EXPECT_EQ(NormalQuestKind::kConstructors, (std::array<std::string_view, 3>{"Story", "Battle", "LoseBattle"}));
  // The reverse of the master rows: index 0 is the battle, so a conversion by index written for
  // the other kinds would swap the two here.
  EXPECT_EQ(tutorial::TutorialQuestKind::kConstructors, (std::array<std::string_view, 2>{"Battle", "Story"}));
  EXPECT_EQ(DailyEventQuestKind::kConstructors, (std::array<std::string_view, 2>{"Story", "Battle"}));
}

}  // namespace
