/*
 * Compares two records of a ranking quest and reads their clear time and score. The Option
 * variants settle the absent case first and then hand over to the plain ones, so the rules for a
 * present record stand in one place.
 */
#include "vavuzav/common/data/quest/event/RankingEventRecordTools.hpp"

#include "vavuzav/common/data/quest/score/ScoreTools.hpp"

namespace vavuzav::common::data::quest::event {

bool RankingEventRecordTools::isBetterThan(const Record& a, const Record& b) {
  // Scores are ignored here: 90000 ms beats 95000 ms whatever was scored, and equal times give
  // false in both directions.
  if (a.is_accomplished && b.is_accomplished) return a.elapsed_time_ms.ms() < b.elapsed_time_ms.ms();
  if (a.is_accomplished) return true;
  if (b.is_accomplished) return false;
  return score::ScoreTools::gt(a.score, b.score);
}

bool RankingEventRecordTools::isOptionBetterThan(const lang::Option<Record>& a, const Record& b) {
  // isSome must come first, as it keeps get() from being called on an empty option.
  return a.isSome() && isBetterThan(a.get(), b);
}

lang::Option<time::TimeSpan> RankingEventRecordTools::getClearTime(const Record& record) {
  if (!record.is_accomplished) return lang::None;
  // Milliseconds to seconds: 83450 ms becomes 83.45 s.
  return lang::Some(time::TimeSpan::seconds(record.elapsed_time_ms.ms() * 0.001));
}

lang::Option<time::TimeSpan> RankingEventRecordTools::getOptionClearTime(const lang::Option<Record>& record) {
  if (record.isNone()) return lang::None;
  return getClearTime(record.get());
}

score::Score RankingEventRecordTools::getScore(const Record& record) {
  return score::ScoreTools::clamp(record.score.value);
}

score::Score RankingEventRecordTools::getOptionScore(const lang::Option<Record>& record) {
  // No record counts as a score of 0, whereas getClearTime's missing value stays None.
  if (record.isNone()) return score::Score{0};
  return getScore(record.get());
}

}  // namespace vavuzav::common::data::quest::event
