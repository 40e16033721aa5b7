// The misc data's per-quest auto speed (1 while nothing is stored, the
// first stored level making the per-quest map, an unchanged level written
// nowhere) and the last chapter opened in its stored int form (-1 extra
// chapter 0, 0 main chapter 0).
#include <gtest/gtest.h>

#include "vavuzav/common/data/localStore/LocalStoreDefaults.hpp"
#include "vavuzav/context/global/MiscDataLogic.hpp"

namespace vavuzav::context::global {
namespace {

using common::data::quest::id::QuestIdGroupKind;
using common::data::quest::id::SingleChapterIdKind;
using common::data::quest::id::SingleQuestIdKind;

struct CountingStore final : localStore::LocalStoreForLogic {
  void saveMiscData(const common::data::localStore::StoredMiscData& record) override {
    ++saves;
    last = record;
  }
  void saveApplicationOption(const common::data::localStore::StoredApplicationOptionData&) override {}
  int saves = 0;
  common::data::localStore::StoredMiscData last;
};

TEST(MiscDataLogic, AutoSpeedLevelsByQuestKey) {
  auto record = common::data::localStore::LocalStoreDefaults::miscData();
  CountingStore store;
  MiscDataLogic misc(record, &store);
  const QuestIdGroupKind practice{QuestIdGroupKind::Single{SingleQuestIdKind::Practice{{12}}}};
  const QuestIdGroupKind other{QuestIdGroupKind::Single{SingleQuestIdKind::Practice{{13}}}};
  ASSERT_FALSE(record.quest.quests.has_value());
  EXPECT_EQ(misc.getAutoSpeedLevel(practice), 1);
  misc.setAutoSpeedLevel(practice, 1);  // the level in effect: nothing stored
  EXPECT_FALSE(record.quest.quests.has_value());
  EXPECT_EQ(store.saves, 0);
  misc.setAutoSpeedLevel(practice, 3);
  ASSERT_TRUE(record.quest.quests.has_value());
  EXPECT_EQ(record.quest.quests->size(), 1u);
  EXPECT_EQ(record.quest.quests->at("s15_12").auto_.value, 3);
  EXPECT_EQ(misc.getAutoSpeedLevel(practice), 3);
  EXPECT_EQ(misc.getAutoSpeedLevel(other), 1);
  EXPECT_EQ(store.saves, 1);
  EXPECT_EQ(store.last, record);
}

TEST(MiscDataLogic, TheLastChapterOpenedInItsStoredIntForm) {
  auto record = common::data::localStore::LocalStoreDefaults::miscData();
  MiscDataLogic misc(record, nullptr);
  EXPECT_EQ(misc.getLastAccessedChapterId(), lang::None);
  record.quest.lastAccessedChapterId = -1;
  EXPECT_EQ(misc.getLastAccessedChapterId(), lang::Some(SingleChapterIdKind{SingleChapterIdKind::Ex{{0}}}));
  record.quest.lastAccessedChapterId = 0;
  EXPECT_EQ(misc.getLastAccessedChapterId(), lang::Some(SingleChapterIdKind{SingleChapterIdKind::Main{{0}}}));
  misc.setLastAccessedChapterId(SingleChapterIdKind{SingleChapterIdKind::Ex{{3}}});
  EXPECT_EQ(record.quest.lastAccessedChapterId, -4);
  misc.setLastAccessedChapterId(SingleChapterIdKind{SingleChapterIdKind::Main{{7}}});
  EXPECT_EQ(record.quest.lastAccessedChapterId, 7);
}

}  // namespace
}  // namespace vavuzav::context::global
