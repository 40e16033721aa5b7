/*
 * Turns the finished battles of a quest into one clear parameter, then answers questions about
 * that parameter and builds the finish report from it. Creation ranks the contributions first,
 * because the results of the other members are assembled from those ranked entries. Final scores
 * mix shared and personal parts: the best battle score and time multiplier of the whole group,
 * with the bonuses of the one member being scored. The report takes its final score from the
 * caller and reads the rest from the parameter, so it belongs after creation.
 */
#include "vavuzav/common/data/quest/battle/BattleQuestClearParameterTools.hpp"

#include <cstdint>
#include <map>
#include <string>
#include <utility>

#include "lang/NumberText.hpp"
#include "vavuzav/common/data/player/ViewerIdTools.hpp"
#include "vavuzav/common/data/quest/battle/BattleClearParameterTools.hpp"
#include "vavuzav/common/data/quest/battle/BattleQuestLogic.hpp"
#include "vavuzav/common/data/quest/battle/ContributionOrder.hpp"
#include "vavuzav/error/ClientError.hpp"
#include "vavuzav/remote/quest/finish/BattleQuestFinishMateResult.hpp"
#include "vavuzav/remote/quest/finish/BattleQuestFinishMultiAdditionalParameter.hpp"

namespace vavuzav::common::data::quest::battle {

namespace {

using ::vavuzav::remote::quest::finish::BattleQuestFinishMateResult;
using ::vavuzav::remote::quest::finish::BattleQuestFinishMultiAdditionalParameter;

// The caller passes the viewer id because the player's own battle may lack one. The entry time is
// copied, in milliseconds, only when the battle has one.
ContributionEntry entryOf(const BattleClearParameter& b, bool isMe, double viewerId) {
  ContributionEntry e;
  e.isMe = isMe;
  e.viewerId = viewerId;
  e.isHost = b.isHost;
  e.contributionScore = b.contributionScore.value;
  if (b.entryTime.isSome()) e.entryTime = lang::Some(b.entryTime.get().ms());
  return e;
}

// Places the player and every other battle with a viewer id.
void orderContributions(BattleQuestClearParameter& p) {
  // These two lists run in parallel: index i is the same battle in both, and index 0 is the
  // player. The pointers lead into p, so its list of other battles must not change before the loop
  // below ends.
  std::vector<ContributionEntry> entries;
  std::vector<const BattleClearParameter*> battles;
  entries.push_back(
      entryOf(p.myBattle, true,
              p.myBattle.viewerId.isSome() ? p.myBattle.viewerId.get().value : player::ViewerIdTools::DUMMY_NUMBER));
  battles.push_back(&p.myBattle);
  if (p.multiOtherBattle.isSome()) {
    for (const auto& other : p.multiOtherBattle.get()) {
      // Skipped rather than refused here; create throws for the same battle later on.
      if (other.viewerId.isNone()) continue;
      entries.push_back(entryOf(other, false, other.viewerId.get().value));
      battles.push_back(&other);
    }
  }
  const auto ranks = ContributionOrder::ranks(entries);
  // Results are filled from scratch, so no member from an earlier ordering remains.
  p.otherContributionScoreResult.clear();
  for (std::size_t i = 0; i < entries.size(); ++i) {
    score::ContributionScoreResult r;
    r.contributionScore = battles[i]->contributionScore;
    r.rank.value = ranks[i];
    if (i == 0) {
      p.myContributionScoreResult = r;
    } else {
      // Keyed by the id's text. Two battles with the same id share one entry, and the later one
      // stays. An id that is refused in the conversion throws out of create.
      p.otherContributionScoreResult[BattleQuestClearParameterTools::viewerIdString(battles[i]->viewerId.get())] = r;
    }
  }
}

}  // namespace

player::ViewerIdString BattleQuestClearParameterTools::viewerIdString(const player::ViewerId& viewerId) {
  // A co-op member's id comes from a reply: one that is no viewer id (NaN,
  // an infinity, a fraction, past 2^53) is refused as making it would be,
  // before its conversion to an integer.
  const player::ViewerId checked = player::ViewerIdTools::make(viewerId.value);
  return player::ViewerIdString{lang::intToText(static_cast<std::int64_t>(checked.value))};
}

// A solo battle returns early, without a room number or multi parameter. A list that is present
// but empty still counts as co-op here: it needs the room number and gives a multi parameter with
// no mates.
BattleQuestClearParameter BattleQuestClearParameterTools::create(
    PlayId playId, BattleClearParameter myBattle, lang::Option<std::vector<BattleClearParameter>> multiOtherBattle,
    lang::Option<RoundtripStatistics> roundtripStatistics, bool isRestored, const BattleQuestLogic& quest,
    const ParasiteCheck& isParasite, const lang::Option<cooperation::RoomNumber>& roomNumber) {
  BattleQuestClearParameter p;
  p.playId = std::move(playId);
  p.myBattle = std::move(myBattle);
  p.multiOtherBattle = std::move(multiOtherBattle);
  p.roundtripStatistics = std::move(roundtripStatistics);
  p.isRestored = isRestored;
  // Must run before the loop over the mates, which looks up each contribution in the map filled
  // here.
  orderContributions(p);
  if (p.multiOtherBattle.isNone()) return p;

  std::map<player::ViewerIdString, BattleQuestFinishMateResult> mates;
  for (const auto& other : p.multiOtherBattle.get()) {
    if (other.viewerId.isNone()) {
      throw error::ClientError(OTHER_WITHOUT_VIEWER_ID, std::string("找不到关于他人战斗的ViewerId"));
    }
    const auto key = viewerIdString(other.viewerId.get());
    const auto finalScore = getOtherFinalScore(p, other.viewerId.get(), quest.getScoreSource());
    const auto contribution = p.otherContributionScoreResult.find(key);
    if (finalScore.isSome() && contribution != p.otherContributionScoreResult.end()) {
      BattleQuestFinishMateResult mate;
      mate.score = finalScore.get().total.value;
      mate.contributionScore = contribution->second.contributionScore;
      mates[key] = mate;
    }
  }
  bool parasite = false;
  if (isParasite) {
    // The contributions follow the order of the map's id texts, not the order of the battles.
    // Without a check the flag stays false.
    std::vector<double> mateContributions;
    for (const auto& [key, mate] : mates) mateContributions.push_back(mate.contributionScore.value);
    parasite = isParasite(p.myContributionScoreResult.contributionScore.value, mateContributions);
  }
  if (roomNumber.isNone()) throw error::ClientError(NO_ROOM_NUMBER, std::string("房间号码未知"));
  BattleQuestFinishMultiAdditionalParameter multi;
  multi.roomNumber = roomNumber.get();
  multi.matesResults = std::move(mates);
  multi.isParasite = parasite;
  // Nothing given here knows of isolation: a new record carries what the
  // parameter answers before it has one, false.
  multi.isolated = isolated(p);
  p.multiParamter.value = std::move(multi);
  return p;
}

// The highest score in the group, so every member is scored from the same base: 1000 for the
// player with mates at 1500 and 1200 gives 1500.
double BattleQuestClearParameterTools::battleScore(const BattleQuestClearParameter& p) {
  double best = p.myBattle.battleScore.value;
  if (p.multiOtherBattle.isSome()) {
    for (const auto& o : p.multiOtherBattle.get()) {
      if (o.battleScore.value > best) best = o.battleScore.value;
    }
  }
  return best;
}

// The shortest time in the group: 90000 ms for the player and 85000 ms for a mate gives 85000 ms.
time::TimeSpan BattleQuestClearParameterTools::clearTime(const BattleQuestClearParameter& p) {
  time::TimeSpan best = p.myBattle.clearTime;
  if (p.multiOtherBattle.isSome()) {
    for (const auto& o : p.multiOtherBattle.get()) {
      if (o.clearTime.ms() < best.ms()) best = o.clearTime;
    }
  }
  return best;
}

double BattleQuestClearParameterTools::timeMultiplier(const BattleQuestClearParameter& p) {
  double best = p.myBattle.timeMultiplier;
  if (p.multiOtherBattle.isSome()) {
    for (const auto& o : p.multiOtherBattle.get()) {
      if (o.timeMultiplier > best) best = o.timeMultiplier;
    }
  }
  return best;
}

bool BattleQuestClearParameterTools::isolated(const BattleQuestClearParameter& p) {
  return p.multiParamter.value.has_value() && p.multiParamter.value->isolated;
}

// An empty list of others is not multiplayer here, although create still gives it a multi
// parameter.
bool BattleQuestClearParameterTools::isMultiPlayBatttle(const BattleQuestClearParameter& p) {
  return p.multiOtherBattle.isSome() && !p.multiOtherBattle.get().empty();
}

// Only a strictly higher score takes the place, so the player wins a tie, and among the others the
// earlier one does. With 50 for the player and 50, 70, 70 for the others, the first 70 is
// returned. The reference points into p and must not outlive it.
const BattleClearParameter& BattleQuestClearParameterTools::getMvpBattle(const BattleQuestClearParameter& p) {
  const BattleClearParameter* best = &p.myBattle;
  if (p.multiOtherBattle.isSome()) {
    for (const auto& o : p.multiOtherBattle.get()) {
      if (o.mvpScore > best->mvpScore) best = &o;
    }
  }
  return *best;
}

// The bonuses and follow bonus are the player's own even when another member supplied the best
// battle score or time multiplier.
score::FinalScore BattleQuestClearParameterTools::getMyFinalScore(const BattleQuestClearParameter& p,
                                                                  score::ScoreSource source) {
  return score::FinalScore(std::move(source), battleScore(p), p.myBattle.scoreBonuses, timeMultiplier(p),
                           p.myBattle.totalFollowBonus);
}

// None for a solo battle or an id that no other battle carries. The player's own battle is not
// searched, and the first match is used.
lang::Option<score::FinalScore> BattleQuestClearParameterTools::getOtherFinalScore(const BattleQuestClearParameter& p,
                                                                                   const player::ViewerId& viewerId,
                                                                                   score::ScoreSource source) {
  if (p.multiOtherBattle.isNone()) return lang::None;
  for (const auto& o : p.multiOtherBattle.get()) {
    if (o.viewerId.isSome() && o.viewerId.get().value == viewerId.value) {
      return lang::Some(
          score::FinalScore(std::move(source), battleScore(p), o.scoreBonuses, timeMultiplier(p), o.totalFollowBonus));
    }
  }
  return lang::None;
}

::vavuzav::remote::quest::finish::BattlePlayStatistics BattleQuestClearParameterTools::getStatistics(
    const BattleQuestClearParameter& p) {
  auto s = BattleClearParameterTools::getStatistics(p.myBattle);
  // Without roundtrip figures both fields keep what the single battle's statistics gave them.
  if (p.roundtripStatistics.isSome()) {
    s.max_rtt = p.roundtripStatistics.get().maxTime;
    s.average_rtt = p.roundtripStatistics.get().averageTime;
  }
  // Host and MVP are set only when the list of others is present. With an empty list the player is
  // the MVP.
  if (p.multiOtherBattle.isSome()) {
    s.is_host = p.myBattle.isHost;
    // The same battle, not an equal one.
    s.is_mvp = &getMvpBattle(p) == &p.myBattle;
  }
  return s;
}

::vavuzav::remote::request::BattleQuestClearReport BattleQuestClearParameterTools::report(
    const BattleQuestClearParameter& p, score::Score finalScore) {
  ::vavuzav::remote::request::BattleQuestClearReport r;
  r.play_id = p.playId;
  r.final_score = finalScore;
  r.ranking_record = BattleClearParameterTools::getRecordForRankingEvent(p.myBattle);
  r.statistics = getStatistics(p);
  // Left unset for a solo battle, which create returns before making a multi parameter.
  if (p.multiParamter.value.has_value()) r.multi_parameter = lang::Some(*p.multiParamter.value);
  return r;
}

// Carries the player's own score and time, not the group's best, so these can differ from what
// battleScore and clearTime return for the same parameter.
BattleClearMySimpleParameter BattleQuestClearParameterTools::simple(const BattleQuestClearParameter& p,
                                                                    lang::Int totalFloor) {
  BattleClearMySimpleParameter s;
  s.battleScore = p.myBattle.battleScore;
  s.mvpScore = p.myBattle.mvpScore;
  s.contributionScore = p.myBattle.contributionScore;
  s.clearTime = p.myBattle.clearTime;
  s.totalFloor = totalFloor;
  return s;
}

}  // namespace vavuzav::common::data::quest::battle
