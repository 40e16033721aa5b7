#pragma once
// One row of the box table with the box's full lineup.
#include <memory>
#include <string>
#include <string_view>

#include "lang/Int.hpp"
#include "lang/Option.hpp"
#include "vavuzav/common/data/boxGacha/BoxCapsuleData.hpp"
#include "vavuzav/common/data/boxGacha/BoxGachaResetKind.hpp"
#include "vavuzav/common/ds/OrderedMap.hpp"
#include "vavuzav/common/time/AppTime.hpp"

namespace vavuzav::common::data::boxGacha {

struct BoxData {
  static constexpr std::string_view kTypeName = "vavuzav.common.data.boxGacha.BoxData";
  lang::Int id{};
  std::string name;
  std::string shortName;
  lang::Option<lang::Int> requiredBoxId;
  std::string thumbnail;
  std::string lockedThumbnail;
  std::string emptyThumbnail;
  std::string logoImage;
  lang::Int contentColor{};
  lang::Int gearColor{};
  lang::Int advanceDrawNumber{};
  BoxGachaResetKind resetKind{};
  lang::Option<lang::Int> resetLimit;
  time::AppTime startTime;
  time::AppTime endTime;
  // Reward id -> the reward with its capsules in a full box.
  common::ds::OrderedMap<lang::Int, BoxCapsuleData> rewardLineup;
};

}  // namespace vavuzav::common::data::boxGacha
