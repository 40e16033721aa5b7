// The common quest base over an ordinary quest row: the period (bounds
// inclusive, the ignore switch opening every period but not the viewable
// conditions), visibility and selectability (selectable outside the
// period), the status table, story and battle names and costs, the event
// test by identity, trial readings, spoiler prevention, the first-clear
// reward's element, and what a subclass must supply.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "lang/Show.hpp"
#include "support/Raised.hpp"
#include "vavuzav/common/data/ability/support/AbilityAssets.hpp"
#include "vavuzav/common/data/character/support/TablePut.hpp"
#include "vavuzav/common/data/quest/battle/BattleFloorTables.hpp"
#include "vavuzav/common/data/quest/battle/BattleQuestLogic.hpp"
#include "vavuzav/common/data/quest/common/MultiQuestDetailFactory.hpp"
#include "vavuzav/common/data/quest/common/OrdinaryQuestBase.hpp"
#include "vavuzav/common/data/quest/common/QuestTables.hpp"
#include "vavuzav/common/data/quest/common/SingleQuestDetailFactory.hpp"
#include "vavuzav/common/data/quest/reward/QuestClearRewardLogic.hpp"
#include "vavuzav/common/data/quest/support/PlayerPeekStub.hpp"
#include "vavuzav/common/data/quest/support/QuestRepositoryStub.hpp"
#include "vavuzav/common/data/quest/support/RewardFixture.hpp"
#include "vavuzav/error/ClientError.hpp"

