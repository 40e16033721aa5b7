// One loading's phases over the client's logic asset container: the
// leading reads first, their report once they have all arrived, the
// following reads only once that report has been taken (after the leading
// handlers have added to the following lists), their report, then the end
// with what the groups listed. A load dropped between phases reads and
// reports nothing more.
#include "vavuzav/loading/GroupLoad.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "jp/tenu/util/Delay.hpp"
#include "lang/Clock.hpp"
#include "vavuzav/asset/AssetGroupKind.hpp"
#include "vavuzav/asset/group/AssetPathCollectionBuilder.hpp"
#include "vavuzav/asset/logic/LogicAssetContainer.hpp"
#include "vavuzav/asset/logic/support/LogicFixtures.hpp"
#include "vavuzav/asset/master/MasterRowNodes.hpp"
#include "vavuzav/master/generated/TextTables.hpp"

namespace {

using vavuzav::asset::AssetGroupKind;
using vavuzav::asset::group::AssetGroup;
using vavuzav::asset::group::AssetPathCollectionBuilder;
using vavuzav::asset::logic::MasterGroupAssetPath;
using vavuzav::loading::GroupLoad;
namespace gen = vavuzav::master::generated;

struct Rig {
  std::shared_ptr<vztest::logic::MemoryLogicFileReader> reader = std::make_shared<vztest::logic::MemoryLogicFileReader>();
  std::shared_ptr<vavuzav::asset::logic::LogicAssetContainer> container =
      std::make_shared<vavuzav::asset::logic::LogicAssetContainer>(reader, std::make_shared<lang::VirtualClock>());
  const AssetGroupKind kind = AssetGroupKind::Loading{};
  std::shared_ptr<AssetPathCollectionBuilder> builder = std::make_shared<AssetPathCollectionBuilder>();
  std::vector<std::string> heard;
  GroupLoad::Next next;
  std::shared_ptr<GroupLoad> load;

  Rig() {
    reader->masters.files["master/string/ui_string.orderedmap"] =
        vavuzav::asset::master::encodeMasterFile(vztest::keyed({{"k", vztest::rowNode(gen::UiStringValues{"v"})}}));
    reader->data["ui/added.ui"] = "{}";
    builder->addMaster(MasterGroupAssetPath::of<gen::UiStringTable>());
    builder->leadingLogicLoadedDispatcher().add(
        [b = builder.get()](vavuzav::asset::logic::LeadingLogicAssetCache&) { b->addUi("ui/added"); });
    GroupLoad::Reports r;
    r.leadingLoaded = [this](GroupLoad::Next n) {
      heard.push_back("leading");
      next = std::move(n);
    };
    r.followingLoaded = [this](GroupLoad::Next n) {
      heard.push_back("following");
      next = std::move(n);
    };
    r.complete = [this](const GroupLoad::Counts& c) { heard.push_back("complete: " + c.text()); };
    r.failed = [this](const vavuzav::error::ClientError& e) { heard.push_back(e.what()); };
    load = std::make_shared<GroupLoad>(*container, std::vector<AssetGroupKind>{kind},
                                       std::vector<AssetGroup>{{kind, builder}}, std::move(r));
  }
  // A few frames: the reads answered, the scheduler's steps run.
  void pump() {
    for (int i = 0; i < 10; ++i) {
      reader->pump();
      jp::tenu::util::Delay::step();
    }
  }
  // What the root logic does when it takes the leading report.
  void leadingHandlers() {
    builder->dispatchLeadingLogicLoaded(*container->leadingAssetContainer().getCache(kind));
  }
};

TEST(GroupLoad, EachPhaseWaitsForItsReadsAndForTheReportBeforeIt) {
  Rig r;
  r.load->start();
  r.pump();
  ASSERT_EQ(r.heard, std::vector<std::string>{"leading"});
  EXPECT_NE(r.container->getMasterTableMaybe<gen::UiStringTable>(), nullptr);
  EXPECT_TRUE(r.reader->reads.empty()) << "no following read before the report is taken";
  r.leadingHandlers();
  r.next();
  EXPECT_EQ(r.reader->reads, std::vector<std::string>{"ui/added.ui"});
  EXPECT_EQ(r.heard.size(), 1u) << "the following report waits for its read";
  r.pump();
  ASSERT_EQ(r.heard.size(), 2u);
  EXPECT_EQ(r.heard[1], "following");
  EXPECT_NE(r.container->getUiData("ui/added"), nullptr);
  r.next();
  ASSERT_EQ(r.heard.size(), 3u);
  EXPECT_EQ(r.heard[2], "complete: 1 groups, 1 leading and 1 following logic assets; 0 of 0 view and 0 of 0 sound assets loaded");
}

TEST(GroupLoad, ADroppedLoadReadsAndReportsNothingMore) {
  Rig r;
  r.load->start();
  r.pump();
  ASSERT_EQ(r.heard, std::vector<std::string>{"leading"});
  r.load->drop();
  r.leadingHandlers();
  r.next();
  r.pump();
  EXPECT_TRUE(r.reader->reads.empty());
  EXPECT_EQ(r.heard, std::vector<std::string>{"leading"});
}

}  // namespace
