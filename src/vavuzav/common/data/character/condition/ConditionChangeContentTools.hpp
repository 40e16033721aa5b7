#pragma once
// What a concrete condition is: its direction (buff or debuff), whether a
// selector picks it, and which holders may carry it.
#include "vavuzav/common/data/character/condition/ConditionChangeContent.hpp"
#include "vavuzav/common/data/character/condition/ConditionDirection.hpp"
#include "vavuzav/common/data/character/condition/ConditionSign.hpp"
#include "vavuzav/common/data/character/condition/ConditionSlotOwner.hpp"
#include "vavuzav/common/data/character/condition/ConditionTargetKind.hpp"

namespace vavuzav::common::data::character::condition {

struct ConditionChangeContentTools {
  // Contents with a strength are Good above 0 and Bad otherwise (0 is a
  // debuff); damage cut, regeneration, invincibility, debuff resistance,
  // piercing, flying, additional direct attacks and speed-up are always
  // Good; poison, paralysis, frozen and silence always Bad.
  static ConditionDirection getDirection(const ConditionChangeContent& content);
  // Good and Bad accept their own direction, Both either.
  static bool matchSign(const ConditionChangeContent& content, ConditionSign sign);
  // A selector picks the content of its own name (All: every content;
  // AllElementResistance: a resistance of any element target;
  // ElementResistance(e, _): only element target e, 0 selecting only
  // all-element resistances), testing the sign where it has one.
  static bool matchTarget(const ConditionChangeContent& content, const ConditionTargetKind& target);
  // The battle carries piercing, flying, power flip damage and speed-up; a
  // character the other seventeen; an enemy ten of those.
  static bool fit(ConditionSlotOwner owner, const ConditionChangeContent& content);
};

}  // namespace vavuzav::common::data::character::condition
