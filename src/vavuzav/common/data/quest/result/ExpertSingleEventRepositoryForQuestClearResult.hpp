#pragma once
// What the quest clear result reads of the expert single events: the daily
// challenge points an event has available now (those the save data holds
// for its challenge-point id plus a running campaign's; 2830 when the save
// data lists that id twice, 8601 for an event the table lacks).
#include <string_view>

#include "lang/Int.hpp"

namespace vavuzav::common::data::quest::result {

class ExpertSingleEventRepositoryForQuestClearResult {
 public:
  static constexpr std::string_view kTypeName =
      "vavuzav.common.data.quest.result.ExpertSingleEventRepositoryForQuestClearResult";

  virtual ~ExpertSingleEventRepositoryForQuestClearResult() = default;
  virtual lang::Int getDailyChallengePoint(lang::Int expertSingleEventId) const = 0;
};

}  // namespace vavuzav::common::data::quest::result
