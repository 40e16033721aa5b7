#pragma once
// What a holder of an ability answers, and what the battle set-up reads of
// the holders a character takes into battle.
#include <string>
#include <vector>

#include "lang/Option.hpp"
#include "vavuzav/common/data/ability/AbilityNumber.hpp"
#include "vavuzav/common/data/ability/AbilityOriginKind.hpp"
#include "vavuzav/common/data/ability/AbilityTrigger.hpp"
#include "vavuzav/common/data/quest/id/QuestRangeReferenceIdKindFwd.hpp"

namespace vavuzav::common::data::ability {

class AbilityPeek {
 public:
  virtual ~AbilityPeek() = default;
  virtual bool get_unisonable() const = 0;
  virtual AbilityOriginKind get_originKind() const = 0;
  virtual bool get_isUnison() const = 0;
  virtual std::string getDescription(bool newline) const = 0;
};

class BattleAbilityPeek {
 public:
  virtual ~BattleAbilityPeek() = default;
  virtual AbilityNumber get_number() const = 0;
  virtual const std::vector<AbilityTrigger>& get_triggers() const = 0;
  // The quests the holder is taken into; none: every quest. Which quest a
  // range holds is the quest rules' question, asked by whoever fills the
  // battle lists.
  virtual const lang::Option<quest::id::QuestRangeReferenceIdKind>& get_questKind() const = 0;
  virtual bool get_unisonable() const = 0;
};

}  // namespace vavuzav::common::data::ability
