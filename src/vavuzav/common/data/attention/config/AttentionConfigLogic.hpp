#pragma once
// The invitation system's timings and counts. Two sources: row 1 of the
// configuration table, read lazily at most once and only while no server
// block has been applied, and the server's block, which always wins and
// replaces every value each time. Durations are held in milliseconds; the
// polling and re-share intervals are NaN until a server block gives them,
// so the interval tests that use them never succeed before.
// It also says in which scenes an invitation may be received.
#include <string_view>

#include "lang/Int.hpp"

namespace vavuzav::common::data::scene {
struct SceneKind;
}
namespace vavuzav::master::runtime {
class ILogicAssetContainer;
}
namespace vavuzav::remote::common::config {
struct CommonResponseConfigInfo;
}

namespace vavuzav::common::data::attention::config {

class AttentionConfigLogic {
 public:
  static constexpr std::string_view kTypeName = "vavuzav.common.data.attention.config.AttentionConfigLogic";
  // The row of the co-op invitation configuration table the client reads.
  static constexpr lang::Int ATTENTION_CONFIG_ID = 1;

  // A range of milliseconds.
  struct Range {
    double min = 0;
    double max = 0;
    bool operator==(const Range&) const = default;
  };

  explicit AttentionConfigLogic(const master::runtime::ILogicAssetContainer& logicAssets);

  // A missing row raises the master map's missing-key error (8601) and
  // leaves the row unread, so the next loading getter tries again. Inline:
  // every loading getter asks, and the system's tick reads some of them.
  void loadMasterIfNotLoaded() {
    if (!hasMasterLoaded && !hasResponseApplied) loadMaster();
  }
  void applyApiResponse(const remote::common::config::CommonResponseConfigInfo& block);

  bool get_hasMasterLoaded() const { return hasMasterLoaded; }
  bool get_hasResponseApplied() const { return hasResponseApplied; }

  // These read the master row first.
  double getSendLogInterval();
  Range getPollingStartDelayRange(bool battle);
  double getMultiAttentionLifetime();
  lang::Int getExpireCountLimit();
  double getDisableDurationWhenUnintentDisconnect();
  double getDisableDurationWhenRemoteError();
  double getDisableDurationWhenMenyDecline();
  double getDisableDurationWhenIntentDisconnect();
  double getDisableDurationWhenFinishAttention();
  double getDisableDurationWhenExpire();
  double getDeclineCountTime();
  lang::Int getDeclineCountLimit();
  double getContributionScoreRateToParasite();

  // These give the current value and never read the master row.
  lang::Int getRecruitmentRedeliverLimit() const { return recruitmentRedeliverLimit; }
  double getRecruitmentRedeliverInterval() const { return recruitmentRedeliverInterval; }
  double getPollingInterval(bool battle) const { return battle ? battlePollingInterval : normalPollingInterval; }
  double getAttentionAnimationTime() const { return attentionAnimationTime; }

  // Whether an invitation may be received while the scene is current; a
  // single-play battle asks its quest category's row, and a category
  // without one raises the master map's missing-key error (8601). Never
  // reads the configuration row.
  bool isSceneReceivableAttention(const scene::SceneKind& scene) const;

  // Whole seconds as milliseconds, in doubles (a 32-bit product would wrap
  // into a negative pause); a negative count gives 0.
  static double secondsToMilliseconds(lang::Int seconds);

 private:
  // Reads the row into every value and sets hasMasterLoaded.
  void loadMaster();

  const master::runtime::ILogicAssetContainer& logicAssets;
  bool hasMasterLoaded = false;
  bool hasResponseApplied = false;

  Range normalPollingStartDelayRange;
  Range battlePollingStartDelayRange;
  double normalPollingInterval;
  double battlePollingInterval;
  double multiAttentionLifetime = 0;
  double attentionAnimationTime = 0;
  double contributionScoreRateToParasite = 0;
  double disableDurationWhenFinishAttention = 0;
  double declineCountTime = 0;
  lang::Int declineCountLimit = 0;
  double disableDurationWhenMenyDecline = 0;
  double disableDurationWhenUnintentDisconnect = 0;
  double disableDurationWhenIntentDisconnect = 0;
  double disableDurationWhenRemoteError = 0;
  double sendLogInterval = 0;
  lang::Int expireCountLimit = 0;
  double disableDurationWhenExpire = 0;
  double recruitmentRedeliverInterval;
  lang::Int recruitmentRedeliverLimit = 0;
};

}  // namespace vavuzav::common::data::attention::config
