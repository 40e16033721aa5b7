// The clear result of a battle quest: the final score (the co-op follow
// bonus made a score, and counted only when its bonus is named), the new
// record strictly above the old high score, the rank growth with each
// rank's stamina, the dropped, special and sub rewards in their orders,
// experience and level changes, the other players' contributions, the
// retry rules, and the refusals (2602, 2620, 15300, 2375).
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "support/Raised.hpp"
#include "vavuzav/common/data/ability/support/AbilityAssets.hpp"
#include "vavuzav/common/data/quest/result/QuestClearResult.hpp"
#include "vavuzav/common/data/quest/support/ClearResultWorld.hpp"
#include "vavuzav/common/data/save/PlayerSaveData.hpp"
#include "vavuzav/common/data/skill_preview/SkillPreviewQuestBattleRecord.hpp"
#include "vavuzav/error/ClientError.hpp"

namespace {

namespace q = vavuzav::common::data::quest;
namespace id = q::id;
using Kind = q::reward::QuestRewardKind;
using q::battle::MultiQuestResultContext;
using q::battle::QuestResultContext;
using q::result::QuestClearResult;
using vavuzav::error::ClientError;
using vavuzav::master::generated::CharacterId;
using vavuzav::master::generated::ScoreBonusId;

// Sets up the outcome of a battle by hand, builds a clear result from it and checks the values the
// result derives. The fixture joins a prepared world, which supplies the player, save data, quest,
// repository and assets, with one battle context that the tests change. A result is built anew on
// each call to make, so the context and save must be set before it. Within a test the context
// lives on from case to case, so a loop has to set each field that its cases vary. Refusals are
// caught as client errors and told apart by their codes.
const id::QuestIdGroupKind kPractice{id::QuestIdGroupKind::Single{id::SingleQuestIdKind::Practice{{12}}}};

// Challenge points by event id; none for any other.
class ChallengePoints final : public q::result::ExpertSingleEventRepositoryForQuestClearResult {
 public:
  // Gives the same number of points whatever event is asked for, and notes the id so that a test
  // can check which event the result derived from its quest.
  lang::Int getDailyChallengePoint(lang::Int eventId) const override {
    asked.push_back(eventId);
    return points;
  }
  lang::Int points = 0;
  // Mutable because the overridden method is const but still has to note the call.
  mutable std::vector<lang::Int> asked;
};

struct ClearResult : ::testing::Test, vztest::ClearResultWorld {
  // The starting point is a score of 500 with multiplier 1 on a practice quest. GoogleTest builds
  // a new fixture for each test, so changes to the context do not reach the next test.
  ClearResult() {
    context.battleScore.value = 500;
    context.timeMultiplier = 1;
    context.questId = kPractice;
  }
  // Without arguments this is a battle fought alone. The quest id is passed apart from the one in
  // the context, which stays the practice quest even when a case asks about another quest.
  QuestClearResult make(lang::Option<MultiQuestResultContext> multi = lang::None,
                        const id::QuestIdGroupKind& questId = kPractice) {
    return {questId, context, std::move(multi), makePlayer(), repository, events, assets};
  }
  static MultiQuestResultContext multi(double followBonus) {
    MultiQuestResultContext m;
    m.totalFollowBonus = followBonus;
    return m;
  }
  static std::vector<Kind> kinds(const auto& rewards) {
    std::vector<Kind> out;
    for (const auto& r : rewards) {
      // The choice is made at compile time, and the branch not taken is not instantiated. That
      // lets one helper read lists of pointers and lists of plain values.
      if constexpr (requires { r->get_kind(); }) {
        out.push_back(r->get_kind());
      } else {
        out.push_back(r.get_kind());
      }
    }
    return out;
  }

