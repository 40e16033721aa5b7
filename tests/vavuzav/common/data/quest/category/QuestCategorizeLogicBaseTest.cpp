// A unit of quests judged together: built once and on demand, viewable and
// selectable by any quest, new and completed when empty, cleared by the
// progress records of its own category, the next quest to play; the
// operations a unit must supply fail with 2359.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "support/Raised.hpp"
#include "vavuzav/common/data/quest/category/QuestCategorizeLogicBase.hpp"
#include "vavuzav/common/data/quest/support/FlagQuest.hpp"
#include "vavuzav/common/data/quest/support/PlayerPeekStub.hpp"
#include "vavuzav/error/ClientError.hpp"

namespace {

using vavuzav::common::data::quest::AnyQuestId;
using vavuzav::common::data::quest::category::QuestCategorizeLogicBase;
using vavuzav::common::data::save::QuestProgress;
using vavuzav::common::time::AppTime;
using Progress = std::map<AnyQuestId, QuestProgress>;

// Stands in for the player's save data, with records kept per category code. A category absent
// from the map answers None rather than an empty map, so a test can tell a player without records
// from one whose records lack a quest.
struct Player final : vztest::PlayerPeekStub {
  lang::Option<Progress> getQuestProgressByCategory(
      vavuzav::common::data::quest::common::QuestCategory category) const override {
    const auto it = byCategory.find(category.value);
    if (it == byCategory.end()) return lang::None;
    return lang::Some(it->second);
  }
  std::map<lang::Int, Progress> byCategory;
};

// A unit of category 1 requiring the given ids, over quests made by id.
class Unit final : public QuestCategorizeLogicBase {
 public:
  Unit(std::vector<AnyQuestId> ids, std::vector<AnyQuestId> required)
      : QuestCategorizeLogicBase(1, std::move(ids), nullptr, nullptr), required(std::move(required)) {}
  std::vector<AnyQuestId> getQuestIdsNeedToBeClearedToClear() const override { return required; }
  // Counts every build and keeps a handle to the quest. The override is const, hence the mutable
  // members. With a repeated id the later build replaces the earlier one in made, while built
  // still counts both.
  Quest createQuestLogic(AnyQuestId id) const override {
    ++built;
    auto q = std::make_shared<vztest::FlagQuest>();
    made[id.value] = q;
    return q;
  }
  std::vector<AnyQuestId> required;
  mutable int built = 0;
  // Shares the very objects the unit holds, so a flag changed here changes what the unit sees. It
  // stays empty until the unit first builds its quests.
  mutable std::map<lang::Int, std::shared_ptr<vztest::FlagQuest>> made;
};

QuestProgress progress(bool cleared) {
  QuestProgress p;
  p.is_cleared = cleared;
  return p;
}

const AppTime kNow = AppTime::make(0);

// With no quests, a test that needs some quest to match answers false, and a test that needs all
// of them to match answers true. No required ids means nothing is missing, so the unit also counts
// as cleared.
TEST(QuestCategorizeLogicBase, AnEmptyUnit) {
  const Unit unit({}, {});
  Player player;
  EXPECT_FALSE(unit.isViewable(player, kNow));
  EXPECT_FALSE(unit.isSelectable(player, kNow));
  EXPECT_TRUE(unit.isNewStatus(player));
  EXPECT_TRUE(unit.isCompleted(player));
  EXPECT_TRUE(unit.isCleared(player));
  EXPECT_TRUE(unit.findViewableAndNotClearedQuest(player, kNow).isNone());
}

TEST(QuestCategorizeLogicBase, QuestsBuiltOnceAndOnlyWhenAsked) {
  const Unit unit({{11}, {12}, {11}}, {});
  // An id outside the list is refused from the ids alone, so nothing has been built yet.
  EXPECT_TRUE(unit.getQuest({99}).isNone());
  EXPECT_EQ(unit.built, 0);
  const auto first = unit.getQuest({11});
  ASSERT_TRUE(first.isSome());
  // Asking for one quest builds the whole list. The repeated 11 is not merged, so three ids give
  // three builds.
  EXPECT_EQ(unit.built, 3);
  // The first equal id answers.
  EXPECT_EQ(first.get(), unit.getQuests()[0]);
  EXPECT_EQ(unit.getQuests().size(), 3u);
  EXPECT_EQ(unit.built, 3);
}

TEST(QuestCategorizeLogicBase, ViewableSelectableAndTheNextQuest) {
  const Unit unit({{1}, {2}, {3}}, {});
  // Forces the build first: made is empty before it, and indexing it would yield null pointers.
  unit.getQuests();
  Player player;
  for (auto& [id, q] : unit.made) q->selectable = false;
  EXPECT_TRUE(unit.isViewable(player, kNow));
  EXPECT_FALSE(unit.isSelectable(player, kNow));
  // From here quest 1 is cleared but visible, quest 2 is the only selectable one but hidden, and
  // quest 3 is visible and open.
  unit.made[1]->cleared = true;
  unit.made[2]->viewable = false;
  unit.made[2]->selectable = true;
  // Selectable only among the viewable ones.
  EXPECT_FALSE(unit.isSelectable(player, kNow));
  // Quest 1 is passed over as cleared and quest 2 as hidden, which leaves quest 3 at index 2. It
  // is found although it is not selectable, since only visibility and clearing count here.
  const auto next = unit.findViewableAndNotClearedQuest(player, kNow);
  ASSERT_TRUE(next.isSome());
  EXPECT_EQ(next.get(), unit.getQuests()[2]);
  // Quests 1 and 3: being cleared does not take a quest off the viewable list.
  EXPECT_EQ(unit.getViewableQuests(player, kNow).size(), 2u);
  // A single played quest ends the new status, yet the unit is still far from completed.
  unit.made[3]->played = true;
  EXPECT_FALSE(unit.isNewStatus(player));
  EXPECT_FALSE(unit.isCompleted(player));
}

TEST(QuestCategorizeLogicBase, ClearedByTheRecordsOfItsOwnCategory) {
  const Unit unit({{1}, {2}}, {{2}, {1}, {3}});
  Player player;
  // No record of the category: every required quest is missing.
  EXPECT_EQ(unit.getInsufficientQuestIdsNeedToBeClearedToClear(player), (std::vector<AnyQuestId>{{2}, {1}, {3}}));
  // All three required quests are cleared here, but under category 4. The unit belongs to category
  // 1, so these records must not count.
  player.byCategory[4] = {{{2}, progress(true)}, {{1}, progress(true)}, {{3}, progress(true)}};
  // Quest 1 is cleared, 2 has a record but is not cleared, 3 has no record and 9 is not required.
  // The result is therefore 2 and 3, in the order of the required list.
  player.byCategory[1] = {{{1}, progress(true)}, {{2}, progress(false)}, {{9}, progress(true)}};
  EXPECT_EQ(unit.getInsufficientQuestIdsNeedToBeClearedToClear(player), (std::vector<AnyQuestId>{{2}, {3}}));
  EXPECT_FALSE(unit.isCleared(player));
  // Changing the records is enough to change the next answer, so the unit must not keep the
  // earlier result.
  player.byCategory[1][{2}] = progress(true);
  player.byCategory[1][{3}] = progress(true);
  EXPECT_TRUE(unit.isCleared(player));
}

TEST(QuestCategorizeLogicBase, WhatAUnitMustSupply) {
  // The base is used directly, and its list holds one id so that getQuests has a quest to build
  // and runs into the creation step that the base leaves to its units.
  const QuestCategorizeLogicBase base(1, {{1}}, nullptr, nullptr);
  Player player;
  for (const auto& call : std::vector<std::function<void()>>{[&] { base.getStatus(player, kNow); },
                                                             [&] { base.getQuestIdsNeedToBeClearedToClear(); },
                                                             [&] { base.getQuests(); }}) {
    const auto e = vztest::raised<vavuzav::error::ClientError>(call);
    ASSERT_TRUE(e);
    EXPECT_EQ(e->code(), 2359);
    EXPECT_NE(std::string(e->what()).find("必须在继承方类中覆盖"), std::string::npos);
  }
}

}  // namespace
