#pragma once
// The order of a player's records on a ranking quest, and their clear time
// and score: an accomplished record beats any that is not, two accomplished
// ones by the shorter time, two others by the higher score; ties are not
// better.
#include <string_view>

#include "lang/Option.hpp"
#include "vavuzav/common/data/quest/score/Score.hpp"
#include "vavuzav/common/time/TimeSpan.hpp"
#include "vavuzav/remote/quest/finish/rankingEvent/RankingEventRecord.hpp"

namespace vavuzav::common::data::quest::event {

struct RankingEventRecordTools {
  static constexpr std::string_view kTypeName = "vavuzav.common.data.quest.event.RankingEventRecordTools";
  using Record = remote::quest::finish::rankingEvent::RankingEventRecord;

  static bool isBetterThan(const Record& a, const Record& b);
  // An absent record is never better.
  static bool isOptionBetterThan(const lang::Option<Record>& a, const Record& b);
  // Of an accomplished record only.
  static lang::Option<time::TimeSpan> getClearTime(const Record& record);
  static lang::Option<time::TimeSpan> getOptionClearTime(const lang::Option<Record>& record);
  // A negative score fails (2375); above the maximum it is the maximum.
  static score::Score getScore(const Record& record);
  static score::Score getOptionScore(const lang::Option<Record>& record);
};

}  // namespace vavuzav::common::data::quest::event
