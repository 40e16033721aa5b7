#pragma once
// The map status of a main or ex stage node: Complete, Clear, then Next
// for the chapter's last node the player may see, else None. A cleared
// node keeps its mark however its viewability changes.
#include "lang/Int.hpp"
#include "vavuzav/common/data/quest/chapter/SingleChapterPeek.hpp"
#include "vavuzav/common/data/quest/status/QuestStatusKind.hpp"
#include "vavuzav/common/time/AppTime.hpp"

namespace vavuzav::common::data::quest::normal::single {

template <class Node>
status::QuestStatusKind singleStageNodeStatus(const Node& node, const player::PlayerPeek& player, time::AppTime time) {
  using S = status::QuestStatusKind;
  if (node.isCleared(player)) return node.isCompleted(player) ? S::Complete : S::Clear;
  return node.isNextStatus(player, time) ? S::Next : S::None;
}

// Next: the chapter's last viewable node is this one.
inline bool isLastViewableNodeOf(const chapter::SingleChapterPeek& chapter, lang::Int stageNodeId,
                                 const player::PlayerPeek& player, time::AppTime time) {
  const auto last = chapter.getViewableLastStageNode(player, time);
  return last.isSome() && last.get()->get_stageNodeId() == stageNodeId;
}

}  // namespace vavuzav::common::data::quest::normal::single