  QuestResultContext context;
  // Kept as the concrete class so that tests can set its points and read the ids asked, though the
  // result gets it as a repository of events.
  std::shared_ptr<ChallengePoints> events = std::make_shared<ChallengePoints>();
};

TEST_F(ClearResult, FinalScoreRecordAndRank) {
  const struct {
    const char* name;
    double battleScore;
    double multiplier;
    std::vector<std::string> bonuses;
    lang::Option<double> followBonus;  // the co-op part's, None alone
    double oldHighScore;
    double total;
    bool newRecord;
    // The first two rows have the same total, 500 times 2, and differ only in the old high score:
    // 1,000 is merely equalled, while 999 is beaten.
    int rank;
  } cases[] = {
      {"equal to the old high score is no record", 500, 2, {}, lang::None, 1'000, 1'000, false, 5},
      {"one point above it is", 500, 2, {}, lang::None, 999, 1'000, true, 5},
      {"below the SS threshold", 999, 1, {}, lang::None, 0, 999, true, 4},
      {"a follow bonus of 12.7 counts 12", 100, 1, {"follow_bonus"}, lang::Some(12.7), 0, 112, true, 1},
      {"only when its bonus is named", 100, 1, {}, lang::Some(12.7), 0, 100, true, 1},
      {"alone the follow bonus is 0", 100, 1, {"follow_bonus"}, lang::None, 0, 100, true, 1},
      {"bonuses from the table", 100, 1, {"clear"}, lang::None, 0, 1'100, true, 5},
  };
  for (const auto& c : cases) {
    context.battleScore.value = c.battleScore;
    context.timeMultiplier = c.multiplier;
    context.oldHighScore.value = c.oldHighScore;
    // The context is shared by all cases, so without this the bonuses of one case would still
    // count in the next.
    context.scoreBonuses.clear();
    for (const auto& b : c.bonuses) context.scoreBonuses.push_back(ScoreBonusId{b});
    // No follow bonus in the table means no co-op part at all, which is not the same as a co-op
    // part with a bonus of 0.
    const auto r =
        make(c.followBonus.isSome() ? lang::Some(multi(c.followBonus.get())) : lang::Option<MultiQuestResultContext>{});
    // Exact comparison of doubles works here because the expected totals are whole numbers; 12.7
    // has already lost its fraction when it is added to 100.
    EXPECT_EQ(r.totalScore(), c.total) << c.name;
    EXPECT_EQ(r.isNewRecord(), c.newRecord) << c.name;
    ASSERT_TRUE(r.getBattleClearRank().isSome()) << c.name;
    EXPECT_EQ(r.getBattleClearRank().get().value, c.rank) << c.name;
  }
  // The rank is one more than the number of thresholds reached: 999 reaches three and gives 4,
  // 1,000 reaches all four and gives 5, and 112 reaches none and gives 1.
  EXPECT_EQ(make().scoreRankThresholds(), (std::vector<double>{200, 500, 800, 1'000}));

  // The refusal comes while the result is being built, before any score is asked for.
  const auto negative = vztest::raised<ClientError>([&] { make(lang::Some(multi(-1))); });
  ASSERT_TRUE(negative);
  EXPECT_EQ(negative->code(), 2375);
}

TEST_F(ClearResult, RewardsInTheirOrders) {
  // Common (1, 2) is Item(7, 5), rare (100, 2) Equipment(60, 1), additional
  // (500, 1) Item(7, 1): each shown with its dropped number.
  context.dropAdditionalRewards = {{{500}, {1}, 4}};
  context.dropRareScoreRewards = {{{100}, {2}, 1}};
  context.dropCommonScoreRewards = {{{1}, {2}, 3}, {{1}, {3}, 2}};
  // The lists were filled as additional, rare, common, but they come out as common, rare,
  // additional. The two common drops keep the order in which they were dropped.
  const auto drops = make().getScoreRewards();
  EXPECT_EQ(kinds(drops),
            (std::vector<Kind>{Kind::Item{7, 3}, Kind::Stone{{}, 2}, Kind::Equipment{60, 1}, Kind::Item{7, 4}}));
  EXPECT_EQ(drops[0].get_questElement(), 2);
  // Index 2 is the equipment, the one drop here from the rare list.
  EXPECT_TRUE(drops[2].usesRareEffect);

  const Kind firstClear = Kind::Item{501, 3};
  const Kind firstSS = Kind::Element{7, 2};
  const struct {
    bool isFirstClear;
    bool isFirstSSRank;
    std::vector<Kind> special;
  } specials[] = {
      {false, false, {}},
      {true, false, {firstClear}},
      {false, true, {firstSS}},
      {true, true, {firstClear, firstSS}},
  };
  // All four combinations are run, so each reward is seen to depend on its own flag, and with both
  // flags set the first clear comes before the first SS rank.
  for (const auto& c : specials) {
    context.isFirstClear = c.isFirstClear;
    context.isFirstSSRank = c.isFirstSSRank;
    const auto r = make();
    EXPECT_EQ(kinds(r.getSpecialRewards()), c.special) << c.isFirstClear << c.isFirstSSRank;
    // The count is a separate method and has to agree with the length of the list.
    EXPECT_EQ(r.getSpecialRewardCount(), static_cast<lang::Int>(c.special.size()));
  }

  // The two manas stay separate entries, obtained before reward, and a zero is left out. The two
  // pooled experiences are added into one entry: 10 and 30 give 40. The last row adds up to
  // 4,000,000,000, more than a signed 32-bit number holds, and is held at the largest value.
  const struct {
    lang::Int obtained, rewardMana, pooled, overflow;
    std::vector<Kind> sub;
  } subs[] = {
      {0, 0, 0, 0, {}},
      {0, 50, 0, 0, {Kind::Mana{{}, 50}}},
      {20, 50, 0, 0, {Kind::Mana{{}, 20}, Kind::Mana{{}, 50}}},
      {0, 0, 0, 30, {Kind::PooledExp{{}, 30}}},
      {0, 0, 10, 30, {Kind::PooledExp{{}, 40}}},
      // Two large amounts do not wrap to nothing.
      {0, 0, 2'000'000'000, 2'000'000'000, {Kind::PooledExp{{}, 2'147'483'647}}},
  };
  for (const auto& c : subs) {
    context.obtainedMana.value = c.obtained;
    context.rewardMana.value = c.rewardMana;
    context.rewardPooledExperience.value = c.pooled;
    context.overflowPooledExperience.value = c.overflow;
    const auto r = make();
    EXPECT_EQ(kinds(r.getSubRewards()), c.sub) << c.obtained << " " << c.rewardMana << " " << c.pooled;
    EXPECT_EQ(r.getSubRewardCount(), static_cast<lang::Int>(c.sub.size()));
  }
}

TEST_F(ClearResult, GrowthAndExperience) {
  // Both characters are added before any result is built; 2003 is left out on purpose and is used
  // for the refusals below.
  add(2001);
  add(2002);
  // Growth reads as rank before, rank after, points before, points after: going from 50 to 150
  // points moves rank 1 to rank 2 and the stamina from 10 to 20.
  const struct {
    lang::Int before, after;
    vavuzav::common::data::quest::result::PlayerGrowth growth;
    lang::Int beforeStamina, afterStamina;
    bool changed, alreadyMax;
  } cases[] = {
      {50, 150, {1, 2, 50, 150}, 10, 20, true, false},
      {150, 150, {2, 2, 150, 150}, 20, 20, false, false},
      // Already at the top before the battle, even though points changed.
      {300, 400, {3, 3, 300, 400}, 30, 30, true, true},
  };
  for (const auto& c : cases) {
    context.beforeRankPoint.value = c.before;
    // The points before the battle come from the context and those after it from the player's
    // save, so both are set before make builds the player.
    save->userInfo.rank_point = {c.after};
    const auto r = make();
    EXPECT_EQ(r.getPlayerGrowth(), c.growth) << c.before;
    EXPECT_EQ(r.beforeMaxStamina, c.beforeStamina) << c.before;
    EXPECT_EQ(r.afterMaxStamina, c.afterStamina) << c.before;
    // The change is judged by points and not by rank: 300 to 400 stays in rank 3 and still counts
    // as changed.
    EXPECT_EQ(r.isPlayerRankPointChanged(), c.changed) << c.before;
    EXPECT_EQ(r.isPlayerRankAlreadyMax(), c.alreadyMax) << c.before;
  }

  const auto variation = [](lang::Int before, lang::Int after) {
    vavuzav::common::data::character::CharacterExperienceVariation v;
    v.before.value = before;
    v.after.value = after;
    return v;
  };
  // Gaining 150 from 0 crosses into level 2, while 100 to 200 begins and ends there, so two gains
  // of similar size give different answers.
  context.experienceVariations = {{CharacterId{2001}, variation(0, 150)}, {CharacterId{2002}, variation(100, 200)}};
  const auto r = make();
  // Level 1 to 2; within level 2.
  EXPECT_TRUE(r.hasCharacterLevelChanged(CharacterId{2001}));
  EXPECT_FALSE(r.hasCharacterLevelChanged(CharacterId{2002}));
  EXPECT_TRUE(r.isAnyCharacterExperienceChanged());
  EXPECT_EQ(r.getExperienceVariation(CharacterId{2002}), variation(100, 200));
  // Neither question falls back to a default for a character without a variation. The function
  // wrapper gives the two lambdas one common type, so that they can stand in one list.
  for (const auto& ask : {std::function<void()>([&] { r.getExperienceVariation(CharacterId{2003}); }),
                          std::function<void()>([&] { r.hasCharacterLevelChanged(CharacterId{2003}); })}) {
    const auto e = vztest::raised<ClientError>(ask);
    ASSERT_TRUE(e);
    EXPECT_EQ(e->code(), 2620);
  }
  // An entry whose experience is the same before and after is not a change, so having an entry for
  // a character is not enough.
  context.experienceVariations = {{CharacterId{2001}, variation(150, 150)}};
  EXPECT_FALSE(make().isAnyCharacterExperienceChanged());
}

TEST_F(ClearResult, RetryAndChallengePoints) {
  const id::QuestIdGroupKind coop{id::QuestIdGroupKind::Multi{id::MultiQuestIdKind::Normal{{1'002'003}}}};
  const id::QuestIdGroupKind tower{id::QuestIdGroupKind::Single{id::SingleQuestIdKind::TowerDungeonEvent{{7'001}}}};
  const id::QuestIdGroupKind expert{id::QuestIdGroupKind::Single{id::SingleQuestIdKind::ExpertSingleEvent{{42'003}}}};
  const struct {
    const char* name;
    id::QuestIdGroupKind quest;
    bool firstClear;
    lang::Int points;
    bool canUse;
    bool retry;
  } cases[] = {
      {"never on a first clear", kPractice, true, 0, true, false},
      {"a single quest again", kPractice, false, 0, true, true},
      {"a co-op quest again", coop, false, 0, true, true},
      {"never a tower dungeon quest", tower, false, 0, true, false},
      {"an expert quest with a point", expert, false, 1, true, true},
      {"an expert quest without", expert, false, 0, false, false},
  };
  // The daily point limits only the expert quest: the others may use one with 0 points on hand. A
  // first clear or a tower dungeon quest still hides the retry button although that check passes.
  for (const auto& c : cases) {
    context.isFirstClear = c.firstClear;
    events->points = c.points;
    const auto r = make(lang::None, c.quest);
    EXPECT_EQ(r.canUseDailyChallengePoint(), c.canUse) << c.name;
    EXPECT_EQ(r.isShowRetryButton(), c.retry) << c.name;
  }
  // The event of an expert quest is its id over 1,000.
  EXPECT_EQ(events->asked.back(), 42);
}

TEST_F(ClearResult, ContributionsAndRefusals) {
  // A battle fought alone still builds its result; only asking for the other players'
  // contributions is refused.
  const auto alone = vztest::raised<ClientError>([&] { make().otherContributionScoreResults(); });
  ASSERT_TRUE(alone);
  EXPECT_EQ(alone->code(), 15300);
  auto m = multi(0);
  q::score::ContributionScoreResult other;
  other.contributionScore.value = 40;
  other.rank.value = 2;
  m.otherContributionScoreResults[vavuzav::common::data::player::ViewerIdString{"7"}] = other;
  // The contributions come back as they were given, under the same viewer id and with score and
  // rank unchanged.
  EXPECT_EQ(make(lang::Some(m)).otherContributionScoreResults(), m.otherContributionScoreResults);

  // A battle without a result logic has no result to show.
  vavuzav::common::data::skill_preview::SkillPreviewQuestBattleRecord preview;
  preview.battle_field_data_id.value = "fd_main";
  // Changing the quest's kind affects each result built afterwards, so this comes last in the
  // test. Here make itself raises the error, before any value can be asked for.
  quest->kind = vztest::ClearedQuest::Kind::SkillPreview{preview, lang::None, false};
  const auto none = vztest::raised<ClientError>([&] { make(); });
  ASSERT_TRUE(none);
  EXPECT_EQ(none->code(), 2602);
}

}  // namespace
