/*
 * Abstract read interface through which a screen gets an event's period, kind, images and labels
 * without depending on the class that builds them. CollectItemEventLogic implements it from its
 * table row; the optional columns come back as Options, so callers must handle None.
 */
#pragma once
// A collect-item event as its screen reads it.
#include <string>
#include <string_view>

#include "lang/Int.hpp"
#include "lang/Option.hpp"
#include "vavuzav/common/data/mission/MissionEventKind.hpp"
#include "vavuzav/common/time/AppTime.hpp"

namespace vavuzav::common::data::collectItem {

class CollectItemEventPeek {
 public:
  static constexpr std::string_view kTypeName = "vavuzav.common.data.collectItem.CollectItemEventPeek";
  virtual ~CollectItemEventPeek() = default;

  virtual time::AppTime get_startTime() const = 0;
  virtual time::AppTime get_endTime() const = 0;
  virtual mission::MissionEventKind get_kind() const = 0;
  virtual lang::Option<std::string> get_eventBackgroundImageId() const = 0;
  virtual lang::Option<std::string> get_collectItemIconImageId() const = 0;
  // In CollectItemEventLogic this is filled for a special event only, so None is a normal answer.
  virtual lang::Option<std::string> getTitleLabel() const = 0;
  virtual lang::Option<lang::Int> getFlashFrameReference() const = 0;
};

}  // namespace vavuzav::common::data::collectItem
