#pragma once
// The read view of a leader ability: its text.
#include <string>

namespace vavuzav::common::data::ability {

class LeaderAbilityPeek {
 public:
  virtual ~LeaderAbilityPeek() = default;
  virtual std::string getDescription(bool newline) const = 0;
};

}  // namespace vavuzav::common::data::ability
