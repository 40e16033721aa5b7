#pragma once
// What a daily challenge point mail needs of the daily challenge points:
// the total at a time and the maximum, as the facade's daily challenge
// point models count them.
#include <cstdint>
#include <string_view>

#include "lang/Int.hpp"
#include "vavuzav/common/time/AppTime.hpp"

namespace vavuzav::common::data::mail {

class DailyChallengePointForMail {
 public:
  static constexpr std::string_view kTypeName = "vavuzav.common.data.mail.DailyChallengePointForMail";
  virtual ~DailyChallengePointForMail() = default;

  // The saved point of the entry plus the additional point of the campaign
  // running at the time; the model's errors (8601, 2830) pass through.
  virtual lang::Int getTotalPoint(lang::Int dailyChallengePointId, time::AppTime time) = 0;
  // The value is at most the entry's maximum.
  virtual bool withinMax(lang::Int dailyChallengePointId, std::int64_t value) = 0;
};

}  // namespace vavuzav::common::data::mail
