#pragma once
// A daily challenge point counter as the present box and the event screens
// read it.
#include <string>
#include <string_view>

#include "lang/Int.hpp"
#include "vavuzav/common/time/AppTime.hpp"

namespace vavuzav::common::data::challengePoint {

class DailyChallengePointPeek {
 public:
  static constexpr std::string_view kTypeName = "vavuzav.common.data.challengePoint.DailyChallengePointPeek";
  virtual ~DailyChallengePointPeek() = default;

  // value <= the counter's maximum, inclusive.
  virtual bool withinMax(lang::Int value) const = 0;
  virtual std::string get_thumbnailPath() const = 0;
  virtual std::string get_name() const = 0;
  virtual lang::Int get_maxDisplayChallengePoint() const = 0;
  virtual lang::Int get_maxChallengePoint() const = 0;
  virtual std::string get_description() const = 0;
  virtual lang::Int getTotalPoint(time::AppTime time) const = 0;
  virtual lang::Int getPoint() const = 0;
  virtual lang::Int getAddtionalPoint(time::AppTime time) const = 0;
};

}  // namespace vavuzav::common::data::challengePoint
