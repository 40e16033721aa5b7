// The root logic's application of loaded server data and its asset
// switches, and what each top object renews process-wide (the preload
// manager, the word filter, the internal-test marker).
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "jp/tenu/util/Delay.hpp"
#include "platform/EventQueue.hpp"
#include "platform/display/DisplayContainer.hpp"
#include "vavuzav/asset/AssetGroupKind.hpp"
#include "vavuzav/common/data/event/towerDungeon/TowerDungeonEventData.hpp"
#include "vavuzav/common/data/localStore/StoredMiscData.hpp"
#include "vavuzav/common/data/save/LoadedData.hpp"
#include "vavuzav/config/core/DevConfig.hpp"
#include "vavuzav/context/Logic.hpp"
#include "vavuzav/context/Top.hpp"
#include "vavuzav/context/reproduce/LogicStatus.hpp"
#include "vavuzav/context/standin/FWordMain.hpp"
#include "vavuzav/context/standin/ProductionSoundSection.hpp"
#include "vavuzav/context/top/InnerTestTools.hpp"
#include "vavuzav/context/top/PreloadMgr.hpp"
#include "vavuzav/error/ClientError.hpp"

namespace vavuzav::context {
namespace {

namespace ls = common::data::localStore;
using common::data::event::towerDungeon::TowerDungeonEventData;
using common::data::event::towerDungeon::TowerDungeonResetRewardState;
using master::generated::TowerDungeonEventId;

// Boots a whole Top without a device: a headless display root, a hand-driven clock and a private
// event queue. The constructor takes it through one frame, so a test starts with a live logic
// whose status it can edit before calling in. The root may be shared with an earlier fixture and
// can outlive this one. The queue and clock are declared before the top object, so they are
// destroyed after it.
struct LoadedDataBooted {
  std::shared_ptr<platform::display::HeadlessDisplayContainer> root;
  platform::EventQueue events;
  double now = 0;
  std::shared_ptr<Top> top;

