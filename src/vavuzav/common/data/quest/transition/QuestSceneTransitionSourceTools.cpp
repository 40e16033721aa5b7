/*
 * Reads two facts off the source a quest was entered from by testing which case it holds, one case
 * after another. The first match answers, and a source that passes no test falls through to none.
 * The two functions share no state and need no call order.
 */
#include "vavuzav/common/data/quest/transition/QuestSceneTransitionSourceTools.hpp"

#include "vavuzav/common/data/attention/key/AttentionKey.hpp"
#include "vavuzav/common/data/quest/transition/QuestSceneTransitionSource.hpp"
#include "vavuzav/online/battle/message/BattleConnectionConfig.hpp"

namespace vavuzav::common::data::quest::transition {

namespace {
using Source = QuestSceneTransitionSource;
using attention::key::AttentionKey;
using player::BoostPointKind;
}  // namespace

lang::Option<AttentionKey> QuestSceneTransitionSourceTools::getAttentionKey(const Source& source) {
  // The configuration's key is optional itself, so it is passed on unwrapped and may be none.
  if (const auto* multi = source.getIf<Source::MultiQuest>()) return multi->p1.attentionKey;
  if (const auto* attention = source.getIf<Source::Attention>()) return lang::Some(attention->value);
  return lang::None;
}

lang::Option<BoostPointKind> QuestSceneTransitionSourceTools::getUsedBoostPoint(const Source& source) {
  // A flag that is off gives none, the same answer as a source without boost points.
  const auto when = [](bool flag, BoostPointKind kind) -> lang::Option<BoostPointKind> {
    if (flag) return lang::Some(kind);
    return lang::None;
  };
  if (const auto* multi = source.getIf<Source::MultiQuest>()) {
    return when(multi->p1.useBossBoostPoint, BoostPointKind::BossBoostPoint);
  }
  if (const auto* boss = source.getIf<Source::BossBattleAsSingle>()) {
    return when(boss->value, BoostPointKind::BossBoostPoint);
  }
  if (const auto* event = source.getIf<Source::EventSingleQuestSelect>()) {
    return when(event->p1, BoostPointKind::BoostPoint);
  }
  if (const auto* eventBoss = source.getIf<Source::EventBossBattleAsSingle>()) {
    // BoostPoint here, although the plain boss battle above yields BossBoostPoint.
    return when(eventBoss->p1, BoostPointKind::BoostPoint);
  }
  return lang::None;
}

}  // namespace vavuzav::common::data::quest::transition
