#pragma once
// What the battle's sound asks of a floor's music group.
#include <string>

#include "lang/Option.hpp"
#include "vavuzav/scene/battle/battle/sound/BattleBgmKind.hpp"
#include "vavuzav/scene/battle/battle/sound/BattleBgmPhase.hpp"

namespace vavuzav::common::data::battle::asset {

class BattleBgmGroupPeek {
 public:
  virtual ~BattleBgmGroupPeek() = default;
  // The path to play for a kind and a phase; None when there is none.
  virtual lang::Option<std::string> resolveBgm(const ::vavuzav::scene::battle::battle::sound::BattleBgmKind& kind,
                                               ::vavuzav::scene::battle::battle::sound::BattleBgmPhase phase) const = 0;
};

}  // namespace vavuzav::common::data::battle::asset
