#pragma once
// A stage node's id: chapter x 1000 + the node within the chapter, by the
// quests' own composition (and its refusal of an id beyond 32 bits).
#include <array>
#include <span>
#include <string_view>

#include "lang/Int.hpp"
#include "vavuzav/common/data/quest/id/QuestMultipliedIdTools.hpp"

namespace vavuzav::common::data::quest::id {

struct StageNodeMultipliedIdTools {
  static constexpr std::string_view kTypeName = "vavuzav.common.data.quest.id.StageNodeMultipliedIdTools";
  static constexpr std::array<lang::Int, 1> STAGE_NODE{1000};

  static lang::Int multiplied(std::span<const lang::Int> radixes, std::span<const lang::Int> parts) {
    return QuestMultipliedIdTools::multiplied(radixes, parts);
  }
  static lang::Int create(lang::Int chapterId, lang::Int stageNodeId) {
    const std::array<lang::Int, 2> parts{chapterId, stageNodeId};
    return multiplied(STAGE_NODE, parts);
  }
};

}  // namespace vavuzav::common::data::quest::id
