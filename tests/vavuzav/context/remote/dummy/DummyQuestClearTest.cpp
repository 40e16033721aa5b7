// Quests against the fake server over the offline client's quest tables
// (read back from their packed files): a developer's clear marks the quest
// cleared in the fake player and gives its first-clear reward once, in the
// common block of the answer; a quest the tables do not hold is cleared
// without one; a start leaves an uncleared record and a finish keeps the
// clear, so that the next load shows both.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "support/HookHarness.hpp"
#include "vavuzav/common/data/ability/support/AbilityAssets.hpp"
#include "vavuzav/common/data/quest/battle/BattleQuestClearParameter.hpp"
#include "vavuzav/common/data/quest/id/QuestIdGroupKind.hpp"
#include "vavuzav/common/data/quest/normal/single/SingleQuestTables.hpp"
#include "vavuzav/common/data/quest/reward/RewardTables.hpp"
#include "vavuzav/context/SectionCommand_/QuestFinishRemote.hpp"
#include "vavuzav/context/SectionCommand_/QuestStartRemote.hpp"
#include "vavuzav/context/remote/dummy/DummyRemote.hpp"
#include "vavuzav/context/remote/dummy/DummyRemoteWorld.hpp"
#include "vavuzav/context/remote/dummy/support/DummyServer.hpp"
#include "vavuzav/context/remote/dummy/support/OfflineTables.hpp"
#include "vavuzav/context/standin/OfflineMasterQuests.hpp"
#include "vavuzav/remote/quest/finish/BattleQuestFinishRemoteInput.hpp"
#include "vavuzav/remote/quest/start/QuestStartRemoteInput.hpp"

namespace vavuzav::context::remote::dummy {
namespace {

namespace SC = SectionCommand_;
using standin::OfflineMasterQuests;
namespace q = common::data::quest;

// The offline set's quest tables, read as the logic caches read them.
std::shared_ptr<vztest::AbilityAssets> offlineQuestTables() {
  auto assets = std::make_shared<vztest::AbilityAssets>();
  const auto read = [&](const master::runtime::MasterTableClass& table, std::string_view path) {
    if (auto t = vztest::readOfflineTable(table, path)) assets->tables[std::string(table.name)] = std::move(t);
  };
  read(master::runtime::MasterTableClass::of<q::normal::single::MainQuestTable>(),
       q::normal::single::MainQuestTable::kMasterPath);
  read(master::runtime::MasterTableClass::of<q::reward::ClearRewardTable>(), q::reward::ClearRewardTable::kMasterPath);
  return assets;
}

q::id::QuestIdGroupKind mainQuest(lang::Int id) {
  return q::id::QuestIdGroupKind::Single{q::id::SingleQuestIdKind::Normal{{id}}};
}

struct Server : vztest::DummyServer {
  explicit Server(std::shared_ptr<const master::runtime::ILogicAssetContainer> assets)
      : DummyServer({}, std::move(assets)) {
    h->frame();
  }
  // The fake player's record of a main quest: none, or whether cleared.
  lang::Option<bool> cleared(lang::Int id) const {
    const auto& all = remote->player().questProgress;
    const auto category = all.find(q::common::QuestCategory::MainQuest);
    if (category == all.end()) return lang::None;
    const auto quest = category->second.find({id});
    if (quest == category->second.end()) return lang::None;
    return lang::Some(quest->second.is_cleared);
  }
  lang::Int item(lang::Int id) const {
    const auto it = remote->player().items.find({id});
    return it == remote->player().items.end() ? 0 : it->second;
  }
};

TEST(DummyQuestClear, ADevelopersClearGivesTheFirstClearRewardOnceAndMarksTheQuestCleared) {
  using Q = OfflineMasterQuests;
  Server s(offlineQuestTables());
  const struct {
    const char* name;
    lang::Int quest;
    lang::Int first, second;  // the two reward items held afterwards
    bool block;               // whether the answer carries items
  } cases[] = {
      {"the first quest's first clear", Q::kFirstQuest, Q::kFirstQuestItemCount, 0, true},
      {"the first quest again", Q::kFirstQuest, Q::kFirstQuestItemCount, 0, false},
      {"the second quest", Q::kSecondQuest, Q::kFirstQuestItemCount, Q::kSecondQuestItemCount, true},
      {"a quest the tables lack (the end of chapter 7)", 7'999'999, Q::kFirstQuestItemCount, Q::kSecondQuestItemCount,
       false},
  };
  for (const auto& c : cases) {
    s.clearDelivered();
    s.remote->debugQuestClear(mainQuest(c.quest));
    s.h->frame();
    EXPECT_EQ(s.cleared(c.quest), lang::Some(true)) << c.name;
    EXPECT_EQ(s.item(Q::kFirstQuestItem), c.first) << c.name;
    EXPECT_EQ(s.item(Q::kSecondQuestItem), c.second) << c.name;
    const auto blocks = s.blocks();
    ASSERT_EQ(blocks.size(), 1u) << c.name;
    const auto& items = blocks[0].item_list;
    ASSERT_EQ(items.isSome(), c.block) << c.name;
    if (items.isSome()) {
      const lang::Int id = c.quest == Q::kFirstQuest ? Q::kFirstQuestItem : Q::kSecondQuestItem;
      EXPECT_EQ(items.get().at(master::generated::ItemId{id}), s.item(id)) << c.name;
    }
  }
  EXPECT_EQ(s.remote->developerRequests().back(), "debugQuestClear(Single(Normal(7999999)))");

  // A fake server without master data clears by id alone.
  Server bare(nullptr);
  bare.remote->debugQuestClear(mainQuest(Q::kFirstQuest));
  bare.h->frame();
  EXPECT_EQ(bare.cleared(Q::kFirstQuest), lang::Some(true));
  EXPECT_EQ(bare.item(Q::kFirstQuestItem), 0);
}

TEST(DummyQuestClear, AStartLeavesAnUnclearedRecordAndAFinishKeepsTheClear) {
  Server s(nullptr);
  using Start = ::vavuzav::remote::quest::start::QuestStartRemoteInput;
  using Finish = ::vavuzav::remote::quest::finish::BattleQuestFinishRemoteInput;
  std::vector<Start> started;
  std::vector<Finish> finished;
  auto start = s.entrance<SC::QuestStartRemote>([&](const auto& v) { started.push_back(v); });
  auto finish = s.entrance<SC::QuestFinishRemote>([&](const auto& v) { finished.push_back(v); });
  s.h->frame();
  const q::id::SingleQuestIdKind quest = q::id::SingleQuestIdKind::Normal{{OfflineMasterQuests::kSecondQuest}};
  s.remote->questStart(start, quest, 1, lang::None, false, false);
  s.h->frame();
  ASSERT_EQ(started.size(), 1u);
  EXPECT_EQ(s.cleared(OfflineMasterQuests::kSecondQuest), lang::Some(false));
  s.remote->questFinish(finish, quest, {});
  s.h->frame();
  ASSERT_EQ(finished.size(), 1u);
  EXPECT_EQ(s.cleared(OfflineMasterQuests::kSecondQuest), lang::Some(true));
  // Starting a cleared quest again keeps it cleared.
  s.remote->questStart(start, quest, 1, lang::None, false, false);
  s.h->frame();
  EXPECT_EQ(s.cleared(OfflineMasterQuests::kSecondQuest), lang::Some(true));
}

}  // namespace
}  // namespace vavuzav::context::remote::dummy
