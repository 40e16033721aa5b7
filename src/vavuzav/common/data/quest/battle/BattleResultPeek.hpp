#pragma once
// What a battle's result is worth, as the screens that only show a battle
// quest read it.
#include <vector>

#include "lang/Int.hpp"

namespace vavuzav::common::data::quest::battle {

class BattleResultPeek {
 public:
  virtual ~BattleResultPeek() = default;
  // The lowest scores of ranks B, A, S and SS, as stored; empty without
  // clear ranks.
  virtual std::vector<double> scoreRankThresholds() const = 0;
  virtual lang::Int rewardPlayerRankPoint() const = 0;
  virtual lang::Int rewardExperience() const = 0;
};

}  // namespace vavuzav::common::data::quest::battle
