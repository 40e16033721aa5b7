/*
 * Gathers all that an invoked action skill needs for a given zone level: its master values,
 * levels, attack, action skill, logic and name.
 */
#include "vavuzav/common/data/battle/yakumono/skillInvoker/InvokeSkillSource.hpp"

#include <utility>

#include "vavuzav/common/data/battle/enemy/EnemyStrength.hpp"

namespace vavuzav::common::data::battle::yakumono::skillInvoker {

// Members initialise in their declaration order, not in the order of this list, so actionSkill
// must be declared before logic and logic before name.
InvokeSkillSource::InvokeSkillSource(const master::generated::InvokeSkillValues& values, lang::Int level,
                                     general::ElementKind element, lang::Int skillLevel, lang::Int attackPoint,
                                     std::shared_ptr<const master::runtime::ILogicAssetContainer> logicAssets)
    : values(values),
      clv(level),
      slv(enemy::EnemyStrength::skillLevel(level)),
      skillLevel(skillLevel),
      attackPoint(attackPoint),
      actionSkill(values.id, values.skill_evolution, skillLevel, level),
      logic(actionSkill, element, std::move(logicAssets)),
      name(logic.get_name()) {}

}  // namespace vavuzav::common::data::battle::yakumono::skillInvoker
