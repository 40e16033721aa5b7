// One character's quests: counts and lists over an empty group, the open
// quest (not cleared, viewable, selectable) and its cache keyed by time
// alone, and the default order of groups.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "vavuzav/common/data/quest/character/CharacterQuestGroup.hpp"
#include "vavuzav/common/data/quest/character/CharacterQuestGroupTools.hpp"
#include "vavuzav/common/data/quest/support/FlagQuest.hpp"
#include "vavuzav/common/data/quest/support/PlayerPeekStub.hpp"

namespace characterQuestGroupTest {

namespace {

using vavuzav::common::data::quest::character::CharacterQuestGroup;
using vavuzav::common::data::quest::character::CharacterQuestGroupTools;
using vavuzav::common::time::AppTime;

// Sets the three flags that decide whether a quest is open. An open quest has viewable and
// selectable true and cleared false.
std::shared_ptr<vztest::FlagQuest> quest(bool viewable, bool selectable, bool cleared) {
  auto q = std::make_shared<vztest::FlagQuest>();
  q->viewable = viewable;
  q->selectable = selectable;
  q->cleared = cleared;
  return q;
}

const AppTime kNow = AppTime::make(1'000'000);

TEST(CharacterQuestGroup, WithoutQuests) {
  CharacterQuestGroup group(5, {});
  vztest::PlayerPeekStub player;
  // No quest is left unfinished, so an empty group counts as completed.
  EXPECT_TRUE(group.isCompleted(player));
  EXPECT_EQ(group.countTotalQuests(), 0);
  EXPECT_EQ(group.countSelectableQuests(player, kNow), 0);
  EXPECT_FALSE(group.containsViewableCharacterQuests(player, kNow));
  EXPECT_FALSE(group.containsSelectableCharacterQuests(player));
  EXPECT_FALSE(group.containsNotClearedAndSelectableCharacterQuests(player, kNow));
  EXPECT_TRUE(group.getViewableQuests(player, kNow).empty());
  EXPECT_TRUE(group.getClearedQuests(player).empty());
}

TEST(CharacterQuestGroup, OpenQuests) {
  vztest::PlayerPeekStub player;
  // Cleared and selectable; selectable but not viewable: neither is open.
  CharacterQuestGroup group(5, {quest(true, true, true), quest(false, true, false)});
  EXPECT_FALSE(group.containsNotClearedAndSelectableCharacterQuests(player, kNow));
  // This test takes no time, unlike the count below, which also weighs visibility at kNow.
  EXPECT_TRUE(group.containsSelectableCharacterQuests(player));
  // Both quests are selectable, but only the first is also viewable, so one is counted.
  EXPECT_EQ(group.countSelectableQuests(player, kNow), 1);
  EXPECT_EQ(group.getClearedQuests(player).size(), 1u);
  EXPECT_FALSE(group.isCompleted(player));
}

TEST(CharacterQuestGroup, TheOpenQuestIsCachedByTime) {
  vztest::PlayerPeekStub player;
  auto q = quest(true, true, false);
  CharacterQuestGroup group(5, {q});
  EXPECT_TRUE(group.containsNotClearedAndSelectableCharacterQuests(player, AppTime::make(1'000'000)));
  // The first call has no kept answer and must ask the quest, which sets the counter to 1. The
  // later checks measure against this.
  EXPECT_EQ(q->viewableAsked, 1);
  // Changes the truth behind the kept answer, so a recomputation would give false.
  q->cleared = true;
  // Within the tolerance: the kept answer, progress notwithstanding.
  EXPECT_TRUE(group.containsNotClearedAndSelectableCharacterQuests(player, AppTime::make(1'000'000.0000005)));
  // The counter has not moved: the answer came from the cache without asking the quest.
  EXPECT_EQ(q->viewableAsked, 1);
  // One millisecond later lies outside the tolerance, so the quest is asked again and its cleared
  // flag finally shows.
  EXPECT_FALSE(group.containsNotClearedAndSelectableCharacterQuests(player, AppTime::make(1'000'001)));
}

TEST(CharacterQuestGroup, DefaultOrder) {
  vztest::PlayerPeekStub player;
  std::vector<CharacterQuestGroup> groups;
  groups.emplace_back(5, std::vector<CharacterQuestGroup::Quest>{quest(true, true, true)});
  groups.emplace_back(3, std::vector<CharacterQuestGroup::Quest>{});
  groups.emplace_back(9, std::vector<CharacterQuestGroup::Quest>{quest(true, true, false)});
  // Only a negative result means before; equal groups must give false, or std::sort would lack the
  // strict ordering it requires.
  std::sort(groups.begin(), groups.end(), [&](CharacterQuestGroup& a, CharacterQuestGroup& b) {
    return CharacterQuestGroupTools::compareByDefaultOrder(player, kNow, a, b) < 0;
  });
  std::vector<lang::Int> ids;
  for (const auto& g : groups) ids.push_back(g.characterId);
  // Group 9 alone has an open quest and comes first. Groups 3 and 5 have none, one being empty and
  // the other fully cleared, and follow as 3, 5 although they were added as 5, 3.
  EXPECT_EQ(ids, (std::vector<lang::Int>{9, 3, 5}));
  // A group compared with itself must give 0, as a consistent order demands.
  EXPECT_EQ(CharacterQuestGroupTools::compareByDefaultOrder(player, kNow, groups[1], groups[1]), 0);
}

}  // namespace

}  // namespace characterQuestGroupTest
