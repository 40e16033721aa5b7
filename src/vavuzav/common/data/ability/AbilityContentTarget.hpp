#pragma once
// What every battle unit that receives ability effects offers. The enemy
// object and the co-op layer's address of an instant rule belong to the
// battle runtime and are only named here.
#include "lang/Int.hpp"
#include "lang/Option.hpp"
#include "vavuzav/common/data/ability/during/CommonAbilityCharacterContent.hpp"
#include "vavuzav/common/data/ability/instant/InstantAbilityInstantCharacterContent.hpp"
#include "vavuzav/common/data/character/condition/ConditionChangeContent.hpp"

namespace vavuzav::common::data::ability {

class Enemy;
struct InstantAbilityAddress;

class AbilityContentTarget {
 public:
  virtual ~AbilityContentTarget() = default;
  // A continuous effect on this unit begins.
  virtual void startDuringAbility(const during::CommonAbilityCharacterContent& content) = 0;
  virtual void applyInstantAbility(const Enemy& enemy, const InstantAbilityAddress& address,
                                   const instant::InstantAbilityInstantCharacterContent& content, bool flag) = 0;
  // A status condition for `frames` frames or `flipLimit` flips, stacking
  // up to `maxAccumulation` times.
  virtual void applyConditionChangeAbility(const InstantAbilityAddress& address,
                                           const character::condition::ConditionChangeContent& change,
                                           lang::Int frames, const lang::Option<lang::Int>& flipLimit,
                                           lang::Int maxAccumulation) = 0;
};

}  // namespace vavuzav::common::data::ability
