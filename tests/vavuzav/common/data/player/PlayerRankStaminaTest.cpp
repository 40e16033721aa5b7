// Rank from rank points (a total at a rank's threshold is that rank, equal
// thresholds give the higher rank, points below the table fail with 7200),
// the caches, the server's rank points (a value below the table is refused
// so that the rank stays readable), the rank-up report only when a cached
// rank rises, and stamina from the clock, its margin, its rest time and a
// recovery interval of 0.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>

#include "support/NoteCapture.hpp"
#include "support/Raised.hpp"
#include "vavuzav/channels/KestrunSDKExtension.hpp"
#include "vavuzav/common/data/player/support/PlayerFixture.hpp"
#include "vavuzav/error/ClientError.hpp"

namespace playerRankStaminaTest {

namespace {

using lang::Int;
using vavuzav::channels::KestrunSDKExtension;
using vavuzav::error::ClientError;

constexpr double kStart = 1'767'214'800'000.0;

// Ranks 1 to 5 at 0, 100, 300, 300 and 600 rank points; stamina limits 10,
// 20, 30, 40 and 50; rank 5 shortens the recovery interval by a quarter.
struct World : vztest::PlayerWorld {
  explicit World(double rateAtFive = 0.25, Int recovery = 300) {
    vztest::putConfig(*assets,
                      {{"stamina_recovery_seconds", std::to_string(recovery)}, {"max_stamina_overflow", "999"}});
    vztest::putRanks(*assets,
                     {{1, 0, 10, 0}, {2, 100, 20, 0}, {3, 300, 30, 0}, {4, 300, 40, 0}, {5, 600, 50, rateAtFive}});
    clock->set(kStart);
    KestrunSDKExtension::getInstance().clearReports();
  }
  void points(Int n) { save->userInfo.rank_point = {n}; }
  const std::vector<std::string>& reports() const { return KestrunSDKExtension::getInstance().levelUpReports(); }
};

void expect7200(const std::function<void()>& f) {
  const auto e = vztest::raised<ClientError>(f);
  ASSERT_TRUE(e);
  EXPECT_EQ(e->code(), 7200);
  EXPECT_EQ(e->messageText(), "PlayerRank主数据上没有行");
}

TEST(PlayerRank, SearchTakesTheLastThresholdNotAboveThePoints) {
  World w;
  const auto& p = *w.player;
  const struct {
    Int points;
    Int rank;
  } cases[] = {{0, 1}, {99, 1}, {100, 2}, {299, 2}, {300, 4}, {599, 4}, {600, 5}, {1'000'000, 5}};
  for (const auto& c : cases) EXPECT_EQ(p.searchRank(c.points), c.rank) << c.points;
  expect7200([&] { p.searchRank(-1); });
  EXPECT_EQ(p.get_sortedRankTableKeys(), (std::vector<Int>{1, 2, 3, 4, 5}));
  EXPECT_EQ(p.getRankThresholds(), (std::vector<Int>{0, 100, 300, 300, 600}));
  EXPECT_EQ(p.get_maxRank(), 5);
  EXPECT_EQ(p.get_maxRankPoint(), 600);

  World empty;
  vztest::putRanks(*empty.assets, {});
  expect7200([&] { empty.player->searchRank(0); });
  expect7200([&] { empty.player->get_maxRank(); });
  expect7200([&] { w.player->getMaxStaminaByRank(6); });
}

TEST(PlayerRank, RankPointsReadsAndTheClientsAdditions) {
  World w;
  w.points(150);
  auto& p = *w.player;
  EXPECT_EQ(p.get_rank(), 2);
  EXPECT_EQ(p.get_currentRankPoint(), 100);
  EXPECT_EQ(p.get_nextRankPoint(), lang::Some(Int{300}));
  EXPECT_EQ(p.get_maxStamina(), 20);
  // The rank is cached: a write from outside the model is not seen.
  w.points(650);
  EXPECT_EQ(p.get_rank(), 2);
  w.points(500);
  EXPECT_EQ(p.getRankPointGainedRank(99), 4);
  EXPECT_EQ(p.getRankPointGainedRank(100), 5);  // the highest total, no search
  EXPECT_EQ(p.getRankPointGainedRank(std::numeric_limits<Int>::max()), 5);
  p.addRankPoint(1000);
  EXPECT_EQ(p.get_rankPoint(), 600);
  EXPECT_EQ(p.get_rank(), 5);
  EXPECT_EQ(p.get_nextRankPoint(), lang::None);
  expect7200([&] { p.addRankPoint(-601); });
  EXPECT_EQ(p.get_rankPoint(), 600);  // nothing stored
  EXPECT_TRUE(w.reports().empty());   // the client's additions are not reported
}

TEST(PlayerRank, TheServersRankPointsReportOnlyARiseOfACachedRank) {
  World w;
  w.save->viewerId = {123456789};
  w.save->userInfo.name = "名\"x";
  w.points(150);
  auto& p = *w.player;
  // Not cached yet: a crossing is stored without a report.
  EXPECT_TRUE(p.applyRankPoint(320));
  EXPECT_TRUE(w.reports().empty());
  EXPECT_EQ(p.get_rank(), 4);
  EXPECT_TRUE(p.applyRankPoint(320));  // equal: nothing
  EXPECT_TRUE(p.applyRankPoint(599));  // within the rank
  EXPECT_TRUE(w.reports().empty());
  w.clock->set(kStart + 5);
  EXPECT_TRUE(p.applyRankPoint(600));
  ASSERT_EQ(w.reports().size(), 1u);
  EXPECT_EQ(w.reports()[0], R"({"zoneId":"~","roleId":123456789,"roleName":"名\"x","roleLevel":"5",)"
                            R"("zoneName":"~","roleCTime":1767214800005})");
  EXPECT_TRUE(p.applyRankPoint(100));  // a fall is stored, not reported
  EXPECT_EQ(p.get_rank(), 2);
  EXPECT_EQ(w.reports().size(), 1u);

