// The groups a snapshot's loading holds: the two reports run the held
// groups' handlers, leading then following; nothing is told while no list
// is held (before, after a drop, after a failed resolution or a failed
// handler); a dispatch inside a running one still fails the caller.
#include "vavuzav/context/loading/LoadingAssetGroups.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "jp/tenu/util/TenuError.hpp"
#include "lang/Clock.hpp"
#include "support/NoteCapture.hpp"
#include "vavuzav/asset/AssetGroupKind.hpp"
#include "vavuzav/asset/group/AssetPathCollectionBuilder.hpp"
#include "vavuzav/asset/logic/LogicAssetContainer.hpp"
#include "vavuzav/asset/logic/support/LogicFixtures.hpp"
#include "vavuzav/error/ClientError.hpp"

namespace vavuzav::context::loading {
namespace {

using G = asset::AssetGroupKind;
using asset::group::AssetGroup;
using asset::logic::FollowingLogicAssetCache;
using asset::logic::LeadingLogicAssetCache;
using Runs = std::vector<std::string>;

class LoadingAssetGroupsTest : public ::testing::Test {
 protected:
  std::shared_ptr<vztest::logic::MemoryLogicFileReader> reader = std::make_shared<vztest::logic::MemoryLogicFileReader>();
  asset::logic::LogicAssetContainer container{reader, std::make_shared<lang::VirtualClock>()};
  LoadingAssetGroups held;
  Runs runs;

  // A group with both phases' caches loaded whose handlers note the phase.
  AssetGroup loaded(const G& kind, const std::string& name) {
    AssetGroup g{kind, std::make_shared<asset::group::AssetPathCollectionBuilder>()};
    container.addLeadingGroups({g});
    container.addFollowingGroups({g});
    reader->pumpAll();
    g.builder->leadingLogicLoadedDispatcher().add([this, name](LeadingLogicAssetCache&) { runs.push_back(name + " leading"); });
    g.builder->followingLogicLoadedDispatcher().add(
        [this, name](FollowingLogicAssetCache&) { runs.push_back(name + " following"); });
    return g;
  }
  void bothReports() {
    held.leadingLoaded(container);
    held.followingLoaded(container);
  }
  static std::vector<std::string> warnings(const vztest::NoteCapture& notes) {
    std::vector<std::string> out;
    for (const auto& t : notes.texts()) {
      if (t.find("asset groups of the ") != std::string::npos) out.push_back(t);
    }
    return out;
  }
};

TEST_F(LoadingAssetGroupsTest, TheReportsTellTheHeldGroupsInOrderAndNothingWithoutAList) {
  const auto a = loaded(G::News{}, "news");
  const auto b = loaded(G::Debug{}, "debug");
  bothReports();
  EXPECT_TRUE(runs.empty());

  const auto given = held.hold("initial loading", [&] { return std::vector<AssetGroup>{a, b}; });
  ASSERT_EQ(given.size(), 2u);
  EXPECT_EQ(given[1].builder, b.builder);
  bothReports();
  EXPECT_EQ(runs, (Runs{"news leading", "debug leading", "news following", "debug following"}));

  // A new loading's list replaces the old one; a dropped list tells no one.
  held.hold("global loading", [&] { return std::vector<AssetGroup>{b}; });
  held.followingLoaded(container);
  EXPECT_EQ(runs.back(), "debug following");
  EXPECT_EQ(runs.size(), 5u);
  held.drop();
  EXPECT_TRUE(held.held().isNone());
  bothReports();
  EXPECT_EQ(runs.size(), 5u);
}

TEST_F(LoadingAssetGroupsTest, AFailedResolutionWarnsOnceAndHoldsNothing) {
  const auto a = loaded(G::News{}, "news");
  held.hold("initial loading", [&] { return std::vector<AssetGroup>{a}; });
  vztest::NoteCapture notes;
  const auto given = held.hold("global loading", []() -> std::vector<AssetGroup> {
    throw error::ClientError(8013, "master table missing");
  });
  EXPECT_TRUE(given.empty());
  EXPECT_TRUE(held.held().isNone());
  bothReports();
  EXPECT_TRUE(runs.empty());
  const auto lines = warnings(notes);
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_NE(lines[0].find("asset groups of the global loading not resolved: "), std::string::npos);
  EXPECT_NE(lines[0].find("8013"), std::string::npos) << lines[0];
}

// A coded error of a handler (headless: no master tables to read) ends the
// list with one warning and the loading goes on; a missing cache is one
// too. A dispatch from inside a running one is a fault and reaches the
// caller.
TEST_F(LoadingAssetGroupsTest, ACodedErrorOfAHandlerDropsTheListAndAReentryPasses) {
  auto failing = loaded(G::News{}, "news");
  failing.builder->leadingLogicLoadedDispatcher().add(
      [](LeadingLogicAssetCache&) { throw error::ClientError(8013, "master table missing"); });
  const auto after = loaded(G::Debug{}, "debug");
  {
    vztest::NoteCapture notes;
    held.hold("initial loading", [&] { return std::vector<AssetGroup>{failing, after}; });
    bothReports();
    EXPECT_EQ(runs, (Runs{"news leading"}));
    EXPECT_TRUE(held.held().isNone());
    const auto lines = warnings(notes);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("asset groups of the initial loading dropped: their leading handlers failed: "),
              std::string::npos)
        << lines[0];
  }
  {
    vztest::NoteCapture notes;
    held.hold("global loading", [] { return std::vector<AssetGroup>{{G::Title{}, std::make_shared<asset::group::AssetPathCollectionBuilder>()}}; });
    held.leadingLoaded(container);
    EXPECT_TRUE(held.held().isNone());
    const auto lines = warnings(notes);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("8033"), std::string::npos) << lines[0];
  }

  auto reentering = loaded(G::Loading{}, "loading");
  reentering.builder->followingLogicLoadedDispatcher().add([this](FollowingLogicAssetCache&) { held.followingLoaded(container); });
  held.hold("global loading", [&] { return std::vector<AssetGroup>{reentering}; });
  lang::Int code = 0;
  try {
    held.followingLoaded(container);
  } catch (const jp::tenu::util::TenuError& e) {
    code = e.code();
  }
  EXPECT_EQ(code, 1002);
}

}  // namespace
}  // namespace vavuzav::context::loading
