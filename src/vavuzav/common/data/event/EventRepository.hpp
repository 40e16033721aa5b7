#pragma once
// The events as the quest rules reach them: a new logic for the event of
// an id on every call, failing with the master map's missing-key error
// (ClientError 8601) when the event's row is missing.
#include <memory>
#include <string_view>

#include "lang/Int.hpp"
#include "vavuzav/common/data/event/WorldStoryEventLogic.hpp"

namespace vavuzav::common::data::event {

class EventRepository {
 public:
  static constexpr std::string_view kTypeName = "vavuzav.common.data.event.EventRepository";
  virtual ~EventRepository() = default;

  virtual std::shared_ptr<WorldStoryEventLogic> getWorldStoryEvent(lang::Int id) = 0;
};

}  // namespace vavuzav::common::data::event
