#pragma once
// A talking gimmick: physical values for the ball, a foreground animation,
// an optional synchronization id and up to two speech groups (when
// activated, during its cooldown). Lists its foreground layout, then the
// activated group's voice, then the cooldown group's.
#include <memory>
#include <string>
#include <string_view>

#include "lang/Int.hpp"
#include "lang/Option.hpp"
#include "vavuzav/common/data/battle/yakumono/TalkyYakumonoValues.hpp"
#include "vavuzav/common/data/battle/yakumono/YakumonoAvailableTime.hpp"
#include "vavuzav/common/data/battle/yakumono/talky/SpeechGroupSource.hpp"
#include "vavuzav/master/runtime/ILogicAssetContainer.hpp"

namespace vavuzav::common::data::battle::yakumono::talky {

class TalkyYakumonoSource final {
 public:
  static constexpr std::string_view kTypeName = "vavuzav.common.data.battle.yakumono.talky.TalkyYakumonoSource";

  // ClientError 8601 for an id or a speech group the tables lack.
  TalkyYakumonoSource(const std::string& id, YakumonoAvailableTime availableTime,
                      std::shared_ptr<const master::runtime::ILogicAssetContainer> logicAssets);

  void resolvePathCollection(vavuzav::asset::logic::IAssetPathCollectionBuilder& builder) const;
  const lang::Option<std::string>& get_synchronizeId() const noexcept { return values.synchronize_id; }
  double get_restitution() const noexcept { return values.restitution; }
  double get_normal_velocity() const noexcept { return values.normal_velocity; }
  lang::Int get_cooldown_time() const noexcept { return values.cooldown_time; }
  const std::string& get_animation_path_foreground() const noexcept { return values.animation_path_foreground; }

  std::string id;
  YakumonoAvailableTime availableTime;
  std::shared_ptr<const master::runtime::ILogicAssetContainer> logicAssets;
  TalkyYakumonoValues values;
  lang::Option<SpeechGroupSource> activatedSpeech;
  lang::Option<SpeechGroupSource> cooldownSpeech;
};

}  // namespace vavuzav::common::data::battle::yakumono::talky
