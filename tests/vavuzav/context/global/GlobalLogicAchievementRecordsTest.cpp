// The achievement section's records over the facade: the master rows with
// both platform ids in table order, the ids the loaded regular missions
// unlock in the facade's order, and a synchronisation over this machine's
// scripted game-services kit that reports those ids' platform ids.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "jp/tenu/kabo/core/GearHolderImpl.hpp"
#include "jp/tenu/util/Delay.hpp"
#include "platform/EventQueue.hpp"
#include "platform/extension/ExtensionHost.hpp"
#include "platform/extension/GameServicesStandIn.hpp"
#include "platform/extension/HeadlessExtensions.hpp"
#include "support/HookHarness.hpp"
#include "support/Raised.hpp"
#include "vavuzav/common/data/ability/support/AbilityAssets.hpp"
#include "vavuzav/common/data/achievement/AchievementTable.hpp"
#include "vavuzav/common/data/save/LoadedData.hpp"
#include "vavuzav/context/SectionCommand_/SynchronizeAchievement.hpp"
#include "vavuzav/context/achievement/Achievement.hpp"
#include "vavuzav/context/achievement/GooglePlayGamesAchievement.hpp"
#include "vavuzav/context/achievement/SynchronizeAchievementInput.hpp"
#include "vavuzav/context/global/GlobalLogic.hpp"
#include "vavuzav/context/global/GlobalLogicAchievementRecords.hpp"
#include "vavuzav/context/reproduce/LogicStatus.hpp"
#include "vavuzav/error/ClientError.hpp"

