#pragma once
// The events while no event table is loaded: every event lookup fails as
// the lookup of a missing master row does.
#include <memory>
#include <string>
#include <string_view>

#include "lang/NumberText.hpp"
#include "vavuzav/common/data/event/EventRepository.hpp"
#include "vavuzav/error/ClientError.hpp"

namespace vavuzav::context::standin {

class NoEventRepository final : public common::data::event::EventRepository {
 public:
  static constexpr std::string_view kTypeName = "vavuzav.context.standin.NoEventRepository";

  std::shared_ptr<common::data::event::WorldStoryEventLogic> getWorldStoryEvent(lang::Int id) override {
    throw error::ClientError(8601, "world story event " + lang::intToText(id) + " is not loaded");
  }
};

}  // namespace vavuzav::context::standin