  explicit LoadedDataBooted(std::shared_ptr<platform::display::HeadlessDisplayContainer> r =
                      std::make_shared<platform::display::HeadlessDisplayContainer>())
      : root(std::move(r)) {
    // The clock lambda captures this and the queue is passed by address, so a fixture must stay
    // where it was built; a copy or move would leave the tree reading the old object.
    top = std::make_shared<Top>(TopPlatform{root, [this] { return now; }, &events},
                                std::make_shared<config::core::DevConfig>(), nullptr);
    top->initialize();
    // One frame at 60 per second, about 16.67 ms. The clock moves before the frame is dispatched,
    // so the frame's handlers see the time as elapsed; delayed calls and queued events are then
    // run once.
    now += 1000.0 / 60;
    root->dispatchEnterFrame();
    jp::tenu::util::Delay::step();
    events.pump();
  }
  ~LoadedDataBooted() {
    if (top) top->dispose();
  }
  reproduce::LogicStatus& status() { return *top->logic().logicStatus(); }
};

common::data::save::LoadedData withTowerDungeons(std::vector<TowerDungeonEventData> list) {
  common::data::save::LoadedData data;
  data.towerDungeonList = std::move(list);
  return data;
}

TEST(LogicLoadedDataTest, BeforeTheStoredMiscellanyIsReadTheDataAreRefusedAndTheStatusKeepsItsOwn) {
  LoadedDataBooted b;
  b.status().miscData = lang::None;
  // Emptied beforehand so that the last check can tell a refusal that stored nothing from one that
  // came after the data were stored.
  b.status().loadedData = lang::None;
  try {
    b.top->logic().applyLoadedData(withTowerDungeons({}));
    FAIL() << "no error";
  } catch (const error::ClientError& e) {
    EXPECT_EQ(e.code(), 6500);
    EXPECT_NE(std::string(e.what()).find("无法获取本地保存的ID"), std::string::npos) << e.what();
  }
  EXPECT_TRUE(b.status().loadedData.isNone());
}

// The server's reset states replace a differing stored one in place and
// append the events not stored yet in the server's order; each event's
// first-progress mark goes; then the status holds the data.
TEST(LogicLoadedDataTest, TowerDungeonResetsReachTheStoredMiscellanyInOrderThenTheStatusTakesTheData) {
  LoadedDataBooted b;
  ls::StoredMiscData misc;
  // Event 7 is stored with 4 and kind 1 while the server sends 6 and kind 3, so the entry differs
  // and has to be replaced.
  misc.event.towerDungeonEventReset = {{TowerDungeonEventId{7}, 4, ls::StoredTowerDungeonResetKind{1}}};
  // Event 9 is missing from the server's list, so its mark must survive while that of event 7
  // goes.
  misc.event.towerDungeonPlayedFirstProgressAnimation = {TowerDungeonEventId{7}, TowerDungeonEventId{9}};
  b.status().miscData = lang::Some(misc);
  // The order 3, 7, 1 tells the rules apart: 7 keeps its stored first place, then 3 and 1 follow
  // as sent. Sorting by id would give 1, 3, 7, and plain replacement by the server's list 3, 7, 1.
  const auto data = withTowerDungeons({{TowerDungeonEventId{3}, 5, TowerDungeonResetRewardState{2}},
                                       {TowerDungeonEventId{7}, 6, TowerDungeonResetRewardState{3}},
                                       {TowerDungeonEventId{1}, 5, TowerDungeonResetRewardState{1}}});
  b.top->logic().applyLoadedData(data);
  const auto& stored = b.status().miscData.get().event;
  const std::vector<ls::StoredTowerDungeonEventResetData> expected{
      {TowerDungeonEventId{7}, 6, ls::StoredTowerDungeonResetKind{3}},
      {TowerDungeonEventId{3}, 5, ls::StoredTowerDungeonResetKind{2}},
      {TowerDungeonEventId{1}, 5, ls::StoredTowerDungeonResetKind{1}}};
  EXPECT_EQ(stored.towerDungeonEventReset, expected);
  EXPECT_EQ(stored.towerDungeonPlayedFirstProgressAnimation, std::vector<TowerDungeonEventId>{TowerDungeonEventId{9}});
  ASSERT_TRUE(b.status().loadedData.isSome());
  EXPECT_EQ(b.status().loadedData.get().towerDungeonList, data.towerDungeonList);
  EXPECT_EQ(b.top->getRecentNote(), "");
}

TEST(LogicLoadedDataTest, AResetSwitchesEveryKeeperAndAReservationLeavesTheStatusAlone) {
  LoadedDataBooted b;
  // The cast is to a reference, so a section of another type throws here instead of giving a null
  // pointer.
  auto& sound = dynamic_cast<standin::ProductionSoundSection&>(*b.top->section("sound"));
  const std::vector<asset::AssetGroupKind> keep{asset::AssetGroupKind::Loading{}};
  // A copy, not a reference, since the comparison after the reservation needs the earlier content.
  const auto before = b.status().loadedAssetGroups;
  b.top->logic().reserveResetAssets(keep);
  EXPECT_EQ(b.status().loadedAssetGroups, before);
  EXPECT_EQ(sound.reservedGroups, keep);
  b.top->logic().resetAssets(keep);
  EXPECT_EQ(b.status().loadedAssetGroups, keep);
  EXPECT_EQ(sound.keptGroups, keep);
}

// A restart's tree disposes the manager of the one before; neither keeps
// its tree alive. The word filter is initialised with each tree's reader.
// The test marker is drawn once on a display root that two trees share.
TEST(TopRenewalTest, EachTreeRenewsThePreloadManagerAndTheWordFilterAndMarksItsRootOnce) {
  const bool tip = config::core::DevConfig::isInnerTestTip;
  // The flag is process-wide and is set before either tree boots; the old value is kept for the
  // last line to put back.
  config::core::DevConfig::isInnerTestTip = true;
  auto root = std::make_shared<platform::display::HeadlessDisplayContainer>();
  // The count is shared by the whole process and other tests raise it too, so only the difference
  // is checked: one initialisation for each of the two trees.
  const int inits = standin::FWordMain::initCount();
  // Held outside the inner scope so the first manager can still be examined after its tree is
  // gone.
  std::shared_ptr<top::PreloadMgr> first;
  {
    LoadedDataBooted a(root);
    first = config::core::DevConfig::preloadMgr;
    ASSERT_TRUE(first);
    EXPECT_FALSE(first->disposed());
    EXPECT_EQ(first->remote().get(), a.top->remote());
    EXPECT_EQ(standin::FWordMain::fileReader().get(), &a.top->fileReader());
  }
  // The first tree was disposed and released at the end of the scope, yet this test still holds
  // its manager; an empty remote shows that the manager does not own the client.
  EXPECT_FALSE(first->remote()) << "the slot kept a disposed tree's server client alive";
  LoadedDataBooted b(root);
  EXPECT_TRUE(first->disposed());
  EXPECT_NE(config::core::DevConfig::preloadMgr, first);
  EXPECT_EQ(standin::FWordMain::initCount(), inits + 2);
  int marks = 0;
  // Children are counted by name on the shared root: 2 would mean the second tree drew its own
  // marker again, 0 that none was left.
  for (const auto& child : root->children()) marks += child->name() == top::InnerTestTools::kTipName ? 1 : 0;
  EXPECT_EQ(marks, 1);
  config::core::DevConfig::isInnerTestTip = tip;
}

}  // namespace
}  // namespace vavuzav::context
