/*
 * Adds one question to the quest interface: the co-op identity of the quest, beside the group
 * identity that QuestLogic asks for.
 */
#pragma once
// A quest that can be played co-operatively.
#include <string_view>

#include "vavuzav/common/data/quest/common/QuestLogic.hpp"
#include "vavuzav/common/data/quest/id/MultiQuestIdKind.hpp"

namespace vavuzav::common::data::quest::common {

// The virtual base lets a class that also reaches QuestLogic by another virtual path hold a single
// QuestLogic part.
class MultiQuestLogic : public virtual QuestLogic {
 public:
  static constexpr std::string_view kTypeName = "vavuzav.common.data.quest.common.MultiQuestLogic";

  virtual id::MultiQuestIdKind get_multiIdKind() const = 0;
};

}  // namespace vavuzav::common::data::quest::common
