// The resolver remembers what it was told and never forgets: a quest stored
// as New stays New after it is cleared, while a call with the cache off asks
// the quest again and leaves the stored status alone.
#include <gtest/gtest.h>

#include <vector>

#include "lang/Option.hpp"
#include "support/Raised.hpp"
#include "vavuzav/common/data/quest/status/QuestStatusResolver.hpp"
#include "vavuzav/common/data/quest/support/PlayerPeekStub.hpp"
#include "vavuzav/common/data/quest/support/QuestLogicStub.hpp"
#include "vavuzav/common/time/AppTimeProvider.hpp"
#include "vavuzav/error/ClientError.hpp"

namespace {

using vavuzav::common::data::quest::id::QuestIdGroupKind;
using vavuzav::common::data::quest::id::SingleQuestIdKind;
using vavuzav::common::data::quest::status::QuestStatusKind;
using vavuzav::common::data::quest::status::QuestStatusResolver;
using vavuzav::common::time::AppTime;

// A clock that stands still at the given time or has none. Without a time getTime throws 2025
// while getOptionTime returns None, which lets a test tell a refused time from an absent one.
class Clock final : public vavuzav::common::time::AppTimeProvider {
 public:
  explicit Clock(lang::Option<AppTime> at) : now(at) {}
  AppTime getTime() override {
    if (now.isNone()) throw vavuzav::error::ClientError(2025, "无法获取应用内时刻表");
    return now.get();
  }
  lang::Option<AppTime> getOptionTime() override { return now; }
  double getElapsedTime() override { return 0; }
  lang::Option<AppTime> now;
};

struct Player final : vztest::PlayerPeekStub {};

// Answers the status it is set to, counting the questions.
struct StatusQuest final : vztest::QuestLogicStub {
  StatusQuest(QuestIdGroupKind id_, QuestStatusKind status_) : id(id_), status(status_) {}
  QuestIdGroupKind get_idGroup() const override { return id; }
  QuestStatusKind getStatus(const PlayerPeek&, AppTime) const override {
    ++asked;
    return status;
  }
  QuestIdGroupKind id;
  // Tests change this after a first question, to move the quest on while the resolver still holds
  // the earlier status.
  QuestStatusKind status;
  // Mutable because getStatus is const and still has to count its calls. The count shows whether
  // an answer came from the quest or from the cache.
  mutable int asked = 0;
};

// Has a valid identity, so a key could be formed for it (code 1, id 7), but asking for its status
// fails.
struct FailingQuest final : vztest::QuestLogicStub {
  QuestIdGroupKind get_idGroup() const override { return QuestIdGroupKind::Single{SingleQuestIdKind::Normal{{7}}}; }
  QuestStatusKind getStatus(const PlayerPeek&, AppTime) const override {
    throw vavuzav::error::ClientError(8601, "no row");
  }
};

// The resolver files these ids under category code 1, the first argument given to
// existsCachedQuestStatus in the tests.
QuestIdGroupKind mainQuest(lang::Int id) { return QuestIdGroupKind::Single{SingleQuestIdKind::Normal{{id}}}; }

const AppTime kAt = AppTime::make(5'000);

// The four calls use one resolver and one quest, and each depends on what the calls before it
// stored, so their order matters.
TEST(QuestStatusResolver, AStoredStatusOutlivesTheProgressItWasTakenFrom) {
  Clock clock(lang::Some(kAt));
  QuestStatusResolver resolver(clock);
  EXPECT_EQ(resolver.appTimeAtCreated.ms(), 5'000);
  const Player player;
  StatusQuest quest(mainQuest(1'001'001), QuestStatusKind::New);
  EXPECT_EQ(resolver.resolveQuestStatus(player, quest, true, kAt), QuestStatusKind::New);
  EXPECT_TRUE(resolver.existsCachedQuestStatus(1, 1'001'001));

  // The player clears it: the cache still says New, without asking.
  quest.status = QuestStatusKind::Clear;
  // The time passed here is 9,000 instead of 5,000, and the stored status still answers: a later
  // time does not renew an entry.
  EXPECT_EQ(resolver.resolveQuestStatus(player, quest, true, AppTime::make(9'000)), QuestStatusKind::New);
  // Still 1 after two calls, so the second answer cannot have come from the quest.
  EXPECT_EQ(quest.asked, 1);
  // With the cache off the quest is asked again, and the stored New stays.
  EXPECT_EQ(resolver.resolveQuestStatus(player, quest, false, kAt), QuestStatusKind::Clear);
  EXPECT_EQ(quest.asked, 2);
  // The quest says Clear by now, so New can only come from the entry made by the first call. Had
  // the uncached call written its result, this would be Clear.
  EXPECT_EQ(resolver.resolveQuestStatus(player, quest, true, kAt), QuestStatusKind::New);

  // The cache off never writes either.
  StatusQuest other(mainQuest(1'001'002), QuestStatusKind::Clear);
  // The result is dropped on purpose, as only the effect on the cache matters here.
  resolver.resolveQuestStatus(player, other, false, kAt);
  EXPECT_FALSE(resolver.existsCachedQuestStatus(1, 1'001'002));
}

TEST(QuestStatusResolver, KindsSharingACategoryCodeShareTheirKeys) {
  Clock clock(lang::Some(kAt));
  QuestStatusResolver resolver(clock);
  const Player player;
  StatusQuest preview(QuestIdGroupKind::Single{SingleQuestIdKind::SkillPreview{{11}, lang::None}},
                      QuestStatusKind::New);
  StatusQuest gacha(QuestIdGroupKind::Single{SingleQuestIdKind::GachaSkillPreview{{11}, lang::None}},
                    QuestStatusKind::Complete);
  // The order decides the outcome. The preview is stored first under code 16 and id 11, and the
  // gacha quest then finds that entry and gets New, although its own status is Complete. Asked the
  // other way round, both would get Complete.
  EXPECT_EQ(resolver.resolveQuestStatus(player, preview, true, kAt), QuestStatusKind::New);
  EXPECT_EQ(resolver.resolveQuestStatus(player, gacha, true, kAt), QuestStatusKind::New);
  EXPECT_EQ(gacha.asked, 0);
  EXPECT_TRUE(resolver.existsCachedQuestStatus(16, 11));
  // A code never stored, and an id never stored under a stored code.
  EXPECT_FALSE(resolver.existsCachedQuestStatus(1, 11));
  EXPECT_FALSE(resolver.existsCachedQuestStatus(16, 12));
}

TEST(QuestStatusResolver, OnlyNewIsHighlighted) {
  Clock clock(lang::Some(kAt));
  QuestStatusResolver resolver(clock);
  const Player player;
  const struct {
    QuestStatusKind status;
    bool highlighted;
  } cases[] = {
      {QuestStatusKind::New, true},       {QuestStatusKind::Next, false},  {QuestStatusKind::AllClear, false},
      {QuestStatusKind::None, false},     {QuestStatusKind::Clear, false}, {QuestStatusKind::Complete, false},
      {QuestStatusKind::Pickup, false},
  };
  // The seven cases share one quest id and one resolver, so the cache has to stay off. With it on,
  // the New stored by the first case would answer for the six after it.
  for (const auto& c : cases) {
    StatusQuest quest(mainQuest(1'001'001), c.status);
    EXPECT_EQ(resolver.isHighlighted(player, quest, false, kAt), c.highlighted) << static_cast<int>(c.status);
  }
}

TEST(QuestStatusResolver, FailuresPassThroughAndStoreNothing) {
  Clock none(lang::None);
  // The resolver takes its creation time in the constructor, so the failure comes from
  // construction alone. The braces matter: with round brackets the statement would declare a
  // variable called none instead of passing the clock.
  const auto noTime = vztest::raised<vavuzav::error::ClientError>([&] { QuestStatusResolver{none}; });
  ASSERT_TRUE(noTime);
  EXPECT_EQ(noTime->code(), 2025);

  Clock clock(lang::Some(kAt));
  QuestStatusResolver resolver(clock);
  const Player player;
  const FailingQuest quest;
  // The cache is on for this call, so a status would have been stored had there been one. The
  // quest's own error code comes out unchanged, and no entry is left under code 1 and id 7.
  const auto failed =
      vztest::raised<vavuzav::error::ClientError>([&] { resolver.resolveQuestStatus(player, quest, true, kAt); });
  ASSERT_TRUE(failed);
  EXPECT_EQ(failed->code(), 8601);
  EXPECT_FALSE(resolver.existsCachedQuestStatus(1, 7));
}

}  // namespace
