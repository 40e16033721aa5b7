/*
 * Holds the invitation timings and limits, filled either from the configuration row or from the
 * server's block, and decides whether a scene accepts invitations. Most getters first trigger the
 * lazy row read and then return a field, so a value can change between two calls if a block
 * arrives. Both fill paths convert seconds to milliseconds on the way in, and readers get the
 * stored number as it is. The scene check shares only the asset container with the rest and
 * touches neither flag.
 */
#include "vavuzav/common/data/attention/config/AttentionConfigLogic.hpp"

#include <limits>

#include "vavuzav/common/data/attention/config/AttentionConfigTables.hpp"
#include "vavuzav/common/data/battle/BattleSceneKind.hpp"
#include "vavuzav/common/data/battle/restore/SingleBattleSceneSource.hpp"
#include "vavuzav/common/data/battle/restore/SingleBattleSceneValues.hpp"
#include "vavuzav/common/data/quest/common/QuestTables.hpp"
#include "vavuzav/common/data/quest/id/SingleQuestIdKindTools.hpp"
#include "vavuzav/common/data/scene/SceneKind.hpp"
#include "vavuzav/common/data/scene/SceneKindTools.hpp"
#include "vavuzav/common/time/TimeSpan.hpp"
#include "vavuzav/master/runtime/ILogicAssetContainer.hpp"
#include "vavuzav/remote/common/config/CommonResponseConfigInfo.hpp"

