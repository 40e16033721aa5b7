#pragma once
// The outcome of one battle for all its players: made once, when the
// battle ends, with every player's contribution place and, in a co-op
// battle, the co-op record of the finish call (the other players' final
// scores and contributions, the leech-play verdict); the values the players
// share (largest battle score and time multiplier, shortest clear time),
// the MVP, the final scores and the battle's statistics, computed on each
// call from the stored battles. A stored parameter read back is not made
// again.
#include <functional>
#include <string_view>
#include <vector>

#include "lang/Int.hpp"
#include "lang/Option.hpp"
#include "vavuzav/common/data/cooperation/RoomNumber.hpp"
#include "vavuzav/common/data/player/ViewerId.hpp"
#include "vavuzav/common/data/player/ViewerIdString.hpp"
#include "vavuzav/common/data/quest/PlayId.hpp"
#include "vavuzav/common/data/quest/battle/BattleClearMySimpleParameter.hpp"
#include "vavuzav/common/data/quest/battle/BattleClearParameter.hpp"
#include "vavuzav/common/data/quest/battle/BattleQuestClearParameter.hpp"
#include "vavuzav/common/data/quest/battle/RoundtripStatistics.hpp"
#include "vavuzav/common/data/quest/score/FinalScore.hpp"
#include "vavuzav/common/data/quest/score/ScoreSource.hpp"
#include "vavuzav/common/time/TimeSpan.hpp"
#include "vavuzav/remote/quest/finish/BattlePlayStatistics.hpp"
#include "vavuzav/remote/request/BattleQuestClearReport.hpp"

namespace vavuzav::common::data::quest::battle {

class BattleQuestLogic;

struct BattleQuestClearParameterTools {
  static constexpr std::string_view kTypeName = "vavuzav.common.data.quest.battle.BattleQuestClearParameterTools";
  static constexpr lang::Int OTHER_WITHOUT_VIEWER_ID = 15100;
  static constexpr lang::Int NO_ROOM_NUMBER = 5006;

  // The invitation system's leech-play verdict on the player's own
  // contribution and the mates' contributions.
  using ParasiteCheck = std::function<bool(double mine, const std::vector<double>& mates)>;

  // `isParasite` is given only for a cooperative battle whose connection
  // carries an invitation key; without it the verdict is false. With other
  // battles (a co-op battle, even with an empty list) every other battle
  // needs a viewer id (15100) and the room number must be given (5006,
  // tested after the verdict). The quest gives the score source of the
  // mates' final scores.
  static BattleQuestClearParameter create(PlayId playId, BattleClearParameter myBattle,
                                          lang::Option<std::vector<BattleClearParameter>> multiOtherBattle,
                                          lang::Option<RoundtripStatistics> roundtripStatistics, bool isRestored,
                                          const BattleQuestLogic& quest, const ParasiteCheck& isParasite,
                                          const lang::Option<cooperation::RoomNumber>& roomNumber);

  static double battleScore(const BattleQuestClearParameter& p);
  static time::TimeSpan clearTime(const BattleQuestClearParameter& p);
  static double timeMultiplier(const BattleQuestClearParameter& p);
  // False without a co-op record.
  static bool isolated(const BattleQuestClearParameter& p);
  static bool isMultiPlayBatttle(const BattleQuestClearParameter& p);
  // The largest MVP claim; a tie keeps the player's own, then the earlier.
  static const BattleClearParameter& getMvpBattle(const BattleQuestClearParameter& p);
  static score::FinalScore getMyFinalScore(const BattleQuestClearParameter& p, score::ScoreSource source);
  static lang::Option<score::FinalScore> getOtherFinalScore(const BattleQuestClearParameter& p,
                                                            const player::ViewerId& viewerId,
                                                            score::ScoreSource source);
  static ::vavuzav::remote::quest::finish::BattlePlayStatistics getStatistics(const BattleQuestClearParameter& p);
  // What the finish call sends of the clear: the play id, the player's own
  // final score (getMyFinalScore's total) and ranking record (a negative
  // battle score is 2375), the statistics and the co-op record when there
  // is one.
  static ::vavuzav::remote::request::BattleQuestClearReport report(const BattleQuestClearParameter& p,
                                                                   score::Score finalScore);
  static BattleClearMySimpleParameter simple(const BattleQuestClearParameter& p, lang::Int totalFloor);

  // The id in decimal digits without fraction; an id ViewerIdTools::make
  // refuses is refused with its error (5230).
  static player::ViewerIdString viewerIdString(const player::ViewerId& viewerId);
};

}  // namespace vavuzav::common::data::quest::battle
