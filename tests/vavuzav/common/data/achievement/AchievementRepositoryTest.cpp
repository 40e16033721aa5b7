// Achievements unlocked by the stage recorded last per regular mission:
// only an exact trigger counts, the first row of a repeated trigger wins,
// and the unlocked ids come by ascending mission id.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/Raised.hpp"
#include "vavuzav/common/data/ability/support/AbilityAssets.hpp"
#include "vavuzav/common/data/achievement/AchievementRepository.hpp"
#include "vavuzav/common/data/save/LoadedData.hpp"
#include "vavuzav/error/ClientError.hpp"

namespace {

using namespace vavuzav::common::data::achievement;
using vavuzav::common::data::save::LoadedData;

// Starts without any save at all, so a test can tell a missing save apart from one that is present
// but empty.
class Status final : public LoadedDataForAchievementRepository {
 public:
  const lang::Option<LoadedData>& getLoadedData() const override { return data; }
  // Creates an empty save on first use, then overwrites the mission's single entry. Recording (5,
  // 2) and then (5, 1) therefore leaves stage 1, with no trace of stage 2.
  void record(lang::Int mission, lang::Int stage) {
    if (data.isNone()) data = lang::Some(LoadedData{});
    data.get().clearedRegularMissions[{mission}] = {stage};
  }
  lang::Option<LoadedData> data;
};

// Five rows chosen to pull the rules apart: a9 stands first although its mission is the highest,
// mission 5 has two stages, and a52 and b52 share the trigger (5, 2).
struct Achievements {
  Achievements() {
    assets.put<AchievementTable>(vztest::csvSource<AchievementValues>(
        {"#id", "trigger_regular_mission_id", "trigger_regular_mission_stage", "google_play_games_achievement_id",
         "game_center_achievement_id"},
        {{{"a9"}, {9, 1, "g9", "c9"}},
         {{"a51"}, {5, 1, "g51", "c51"}},
         {{"a52"}, {5, 2, "g52", "c52"}},
         {{"b52"}, {5, 2, "h52", "d52"}},
         {{"a3"}, {3, 4, "g3", "c3"}}}));
  }
  // Builds a new repository on each call, so the answer reflects what was recorded since the
  // previous call.
  std::vector<std::string> unlocked() const {
    std::vector<std::string> out;
    const AchievementRepository repo(assets, status);
    for (const auto& id : repo.getUnlockedIds()) out.push_back(id.value);
    return out;
  }
  vztest::AbilityAssets assets;
  Status status;
};

TEST(Achievements, NothingRecordedUnlocksNothing) {
  Achievements a;
  EXPECT_TRUE(a.unlocked().empty());
  // An empty save takes a different path from no save, and has to unlock just as little.
  a.status.data = lang::Some(LoadedData{});
  const AchievementRepository repo(a.assets, a.status);
  EXPECT_TRUE(repo.getUnlockedIds().empty());
  const auto all = repo.getAll();
  ASSERT_EQ(all.size(), 5u);
  // The listing still holds every row of the table; a locked achievement is marked by its flag,
  // not left out.
  for (const auto& achievement : all) EXPECT_FALSE(achievement.isAchieved) << achievement.id.value;
}

TEST(Achievements, OnlyTheLastRecordedStageAndTheFirstRowOfATrigger) {
  Achievements a;
  a.status.record(9, 1);
  a.status.record(5, 2);
  a.status.record(3, 5);  // no row for (3, 5)
  // Mission 5 comes before mission 9 although a9 is the first row. Mission 3 adds nothing: its row
  // asks for stage 4, and a recorded stage 5 does not count as having passed it.
  EXPECT_EQ(a.unlocked(), (std::vector<std::string>{"a52", "a9"}));
  const AchievementRepository repo(a.assets, a.status);
  EXPECT_TRUE(repo.isAchieved({"a52"}));
  EXPECT_FALSE(repo.isAchieved({"a51"}));
  // Its trigger (5, 2) is the recorded one, but a52 stands earlier in the table and takes it.
  EXPECT_FALSE(repo.isAchieved({"b52"}));
  EXPECT_FALSE(repo.isAchieved({"a3"}));
  // The record moves on to stage 1: the stage 2 achievement is no longer counted.
  a.status.record(5, 1);
  EXPECT_EQ(a.unlocked(), (std::vector<std::string>{"a51", "a9"}));
}

TEST(Achievements, RowsAndIdsInTableOrder) {
  Achievements a;
  a.status.record(5, 2);
  const AchievementRepository repo(a.assets, a.status);
  std::vector<std::string> ids;
  for (const auto& id : repo.getAllIds()) ids.push_back(id.value);
  EXPECT_EQ(ids, (std::vector<std::string>{"a9", "a51", "a52", "b52", "a3"}));
  const auto one = repo.getById({"a52"});
  EXPECT_TRUE(one.isAchieved);
  // Mission 5 and stage 2 come out as the single number 5002, not as the bare mission number of
  // the row.
  EXPECT_EQ(one.triggerRegularMissionId, 5002);
  EXPECT_EQ(one.get_googlePlayGamesAchievementId(), "g52");
  EXPECT_EQ(one.get_gameCenterAchievementId(), "c52");
  EXPECT_EQ(repo.searchAchievementId(5, 2).get().value, "a52");
  EXPECT_TRUE(repo.searchAchievementId(5, 3).isNone());
  // Asking for an unknown id is a coded failure, while a search for a trigger without a row just
  // above gives None.
  const auto missing = vztest::raised<vavuzav::error::ClientError>([&] { repo.getById({"zz"}); });
  ASSERT_TRUE(missing);
  EXPECT_EQ(missing->code(), 8601);
}

}  // namespace
