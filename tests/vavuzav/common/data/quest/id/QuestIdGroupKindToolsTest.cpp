// Quest equality by category code and id: the two play forms of one boss
// battle are one quest, the optional second parameters take no part, and
// kinds that share an id but not a code stay apart.
#include <gtest/gtest.h>

#include "lang/Show.hpp"
#include "vavuzav/common/data/quest/id/QuestIdGroupKindTools.hpp"
#include "vavuzav/common/data/quest/id/QuestReferenceIdKindTools.hpp"

namespace {

using namespace vavuzav::common::data::quest::id;
using S = SingleQuestIdKind;
using M = MultiQuestIdKind;
using G = QuestIdGroupKind;

TEST(QuestIdGroupKindTools, EqualsComparesCategoryCodeAndIdOnly) {
  const vavuzav::common::data::battle::restore::SkillPreviewBattleValues preview;
  const struct {
    G a;
    G b;
    bool equal;
  } cases[] = {
      {G::Single{S::BossBattle{{2001001}}}, G::Multi{M::Normal{{2001001}}}, true},
      {G::Single{S::AdventEvent{{15002}}}, G::Multi{M::AdventEvent{{15002}}}, true},
      {G::Single{S::WorldStoryEventBossBattle{{30001}}}, G::Multi{M::WorldStoryEventBossBattle{{30001}}}, true},
      {G::Single{S::DailyWeekEvent{{7004}, lang::Some(DailyWeekEventQuestOddsCompositeId{3001})}},
       G::Single{S::DailyWeekEvent{{7004}, lang::None}}, true},
      {G::Single{S::SkillPreview{{5}, lang::Some(preview)}}, G::Single{S::GachaSkillPreview{{5}, lang::None}}, true},
      {G::Single{S::Normal{{1002003}}}, G::Single{S::Normal{{1002003}}}, true},
      // One id under two codes: different quests.
      {G::Single{S::Normal{{1002003}}}, G::Single{S::Ex{{1002003}}}, false},
      {G::Single{S::Normal{{2001001}}}, G::Multi{M::Normal{{2001001}}}, false},
      {G::Single{S::StoryEvent{{9010}}}, G::Single{S::RankingEvent{{9010}}}, false},
      {G::Multi{M::AdventEvent{{15002}}}, G::Multi{M::WorldStoryEventBossBattle{{15002}}}, false},
      {G::Single{S::Normal{{1002003}}}, G::Single{S::Normal{{1002004}}}, false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(QuestIdGroupKindTools::equals(c.a, c.b), c.equal) << lang::show(c.a) << " " << lang::show(c.b);
    EXPECT_EQ(QuestIdGroupKindTools::equals(c.b, c.a), c.equal) << lang::show(c.b) << " " << lang::show(c.a);
  }
}

TEST(QuestIdGroupKindTools, AResolvedBossBattleReferenceEqualsTheSinglePlayBossBattle) {
  const auto resolved = QuestReferenceIdKindTools::resolve(QuestReferenceIdKind::BossBattle{2, 1, 1});
  const G single = G::Single{S::BossBattle{{2001001}}};
  EXPECT_FALSE(resolved == single);
  EXPECT_TRUE(QuestIdGroupKindTools::equals(resolved, single));
  EXPECT_EQ(QuestIdGroupKindTools::toAnyQuestId(resolved), 2001001);
}

}  // namespace
