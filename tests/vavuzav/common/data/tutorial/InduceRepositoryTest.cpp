// Induce prompts: none during the first-run tutorial (not even a row
// lookup), enabled from the clear of the since-quest to the clear of the
// until-quest, never again once completed in this store and again with a
// new store; the quests are asked also for a completed induce; the id
// list is a copy in table order.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "support/Raised.hpp"
#include "vavuzav/common/data/quest/support/QuestCatalog.hpp"
#include "vavuzav/common/data/quest/support/QuestRowAssets.hpp"
#include "vavuzav/common/data/tutorial/InduceCompletionStore.hpp"
#include "vavuzav/common/data/tutorial/InduceRepository.hpp"
#include "vavuzav/common/data/tutorial/InduceTable.hpp"
#include "vavuzav/common/data/tutorial/support/TutorialAssets.hpp"
#include "vavuzav/error/ClientError.hpp"

namespace {

namespace tu = vavuzav::common::data::tutorial;
namespace q = vavuzav::common::data::quest;
using lang::None;
using lang::Some;
using vavuzav::master::generated::InduceId;

class MemoryStore final : public tu::InduceCompletionStore {
 public:
  std::vector<InduceId> getCompletedInduces() const override { return ids; }
  void setCompletedInduce(const InduceId& id) override {
    if (std::find(ids.begin(), ids.end(), id) == ids.end()) ids.push_back(id);
  }
  std::vector<InduceId> ids;
};

// Main quests 1,001,00n by their number n.
q::id::QuestReferenceIdKind quest(lang::Int n) { return q::id::QuestReferenceIdKind::Main{1, 1, n}; }

struct InduceRepositoryTest : ::testing::Test {
  void SetUp() override {
    using V = tu::InduceValues;
    const auto row = [](lang::Option<q::id::QuestReferenceIdKind> until, lang::Option<q::id::QuestReferenceIdKind> since) {
      V v;
      v.enable_until_clear_quest = std::move(until);
      v.enable_since_clear_quest = std::move(since);
      return v;
    };
    assets->put<tu::InduceTable>({"id"}, std::vector<std::pair<vztest::Keyed, V>>{
                                             {{"plain"}, row(None, None)},
                                             {{"between"}, row(Some(quest(1)), Some(quest(2)))},
                                             {{"orphan"}, row(Some(quest(9)), None)}});
  }
  void cleared(lang::Int n, bool isCleared) {
    catalog->add(q::id::QuestIdGroupKind::Single{q::id::SingleQuestIdKind::Normal{{1'001'000 + n}}}, "q", isCleared);
  }
  bool enabled(const char* id, bool duringTutorial = false) {
    return tu::InduceRepository(*assets, catalog, store, duringTutorial).isInduceEnabled(player, {id});
  }

  std::shared_ptr<vztest::TutorialAssets> assets = std::make_shared<vztest::TutorialAssets>();
  std::shared_ptr<vztest::QuestCatalog> catalog = std::make_shared<vztest::QuestCatalog>();
  std::shared_ptr<MemoryStore> store = std::make_shared<MemoryStore>();
  vztest::QuestRowPlayer player;
};

TEST_F(InduceRepositoryTest, EnabledBetweenTheClears) {
  // until-quest 1, since-quest 2
  const struct {
    bool until, since, enabled;
  } cases[] = {{false, false, false}, {false, true, true}, {true, true, false}, {true, false, false}};
  for (const auto& c : cases) {
    catalog->quests.clear();
    cleared(1, c.until);
    cleared(2, c.since);
    EXPECT_EQ(enabled("between"), c.enabled) << c.until << c.since;
  }
  EXPECT_TRUE(enabled("plain"));
  // During the tutorial nothing is read: not the row, not the quests.
  EXPECT_FALSE(enabled("plain", true));
  EXPECT_FALSE(enabled("unknown", true));
  EXPECT_EQ(vztest::raised<vavuzav::error::ClientError>([&] { enabled("unknown"); })->code(), 8601);
}

TEST_F(InduceRepositoryTest, CompletedForThisStoreOnly) {
  cleared(1, false);
  cleared(2, true);
  store->setCompletedInduce({"plain"});
  store->setCompletedInduce({"between"});
  EXPECT_FALSE(enabled("plain"));
  EXPECT_FALSE(enabled("between"));
  store = std::make_shared<MemoryStore>();
  EXPECT_TRUE(enabled("plain"));
  EXPECT_TRUE(enabled("between"));
  // A quest the repository cannot give fails even for a completed induce.
  store->setCompletedInduce({"orphan"});
  EXPECT_THROW(enabled("orphan"), lang::TextError);
}

TEST_F(InduceRepositoryTest, IdsAreACopyInTableOrder) {
  const tu::InduceRepository repository(*assets, catalog, store, false);
  auto ids = repository.getAllIds();
  EXPECT_EQ(ids, (std::vector<InduceId>{{"plain"}, {"between"}, {"orphan"}}));
  ids.clear();
  EXPECT_EQ(repository.getAllIds().size(), 3u);
}

}  // namespace
