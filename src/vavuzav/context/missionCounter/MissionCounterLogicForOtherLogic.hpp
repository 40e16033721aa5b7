#pragma once
// What the scenes and other logic report to the mission counter: zooms of
// a character illustration and the occurrences of the client-counted
// mission patterns.
#include <string>
#include <string_view>

#include "lang/Int.hpp"

namespace vavuzav::context::missionCounter {

class MissionCounterLogicForOtherLogic {
 public:
  static constexpr std::string_view kTypeName = "vavuzav.context.missionCounter.MissionCounterLogicForOtherLogic";
  virtual ~MissionCounterLogicForOtherLogic() = default;

  // Starts, or starts again, measuring one zoom.
  virtual void notifyStartCharacterDetailZoom() = 0;
  // Ends the measurement; a zoom of a minute of logic steps counts one.
  virtual void notifyFinishCharacterDetailZoom() = 0;
  virtual void addCount(const std::string& pattern, lang::Int amount) = 0;
};

}  // namespace vavuzav::context::missionCounter
