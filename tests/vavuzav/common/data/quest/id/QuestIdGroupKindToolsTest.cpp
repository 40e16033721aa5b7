// Quest identity: the category code and tests of every kind, equality and
// keys by category code and id (the two play forms of one boss battle are
// one quest, their text keys differ, the optional second parameters take no
// part), the identity of a category code and id with its refusals, the
// conversions between the groups and the builders.
#include <gtest/gtest.h>

#include <string>

#include "lang/Show.hpp"
#include "support/Raised.hpp"
#include "vavuzav/common/data/quest/common/QuestCategoryTools.hpp"
#include "vavuzav/common/data/quest/id/MultiQuestIdKindTools.hpp"
#include "vavuzav/common/data/quest/id/QuestIdGroupKindTools.hpp"
#include "vavuzav/common/data/quest/id/QuestReferenceIdKindTools.hpp"
#include "vavuzav/common/data/quest/id/SingleQuestIdKindTools.hpp"
#include "vavuzav/error/ClientError.hpp"

namespace questIdGroupKindToolsTest {

namespace {

using namespace vavuzav::common::data::quest::id;
using vavuzav::common::data::quest::common::QuestCategoryTools;
using vavuzav::error::ClientError;
using S = SingleQuestIdKind;
using M = MultiQuestIdKind;
using G = QuestIdGroupKind;
using Tools = QuestIdGroupKindTools;

// Checks quest identities case by case: tables pair an identity with literal expectations, and
// loops send it through the tools for single-play kinds, co-op kinds and the group that wraps
// either. Asking a kind directly and asking its G::Single or G::Multi wrapper must give the same
// answer. Later tests run the other way, from a code and id or a builder to an identity, and fix
// the errors raised for the wrong group. The function here supplies a filled preview value for the
// cases whose optional parameter must not matter or must be handed back.
vavuzav::common::data::battle::restore::SkillPreviewBattleValues preview() {
  vavuzav::common::data::battle::restore::SkillPreviewBattleValues v;
  v.questId = {5};
  v.log = {"preview/log"};
  return v;
}

// The id is 11 throughout, so differing results can come only from the kind. Codes are not unique
// per kind: SkillPreview and GachaSkillPreview both give 16, which is why a code and id alone
// cannot restore the gacha form.
TEST(SingleQuestIdKindTools, EveryKindHasItsCodeAndTests) {
  const struct {
    S kind;
    lang::Int category;
    bool event;
    // Independent of the event flag: BossBattle is true here without being an event, while
    // AdventEvent and WorldStoryEventBossBattle are both. These three are the kinds that also have
    // a co-op form.
    bool singlePlayBossBattle;
  } cases[] = {
      {S::Normal{{11}}, 1, false, false},
      {S::Ex{{11}}, 4, false, false},
      {S::Character{{11}}, 3, false, false},
      {S::Tutorial{{11}}, 9, false, false},
      {S::AdventEvent{{11}}, 7, true, true},
      {S::RankingEvent{{11}}, 11, true, false},
      {S::StoryEvent{{11}}, 10, true, false},
      {S::DailyWeekEvent{{11}, lang::None}, 6, true, false},
      {S::DailyExpManaEvent{{11}, lang::Some(DailyExpManaEventQuestOddsCompositeId{3})}, 14, true, false},
      {S::ChallengeDungeonEvent{{11}}, 13, true, false},
      {S::WorldStoryEvent{{11}}, 18, true, false},
      {S::WorldStoryEventBossBattle{{11}}, 19, true, true},
      {S::Practice{{11}}, 15, false, false},
      {S::SkillPreview{{11}, lang::None}, 16, false, false},
      {S::GachaSkillPreview{{11}, lang::Some(preview())}, 16, false, false},
      {S::BossBattle{{11}}, 2, false, true},
      {S::TowerDungeonEvent{{11}}, 20, true, false},
      {S::ExpertSingleEvent{{11}}, 21, true, false},
  };
  for (const auto& c : cases) {
    const G single = G::Single{c.kind};
    EXPECT_EQ(SingleQuestIdKindTools::toInt(c.kind), 11) << lang::show(c.kind);
    EXPECT_EQ(SingleQuestIdKindTools::resolveCategory(c.kind), c.category) << lang::show(c.kind);
    EXPECT_EQ(QuestCategoryTools::fromQuestIdGroupKind(single), c.category) << lang::show(c.kind);
    EXPECT_EQ(SingleQuestIdKindTools::isEvent(c.kind), c.event) << lang::show(c.kind);
    EXPECT_EQ(Tools::isEvent(single), c.event) << lang::show(c.kind);
    EXPECT_EQ(SingleQuestIdKindTools::isSinglePlayBossBattle(c.kind), c.singlePlayBossBattle) << lang::show(c.kind);
    EXPECT_EQ(Tools::isSinglePlayBossBattle(single), c.singlePlayBossBattle) << lang::show(c.kind);
    // This and the ranking and preview checks below derive their expectation from the code column,
    // so a kind added under 9, 11 or 16 has to answer the matching test with true.
    EXPECT_EQ(SingleQuestIdKindTools::isTutorial(c.kind), c.category == 9) << lang::show(c.kind);
    EXPECT_EQ(SingleQuestIdKindTools::isRankingEvent(c.kind), c.category == 11) << lang::show(c.kind);
    EXPECT_EQ(Tools::isRankingEvent(single), c.category == 11) << lang::show(c.kind);
    EXPECT_EQ(SingleQuestIdKindTools::isSkillPreview(c.kind), c.category == 16) << lang::show(c.kind);
    EXPECT_EQ(Tools::toAnyQuestId(single), 11) << lang::show(c.kind);
    EXPECT_EQ(Tools::toGroupKind(single), QuestGroupKind::Single);
    // Unwrapping a single-play group gives back the kind it was built from, without a detour
    // through code and id that would lose the optional parameter.
    EXPECT_EQ(Tools::toSingleQuestIdKind(single), c.kind) << lang::show(c.kind);
  }
  // The stored option comes back as it is. A kind with no preview parameter, such as Practice,
  // yields None rather than an error.
  EXPECT_EQ(SingleQuestIdKindTools::getSkillPreviewValue(S::GachaSkillPreview{{11}, lang::Some(preview())}),
            lang::Some(preview()));
  EXPECT_EQ(SingleQuestIdKindTools::getSkillPreviewValue(S::SkillPreview{{11}, lang::None}), lang::None);
  EXPECT_EQ(SingleQuestIdKindTools::getSkillPreviewValue(S::Practice{{11}}), lang::None);
}

// Each co-op kind is paired with the single-play kind it converts to. The id 21 and the category
// code survive the conversion; the name may not, as co-op Normal becomes BossBattle, both under
// code 2.
TEST(MultiQuestIdKindTools, EveryKindHasItsCodeTestsAndSinglePlayForm) {
  const struct {
    M kind;
    lang::Int category;
    bool event;
    // Only the plain co-op boss battle takes boost points; the two event kinds do not.
    bool bossBoost;
    S single;
  } cases[] = {
      {M::Normal{{21}}, 2, false, true, S::BossBattle{{21}}},
      {M::AdventEvent{{21}}, 7, true, false, S::AdventEvent{{21}}},
      {M::WorldStoryEventBossBattle{{21}}, 19, true, false, S::WorldStoryEventBossBattle{{21}}},
  };
  for (const auto& c : cases) {
    const G multi = G::Multi{c.kind};
    EXPECT_EQ(MultiQuestIdKindTools::toInt(c.kind), 21);
    EXPECT_EQ(MultiQuestIdKindTools::toAnyQuestId(c.kind), 21);
    EXPECT_EQ(MultiQuestIdKindTools::toQuestCategory(c.kind), c.category) << lang::show(c.kind);
    EXPECT_EQ(QuestCategoryTools::fromQuestIdGroupKind(multi), c.category) << lang::show(c.kind);
    EXPECT_EQ(MultiQuestIdKindTools::isEvent(c.kind), c.event) << lang::show(c.kind);
    EXPECT_EQ(Tools::isEvent(multi), c.event) << lang::show(c.kind);
    EXPECT_EQ(MultiQuestIdKindTools::availableBossBoostPoint(c.kind), c.bossBoost) << lang::show(c.kind);
    // The single-play forms are single-play boss battles; the co-op
    // identities never are, nor ranking events.
    EXPECT_FALSE(Tools::isSinglePlayBossBattle(multi)) << lang::show(c.kind);
    EXPECT_TRUE(Tools::isSinglePlayBossBattle(G::Single{Tools::toSingleQuestIdKind(multi)})) << lang::show(c.kind);
    EXPECT_FALSE(Tools::isRankingEvent(multi));
    // This direction works for every co-op kind, whereas toMultiQuestIdKind accepts only an
    // identity that is co-op already.
    EXPECT_EQ(Tools::toSingleQuestIdKind(multi), c.single) << lang::show(c.kind);
    EXPECT_EQ(Tools::toMultiQuestIdKind(multi), c.kind) << lang::show(c.kind);
    EXPECT_EQ(Tools::toGroupKind(multi), QuestGroupKind::Multi);
  }
}

// Two identities are the same quest when category code and id both match, whatever their group.
// Single AdventEvent 15002 and co-op AdventEvent 15002 both reduce to (7, 15002), while Normal and
// Ex with id 1002003 differ as (1, 1002003) and (4, 1002003).
TEST(QuestIdGroupKindTools, EqualityAndKeysGoByCategoryCodeAndId) {
  const struct {
    G a;
    G b;
    bool equal;
    // A text key is s or m for the group, then the code, an underscore and the id, with a minus
    // sign kept as in s3_-4. The group letter makes it unfit for matching the two play forms of a
    // quest; toQuestKey serves that.
    std::string keyA;
    std::string keyB;
  } cases[] = {
      // One quest in its two play forms: equal, one progress key, two text keys.
      {G::Single{S::BossBattle{{2001001}}}, G::Multi{M::Normal{{2001001}}}, true, "s2_2001001", "m2_2001001"},
      {G::Single{S::AdventEvent{{15002}}}, G::Multi{M::AdventEvent{{15002}}}, true, "s7_15002", "m7_15002"},
      {G::Single{S::WorldStoryEventBossBattle{{30001}}}, G::Multi{M::WorldStoryEventBossBattle{{30001}}}, true,
       "s19_30001", "m19_30001"},
      // The odds and the preview never change a key.
      {G::Single{S::DailyWeekEvent{{7004}, lang::Some(DailyWeekEventQuestOddsCompositeId{3001})}},
       G::Single{S::DailyWeekEvent{{7004}, lang::None}}, true, "s6_7004", "s6_7004"},
      {G::Single{S::SkillPreview{{5}, lang::Some(preview())}}, G::Single{S::GachaSkillPreview{{5}, lang::None}}, true,
       "s16_5", "s16_5"},
      {G::Single{S::Practice{{12}}}, G::Single{S::Practice{{12}}}, true, "s15_12", "s15_12"},
      // One id under two codes: two quests.
      {G::Single{S::Normal{{1002003}}}, G::Single{S::Ex{{1002003}}}, false, "s1_1002003", "s4_1002003"},
      {G::Single{S::Normal{{2001001}}}, G::Multi{M::Normal{{2001001}}}, false, "s1_2001001", "m2_2001001"},
      {G::Single{S::StoryEvent{{9010}}}, G::Single{S::RankingEvent{{9010}}}, false, "s10_9010", "s11_9010"},
      {G::Multi{M::AdventEvent{{15002}}}, G::Multi{M::WorldStoryEventBossBattle{{15002}}}, false, "m7_15002",
       "m19_15002"},
      {G::Single{S::Normal{{1002003}}}, G::Single{S::Normal{{1002004}}}, false, "s1_1002003", "s1_1002004"},
      {G::Single{S::Character{{-4}}}, G::Single{S::Character{{4}}}, false, "s3_-4", "s3_4"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Tools::equals(c.a, c.b), c.equal) << lang::show(c.a) << " " << lang::show(c.b);
    // Repeated with the arguments swapped, since equality has to hold in both directions,
    // including across groups.
    EXPECT_EQ(Tools::equals(c.b, c.a), c.equal) << lang::show(c.b) << " " << lang::show(c.a);
    // The quest key must agree with equals in every case: if the two drifted apart, records looked
    // up by key would no longer match quests compared by equals.
    EXPECT_EQ(Tools::toQuestKey(c.a) == Tools::toQuestKey(c.b), c.equal) << lang::show(c.a);
    EXPECT_EQ(Tools::toKey(c.a), c.keyA);
    EXPECT_EQ(Tools::toKey(c.b), c.keyB);
  }
  const QuestKey key = Tools::toQuestKey(G::Multi{M::Normal{{2001001}}});
  EXPECT_EQ(key.category, 2);
  EXPECT_EQ(key.id, 2001001);
  // The structural equality of the identity tells the forms apart.
  const auto resolved = QuestReferenceIdKindTools::resolve(QuestReferenceIdKind::BossBattle{2, 1, 1});
  // The parts 2, 1, 1 compose to 2 * 1000000 + 1 * 1000 + 1 = 2001001. The operator == still says
  // no, as it compares the form too, so code that asks whether two identities are one quest has to
  // call equals.
  EXPECT_FALSE(resolved == G(G::Single{S::BossBattle{{2001001}}}));
  EXPECT_TRUE(Tools::equals(resolved, G::Single{S::BossBattle{{2001001}}}));
}

// Codes that stand for no kind, including zero, negatives and gaps such as 5 and 12, yield None
// instead of raising. Where a code has both play forms, as 2, 7 and 19 do, the co-op form wins,
// and optional parameters come back as None.
TEST(QuestIdGroupKindTools, TheIdentityOfACategoryCodeAndId) {
  const struct {
    // The last row is the lowest 32-bit integer, written as a subtraction because 2147483648 does
    // not fit a 32-bit int before the minus is applied.
    lang::Int category;
    lang::Option<G> expected;
  } cases[] = {
      {1, lang::Some(G(G::Single{S::Normal{{8}}}))},
      // The co-op form where two kinds share the code.
      {2, lang::Some(G(G::Multi{M::Normal{{8}}}))},
      {3, lang::Some(G(G::Single{S::Character{{8}}}))},
      {4, lang::Some(G(G::Single{S::Ex{{8}}}))},
      {6, lang::Some(G(G::Single{S::DailyWeekEvent{{8}, lang::None}}))},
      {7, lang::Some(G(G::Multi{M::AdventEvent{{8}}}))},
      {9, lang::Some(G(G::Single{S::Tutorial{{8}}}))},
      {10, lang::Some(G(G::Single{S::StoryEvent{{8}}}))},
      {11, lang::Some(G(G::Single{S::RankingEvent{{8}}}))},
      {13, lang::Some(G(G::Single{S::ChallengeDungeonEvent{{8}}}))},
      {14, lang::Some(G(G::Single{S::DailyExpManaEvent{{8}, lang::None}}))},
      {15, lang::Some(G(G::Single{S::Practice{{8}}}))},
      // SkillPreview without values, never the gacha form.
      {16, lang::Some(G(G::Single{S::SkillPreview{{8}, lang::None}}))},
      {18, lang::Some(G(G::Single{S::WorldStoryEvent{{8}}}))},
      {19, lang::Some(G(G::Multi{M::WorldStoryEventBossBattle{{8}}}))},
      {20, lang::Some(G(G::Single{S::TowerDungeonEvent{{8}}}))},
      {21, lang::Some(G(G::Single{S::ExpertSingleEvent{{8}}}))},
      {0, lang::None},
      {5, lang::None},
      {8, lang::None},
      {12, lang::None},
      {17, lang::None},
      {22, lang::None},
      {-1, lang::None},
      {-2147483647 - 1, lang::None},
  };
  for (const auto& c : cases) {
    const auto got = Tools::fromCategoryAndId(c.category, 8);
    EXPECT_EQ(got, c.expected) << c.category;
    // Null for the None rows, which have nothing to convert back.
    if (const auto* quest = got.getIf()) {
      // Back again: the same code and id.
      EXPECT_EQ(QuestCategoryTools::fromQuestIdGroupKind(*quest), c.category);
      EXPECT_EQ(Tools::toAnyQuestId(*quest), 8);
    }
  }
}

TEST(QuestIdGroupKindTools, TheGroupToolsRefuseTheOtherGroup) {
  // Code 2 resolves to the co-op Normal kind, so the single-play tools refuse it with 2202 and do
  // not fall back to the other form.
  const auto single = vztest::raised<ClientError>([] { SingleQuestIdKindTools::fromCategoryAndId(2, 12); });
  // ASSERT_TRUE leaves the test when nothing was raised, so the lines below never read through an
  // empty result.
  ASSERT_TRUE(single);
  EXPECT_EQ(single->code(), 2202);
  EXPECT_EQ(single->messageText(), "category: 2, id: 12 不是单人关卡");
  // Although the single-play form BossBattle(12) exists.
  EXPECT_EQ(SingleQuestIdKindTools::fromCategoryAndId(1, 12), S(S::Normal{{12}}));

  // The mirror case: code 1 has only a single-play kind. The co-op tools raise their own code,
  // 2203, which tells a caller which group was asked for.
  const auto multi = vztest::raised<ClientError>([] { MultiQuestIdKindTools::fromCategoryAndId(1, 12); });
  ASSERT_TRUE(multi);
  EXPECT_EQ(multi->code(), 2203);
  EXPECT_EQ(multi->messageText(), "category: 1, id: 12 不是协力关卡");
  EXPECT_EQ(MultiQuestIdKindTools::fromCategoryAndId(19, 12), M(M::WorldStoryEventBossBattle{{12}}));

  // A code that names no quest is refused the same way by each group.
  const auto unknownSingle = vztest::raised<ClientError>([] { SingleQuestIdKindTools::fromCategoryAndId(5, 1); });
  ASSERT_TRUE(unknownSingle);
  // The error code is the one used for a quest of the other group, so it does not by itself tell
  // an unknown category from a wrong group.
  EXPECT_EQ(unknownSingle->code(), 2202);
  const auto unknownMulti = vztest::raised<ClientError>([] { MultiQuestIdKindTools::fromCategoryAndId(-7, 1); });
  ASSERT_TRUE(unknownMulti);
  EXPECT_EQ(unknownMulti->code(), 2203);

  // No single-play identity turns co-op, the boss battle's own included.
  const struct {
    G quest;
    // The message ends with the printed identity, optional parameter included: the same quest 6001
    // reads None in one row and Some(4002) in the next. Changing how identities are shown
    // therefore changes these texts.
    std::string message;
  } refused[] = {
      {G::Single{S::BossBattle{{12}}}, "不是多人关卡。关卡ID类别: Single(BossBattle(12))"},
      {G::Single{S::Practice{{12}}}, "不是多人关卡。关卡ID类别: Single(Practice(12))"},
      {G::Single{S::DailyWeekEvent{{6001}, lang::None}}, "不是多人关卡。关卡ID类别: Single(DailyWeekEvent(6001,None))"},
      {G::Single{S::DailyWeekEvent{{6001}, lang::Some(DailyWeekEventQuestOddsCompositeId{4002})}},
       "不是多人关卡。关卡ID类别: Single(DailyWeekEvent(6001,Some(4002)))"},
  };
  for (const auto& r : refused) {
    // Converting an identity fails with 2203 as well, the code fromCategoryAndId gives in the
    // co-op tools, though the wording differs.
    const auto e = vztest::raised<ClientError>([&] { Tools::toMultiQuestIdKind(r.quest); });
    ASSERT_TRUE(e) << r.message;
    EXPECT_EQ(e->code(), 2203);
    EXPECT_EQ(e->messageText(), r.message);
  }
}

// A builder settles the play form that a category code leaves open. fromAdventEventSingle gives
// the single-play form, although code 7 resolves to co-op, while fromWorldStoryEventBossBattle
// gives the co-op form. The daily builders leave the odds at None.
TEST(QuestIdGroupKindTools, BuildersWrapAnIdInTheirKind) {
  using Builder = G (*)(lang::Int);
  const struct {
    // A plain function pointer, so each builder listed has to be a static function from one
    // lang::Int to G.
    Builder build;
    G expected;
  } cases[] = {
      {&Tools::fromMain, G::Single{S::Normal{{3}}}},
      {&Tools::fromEx, G::Single{S::Ex{{3}}}},
      {&Tools::fromDailyWeekEvent, G::Single{S::DailyWeekEvent{{3}, lang::None}}},
      {&Tools::fromDailyExpManaEvent, G::Single{S::DailyExpManaEvent{{3}, lang::None}}},
      {&Tools::fromRankingEventSingle, G::Single{S::RankingEvent{{3}}}},
      {&Tools::fromAdventEventSingle, G::Single{S::AdventEvent{{3}}}},
      {&Tools::fromStoryEvent, G::Single{S::StoryEvent{{3}}}},
      {&Tools::fromChallengeDungeonEvent, G::Single{S::ChallengeDungeonEvent{{3}}}},
      {&Tools::fromWorldStoryEvent, G::Single{S::WorldStoryEvent{{3}}}},
      {&Tools::fromMultiNormal, G::Multi{M::Normal{{3}}}},
      {&Tools::fromWorldStoryEventBossBattle, G::Multi{M::WorldStoryEventBossBattle{{3}}}},
      {&Tools::fromPractice, G::Single{S::Practice{{3}}}},
      {&Tools::fromTowerDungeonEvent, G::Single{S::TowerDungeonEvent{{3}}}},
      {&Tools::fromExpertSingleEvent, G::Single{S::ExpertSingleEvent{{3}}}},
  };
  // One id serves all rows, since the expected values differ by kind and group.
  for (const auto& c : cases) EXPECT_EQ(c.build(3), c.expected) << lang::show(c.expected);
}

}  // namespace

}  // namespace questIdGroupKindToolsTest
