// Where a quest flow was entered from: the invitation it belongs to and
// the boost points its start spends, one row per source.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "vavuzav/common/data/attention/key/AttentionKey.hpp"
#include "vavuzav/common/data/quest/transition/QuestSceneTransitionSource.hpp"
#include "vavuzav/common/data/quest/transition/QuestSceneTransitionSourceTools.hpp"
#include "vavuzav/online/battle/message/BattleConnectionConfig.hpp"

namespace vavuzav::common::data::quest::transition {
namespace {

using attention::key::AttentionKey;
using player::BoostPointKind;
using Source = QuestSceneTransitionSource;
using Tools = QuestSceneTransitionSourceTools;

// Checks two pure lookups over a transition source, getAttentionKey and getUsedBoostPoint, by
// running both on every row of one table. The three helpers build the sources whose payload is set
// field by field; the other sources are built in place in the rows. Each row states both answers,
// so a source that carries only a key also proves that it spends no boost point, and the reverse.
Source multi(bool ownFlag, lang::Option<AttentionKey> key, bool useBossBoostPoint) {
  Source::MultiQuest m;
  m.p0 = ownFlag;
  m.p1.attentionKey = std::move(key);
  m.p1.useBossBoostPoint = useBossBoostPoint;
  return Source{std::move(m)};
}

// Only the flag is given a value; the payload's other members stay at their defaults, so the
// expected answer rests on p1 alone.
Source eventSingle(bool flag) {
  Source::EventSingleQuestSelect e;
  e.p1 = flag;
  return Source{std::move(e)};
}

// The same shape as eventSingle but another alternative of the source, which keeps the two event
// cases apart in the table.
Source eventBoss(bool flag) {
  Source::EventBossBattleAsSingle e;
  e.p1 = flag;
  return Source{std::move(e)};
}

// Flagged sources appear with the flag on and off. For example, BossBattleAsSingle{true} must give
// BossBoostPoint and BossBattleAsSingle{false} must give None.
TEST(QuestSceneTransitionSourceTools, TheKeyAndTheBoostPointOfEachSource) {
  const AttentionKey key{"room-7"};
  const struct {
    const char* name;
    Source source;
    lang::Option<AttentionKey> key;
    lang::Option<BoostPointKind> boost;
  } cases[] = {
      {"main quest", Source{Source::MainQuest{}}, lang::None, lang::None},
      {"ex quest", Source{Source::ExQuest{}}, lang::None, lang::None},
      // MultiQuest's own flag is read by neither operation.
      {"co-op, boss boost, key", multi(false, lang::Some(key), true), lang::Some(key),
       lang::Some(BoostPointKind::BossBoostPoint)},
      {"co-op, own flag only", multi(true, lang::None, false), lang::None, lang::None},
      {"boss alone, flag", Source{Source::BossBattleAsSingle{true}}, lang::None,
       lang::Some(BoostPointKind::BossBoostPoint)},
      {"boss alone", Source{Source::BossBattleAsSingle{false}}, lang::None, lang::None},
      {"event single, flag", eventSingle(true), lang::None, lang::Some(BoostPointKind::BoostPoint)},
      {"event single", eventSingle(false), lang::None, lang::None},
      // An event boss played alone spends boost points, not boss ones.
      {"event boss alone, flag", eventBoss(true), lang::None, lang::Some(BoostPointKind::BoostPoint)},
      {"event boss alone", eventBoss(false), lang::None, lang::None},
      {"invitation", Source{Source::Attention{key}}, lang::Some(key), lang::None},
      {"party edit", Source{Source::PartyEdit{}}, lang::None, lang::None},
  };
  for (const auto& c : cases) {
    // Adds the row's name to any failure below, since both checks share the same lines for all
    // rows.
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Tools::getAttentionKey(c.source), c.key);
    EXPECT_EQ(Tools::getUsedBoostPoint(c.source), c.boost);
  }
}

}  // namespace
}  // namespace vavuzav::common::data::quest::transition
