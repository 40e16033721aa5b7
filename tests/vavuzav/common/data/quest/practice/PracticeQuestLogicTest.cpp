// A practice quest over its row: its identity, and a story practice that
// costs nothing and has no battle (2361).
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "support/Raised.hpp"
#include "vavuzav/common/data/quest/common/QuestCategoryTools.hpp"
#include "vavuzav/common/data/quest/practice/PracticeQuestLogic.hpp"
#include "vavuzav/common/data/quest/practice/PracticeQuestTables.hpp"
#include "vavuzav/common/data/quest/support/QuestRepositoryStub.hpp"
#include "vavuzav/common/data/quest/support/QuestRowAssets.hpp"
#include "vavuzav/error/ClientError.hpp"

namespace {

namespace q = vavuzav::common::data::quest;
using q::practice::PracticeQuestLogic;
using q::practice::PracticeQuestTable;
using q::practice::PracticeQuestValues;

// Lays one row under id 5, builds the quest over a stub repository, then checks its identity
// before its story side and its refusal of battle details.
TEST(PracticeQuestLogic, AStoryPracticeHasNoBattle) {
  auto assets = std::make_shared<vztest::QuestRowAssets>();
  PracticeQuestValues v;
  // The kind is what makes it a story; only this and the name are set, and the rest of the row
  // keeps its defaults.
  v.kind = q::common::NormalQuestKind::Story{{}};
  v.name = "Practice";
  assets->putRows<PracticeQuestTable>(std::vector<std::pair<lang::Int, PracticeQuestValues>>{{5, v}});
  const PracticeQuestLogic quest(5, std::make_shared<vztest::QuestRepositoryStub>(), assets);
  EXPECT_EQ(quest.get_idGroup(), (q::id::QuestIdGroupKind::Single{q::id::SingleQuestIdKind::Practice{{5}}}));
  // The category is worked out from the id group alone, so the Practice kind must be right for 15
  // to come out.
  EXPECT_EQ(q::common::QuestCategoryTools::fromQuestIdGroupKind(quest.get_idGroup()), 15);
  EXPECT_EQ(quest.get_formattedQuestNumber(), "");
  EXPECT_FALSE(quest.isTrialReading());
  EXPECT_TRUE(quest.isStory());
  EXPECT_EQ(quest.get_rawStaminaCost(), 0);
  // Asking a story for its battle details raises an error, so callers should check isStory first.
  const auto battle = vztest::raised<vavuzav::error::ClientError>([&] { quest.getBattleDetail(); });
  ASSERT_TRUE(battle);
  EXPECT_EQ(battle->code(), 2361);
}

}  // namespace
