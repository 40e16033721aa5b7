/*
 * An abstract, read-only view of one box: its readers are const, and only the close-button
 * question depends on a time, which the caller passes in.
 */
#pragma once
#include <string>
#include <string_view>

#include "lang/Int.hpp"
#include "vavuzav/common/time/AppTime.hpp"

namespace vavuzav::common::data::boxGacha {

// What the box-gacha screen shows of a box.
class BoxPeek {
 public:
  static constexpr std::string_view kTypeName = "vavuzav.common.data.boxGacha.BoxPeek";
  virtual ~BoxPeek() = default;
  virtual bool isCloseButtonRequired(time::AppTime now) const = 0;
  virtual lang::Int get_numTotalRewards() const = 0;
  virtual lang::Int get_numRemainingRewards() const = 0;
  // Handed out by reference, as are the other texts here, so an implementation must return a
  // string that outlives the call, such as a member.
  virtual const std::string& get_name() const = 0;
  virtual const std::string& get_logoImage() const = 0;
  virtual bool get_isResetButtonRequired() const = 0;
  virtual lang::Int get_id() const = 0;
  virtual lang::Int get_gearColor() const = 0;
  virtual lang::Int get_contentColor() const = 0;
  virtual const std::string& getThumbnailPath() const = 0;
};

}  // namespace vavuzav::common::data::boxGacha
