#pragma once
// One daily challenge point counter: its row, and the player's saved record
// of it as the server last sent it (read anew on every call, so that a
// response replacing the list changes the next answer). While one of the
// record's campaigns runs, the point its saved entry grants is added.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "lang/Int.hpp"
#include "lang/Option.hpp"
#include "vavuzav/common/data/challengePoint/DailyChallengePointCampaignData.hpp"
#include "vavuzav/common/data/challengePoint/DailyChallengePointCampaignLogic.hpp"
#include "vavuzav/common/data/challengePoint/DailyChallengePointData.hpp"
#include "vavuzav/common/data/challengePoint/DailyChallengePointPeek.hpp"
#include "vavuzav/common/data/challengePoint/DailyChallengePointValues.hpp"
#include "vavuzav/common/time/AppTime.hpp"
#include "vavuzav/master/runtime/ILogicAssetContainer.hpp"

namespace vavuzav::common::data::player {
class LogicStatusForPlayerLogic;
}

namespace vavuzav::common::data::challengePoint {

class DailyChallengePointLogic final : public DailyChallengePointPeek {
 public:
  static constexpr std::string_view kTypeName = "vavuzav.common.data.challengePoint.DailyChallengePointLogic";
  // ClientError: two saved records of the counter, or two of its campaigns
  // running at once.
  static constexpr lang::Int NOT_UNIQUE = 2830;
  // Where the saved records come from: the loaded data's list.
  using SavedList = std::function<const std::vector<DailyChallengePointData>&()>;

  // 8601 for an id without a row.
  DailyChallengePointLogic(lang::Int id, std::shared_ptr<const master::runtime::ILogicAssetContainer> logicAsset,
                           SavedList savedList);
  // Over the logic status, which must outlive the counter.
  DailyChallengePointLogic(lang::Int id, std::shared_ptr<const master::runtime::ILogicAssetContainer> logicAsset,
                           std::shared_ptr<const player::LogicStatusForPlayerLogic> logicStatus);

  bool withinMax(lang::Int value) const override { return value <= values.max_challenge_point; }
  std::string get_thumbnailPath() const override { return values.thumbnail_path; }
  std::string get_name() const override { return values.name; }
  lang::Int get_maxDisplayChallengePoint() const override { return values.max_display_challenge_point; }
  lang::Int get_maxChallengePoint() const override { return values.max_challenge_point; }
  std::string get_description() const override { return values.description; }
  // The saved point plus the running campaign's, in 32 bits; not capped.
  lang::Int getTotalPoint(time::AppTime time) const override;
  // 0 without a saved record.
  lang::Int getPoint() const override;
  // The running campaign's saved additional point, 0 without one.
  lang::Int getAddtionalPoint(time::AppTime time) const override;

  lang::Option<DailyChallengePointData> getDailyChallengePointData() const;
  // One per entry of the saved record, in its order (an entry listed twice
  // counts twice); none without a record.
  std::vector<DailyChallengePointCampaignLogic> getCampaigns() const;
  // The one campaign of this counter whose period holds the time.
  lang::Option<DailyChallengePointCampaignLogic> getCampaign(time::AppTime time) const;
  bool isWithinCampaign(time::AppTime time) const { return getCampaign(time).isSome(); }
  lang::Option<DailyChallengePointCampaignData> getDailyChallengePointCampaignData(time::AppTime time) const;

  const lang::Int id;
  const DailyChallengePointValues values;
  const std::shared_ptr<const master::runtime::ILogicAssetContainer> logicAsset;

 private:
  SavedList savedList_;
};

}  // namespace vavuzav::common::data::challengePoint
