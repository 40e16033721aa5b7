#pragma once
// A sub reward: an amount a result shows beside the main rewards (mana,
// pooled experience).
#include "vavuzav/common/data/quest/reward/QuestRewardLogic.hpp"

namespace vavuzav::common::data::quest::reward {

class SubRewardLogic : public QuestRewardLogic {};

}  // namespace vavuzav::common::data::quest::reward
