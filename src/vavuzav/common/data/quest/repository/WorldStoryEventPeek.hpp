#pragma once
// A world story event as the quest texts read it: its name, from the
// event's master row.
#include <string>
#include <string_view>

namespace vavuzav::common::data::quest::repository {

class WorldStoryEventPeek {
 public:
  static constexpr std::string_view kTypeName = "vavuzav.common.data.quest.repository.WorldStoryEventPeek";
  virtual ~WorldStoryEventPeek() = default;

  virtual std::string get_name() const = 0;
};

}  // namespace vavuzav::common::data::quest::repository
