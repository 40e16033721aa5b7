/*
 * Keeps one header background image beside the common event data and answers the virtual getter
 * with it, so a derived kind only has to pass its image to the constructor. The string is stored
 * unchecked, so an empty one is returned as it is.
 */
#pragma once
// The common event logic of the kinds whose header background image is a
// column of their row.
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "vavuzav/common/data/quest/event/EventLogicBase.hpp"

namespace vavuzav::common::data::quest::event {

class EventWithFixedHeaderLogicBase : public EventLogicBase {
 public:
  static constexpr std::string_view kTypeName = "vavuzav.common.data.quest.event.EventWithFixedHeaderLogicBase";

  EventWithFixedHeaderLogicBase(EventCommonValues values, std::string headerBackgroundImage,
                                std::shared_ptr<repository::QuestRepository> questRepository,
                                std::shared_ptr<context::global::GlobalLogicForDataLogic> globalLogic)
      : EventLogicBase(std::move(values), std::move(questRepository), std::move(globalLogic)),
        headerBackgroundImage_(std::move(headerBackgroundImage)) {}

  // Returns a copy, which stays valid after the logic is gone.
  std::string get_headerBackgroundImage() const override { return headerBackgroundImage_; }

 private:
  std::string headerBackgroundImage_;
};

}  // namespace vavuzav::common::data::quest::event
