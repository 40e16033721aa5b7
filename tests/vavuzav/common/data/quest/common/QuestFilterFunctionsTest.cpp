// The quest predicates ask the quest in their fixed order and stop at the
// first test that fails: a cleared quest is never asked whether it is
// viewable, a quest that is not viewable never whether it is selectable.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "vavuzav/common/data/quest/support/PlayerPeekStub.hpp"
#include "vavuzav/common/data/quest/common/QuestFilterFunctions.hpp"
#include "vavuzav/common/data/quest/support/QuestLogicStub.hpp"

namespace questFilterFunctionsTest {

namespace {

using vavuzav::common::data::quest::common::QuestFilterFunctions;
using vavuzav::common::time::AppTime;

struct Player final : vztest::PlayerPeekStub {};

// Answers as set and writes down every question, with its time.
struct CountingQuest final : vztest::QuestLogicStub {
  bool cleared = false;
  bool viewable = true;
  bool selectable = true;
  mutable std::vector<std::string> asked;
  mutable std::vector<double> times;

  bool isCleared(const PlayerPeek&) const override { return note("cleared", cleared); }
  bool isViewable(const PlayerPeek&, AppTime time) const override {
    times.push_back(time.ms());
    return note("viewable", viewable);
  }
  bool isSelectable(const PlayerPeek&) const override { return note("selectable", selectable); }
  bool isWithinPeriod(AppTime time) const override {
    times.push_back(time.ms());
    return note("period", true);
  }

 private:
  bool note(const std::string& what, bool answer) const {
    asked.push_back(what);
    return answer;
  }
};

using Asked = std::vector<std::string>;

TEST(QuestFilterFunctions, TheCombinedPredicatesStopAtTheFirstFailure) {
  const Player player;
  const AppTime at = AppTime::make(1'000'000);
  const struct {
    bool cleared, viewable, selectable;
    bool viewableAndSelectable;
    Asked askedThen;
    bool notCleared;
    Asked askedNotCleared;
  } cases[] = {
      {false, true, true, true, {"viewable", "selectable"}, true, {"cleared", "viewable", "selectable"}},
      // Not viewable: selectability is never asked.
      {false, false, true, false, {"viewable"}, false, {"cleared", "viewable"}},
      {false, true, false, false, {"viewable", "selectable"}, false, {"cleared", "viewable", "selectable"}},
      // Cleared: visibility and selectability are never asked.
      {true, true, true, true, {"viewable", "selectable"}, false, {"cleared"}},
  };
  for (const auto& c : cases) {
    CountingQuest quest;
    quest.cleared = c.cleared;
    quest.viewable = c.viewable;
    quest.selectable = c.selectable;
    EXPECT_EQ(QuestFilterFunctions::isViewableAndSelectable(player, at, quest), c.viewableAndSelectable);
    EXPECT_EQ(quest.asked, c.askedThen);
    quest.asked.clear();
    EXPECT_EQ(QuestFilterFunctions::isViewableAndSelectableAndNotCleared(player, at, quest), c.notCleared);
    EXPECT_EQ(quest.asked, c.askedNotCleared);
  }
}

TEST(QuestFilterFunctions, TheSinglePredicatesForwardThePlayerAndTime) {
  const Player player;
  CountingQuest quest;
  quest.viewable = false;
  quest.cleared = true;
  EXPECT_FALSE(QuestFilterFunctions::isViewable(player, AppTime::make(5), quest));
  EXPECT_TRUE(QuestFilterFunctions::isWithinPeriod(AppTime::make(7), quest));
  EXPECT_TRUE(QuestFilterFunctions::isCleared(player, quest));
  EXPECT_EQ(quest.asked, (Asked{"viewable", "period", "cleared"}));
  EXPECT_EQ(quest.times, (std::vector<double>{5, 7}));
  // A question the predicate has no business asking fails.
  EXPECT_THROW(quest.isPlayed(player), lang::TextError);
}

}  // namespace

}  // namespace questFilterFunctionsTest
