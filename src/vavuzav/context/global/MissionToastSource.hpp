#pragma once
// What the mission toasts need of the mission rules and the view layer:
// for one reward stage its thumbnail, title, message and whether it holds a
// character, and the message of the gathered title toast. The mission
// repository and the thumbnail translator answer it once they exist.
#include <string>
#include <string_view>

#include "lang/Int.hpp"
#include "vavuzav/common/data/mission/id/MissionRewardIdKind.hpp"
#include "vavuzav/ui/component/thumbnail/reward/RewardThumbnailViewSource.hpp"

namespace vavuzav::context::global {

struct MissionStageToast {
  ui::component::thumbnail::reward::RewardThumbnailViewSource thumbnail;
  std::string title;
  std::string message;
  bool holdsCharacter = false;
};

class MissionToastSource {
 public:
  static constexpr std::string_view kTypeName = "vavuzav.context.global.MissionToastSource";
  virtual ~MissionToastSource() = default;
  // The stage `stage` of mission `missionId` (the reward id divided by 1000
  // and its remainder).
  virtual MissionStageToast stageToast(const common::data::mission::id::MissionRewardIdKind& reward,
                                       lang::Int missionId, lang::Int stage) = 0;
  // "degree_toast_gathered_message" with its count.
  virtual std::string gatheredTitleMessage(lang::Int count) = 0;
};

}  // namespace vavuzav::context::global