namespace vavuzav::common::data::attention::config {

namespace {
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
}

// The row has no part in these three intervals: loadMaster leaves them alone, so they stay NaN
// even after it has succeeded.
AttentionConfigLogic::AttentionConfigLogic(const master::runtime::ILogicAssetContainer& logicAssets_)
    : logicAssets(logicAssets_),
      normalPollingInterval(kNaN),
      battlePollingInterval(kNaN),
      recruitmentRedeliverInterval(kNaN) {}

double AttentionConfigLogic::secondsToMilliseconds(lang::Int seconds) {
  // The cast comes before the scaling: 3000000 seconds become 3000000000 ms, which is beyond the
  // 32-bit maximum of 2147483647.
  return time::TimeSpan::seconds(static_cast<double>(seconds)).ms();
}

void AttentionConfigLogic::loadMaster() {
  // Read the whole row before changing anything: a missing row leaves every
  // value and the flag as they were.
  const AttentionConfigValues row = *logicAssets.getMasterTable<AttentionConfigTable>()->get_data().get(ATTENTION_CONFIG_ID);
  // Both references point into the local copy of the row, so they stay valid to the end of the
  // function.
  const auto& delay = row.polling_delay;
  const auto& off = row.disable;
  normalPollingStartDelayRange = {secondsToMilliseconds(delay.normal_seconds_range.min),
                                  secondsToMilliseconds(delay.normal_seconds_range.max)};
  battlePollingStartDelayRange = {secondsToMilliseconds(delay.battle_seconds_range.min),
                                  secondsToMilliseconds(delay.battle_seconds_range.max)};
  multiAttentionLifetime = secondsToMilliseconds(row.multi_attention_lifetime_seconds);
  attentionAnimationTime = secondsToMilliseconds(row.attention_animation_time_seconds);
  // The rate and the two count limits are stored unconverted; only durations go through the
  // seconds conversion.
  contributionScoreRateToParasite = row.contribution_score_rate_to_parasite;
  disableDurationWhenFinishAttention = secondsToMilliseconds(off.finish.duration_seconds);
  declineCountTime = secondsToMilliseconds(off.decline.count_seconds);
  declineCountLimit = off.decline.count_limit;
  disableDurationWhenMenyDecline = secondsToMilliseconds(off.decline.duration_seconds);
  disableDurationWhenUnintentDisconnect = secondsToMilliseconds(off.unintent_disconnect.duration_seconds);
  disableDurationWhenIntentDisconnect = secondsToMilliseconds(off.intent_disconnect.duration_seconds);
  disableDurationWhenRemoteError = secondsToMilliseconds(off.remote_error.duration_seconds);
  sendLogInterval = secondsToMilliseconds(row.attention_log_interval_seconds);
  expireCountLimit = off.expire.count_limit;
  disableDurationWhenExpire = secondsToMilliseconds(off.expire.duration_seconds);
  // From here on loadMasterIfNotLoaded does nothing, so a later change to the table's row would
  // not be picked up.
  hasMasterLoaded = true;
}

// Overwrites the values whether or not the row was read before, and may run repeatedly; the last
// block stands. A field added to loadMaster needs its counterpart here, or it would keep its row
// value, or its initial one if the row was never read.
void AttentionConfigLogic::applyApiResponse(const remote::common::config::CommonResponseConfigInfo& b) {
  normalPollingStartDelayRange = {secondsToMilliseconds(b.polling_delay_normal_seconds_range_min),
                                  secondsToMilliseconds(b.polling_delay_normal_seconds_range_max)};
  battlePollingStartDelayRange = {secondsToMilliseconds(b.polling_delay_battle_seconds_range_min),
                                  secondsToMilliseconds(b.polling_delay_battle_seconds_range_max)};
  // The block is the only source of the two polling intervals and of the redelivery interval and
  // limit below.
  normalPollingInterval = secondsToMilliseconds(b.attention_polling_interval_seconds_normal);
  battlePollingInterval = secondsToMilliseconds(b.attention_polling_interval_seconds_battle);
  multiAttentionLifetime = secondsToMilliseconds(b.multi_attention_lifetime_seconds);
  attentionAnimationTime = secondsToMilliseconds(b.attention_animation_time_seconds);
  contributionScoreRateToParasite = b.contribution_score_rate_to_parasite;
  disableDurationWhenFinishAttention = secondsToMilliseconds(b.disable_finish_duration_seconds);
  declineCountTime = secondsToMilliseconds(b.disable_decline_count_seconds);
  declineCountLimit = b.disable_decline_count_limit;
  disableDurationWhenMenyDecline = secondsToMilliseconds(b.disable_decline_duration_seconds);
  disableDurationWhenUnintentDisconnect = secondsToMilliseconds(b.disable_unintent_disconnect_duration_seconds);
  disableDurationWhenIntentDisconnect = secondsToMilliseconds(b.disable_intent_disconnect_duration_seconds);
  disableDurationWhenRemoteError = secondsToMilliseconds(b.disable_remote_error_duration_seconds);
  sendLogInterval = secondsToMilliseconds(b.attention_log_interval_seconds);
  expireCountLimit = b.disable_expire_count_limit;
  disableDurationWhenExpire = secondsToMilliseconds(b.disable_expire_duration_seconds);
  recruitmentRedeliverInterval = secondsToMilliseconds(b.attention_recruitment_interval_seconds);
  recruitmentRedeliverLimit = b.attention_recruitment_redeliver_limit;
  // Keeps a later getter from reading the row over the server's values. If the block comes first,
  // the row is never read and hasMasterLoaded stays false.
  hasResponseApplied = true;
}

// The scene kind alone settles most of the decision; only the ByQuestCategory answer leaves the
// switch and needs master data.
bool AttentionConfigLogic::isSceneReceivableAttention(const scene::SceneKind& sceneKind) const {
  switch (scene::SceneKindTools::getAttentionReceipt(sceneKind)) {
    case scene::SceneAttentionReceipt::Receivable:
      return true;
    case scene::SceneAttentionReceipt::Refused:
      return false;
    case scene::SceneAttentionReceipt::ByQuestCategory:
      break;
  }
  // Only a single-play battle is decided by its category.
  const auto& single = sceneKind.as<scene::SceneKind::Battle>().value->as<battle::BattleSceneKind::Single>();
  // The quest id is first resolved to its category, because the permission is set per category and
  // not per quest.
  const lang::Int category = quest::id::SingleQuestIdKindTools::resolveCategory(single.value->values->questId);
  const auto table = logicAssets.getMasterTable<quest::common::QuestCategoryTable>();
  return (*table->get_data().get(category)).attention_enable_in_battle;
}

// Not const, like the getters below, because the first call may fill the fields. When the row is
// missing, the error leaves through the getter and no value is returned.
double AttentionConfigLogic::getSendLogInterval() {
  loadMasterIfNotLoaded();
  return sendLogInterval;
}
// The range can come from the row while getPollingInterval still gives NaN, since only the
// server's block supplies the interval.
AttentionConfigLogic::Range AttentionConfigLogic::getPollingStartDelayRange(bool battle) {
  loadMasterIfNotLoaded();
  return battle ? battlePollingStartDelayRange : normalPollingStartDelayRange;
}
// Reading this also fills the animation time, whose own getter does not load and gives 0 until a
// loading getter or a server block has run.
double AttentionConfigLogic::getMultiAttentionLifetime() {
  loadMasterIfNotLoaded();
  return multiAttentionLifetime;
}
// A plain count, unlike the milliseconds of getDisableDurationWhenExpire; both fill paths set the
// two together, so they come from the same source.
lang::Int AttentionConfigLogic::getExpireCountLimit() {
  loadMasterIfNotLoaded();
  return expireCountLimit;
}
double AttentionConfigLogic::getDisableDurationWhenUnintentDisconnect() {
  loadMasterIfNotLoaded();
  return disableDurationWhenUnintentDisconnect;
}
double AttentionConfigLogic::getDisableDurationWhenRemoteError() {
  loadMasterIfNotLoaded();
  return disableDurationWhenRemoteError;
}
// Set together with the decline count time and limit, so the three do not mix row and server
// values as long as no block is applied between the reads.
double AttentionConfigLogic::getDisableDurationWhenMenyDecline() {
  loadMasterIfNotLoaded();
  return disableDurationWhenMenyDecline;
}
double AttentionConfigLogic::getDisableDurationWhenIntentDisconnect() {
  loadMasterIfNotLoaded();
  return disableDurationWhenIntentDisconnect;
}
double AttentionConfigLogic::getDisableDurationWhenFinishAttention() {
  loadMasterIfNotLoaded();
  return disableDurationWhenFinishAttention;
}
double AttentionConfigLogic::getDisableDurationWhenExpire() {
  loadMasterIfNotLoaded();
  return disableDurationWhenExpire;
}
// In milliseconds, so it must be compared with elapsed milliseconds: a row value of 60 seconds is
// returned as 60000.
double AttentionConfigLogic::getDeclineCountTime() {
  loadMasterIfNotLoaded();
  return declineCountTime;
}
lang::Int AttentionConfigLogic::getDeclineCountLimit() {
  loadMasterIfNotLoaded();
  return declineCountLimit;
}
// Returned exactly as the row or the server's block gives it, with no scaling or range check.
double AttentionConfigLogic::getContributionScoreRateToParasite() {
  loadMasterIfNotLoaded();
  return contributionScoreRateToParasite;
}

}  // namespace vavuzav::common::data::attention::config
