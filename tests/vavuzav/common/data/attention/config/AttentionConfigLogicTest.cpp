// The invitation configuration's two sources: the master row read lazily
// and at most once, the server block that always wins and replaces every
// value, seconds held as milliseconds, and a missing row retried.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "support/Raised.hpp"
#include "vavuzav/common/data/ability/support/AbilityAssets.hpp"
#include "vavuzav/common/data/attention/config/AttentionConfigLogic.hpp"
#include "vavuzav/common/data/attention/config/AttentionConfigTables.hpp"
#include "vavuzav/error/ClientError.hpp"
#include "vavuzav/remote/common/config/CommonResponseConfigInfo.hpp"

namespace {

using namespace vavuzav::common::data::attention::config;
using vavuzav::error::ClientError;
using vavuzav::remote::common::config::CommonResponseConfigInfo;
using Range = AttentionConfigLogic::Range;

// Every seconds column a distinct value, so a value read from the wrong
// column shows.
AttentionConfigValues masterRow() {
  AttentionConfigValues v;
  v.polling_delay.normal_seconds_range = {1, 2};
  v.polling_delay.battle_seconds_range = {3, 4};
  v.multi_attention_lifetime_seconds = 5;
  v.attention_animation_time_seconds = 6;
  v.contribution_score_rate_to_parasite = 0.1;
  v.attention_log_interval_seconds = 7;
  v.disable.finish.duration_seconds = 8;
  // In order: the seconds over which declines are counted, the number allowed, and the seconds of
  // the disabling. The getters should give 9000, 10 and 11000.
  v.disable.decline = {9, 10, 11};
  v.disable.unintent_disconnect.duration_seconds = 12;
  // Negative on purpose, to show that a master value below zero is held as 0 ms.
  v.disable.intent_disconnect.duration_seconds = -5;
  v.disable.remote_error.duration_seconds = 14;
  // The limit comes first here and the duration second, unlike the decline group, which opens with
  // its counting time. The getters should give 15 and 16000.
  v.disable.expire = {15, 16};
  return v;
}

// Gives each value but the score rate its own offset from base. Offsets 1 to 16 follow the
// numbering of masterRow, so with base 100 a value left over from the master shows as 7000 where
// 107000 is expected. Offsets 17 to 20 are the values that have no master column.
CommonResponseConfigInfo block(lang::Int base) {
  CommonResponseConfigInfo b;
  b.polling_delay_normal_seconds_range_min = base + 1;
  b.polling_delay_normal_seconds_range_max = base + 2;
  b.polling_delay_battle_seconds_range_min = base + 3;
  b.polling_delay_battle_seconds_range_max = base + 4;
  b.multi_attention_lifetime_seconds = base + 5;
  b.attention_animation_time_seconds = base + 6;
  // A fixed fraction that does not move with base. It differs from the master's 0.1, so it tells a
  // block from the master, but not one block from another.
  b.contribution_score_rate_to_parasite = 0.25;
  b.attention_log_interval_seconds = base + 7;
  b.disable_finish_duration_seconds = base + 8;
  b.disable_decline_count_seconds = base + 9;
  b.disable_decline_count_limit = base + 10;
  b.disable_decline_duration_seconds = base + 11;
  b.disable_unintent_disconnect_duration_seconds = base + 12;
  b.disable_intent_disconnect_duration_seconds = base + 13;
  b.disable_remote_error_duration_seconds = base + 14;
  b.disable_expire_count_limit = base + 15;
  b.disable_expire_duration_seconds = base + 16;
  b.attention_polling_interval_seconds_normal = base + 17;
  b.attention_polling_interval_seconds_battle = base + 18;
  b.attention_recruitment_interval_seconds = base + 19;
  b.attention_recruitment_redeliver_limit = base + 20;
  return b;
}

// The id is a parameter so that a test can store the row under an id the logic does not ask for.
// It looks for id 1; with id 2 the table exists but the read fails.
void putRow(vztest::AbilityAssets& assets, lang::Int id) {
  assets.put<AttentionConfigTable>(vztest::csvSource<AttentionConfigValues>(
      {"#id", "polling_delay", "multi_attention_lifetime_seconds", "attention_animation_time_seconds",
       "contribution_score_rate_to_parasite", "attention_log_interval_seconds", "disable"},
      {{{std::to_string(id)}, masterRow()}}));
}

// Every value through its getter, loading ones first.
void expectBlockValues(AttentionConfigLogic& c, lang::Int base) {
  // The factor is a double, so the expected value is worked out as the logic holds it: base 100
  // and k 7 give 107000.0.
  const auto ms = [base](lang::Int k) { return (base + k) * 1000.0; };
  EXPECT_EQ(c.getPollingStartDelayRange(false), (Range{ms(1), ms(2)}));
  EXPECT_EQ(c.getPollingStartDelayRange(true), (Range{ms(3), ms(4)}));
  EXPECT_EQ(c.getMultiAttentionLifetime(), ms(5));
  EXPECT_EQ(c.getAttentionAnimationTime(), ms(6));
  EXPECT_EQ(c.getContributionScoreRateToParasite(), 0.25);
  EXPECT_EQ(c.getSendLogInterval(), ms(7));
  EXPECT_EQ(c.getDisableDurationWhenFinishAttention(), ms(8));
  EXPECT_EQ(c.getDeclineCountTime(), ms(9));
  // A limit is a count, not a time, so it is compared without the factor of 1000. The same holds
  // for the expire and redeliver limits below.
  EXPECT_EQ(c.getDeclineCountLimit(), base + 10);
  EXPECT_EQ(c.getDisableDurationWhenMenyDecline(), ms(11));
  EXPECT_EQ(c.getDisableDurationWhenUnintentDisconnect(), ms(12));
  EXPECT_EQ(c.getDisableDurationWhenIntentDisconnect(), ms(13));
  EXPECT_EQ(c.getDisableDurationWhenRemoteError(), ms(14));
  EXPECT_EQ(c.getExpireCountLimit(), base + 15);
  EXPECT_EQ(c.getDisableDurationWhenExpire(), ms(16));
  EXPECT_EQ(c.getPollingInterval(false), ms(17));
  EXPECT_EQ(c.getPollingInterval(true), ms(18));
  EXPECT_EQ(c.getRecruitmentRedeliverInterval(), ms(19));
  EXPECT_EQ(c.getRecruitmentRedeliverLimit(), base + 20);
}

TEST(AttentionConfigLogic, BeforeAnySourceIntervalsAreNotANumber) {
  vztest::AbilityAssets assets;
  putRow(assets, 1);
  AttentionConfigLogic c(assets);
  // This getter does not load the master row. Before any source it gives its initial 0, although a
  // row with 6 seconds is there to be read.
  EXPECT_EQ(c.getAttentionAnimationTime(), 0);
  // NaN is unequal even to itself, so an equality check could not be used here.
  EXPECT_TRUE(std::isnan(c.getPollingInterval(false)));
  EXPECT_TRUE(std::isnan(c.getPollingInterval(true)));
  EXPECT_TRUE(std::isnan(c.getRecruitmentRedeliverInterval()));
  EXPECT_EQ(c.getRecruitmentRedeliverLimit(), 0);
  EXPECT_FALSE(c.get_hasMasterLoaded());
  // No table was looked up, which proves that the getters called above leave the master alone.
  EXPECT_TRUE(assets.lookups.empty());
}

TEST(AttentionConfigLogic, TheMasterRowIsReadOnceByTheFirstLoadingGetter) {
  vztest::AbilityAssets assets;
  putRow(assets, 1);
  AttentionConfigLogic c(assets);
  // This call has to come first: it is a loading getter and pulls in the whole row, 5 seconds
  // becoming 5000 ms.
  EXPECT_EQ(c.getMultiAttentionLifetime(), 5000);
  EXPECT_TRUE(c.get_hasMasterLoaded());
  // Gives 6000 only because the call above has loaded the row; asked first, it would still give 0.
  EXPECT_EQ(c.getAttentionAnimationTime(), 6000);
  EXPECT_EQ(c.getPollingStartDelayRange(false), (Range{1000, 2000}));
  EXPECT_EQ(c.getPollingStartDelayRange(true), (Range{3000, 4000}));
  EXPECT_EQ(c.getContributionScoreRateToParasite(), 0.1);
  EXPECT_EQ(c.getSendLogInterval(), 7000);
  EXPECT_EQ(c.getDisableDurationWhenFinishAttention(), 8000);
  EXPECT_EQ(c.getDeclineCountTime(), 9000);
  EXPECT_EQ(c.getDeclineCountLimit(), 10);
  EXPECT_EQ(c.getDisableDurationWhenMenyDecline(), 11000);
  EXPECT_EQ(c.getDisableDurationWhenUnintentDisconnect(), 12000);
  EXPECT_EQ(c.getDisableDurationWhenIntentDisconnect(), 0);  // -5 s
  EXPECT_EQ(c.getDisableDurationWhenRemoteError(), 14000);
  EXPECT_EQ(c.getExpireCountLimit(), 15);
  EXPECT_EQ(c.getDisableDurationWhenExpire(), 16000);
  // The values without a master column keep what they held.
  EXPECT_TRUE(std::isnan(c.getPollingInterval(false)));
  EXPECT_TRUE(std::isnan(c.getRecruitmentRedeliverInterval()));
  // The lookups are counted per table. One table with a count of 1 means that the many getters
  // above shared a single read.
  EXPECT_EQ(assets.lookups.size(), 1u);
  EXPECT_EQ(assets.lookups.begin()->second, 1);
}

TEST(AttentionConfigLogic, TheServerBlockWinsAndTheLastOneHolds) {
  {  // a block first: the master is never opened
    vztest::AbilityAssets assets;
    putRow(assets, 1);
    AttentionConfigLogic c(assets);
    c.applyApiResponse(block(100));
    expectBlockValues(c, 100);
    EXPECT_TRUE(assets.lookups.empty());
    // Every loading getter has been called by now, yet the flag stays false: an applied block is
    // enough to keep them from the master.
    EXPECT_FALSE(c.get_hasMasterLoaded());
  }
  {  // after a master read, then a second block
    vztest::AbilityAssets assets;
    putRow(assets, 1);
    AttentionConfigLogic c(assets);
    // Forces the master read before the block arrives, so that the block has loaded values to
    // replace. The same getter has to move from 7000 to 107000, and to 207000 after the second
    // block.
    EXPECT_EQ(c.getSendLogInterval(), 7000);
    c.applyApiResponse(block(100));
    expectBlockValues(c, 100);
    c.applyApiResponse(block(200));
    expectBlockValues(c, 200);
    EXPECT_TRUE(c.get_hasResponseApplied());
  }
}

TEST(AttentionConfigLogic, SecondsBecomeMillisecondsWithoutWrapping) {
  // Seconds below zero become 0. 2147484 is the smallest whole number of seconds whose
  // milliseconds no longer fit a 32-bit integer: 2147484000 is 353 above the maximum of
  // 2147483647. The last case is the largest value the seconds can take.
  const std::pair<lang::Int, double> cases[] = {
      {30, 30000}, {-5, 0}, {0, 0}, {2147484, 2147484000.0}, {2147483647, 2147483647000.0}};
  for (const auto& [seconds, ms] : cases) {
    EXPECT_EQ(AttentionConfigLogic::secondsToMilliseconds(seconds), ms) << seconds;
  }
  vztest::AbilityAssets assets;
  AttentionConfigLogic c(assets);
  auto b = block(0);
  // Sends the large and the negative case through a block as well, since the table above only
  // calls the conversion directly.
  b.disable_remote_error_duration_seconds = 2147484;
  b.disable_finish_duration_seconds = -5;
  c.applyApiResponse(b);
  EXPECT_EQ(c.getDisableDurationWhenRemoteError(), 2147484000.0);
  EXPECT_EQ(c.getDisableDurationWhenFinishAttention(), 0);
}

TEST(AttentionConfigLogic, AMissingRowFailsAndIsTriedAgain) {
  vztest::AbilityAssets assets;
  // The table is there, but its one row has id 2, so the lookup of the configuration row fails.
  putRow(assets, 2);
  AttentionConfigLogic c(assets);
  // The second round shows that a failure leaves nothing behind: the flag stays false, and the
  // getter raises the same code again instead of giving an initial value.
  for (int attempt = 0; attempt < 2; ++attempt) {
    const auto e = vztest::raised<ClientError>([&] { c.getMultiAttentionLifetime(); });
    ASSERT_TRUE(e) << attempt;
    EXPECT_EQ(e->code(), 8601);
    EXPECT_FALSE(c.get_hasMasterLoaded());
  }
  // One lookup for each attempt. A count of 1 would mean that the failed read had been remembered.
  EXPECT_EQ(assets.lookups.begin()->second, 2);
}

}  // namespace