  // One value below the table would break every rank read after it.
  vztest::NoteCapture notes;
  EXPECT_FALSE(p.applyRankPoint(-5));
  ASSERT_FALSE(notes.lines.empty());
  EXPECT_NE(notes.lines.back().text.find("rank points below the rank table refused: -5 (kept 100)"), std::string::npos)
      << notes.lines.back().text;
  EXPECT_EQ(p.get_rankPoint(), 100);
  EXPECT_EQ(w.player->get_rank(), 2);
  EXPECT_EQ(w.makePlayer()->get_rank(), 2);
}

TEST(PlayerStamina, RecoversToTheLimitAndHoldsWhatIsAboveIt) {
  World w;
  w.points(0);  // rank 1: limit 10, 300 s a point
  w.save->userInfo.stamina_heal_time = {kStart / 1000};
  const auto& p = *w.player;
  const struct {
    Int base;
    double after;  // ms after the reference time
    double stamina;
  } cases[] = {
      {2, 600'000, 4},    {2, 150'000, 2.5}, {2, 1e9, 10}, {12, 600'000, 12},  // above the limit it stays
      {12, -600'000, 10},  // before the reference time it counts back
      {0, -600'000, 0},    // never below 0
  };
  for (const auto& c : cases) {
    w.save->userInfo.stamina = {c.base};
    w.clock->set(kStart + c.after);
    EXPECT_EQ(p.getCurrentStamina(), c.stamina) << c.base << " " << c.after;
  }
}

TEST(PlayerStamina, WorkedExamples) {
  World w;
  w.points(600);  // rank 5: limit 50, 300 s shortened by a quarter
  EXPECT_EQ(w.player->get_staminaRecoverySeconds(), 225);
  World plain(0);
  plain.points(600);
  plain.save->userInfo.stamina_heal_time = {kStart / 1000};
  const auto& p = *plain.player;
  plain.save->userInfo.stamina = {10};
  plain.clock->set(kStart + 600'000);
  EXPECT_EQ(p.get_currentStamina(), 12);
  EXPECT_FALSE(p.isStaminaMax());
  plain.save->userInfo.stamina = {60};
  EXPECT_EQ(p.get_currentStamina(), 60);
  EXPECT_TRUE(p.isStaminaMax());
  EXPECT_EQ(p.get_maxStaminaRestTime(), 0);
  plain.save->userInfo.stamina = {49};
  plain.clock->set(kStart + 150'000);
  EXPECT_EQ(p.get_maxStaminaRestTime(), 150'000);
  // The margin: 4.99999999995 shows 5, 4.9 shows 4.
  plain.save->userInfo.stamina = {4};
  plain.clock->set(kStart + 0.99999999995 * 300'000);
  EXPECT_EQ(p.get_currentStamina(), 5);
  plain.clock->set(kStart + 0.9 * 300'000);
  EXPECT_EQ(p.get_currentStamina(), 4);
}

TEST(PlayerStamina, NoTimeYetAndARecoveryIntervalOfZero) {
  World w;
  w.clock->now = lang::None;
  w.points(0);
  EXPECT_EQ(w.player->getOptionalCurrentStamina(), lang::None);
  w.clock->set(kStart);
  w.save->userInfo.stamina = {3};
  w.save->userInfo.stamina_heal_time = {kStart / 1000};
  EXPECT_EQ(w.player->getOptionalCurrentStamina(), lang::Some(Int{3}));

  // A rank that shortens the interval by all of it: stamina stands at its
  // cap at once, with no time left to wait, and no NaN at the reference time.
  World full(1.0);
  full.points(600);
  full.save->userInfo.stamina = {3};
  full.save->userInfo.stamina_heal_time = {kStart / 1000};
  EXPECT_EQ(full.player->get_staminaRecoverySeconds(), 0);
  EXPECT_EQ(full.player->getCurrentStamina(), 50);
  EXPECT_EQ(full.player->get_maxStaminaRestTime(), 0);
  EXPECT_TRUE(full.player->isStaminaMax());
  full.save->userInfo.stamina = {70};
  EXPECT_EQ(full.player->get_currentStamina(), 70);
}

}  // namespace

}  // namespace playerRankStaminaTest
