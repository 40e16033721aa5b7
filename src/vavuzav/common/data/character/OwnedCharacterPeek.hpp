#pragma once
// The read view of an owned character: a character instance with the
// copies held beyond the first, how often it was obtained and the episode
// nodes learned on it.
#include "lang/Int.hpp"
#include "vavuzav/common/data/character/BattleCharacterPeek.hpp"

namespace vavuzav::common::data::character {

class OwnedCharacterPeek : public virtual BattleCharacterPeek {
 public:
  virtual lang::Int get_stack() const = 0;
  virtual lang::Int get_entryCount() const = 0;
  virtual lang::Int getLearnedEpisodeNodeCount() const = 0;
};

}  // namespace vavuzav::common::data::character