namespace vavuzav::context::global {
namespace {

namespace data = common::data::achievement;
using platform::extension::ExtensionHost;
using platform::extension::GameServicesStandIn;
using Lines = std::vector<std::string>;

// Table order differs from the facade's (ascending mission id), and two
// rows share a trigger: only the first of them unlocks.
std::string achievementRows() {
  return vztest::csvSource<data::AchievementValues>(
      {"#id", "trigger_regular_mission_id", "trigger_regular_mission_stage", "google_play_games_achievement_id",
       "game_center_achievement_id"},
      {{{"a9"}, {9, 1, "gpg-9", "gc-9"}},
       {{"a51"}, {5, 1, "gpg-51", "gc-51"}},
       {{"a52"}, {5, 2, "gpg-52", "gc-52"}},
       {{"b52"}, {5, 2, "gpg-b52", "gc-b52"}},
       {{"a3"}, {3, 4, "gpg-3", "gc-3"}}});
}

// The facade over a status and a table that a test can fill. The members are built in the order
// they are declared, so assets and status must stay above global, and global above records.
struct AchievementFacade {
  // Runs after the facade has been built, which works because the facade shares these assets and
  // the table is needed only when a question is asked.
  AchievementFacade() { assets->put<data::AchievementTable>(achievementRows()); }
  void record(lang::Int mission, lang::Int stage) {
    // The first recorded stage creates the loaded data. Until then the status has none, which is
    // the state before login that the first test starts from.
    if (status->loadedData.isNone()) status->loadedData = lang::Some(common::data::save::LoadedData{});
    // Assigns the mission's entry, so a second call for the same mission replaces its stage:
    // record(3, 5) followed by record(3, 4) leaves stage 4.
    status->loadedData.get().clearedRegularMissions[{mission}] = {stage};
  }
  std::shared_ptr<vztest::AbilityAssets> assets = std::make_shared<vztest::AbilityAssets>();
  std::shared_ptr<reproduce::LogicStatus> status = std::make_shared<reproduce::LogicStatus>();
  std::shared_ptr<GlobalLogic> global = std::make_shared<GlobalLogic>(status, assets);
  GlobalLogicAchievementRecords records{global};
};

// Turns the ids into plain strings, so that a comparison reads easily and a failure prints the
// names.
Lines texts(const std::vector<data::AchievementId>& ids) {
  Lines out;
  for (const auto& id : ids) out.push_back(id.value);
  return out;
}

TEST(GlobalLogicAchievementRecords, RowsInTableOrderAndTheUnlockedIdsInTheFacadesOrder) {
  AchievementFacade f;
  // Before login nothing is unlocked, and every row is still there.
  EXPECT_TRUE(f.records.getUnlockedAchievementIds().empty());
  const auto rows = f.records.getAll();
  Lines ids, googlePlay, gameCenter;
  for (const auto& row : rows) {
    ids.push_back(row.id.value);
    googlePlay.push_back(row.googlePlayGamesAchievementId);
    gameCenter.push_back(row.gameCenterAchievementId);
  }
  EXPECT_EQ(ids, (Lines{"a9", "a51", "a52", "b52", "a3"}));
  EXPECT_EQ(googlePlay, (Lines{"gpg-9", "gpg-51", "gpg-52", "gpg-b52", "gpg-3"}));
  EXPECT_EQ(gameCenter, (Lines{"gc-9", "gc-51", "gc-52", "gc-b52", "gc-3"}));

  f.record(9, 1);
  f.record(5, 2);
  f.record(3, 5);  // no row for (3, 5)
  // Stage 2 of mission 5 matches both a52 and b52, and a52 wins as the earlier row. Mission 5
  // comes before mission 9, although 9 was recorded first and its row stands first in the table.
  EXPECT_EQ(texts(f.records.getUnlockedAchievementIds()), (Lines{"a52", "a9"}));
  EXPECT_EQ(f.records.getUnlockedAchievementIds(), f.global->getUnlockedAchievementIds());
  // Each question builds the repository afresh: a stage recorded since is seen.
  f.record(3, 4);
  // Stage 4 now matches the row of a3, and as mission 3 has the lowest id it moves to the front.
  EXPECT_EQ(texts(f.records.getUnlockedAchievementIds()), (Lines{"a3", "a52", "a9"}));
}

// The assets are empty here. Building the records still succeeds; the error appears when a
// question is asked, and both questions must raise the same code.
TEST(GlobalLogicAchievementRecords, WithoutTheAchievementTableBothQuestionsFailAsTheContainerDoes) {
  auto status = std::make_shared<reproduce::LogicStatus>();
  const GlobalLogicAchievementRecords records(
      std::make_shared<GlobalLogic>(status, std::make_shared<vztest::AbilityAssets>()));
  for (const auto& ask : std::vector<std::function<void()>>{[&] { records.getAll(); },
                                                            [&] { records.getUnlockedAchievementIds(); }}) {
    const auto e = vztest::raised<error::ClientError>(ask);
    ASSERT_TRUE(e);
    EXPECT_EQ(e->code(), 8013);
  }
}

// The section over the facade's records, as the top object hands them.
class Holder final : public jp::tenu::kabo::core::GearHolderImpl {
 public:
  Holder(std::shared_ptr<achievement::Achievement> section,
         std::shared_ptr<achievement::AchievementRecordsForAchievement> records)
      : section(std::move(section)), records(std::move(records)) {
    gear.addPreparationHandler([this](jp::tenu::kabo::core::GearPreparationTool& tool) {
      // The this-> is needed: the constructor's parameters have the same names as the members, and
      // they have been moved from by now.
      tool.diffuse<achievement::AchievementRecordsForAchievement>(this->records);
      tool.bookChild(this->section);
    });
  }
  std::shared_ptr<achievement::Achievement> section;
  std::shared_ptr<achievement::AchievementRecordsForAchievement> records;
};

// The kit as the headless host registers it, available and started as the
// process start does.
struct Kit {
  // The extension host and the achievement class keep state for the whole process. Clearing it
  // here as well as in the destructor makes each case independent of what ran before it.
  Kit() {
    jp::tenu::util::Delay::resetForTesting();
    achievement::GooglePlayGamesAchievement::resetClassState();
    ExtensionHost::clear();
    stand = platform::extension::HeadlessExtensions::install(queue, {}).gameServices;
    // Has to be set before the initialize call below, so that the kit is already available when it
    // starts.
    stand->script.available = true;
    context = ExtensionHost::create(GameServicesStandIn::kId, "");
    context->call("initialize");
    // Delivers whatever the start put in the queue, so that a case begins with none of those
    // events pending.
    queue.drain();
  }
  ~Kit() {
    achievement::GooglePlayGamesAchievement::resetClassState();
    ExtensionHost::clear();
    // Drops events nobody will handle any more, now that the host has been cleared.
    queue.clear();
    jp::tenu::util::Delay::resetForTesting();
  }
  platform::EventQueue queue;
  std::shared_ptr<GameServicesStandIn> stand;
  std::shared_ptr<platform::extension::ExtensionContext> context;
};

TEST(GlobalLogicAchievementRecords, SynchronisationReportsTheUnlockedPlatformIdsInTheFacadesOrder) {
  using KitAnswer = GameServicesStandIn::Answer;
  constexpr int kUnlocked = GameServicesStandIn::kStateUnlocked;
  constexpr int kRevealed = GameServicesStandIn::kStateRevealed;
  // A case sets how the kit answers the load and what it lists; the game's own unlocked
  // achievements are the same in all of them.
  struct Case {
    const char* name;
    KitAnswer load;
    std::vector<GameServicesStandIn::Achievement> listed;
    // The unlocked ids less those the platform already lists as unlocked. In the second case
    // gpg-52 drops out, gpg-9 is merely revealed and so still reported, and gpg-51 and gpg-b52 do
    // not appear because the game has not unlocked them. After a failed load the listing does not
    // count: gpg-3 is reported although it is listed as unlocked.
    Lines reported;
  };
  // Unlocked in the game: a3, a52, a9 (missions 3, 5, 9).
  const std::vector<Case> cases{
      {"nothing on the platform yet", KitAnswer::Succeed, {}, {"gpg-3", "gpg-52", "gpg-9"}},
      {"the platform holds one, lists others revealed",
       KitAnswer::Succeed,
       {{"gpg-9", kRevealed}, {"gpg-52", kUnlocked}, {"gpg-b52", kRevealed}, {"gpg-51", kUnlocked}},
       {"gpg-3", "gpg-9"}},
      {"a failed load reports every unlocked id",
       KitAnswer::Fail,
       {{"gpg-3", kUnlocked}},
       {"gpg-3", "gpg-52", "gpg-9"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Declared before the section and the harness, so it is destroyed after them: the section's
    // factory refers to it.
    Kit kit;
    kit.stand->script.load = c.load;
    kit.stand->script.achievements = c.listed;
    AchievementFacade f;
    // Recorded from the highest mission to the lowest, so the expected order 3, 5, 9 cannot come
    // from the order of recording.
    f.record(9, 1);
    f.record(5, 2);
    f.record(3, 4);
    auto holder = std::make_shared<Holder>(
        std::make_shared<achievement::Achievement>([&kit] {
          return std::make_shared<achievement::GooglePlayGamesAchievement>(kit.context, "client-1.apps.example");
        }),
        std::make_shared<GlobalLogicAchievementRecords>(f.global));
    vztest::HookHarness harness(nullptr, std::vector<std::shared_ptr<jp::tenu::kabo::core::GearHolder>>{holder});
    harness.begin();
    // Counts the closing inputs sent through the entrance. Exactly one is expected in each case,
    // the failed load included, so a caller waiting for the end is not left hanging.
    int done = 0;
    auto entrance = harness.provider().createHookDispatcher<SectionCommand_::SynchronizeAchievement>(
        [&](const achievement::SynchronizeAchievementInput&) { ++done; });
    // The entrance is made by the harness and joins the section's gear before the section is asked
    // to use it.
    holder->section->gearOutside().getImplement().addChild(entrance);
    holder->section->synchronizeAchievement(entrance);
    // Has to come before the checks, so that the kit's queued events are handled by then.
    kit.queue.drain();
    EXPECT_EQ(kit.stand->asked.reported, c.reported);
    EXPECT_EQ(done, 1);
  }
}

}  // namespace
}  // namespace vavuzav::context::global
