// Re-sharing the player's own room: at the start, then at the first tick
// at or after each interval while the connection is up and the room has
// fewer than three mates, up to the limit; a NaN interval never re-shares.
#include <gtest/gtest.h>

#include <vector>

#include "vavuzav/common/data/ability/support/AbilityAssets.hpp"
#include "vavuzav/common/data/attention/config/AttentionConfigLogic.hpp"
#include "vavuzav/context/attention/AttentionRecruitmentRedeliverTimer.hpp"
#include "vavuzav/context/attention/support/AttentionDoubles.hpp"
#include "vavuzav/remote/common/config/CommonResponseConfigInfo.hpp"

namespace {

using vavuzav::common::data::attention::config::AttentionConfigLogic;
using vavuzav::common::data::quest::id::MultiQuestIdKind;
using vavuzav::context::attention::AttentionRecruitmentRedeliverTimer;

struct TimerRig {
  explicit TimerRig(lang::Int limit, lang::Int intervalSeconds = 60, bool configured = true) {
    if (configured) {
      vavuzav::remote::common::config::CommonResponseConfigInfo block;
      block.attention_recruitment_redeliver_limit = limit;
      block.attention_recruitment_interval_seconds = intervalSeconds;
      config.applyApiResponse(block);
    }
  }
  // Ticks every second (a tick is every 20th logic step) up to the time.
  void runTo(double ms) {
    while (clock.now + 1000 <= ms) {
      clock.now += 1000;
      timer.update();
    }
  }
  vztest::AbilityAssets assets;
  vztest::ScriptedClock clock;
  vztest::RecordingAttentionRemote remote;
  vztest::ScriptedRoomContact contact;
  AttentionConfigLogic config{assets};
  AttentionRecruitmentRedeliverTimer timer{clock, remote, contact, config};
};

const MultiQuestIdKind kQuest = MultiQuestIdKind::Normal{};

TEST(AttentionRecruitmentRedeliverTimer, SharesAtTheStartAndEachIntervalUpToTheLimit) {
  struct Case {
    lang::Int limit;
    std::size_t shares;
  };
  for (const Case c : {Case{3, 3}, Case{1, 1}, Case{0, 0}}) {
    TimerRig rig(c.limit);
    rig.clock.now = 500;
    rig.timer.start(kQuest, "12345");
    EXPECT_EQ(rig.remote.shares.size(), c.limit > 0 ? 1u : 0u) << c.limit;
    rig.runTo(60000);
    EXPECT_EQ(rig.remote.shares.size(), c.limit > 0 ? 1u : 0u) << "before 60 s after the share, limit " << c.limit;
    rig.runTo(61000);  // the first tick at or after 60.5 s
    rig.runTo(300000);
    EXPECT_EQ(rig.remote.shares.size(), c.shares) << c.limit;
    EXPECT_EQ(rig.timer.get_recruitCount(), static_cast<lang::Int>(c.shares));
    for (const auto& s : rig.remote.shares) {
      EXPECT_EQ(s.roomNumber, "12345");
      EXPECT_EQ(s.shareTypes, std::vector<lang::Int>{3});
      EXPECT_TRUE(s.quest == kQuest);
    }
  }
}

TEST(AttentionRecruitmentRedeliverTimer, ReSharesAtTheFirstTicksAfterEachInterval) {
  TimerRig rig(3);
  std::vector<double> times;
  rig.timer.start(kQuest, "1");
  times.push_back(rig.clock.now);
  for (int t = 0; t < 300; ++t) {
    const std::size_t before = rig.remote.shares.size();
    rig.clock.now += 1000;
    rig.timer.update();
    if (rig.remote.shares.size() != before) times.push_back(rig.clock.now);
  }
  EXPECT_EQ(times, (std::vector<double>{0, 60000, 120000}));
}

TEST(AttentionRecruitmentRedeliverTimer, AFullRoomOrAClosedConnectionHoldsTheReShare) {
  for (const bool closeIt : {false, true}) {
    TimerRig rig(3);
    rig.timer.start(kQuest, "1");
    if (closeIt) {
      rig.contact.connecting = false;
    } else {
      rig.contact.mates = 3;
    }
    rig.runTo(90000);
    EXPECT_EQ(rig.remote.shares.size(), 1u) << closeIt;
    rig.contact.connecting = true;
    rig.contact.mates = 2;
    rig.runTo(91000);
    EXPECT_EQ(rig.remote.shares.size(), 2u) << closeIt;
  }
}

TEST(AttentionRecruitmentRedeliverTimer, StopThenStartSharesAtOnce) {
  TimerRig rig(3);
  rig.timer.start(kQuest, "1");
  rig.runTo(10000);
  rig.timer.stop();
  rig.runTo(200000);
  EXPECT_EQ(rig.remote.shares.size(), 1u);  // stopped: no re-share
  rig.timer.start(kQuest, "1");
  EXPECT_EQ(rig.remote.shares.size(), 2u);
  EXPECT_EQ(rig.timer.get_recruitCount(), 1);
}

TEST(AttentionRecruitmentRedeliverTimer, NoServerBlockMeansNoShare) {
  // Before any block the limit is 0 and the interval NaN: the start shares
  // nothing and no tick does.
  TimerRig rig(0, 0, false);
  rig.timer.start(kQuest, "1");
  rig.runTo(600000);
  EXPECT_TRUE(rig.remote.shares.empty());
}

}  // namespace
