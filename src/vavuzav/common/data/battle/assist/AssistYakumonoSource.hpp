#pragma once
// An assist gimmick: an assist character's field object with physical
// values for the ball, a foreground animation, an optional cut-in row
// (joining voices, name and words) and optionally an action skill whose
// skill level comes from the converted zone level and whose attack is
//   floor(atk_basic_value * m * atk_correction_value)   (MathFixed::floor)
// with m the assist attack curve at the zone level itself (ClientError
// 14520 outside the curve). Lists its foreground layout; for the skill its
// cut-in image and layout (when it has an image), its voices and the
// skill's own name texture and program; for the cut-in row its joining
// voices and the name and word textures, both under the gimmick's own
// texture id: the builder of a battle's gimmicks gives each assist gimmick
// an id of its own, so that a second assist character in one battle keeps
// its texts.
#include <memory>
#include <string>
#include <string_view>

#include "lang/Int.hpp"
#include "lang/Option.hpp"
#include "vavuzav/common/data/battle/assist/AssistCutinValues.hpp"
#include "vavuzav/common/data/battle/assist/AssistYakumonoLevelValues.hpp"
#include "vavuzav/common/data/battle/assist/InvokeSkillSource.hpp"
#include "vavuzav/common/data/battle/yakumono/YakumonoAvailableTime.hpp"
#include "vavuzav/common/data/general/ElementKind.hpp"
#include "vavuzav/master/generated/AssistYakumonoValues.hpp"
#include "vavuzav/master/runtime/ILogicAssetContainer.hpp"

namespace vavuzav::asset::logic {
class IAssetPathCollectionBuilder;
}

namespace vavuzav::common::data::battle::assist {

class AssistYakumonoSource final {
 public:
  static constexpr std::string_view kTypeName = "vavuzav.common.data.battle.assist.AssistYakumonoSource";
  static constexpr std::string_view kCurveName = "AssistAtkCurve";

  AssistYakumonoSource(const lang::Option<lang::Int>& cutinId, const std::string& assistCharacterId,
                       yakumono::YakumonoAvailableTime availableTime, lang::Int level, general::ElementKind element,
                       std::shared_ptr<const master::runtime::ILogicAssetContainer> logicAssets, lang::Int textureId);

  void resolvePathCollection(::vavuzav::asset::logic::IAssetPathCollectionBuilder& builder) const;
  double get_restitution() const noexcept { return values.restitution; }
  double get_normal_velocity() const noexcept { return values.normal_velocity; }
  lang::Int get_cooldown_time() const noexcept { return values.cooldown_time; }
  const std::string& get_animation_path_foreground() const noexcept { return values.animation_path_foreground; }

  std::string id;
  // The id its name and words are drawn under.
  lang::Int textureId = 0;
  yakumono::YakumonoAvailableTime availableTime;
  general::ElementKind element;
  std::shared_ptr<const master::runtime::ILogicAssetContainer> logicAssets;
  lang::Option<AssistCutinValues> cutIn;
  master::generated::AssistYakumonoValues values;
  AssistYakumonoLevelValues levels;
  lang::Option<std::shared_ptr<const InvokeSkillSource>> invokeSkill;
};

}  // namespace vavuzav::common::data::battle::assist