namespace {

namespace q = vavuzav::common::data::quest;
using G = q::id::QuestIdGroupKind;
using S = q::id::SingleQuestIdKind;
using M = q::id::MultiQuestIdKind;
using q::common::QuestCommonValues;
using q::common::QuestConditionValues;
using q::common::QuestValuesKind;
using Status = q::status::QuestStatusKind;
using vavuzav::common::time::AppTime;
using vavuzav::error::ClientError;

// The fixture's tables, with the ignore-quest-period switch of its own.
class Assets final : public vavuzav::master::runtime::ILogicAssetContainer {
 public:
  // Lookups go to the shared tables, so a table put into tables by the fixture is found by every
  // quest made from these assets.
  std::shared_ptr<vavuzav::master::runtime::MasterTable> getMasterTable(
      const vavuzav::master::runtime::MasterTableClass& table) const override {
    return tables->getMasterTable(table);
  }
  // Echoes the key, so a test can expect the key itself where a quest shows a UI text.
  std::string getUiString(std::string_view key) const override { return std::string(key); }
  bool getIgnoreQuestPeriod() const override { return ignorePeriod; }
  std::shared_ptr<vztest::AbilityAssets> tables = std::make_shared<vztest::AbilityAssets>();
  bool ignorePeriod = false;
};

struct Player final : vztest::PlayerPeekStub {
  // Ignores the id: whichever quest asks gets the one progress set by the test.
  lang::Option<vavuzav::common::data::save::QuestProgress> getQuestProgress(const G&) const override {
    return progress;
  }
  // Presence of the key decides and the stored bool is not read, so even an entry set to false
  // would count as owned.
  bool hasCharacter(vavuzav::master::generated::CharacterId id) const override { return owned.count(id.value) > 0; }
  lang::Int get_rank() const override { return rank; }
  lang::Option<vavuzav::common::data::save::QuestProgress> progress;
  std::map<lang::Int, bool> owned;
  lang::Int rank = 1;
};

class Quest;

// Answers the rank names and the quest's own battle.
struct Repository final : vztest::QuestRepositoryStub {
  // Only declared here, because Quest is still an incomplete type; the body follows after that
  // class.
  std::shared_ptr<BattleQuestLogic> getBattleQuest(const G& id) override;
  // The level is part of the name so a test can see which level was asked, and the counter shows
  // how often the lookup ran.
  std::string getQuestRankNameByEnemyLevel(lang::Int level) override {
    ++rankAsked;
    return "Rank" + std::to_string(level);
  }
  // Non-owning, and set by the constructor of Quest. It is valid only while the quest made last is
  // alive.
  const Quest* quest = nullptr;
  int rankAsked = 0;
};

class Quest final : public q::common::OrdinaryQuestBase {
 public:
  // The base is constructed before id and trialReading, so nothing running during its construction
  // may rely on getIdGroup or isTrialReading. The factory receives a reference to this very
  // object, which must therefore stay at its address.
  Quest(G id, const QuestValuesKind& values, QuestCommonValues common, QuestConditionValues conditions,
        std::shared_ptr<Repository> repository, std::shared_ptr<const Assets> assets)
      : OrdinaryQuestBase(
            values, std::move(common), std::move(conditions),
            {repository, assets, std::make_shared<q::common::SingleQuestDetailFactory>(*this, values, assets)}),
        id(std::move(id)) {
    // Each new quest replaces the previous one, so with several quests on one repository the last
    // one made answers getBattleQuest.
    repository->quest = this;
  }
  G getIdGroup() const override { return id; }
  bool isTrialReading() const override { return trialReading; }
  std::string get_formattedQuestNumber() const override { return "1"; }
  std::shared_ptr<q::battle::BattleQuestLogic> getBattleDetail() const override {
    return detailFactory->getBattleDetail();
  }
  std::shared_ptr<q::story::StoryQuestLogic> getStoryDetail() const override { return detailFactory->getStoryDetail(); }
  G id;
  bool trialReading = false;
};

// The id is ignored; the battle detail of the quest made last is returned.
std::shared_ptr<q::battle::BattleQuestLogic> Repository::getBattleQuest(const G&) { return quest->getBattleDetail(); }

vavuzav::common::data::save::QuestProgress progress(bool cleared, lang::Option<double> highScore) {
  vavuzav::common::data::save::QuestProgress p;
  p.is_cleared = cleared;
  p.high_score = highScore;
  return p;
}

// Holds one set of row, common and condition values that tests adjust before calling make. The
// quest takes its common and condition values by copy, so later changes to those two reach only
// quests made afterwards. Assets, repository and player are consulted live.
struct Base : ::testing::Test {
  Base() {
    vztest::putRewardTables(*assets->tables);
    q::battle::FieldDataValues field;
    field.field = "f";
    field.terrain = "t";
    field.zone = "z";
    // The field row has the id "fd", the same id the battle row names below, so the lookup from
    // battle to field succeeds.
    vztest::putTable<q::battle::FieldDataTable>(
        *assets->tables,
        vztest::csvSource<q::battle::FieldDataValues>({"#id", "field", "terrain", "zone"}, {{{"fd"}, field}}));
    // The only category row is 15 with default values, so it has no boost point. A test that reads
    // the category must use a quest of that category.
    vztest::putTable<q::common::QuestCategoryTable>(
        *assets->tables, vztest::csvSource<q::common::QuestCategoryValues>(
                             {"#id", "boost_point", "attention_enable_in_battle"}, {{{"15"}, {}}}));
    row.battle_field_data_id.value = "fd";
    // This level shows up in names as "Rank30" through the repository stub.
    row.battle_enemy_level.value = 30;
    row.battle_stamina_cost = 8;
    row.battle_recommended_element = vavuzav::common::data::general::ElementKind::Green;
    // The status test puts scores of 999 and 1'000 on either side of this bound.
    row.battle_rank_ss_score = 1'000;
    row.battle_rank_s_score = 800;
    row.battle_rank_a_score = 500;
    row.battle_rank_b_score = 200;
    common.start_time = AppTime::make(1'000);
    common.end_time = lang::Some(AppTime::make(2'000));
    common.name = "Quest";
    common.thumbnail_image = "thumb";
  }
  using BattleQuestValues = q::battle::BattleQuestValues;
  QuestValuesKind battleKind() const { return QuestValuesKind::Battle{q::common::BattleQuestKind::Normal{row}}; }
  QuestValuesKind storyKind() const { return QuestValuesKind::Story{{}}; }
  // Returns the new object directly, so it is built in the caller's place and is not moved. That
  // keeps the addresses handed to the repository and the detail factory valid. The default
  // practice id leads to category 15.
  Quest make(const QuestValuesKind& kind, G id = G::Single{S::Practice{{12}}}) {
    return Quest(std::move(id), kind, common, conditions, repository, assets);
  }

  std::shared_ptr<Assets> assets = std::make_shared<Assets>();
  std::shared_ptr<Repository> repository = std::make_shared<Repository>();
  BattleQuestValues row;
  QuestCommonValues common;
  QuestConditionValues conditions;
  Player player;
};

TEST_F(Base, PeriodBoundsAreInclusive) {
  const Quest quest = make(storyKind());
  const struct {
    double ms;
    bool inside;
  } cases[] = {{999, false}, {1'000, true}, {1'500, true}, {2'000, true}, {2'001, false}};
  // The fixture's period runs from 1'000 to 2'000: both ends count as inside, and one millisecond
  // beyond either is outside.
  for (const auto& c : cases) EXPECT_EQ(quest.isWithinPeriod(AppTime::make(c.ms)), c.inside) << c.ms;
  // Without an end the period stays open for good, while the start still applies.
  common.end_time = lang::None;
  EXPECT_TRUE(make(storyKind()).isWithinPeriod(AppTime::make(1e13)));
  EXPECT_FALSE(make(storyKind()).isWithinPeriod(AppTime::make(999)));
}

TEST_F(Base, TheIgnoreSwitchOpensPeriodsNotConditions) {
  // Viewing now depends on owning character 7, a condition separate from the period.
  conditions.viewable_character_ids = {{7}};
  const Quest quest = make(storyKind());
  // Set after the quest was made and still effective, so the switch is read when the question is
  // asked.
  assets->ignorePeriod = true;
  // Time 0 lies before the start at 1'000, so only the switch can make this true.
  EXPECT_TRUE(quest.isWithinPeriod(AppTime::make(0)));
  EXPECT_FALSE(quest.isViewable(player, AppTime::make(0)));
  player.owned[7] = true;
  EXPECT_TRUE(quest.isViewable(player, AppTime::make(0)));
}

TEST_F(Base, AnEmptyRowIsViewableInItsPeriodAndSelectable) {
  const Quest quest = make(storyKind());
  EXPECT_TRUE(quest.isViewable(player, AppTime::make(1'000)));
  // Outside the period: not viewable, still selectable.
  EXPECT_FALSE(quest.isViewable(player, AppTime::make(5'000)));
  EXPECT_TRUE(quest.isSelectable(player));
  // Even a row without conditions yields condition objects, so an empty row does not mean an empty
  // list.
  EXPECT_EQ(quest.getViewableConditions().size(), 2u);
  ASSERT_EQ(quest.getSelectableConditions().size(), 1u);
  EXPECT_EQ(quest.getSelectableConditions()[0]->getDisplayOrder(), 110);
  EXPECT_EQ(quest.getWarningSpoilerConditions().size(), 1u);
  EXPECT_FALSE(quest.shouldShowWarningSpoiler(player));
}

TEST_F(Base, SelectableConditionsAndTrialReadings) {
  // The rank gives one condition, and the three episode entries together give one more, beside the
  // one that is present even for an empty row.
  conditions.selectable_player_rank = lang::Some(5);
  // Ids and counts are paired by position: 7 with 1, 8 with 2, and the second 7 with nothing,
  // which replaces the first pair.
  conditions.selectable_episode_node_character_ids = {{7}, {8}, {7}};
  conditions.selectable_episode_node_counts = {1, 2};
  Quest quest = make(storyKind());
  // Collects the display orders in the sequence the quest returns them, without sorting, so 140,
  // 110, 130 also pins that sequence.
  const auto orders = [](const Quest& qu) {
    std::vector<lang::Int> out;
    for (const auto& c : qu.getSelectableConditions()) out.push_back(c->getDisplayOrder());
    return out;
  };
  EXPECT_EQ(orders(quest), (std::vector<lang::Int>{140, 110, 130}));
  // The rank condition is now met, so the refusal that follows comes from the episode condition.
  player.rank = 5;
  // 7 needs 0 (its repeat has no count), 8 needs 2; neither is owned.
  EXPECT_FALSE(quest.isSelectable(player));
  // A trial reading drops the episode condition, order 130, and keeps the others. The flag is
  // flipped after the list was already read once, so the quest must not keep the old list.
  quest.trialReading = true;
  EXPECT_TRUE(quest.isSelectable(player));
  EXPECT_EQ(orders(quest), (std::vector<lang::Int>{140, 110}));
  EXPECT_FALSE(quest.shouldShowWarningSpoiler(player));
  // One rank too low: the trial reading does not lift the rank condition, and failing it brings
  // the spoiler warning.
  player.rank = 4;
  EXPECT_TRUE(quest.shouldShowWarningSpoiler(player));
}

TEST_F(Base, StatusTable) {
  const Quest quest = make(battleKind());
  // No record means New, and an uncleared record means None even with a score of 900. Once
  // cleared, 999 misses the SS score of 1'000 and gives Clear, while exactly 1'000 gives Complete.
  const struct {
    lang::Option<vavuzav::common::data::save::QuestProgress> progress;
    Status status;
  } cases[] = {
      {lang::None, Status::New},
      {lang::Some(progress(false, lang::Some(900.0))), Status::None},
      {lang::Some(progress(true, lang::Some(999.0))), Status::Clear},
      {lang::Some(progress(true, lang::Some(1'000.0))), Status::Complete},
  };
  for (const auto& c : cases) {
    player.progress = c.progress;
    // Time 0 is before the period starts, yet the expected states still come out, so the period
    // does not mask them.
    EXPECT_EQ(quest.getStatus(player, AppTime::make(0)), c.status) << static_cast<int>(c.status);
  }
  // A story quest is completed once cleared: it never reports Clear.
  const Quest story = make(storyKind());
  // No high score is needed here, as a story has no score bound to reach.
  player.progress = lang::Some(progress(true, lang::None));
  EXPECT_EQ(story.getStatus(player, AppTime::make(0)), Status::Complete);
}

TEST_F(Base, NamesAndCosts) {
  common.name = "A ::quest_rank:: B ::quest_rank::";
  const Quest story = make(storyKind());
  EXPECT_EQ(story.get_rawStaminaCost(), 0);
  // A story has no enemy level to look up a rank with, so the placeholders stay in the text.
  EXPECT_EQ(story.get_rawName(), "A ::quest_rank:: B ::quest_rank::");
  const Quest battle = make(battleKind());
  EXPECT_EQ(battle.get_rawStaminaCost(), 8);
  // Level 30 becomes "Rank30" in both places, not only in the first.
  EXPECT_EQ(battle.get_rawName(), "A Rank30 B Rank30");
  EXPECT_EQ(battle.get_rawName(), "A Rank30 B Rank30");
  // One lookup served both placeholders and both readings, so the finished name is kept. The story
  // above added no lookup either.
  EXPECT_EQ(repository->rankAsked, 1);
  EXPECT_EQ(battle.getName(player), "A Rank30 B Rank30");
}

TEST_F(Base, SpoilerPreventionHidesTheNameWhileNotSelectable) {
  // Hiding the name takes both this flag and an unmet selectable condition; here rank 1 is below
  // 5.
  conditions.prevent_spoiler = true;
  conditions.selectable_player_rank = lang::Some(5);
  const Quest quest = make(storyKind());
  EXPECT_EQ(quest.getName(player), "quest_name_unknown");
  // The same quest shows its name once the rank is reached, so the choice is made anew for each
  // call.
  player.rank = 5;
  EXPECT_EQ(quest.getName(player), "Quest");
}

TEST_F(Base, EventTestByIdentity) {
  const struct {
    G id;
    bool event;
  } cases[] = {
      {G::Single{S::AdventEvent{{1}}}, true},
      {G::Single{S::DailyWeekEvent{{1}, lang::None}}, true},
      {G::Single{S::ChallengeDungeonEvent{{1}}}, true},
      {G::Multi{M::AdventEvent{{1}}}, true},
      {G::Single{S::WorldStoryEvent{{1}}}, false},
      {G::Single{S::TowerDungeonEvent{{1}}}, false},
      {G::Single{S::ExpertSingleEvent{{1}}}, false},
      {G::Multi{M::WorldStoryEventBossBattle{{1}}}, false},
      {G::Single{S::Normal{{1}}}, false},
  };
  // Every case uses the same story payload, so the id alone decides. Several kinds with Event in
  // their name are still not events for this test.
  for (const auto& c : cases) EXPECT_EQ(make(storyKind(), c.id).isEvent(), c.event) << lang::show(c.id);
}

TEST_F(Base, FirstClearRewardAndCategory) {
  common.first_time_clear_reward_id = lang::Some(10);
  const auto storyReward = make(storyKind()).get_firstTimeClearReward();
  ASSERT_TRUE(storyReward.isSome());
  // A story has no enemies to derive an element from, and its reward reports 0.
  EXPECT_EQ(storyReward.get()->get_questElement(), 0);
  EXPECT_EQ(storyReward.get()->get_category(), q::reward::QuestRewardCategoryKind::FirstTimeClearReward);
  // Green recommended: the enemies are yellow (2).
  EXPECT_EQ(make(battleKind()).get_firstTimeClearReward().get()->get_questElement(), 2);
  // Without a reward id the result is None, even for a battle whose element could be derived.
  common.first_time_clear_reward_id = lang::None;
  EXPECT_TRUE(make(battleKind()).get_firstTimeClearReward().isNone());
  // Practice quests are category 15, whose row has no boost point.
  EXPECT_FALSE(make(storyKind()).isBoostPointAvailableQuest());
}

TEST_F(Base, WhatASubclassMustSupply) {
  // Overrides just enough to be constructed and leaves the identity and the name to the base,
  // whose versions refuse to answer.
  struct Bare final : q::common::CommonQuestBase {
    using CommonQuestBase::CommonQuestBase;
    std::string get_formattedQuestNumber() const override { return {}; }
    std::shared_ptr<q::battle::BattleQuestLogic> getBattleDetail() const override { return nullptr; }
    std::shared_ptr<q::story::StoryQuestLogic> getStoryDetail() const override { return nullptr; }
  };
  // The detail factory is null, which does no harm here because Bare answers both details itself.
  const Bare bare(q::common::QuestKind::Story, common, {repository, assets, nullptr}, {});
  for (const auto& call :
       std::vector<std::function<void()>>{[&] { bare.get_idGroup(); }, [&] { bare.getName(player); }}) {
    const auto e = vztest::raised<ClientError>(call);
    ASSERT_TRUE(e);
    EXPECT_EQ(e->code(), 2364);
    EXPECT_NE(std::string(e->what()).find("必须继承并使用"), std::string::npos);
  }
  const Quest quest = make(storyKind());
  // Built on the battle row directly and not on a quest kind, so it has no story values to offer,
  // whatever quest it is given.
  const q::common::MultiQuestDetailFactory multi(quest, row, assets);
  const auto e = vztest::raised<ClientError>([&] { multi.getStoryDetail(); });
  ASSERT_TRUE(e);
  // Differs from the 2361 below: here the factory offers no story at all, there the quest's values
  // are of the other kind.
  EXPECT_EQ(e->code(), 2260);
  EXPECT_EQ(multi.getBattleDetail()->get_staminaCost(), 8);
  // A story asked of battle values, a battle of story values: 2361.
  EXPECT_EQ(vztest::raised<ClientError>([&] { make(battleKind()).getStoryDetail(); })->code(), 2361);
}

}  // namespace
