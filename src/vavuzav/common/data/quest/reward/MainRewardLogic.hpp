#pragma once
// A main reward (score, additional, dropped, first clear, first SS rank):
// a reward with where it comes from.
#include "vavuzav/common/data/quest/reward/QuestRewardCategoryKind.hpp"
#include "vavuzav/common/data/quest/reward/QuestRewardLogic.hpp"

namespace vavuzav::common::data::quest::reward {

class MainRewardLogic : public QuestRewardLogic {
 public:
  virtual QuestRewardCategoryKind get_category() const = 0;
};

}  // namespace vavuzav::common::data::quest::reward
