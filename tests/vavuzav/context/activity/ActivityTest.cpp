// The activity section: the marker files it swaps, the clock calls and the
// inputs that follow each event, the switch that keeps them out of a
// replay, and a marker the storage refuses.
#include "vavuzav/context/activity/Activity.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/file/MemoryFileSystem.hpp"
#include "platform/runtime/ApplicationEvents.hpp"
#include "support/NoteCapture.hpp"
#include "vavuzav/context/support/SectionTree.hpp"

namespace vavuzav::context::activity {
namespace {

struct Fixture {
  std::shared_ptr<platform::file::MemoryFileSystem> fs = std::make_shared<platform::file::MemoryFileSystem>();
  platform::runtime::HeadlessApplicationEvents events;
  vztest::SectionTree tree{std::make_shared<Activity>(fs, &events)};

  Fixture() { tree.start(); }
  std::string path(std::string_view name) const {
    return tree.config->getStorageDirectory().string() + "/" + std::string(name);
  }
  // The markers that exist, with their content.
  std::vector<std::string> markers() const {
    std::vector<std::string> out;
    for (const auto name : {Activity::kActiveMarker, Activity::kDeactiveMarker}) {
      if (!fs->exists(path(name))) continue;
      const auto bytes = fs->contents(path(name));
      out.push_back(std::string(name) + "=" + std::string(bytes.begin(), bytes.end()));
    }
    return out;
  }
};

using Lines = std::vector<std::string>;

TEST(ActivityTest, EachEventLeavesOneMarkerAndActivationCallsTheClockBeforeItsInput) {
  Fixture f;
  EXPECT_TRUE(f.markers().empty());
  f.events.deactivate();
  f.events.deactivate();
  EXPECT_EQ(f.markers(), Lines{"deactive={}"});
  EXPECT_EQ(f.tree.sent, (Lines{"Activity(Deactivate)", "Activity(Deactivate)"}));

  f.tree.sent.clear();
  f.events.activate();
  EXPECT_EQ(f.markers(), Lines{"active={}"});
  EXPECT_EQ(f.tree.sent, (Lines{"clock.setStatusServerTimeVerifying", "clock.adjustTime", "clock.verifyTime",
                                "Activity(Activate)"}));

  // Disposal leaves neither marker and hears no more events.
  f.tree.stop();
  EXPECT_TRUE(f.markers().empty());
  EXPECT_EQ(f.events.listenerCount(), 0u);
}

TEST(ActivityTest, WithDeactivationHandlingOffTheMarkersSwapAndOnlyTheVerifyingMarkFollows) {
  Fixture f;
  // Read at each event: a change after the start holds.
  f.tree.config->disableApplicationDeactivate = true;
  f.events.deactivate();
  EXPECT_EQ(f.markers(), Lines{"deactive={}"});
  f.events.activate();
  EXPECT_EQ(f.markers(), Lines{"active={}"});
  EXPECT_EQ(f.tree.sent, Lines{"clock.setStatusServerTimeVerifying"});
}

TEST(ActivityTest, AMarkerTheStorageRefusesIsAWarningAndTheActivationGoesOn) {
  Fixture f;
  vztest::NoteCapture capture;
  f.fs->setOpenFailure(f.path(Activity::kActiveMarker), true);
  f.events.activate();
  EXPECT_TRUE(f.markers().empty());
  EXPECT_EQ(f.tree.sent, (Lines{"clock.setStatusServerTimeVerifying", "clock.adjustTime", "clock.verifyTime",
                                "Activity(Activate)"}));
  bool warned = false;
  for (const auto& line : capture.texts()) warned = warned || line.find("active") != std::string::npos;
  EXPECT_TRUE(warned);
}

}  // namespace
}  // namespace vavuzav::context::activity
