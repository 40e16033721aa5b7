#pragma once
// A skill invoker: physical values for the ball, a foreground animation
// and optionally an action skill it invokes, whose skill level comes from
// the converted zone level and whose attack is
//   floor(atk_basic_value * m * atk_correction_value)   (MathFixed::floor)
// with m the invoker's attack curve at the zone level itself (ClientError
// 14520 outside the curve). Lists its foreground layout, then for the
// skill its cut-in image and layout (when it has an image) and the skill's
// own name texture and program, then always the others' cut-in layout.
#include <memory>
#include <string>
#include <string_view>

#include "lang/Int.hpp"
#include "lang/Option.hpp"
#include "vavuzav/common/data/battle/yakumono/SkillInvokerLevelValues.hpp"
#include "vavuzav/common/data/battle/yakumono/YakumonoAvailableTime.hpp"
#include "vavuzav/common/data/battle/yakumono/skillInvoker/InvokeSkillSource.hpp"
#include "vavuzav/common/data/general/ElementKind.hpp"
#include "vavuzav/master/generated/SkillInvokerValues.hpp"
#include "vavuzav/master/runtime/ILogicAssetContainer.hpp"

namespace vavuzav::asset::logic {
class IAssetPathCollectionBuilder;
}

namespace vavuzav::common::data::battle::yakumono::skillInvoker {

class SkillInvokerSource final {
 public:
  static constexpr std::string_view kTypeName = "vavuzav.common.data.battle.yakumono.skillInvoker.SkillInvokerSource";
  static constexpr std::string_view kCurveName = "SkillInvokerAtkCurve";

  SkillInvokerSource(const std::string& id, YakumonoAvailableTime availableTime, lang::Int level,
                     general::ElementKind element, std::shared_ptr<const master::runtime::ILogicAssetContainer> logicAssets);

  void resolvePathCollection(vavuzav::asset::logic::IAssetPathCollectionBuilder& builder) const;
  double get_restitution() const noexcept { return values.restitution; }
  double get_normal_velocity() const noexcept { return values.normal_velocity; }
  lang::Int get_cooldown_time() const noexcept { return values.cooldown_time; }
  const std::string& get_animation_path_foreground() const noexcept { return values.animation_path_foreground; }

  std::string id;
  YakumonoAvailableTime availableTime;
  general::ElementKind element;
  std::shared_ptr<const master::runtime::ILogicAssetContainer> logicAssets;
  master::generated::SkillInvokerValues values;
  SkillInvokerLevelValues levels;
  lang::Option<std::shared_ptr<const InvokeSkillSource>> invokeSkill;
};

}  // namespace vavuzav::common::data::battle::yakumono::skillInvoker
