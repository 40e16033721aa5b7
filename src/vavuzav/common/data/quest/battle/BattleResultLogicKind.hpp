#pragma once
// The concrete result logic behind a BattleResultLogic, for a holder that
// switches on it; the index is the constructor's place: Normal 0,
// NoClearRank 1, Fixed 2, Phase 3.
#include <variant>

namespace vavuzav::common::data::quest::battle {

class BattleNormalResultLogic;
class BattleNoClearRankResultLogic;
class BattleFixedResultLogic;
class BattlePhaseResultLogic;

using BattleResultLogicKind = std::variant<const BattleNormalResultLogic*, const BattleNoClearRankResultLogic*,
                                           const BattleFixedResultLogic*, const BattlePhaseResultLogic*>;

}  // namespace vavuzav::common::data::quest::battle
