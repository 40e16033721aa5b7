/*
 * Divides a ranking event into playing, aggregation and reward receiving, and builds its quests
 * and ranks on request. The later two ranges are fixed in the constructor from the end times in
 * the row. The current phase is chosen by the global logic's clock, and the remaining time label
 * depends on that choice. getRanks sorts by rank number, and getRankRating relies on that order.
 */
#include "vavuzav/common/data/quest/event/RankingEventLogic.hpp"

#include <algorithm>
#include <utility>

#include "lang/Show.hpp"
#include "vavuzav/common/data/quest/common/QuestLogic.hpp"
#include "vavuzav/common/data/quest/event/quests/RankingEventSingleQuestLogic.hpp"
#include "vavuzav/context/global/GlobalLogicForDataLogic.hpp"
#include "vavuzav/error/ClientError.hpp"
#include "vavuzav/master/runtime/ILogicAssetContainer.hpp"

namespace vavuzav::common::data::quest::event {

namespace {

using time::AppTime;

const RankingEventValues& rankingEventRowOf(const context::global::GlobalLogicForDataLogic& global, lang::Int id) {
  return *global.getLogicAssets()->getMasterTable<RankingEventTable>()->get_data().get(id);
}

// Each period begins the second after the one before ends.
AppTime secondAfter(AppTime end) { return AppTime::make(AppTime::getTime(end) + 1000); }

// Runs while the constructor sets up the aggregation range, so an event whose row has no playable
// end cannot be built at all.
AppTime playableEndOf(const RankingEventValues& row, lang::Int id) {
  if (row.playable_end_time.isNone()) {
    throw error::ClientError(RankingEventLogic::NO_PLAYABLE_END, "排位活动(ID: " + lang::show(id) + ")没有比赛期间");
  }
  return row.playable_end_time.get();
}

}  // namespace

RankingEventLogic::RankingEventLogic(lang::Int id_, std::shared_ptr<repository::QuestRepository> questRepository,
                                     std::shared_ptr<context::global::GlobalLogicForDataLogic> globalLogic)
    : RankingEventLogic(rankingEventRowOf(*globalLogic, id_), id_, std::move(questRepository), globalLogic) {}

// The parameter globalLogic is moved into the base and also hides the accessor of that name, so
// later initialisers go through this->globalLogic(). values and id must be declared ahead of the
// tables and ranges that read them. With a playable end of 12:00:00 and an aggregation end of
// 18:00:00, aggregation starts at 12:00:01 and reward receiving at 18:00:01.
RankingEventLogic::RankingEventLogic(RankingEventValues row, lang::Int id_,
                                     std::shared_ptr<repository::QuestRepository> questRepository,
                                     std::shared_ptr<context::global::GlobalLogicForDataLogic> globalLogic)
    : EventLogicBase(EventCommonValues::of(row), std::move(questRepository), std::move(globalLogic),
                     lang::Some(row.reward_receive_end_time)),
      values(std::move(row)),
      id(id_),
      singleQuestTable(questMapOf<quests::RankingEventSingleQuestTable>(*this->globalLogic()->getLogicAssets(), id)),
      rewardTable(questMapOf<RankingEventRankingRewardTable>(*this->globalLogic()->getLogicAssets(), id)),
      aggregationTimeRange(secondAfter(playableEndOf(values, id)), values.aggregation_end_time),
      rewardReceiveTimeRange(secondAfter(values.aggregation_end_time), values.reward_receive_end_time) {}

EventLogicKind RankingEventLogic::toDetail() { return EventLogicKind::RankingEvent{{shared_from_this()}}; }

// The time passed in is not read. The phases are tested in the order in which they follow each
// other, and the first that holds the current time is returned.
RankingEventTimeKind RankingEventLogic::getNowRankingEventTimeKind(time::AppTime) const {
  const AppTime now = globalLogic()->getTime();
  if (isWithinPeriod(now)) return RankingEventTimeKind::Playable;
  if (aggregationTimeRange.isWithin(now)) return RankingEventTimeKind::Aggregation;
  if (rewardReceiveTimeRange.isWithin(now)) return RankingEventTimeKind::RewardReceive;
  return RankingEventTimeKind::OutOfPeriod;
}

// The phase comes from the global logic's clock, but the remainder is counted from the time passed
// in. With aggregation ending at 18:00:00 and now at 17:30:00, formatRemaining receives 1800000
// milliseconds. The exchangeable flag matters only while the event is playable.
lang::Option<std::string> RankingEventLogic::getRemainingTimeLabel(time::AppTime now, bool exchangeable) const {
  switch (getNowRankingEventTimeKind(now)) {
    case RankingEventTimeKind::Playable:
      return EventLogicBase::getRemainingTimeLabel(now, exchangeable);
    case RankingEventTimeKind::Aggregation:
      return lang::Some(formatRemaining(AppTime::getTime(aggregationTimeRange.endTime()) - AppTime::getTime(now)));
    case RankingEventTimeKind::RewardReceive:
      return lang::Some(formatRemaining(AppTime::getTime(rewardReceiveTimeRange.endTime()) - AppTime::getTime(now)));
    case RankingEventTimeKind::OutOfPeriod:
      break;
  }
  return lang::None;
}

std::string RankingEventLogic::get_headerBackgroundImage() const {
  throw error::ClientError(2705, "RankingEvent 不支持 headerBackgroundImage ");
}

std::vector<lang::Int> RankingEventLogic::getSingleQuestIds() const { return sortedQuestIds(id, *singleQuestTable); }

std::vector<std::shared_ptr<common::QuestLogic>> RankingEventLogic::getSingleQuests() {
  std::vector<std::shared_ptr<common::QuestLogic>> out;
  for (const lang::Int questId : getSingleQuestIds()) out.push_back(getSingleQuest(questId));
  return out;
}

std::shared_ptr<common::QuestLogic> RankingEventLogic::getSingleQuest(lang::Int questId) {
  // The event hands itself to the quest as its phase, so it must already be owned by a shared
  // pointer. The typed local converts that pointer to the phase interface before lang::Some wraps
  // it.
  std::shared_ptr<const quests::RankingEventPhase> self = shared_from_this();
  return std::make_shared<quests::RankingEventSingleQuestLogic>(questId, questRepository(), lang::Some(std::move(self)),
                                                                globalLogic()->getLogicAssets());
}

std::vector<std::shared_ptr<common::QuestLogic>> RankingEventLogic::getViewableSingleQuests(
    const player::PlayerPeek& player, time::AppTime now) {
  return viewableOf(getSingleQuests(), player, now);
}

std::vector<std::shared_ptr<RankingEventRankLogic>> RankingEventLogic::getRanks() const {
  std::vector<lang::Int> ranks = rewardTable->rawKeys();
  // Sorted here so that the result does not depend on the order in which the table yields its
  // keys.
  std::sort(ranks.begin(), ranks.end());
  std::vector<std::shared_ptr<RankingEventRankLogic>> out;
  for (const lang::Int rank : ranks) out.push_back(getRank({rank}));
  return out;
}

std::shared_ptr<RankingEventRankLogic> RankingEventLogic::getRank(data::event::ranking::RankingEventRank rank) const {
  return std::make_shared<RankingEventRankLogic>(rank, *rewardTable->get(rank.value), *globalLogic()->getLogicAssets());
}

// Finds the first rank whose border is not below the percentage, which is divided by 100 because
// borders are fractions. With borders 0.01, 0.1 and 0.5 for ranks 1 to 3, a percentage of 5
// becomes 0.05, passes over rank 1 and gives rank 2. Exactly 50 still gives rank 3, as an equal
// border counts. Borders must rise with the rank number for this to hold.
data::event::ranking::RankingEventRank RankingEventLogic::getRankRating(double percentage) const {
  const double fraction = percentage / 100;
  const auto ranks = getRanks();
  for (const auto& rank : ranks) {
    if (rank->get_border() >= fraction) return rank->rank;
  }
  // Past the last border the last rank is given: 80 becomes 0.8 and, with the borders above,
  // yields rank 3. This needs a reward table with at least one rank.
  return ranks.back()->rank;
}

}  // namespace vavuzav::common::data::quest::event
