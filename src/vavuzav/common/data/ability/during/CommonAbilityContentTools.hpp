#pragma once
// The one question the battle asks of a lasting effect's target.
#include "vavuzav/common/data/ability/during/CommonAbilityContent.hpp"

namespace vavuzav::common::data::ability::during {

struct CommonAbilityContentTools {
  // A content on characters whose target is the trigger puller.
  static bool isTriggerPullerTarget(const CommonAbilityContent& content) {
    const auto* c = content.getIf<CommonAbilityContent::Character>();
    return c && c->target.is<AbilityTargetKind::TriggerPuller>();
  }
};

}  // namespace vavuzav::common::data::ability::during
