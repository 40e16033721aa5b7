#pragma once
// What a quest flow learns from where it was entered: the co-op
// invitation the quest belongs to, and the boost points its start spends.
// Both are static and side-effect free.
//
//   getAttentionKey: MultiQuest the connection configuration's key (if
//     any), Attention its key, every other source none.
//   getUsedBoostPoint: MultiQuest BossBoostPoint when the configuration's
//     useBossBoostPoint holds; BossBattleAsSingle BossBoostPoint, and
//     EventSingleQuestSelect and EventBossBattleAsSingle BoostPoint, when
//     their flag holds; every other source none. MultiQuest's own flag is
//     read by neither.
#include <string_view>

#include "lang/Option.hpp"
#include "vavuzav/common/data/player/BoostPointKind.hpp"

namespace vavuzav::common::data::quest::transition {
struct QuestSceneTransitionSource;
}
namespace vavuzav::common::data::attention::key {
struct AttentionKey;
}

namespace vavuzav::common::data::quest::transition {

class QuestSceneTransitionSourceTools {
 public:
  static constexpr std::string_view kTypeName = "vavuzav.common.data.quest.transition.QuestSceneTransitionSourceTools";

  static lang::Option<attention::key::AttentionKey> getAttentionKey(const QuestSceneTransitionSource& source);
  static lang::Option<player::BoostPointKind> getUsedBoostPoint(const QuestSceneTransitionSource& source);
};

}  // namespace vavuzav::common::data::quest::transition
