// A recorded run of a small tree that routes its inputs through the real
// gateway, root entrance, a provider and its dispatchers, stored in a file,
// read back and replayed: the replay delivers the same records at the same
// frames and phases, drops the live instant inputs, and runs a ready
// input's handler only after the logic has received its recorded copy.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "jp/tenu/kabo/core/Absorb.hpp"
#include "jp/tenu/kabo/core/GearHolderImpl.hpp"
#include "platform/file/MemoryFileSystem.hpp"
#include "support/HookHarness.hpp"
#include "support/HookInputs.hpp"
#include "vavuzav/context/input/HookDispatcher.hpp"
#include "vavuzav/context/reproduce/FileReproduceLogSink.hpp"
#include "vavuzav/context/reproduce/ReproduceLogEntryTools.hpp"

namespace {

using jp::tenu::kabo::core::Absorb;
using jp::tenu::kabo::core::GearHolder;
using jp::tenu::kabo::core::GearHolderImpl;
using vavuzav::context::BackButtonInput;
using vavuzav::context::LogicReadyInput;
using vavuzav::context::SectionCommand;
using vavuzav::context::input::HookDispatcher;
using vavuzav::context::input::HookDispatcherProvider;
using vavuzav::context::reproduce::AdvancedReproduce;
using vavuzav::context::reproduce::ReproduceLogEntry;
using vavuzav::context::reproduce::ReproduceLogEntryTools;
using vztest::Delivery;
using vztest::HookHarness;

// A scene below the logic: a dispatcher for its touches (instant) and one
// for a loading that finishes after outside work (ready), made in the same
// order in every run, so a logged index reaches the same dispatcher.
class Scene : public GearHolderImpl {
 public:
  Scene() {
    gear.addPreparationHandler([this](jp::tenu::kabo::core::GearPreparationTool& tool) {
      touches = tool.bookChild(provider->createHookDispatcher<SectionCommand::BackButton>(
          [this](const BackButtonInput& v) { touched.push_back(v.value); }));
      loading = tool.bookChild(provider->createHookDispatcher<SectionCommand::LogicReady>(
          [this](const LogicReadyInput&) { ++loaded; }));
    });
  }
  std::shared_ptr<HookDispatcher<SectionCommand::BackButton>> touches;
  std::shared_ptr<HookDispatcher<SectionCommand::LogicReady>> loading;
  std::vector<lang::Int> touched;
  int loaded = 0;

 private:
  Absorb<HookDispatcherProvider> provider{gear};
};

struct InputRun {
  std::shared_ptr<Scene> scene = std::make_shared<Scene>();
  std::unique_ptr<HookHarness> h;
  std::map<int, lang::Int> rootTouches;  // by displayed frame
  std::map<int, lang::Int> sceneTouches;
  int loadingDoneAt;
  // The frame of each run of the loading's handler, and whether the logic
  // had received the loading's record by then.
  std::vector<lang::Int> handledAt;
  std::vector<bool> receivedBeforeHandler;

  InputRun(std::map<int, lang::Int> root, std::map<int, lang::Int> scene_, int loadingAt,
      std::shared_ptr<vavuzav::context::reproduce::ReproduceLogSink> sink = nullptr)
      : rootTouches(std::move(root)), sceneTouches(std::move(scene_)), loadingDoneAt(loadingAt) {
    h = std::make_unique<HookHarness>(std::make_shared<AdvancedReproduce>(true, std::move(sink)),
                                      std::vector<std::shared_ptr<GearHolder>>{scene});
    // Between logic steps: platform events and the loading's completion.
    h->perFrame = [this] {
      const int f = h->displayedFrame;
      if (auto it = rootTouches.find(f); it != rootTouches.end()) {
        h->hook().dispatcher()->instant(vztest::backButton(it->second));
        rootTouches.erase(it);
      }
      if (auto it = sceneTouches.find(f); it != sceneTouches.end()) {
        scene->touches->instant(BackButtonInput{it->second});
        sceneTouches.erase(it);
      }
      if (f == loadingDoneAt) {
        loadingDoneAt = -1;
        scene->loading->readyWithHandler(LogicReadyInput::Snapshot, [this] {
          handledAt.push_back(h->r().frame());
          receivedBeforeHandler.push_back(scene->loaded == 1);
        });
      }
    };
    // Inside the step: a view event every fourth logic frame.
    h->earlyUpdate = [this] {
      if (h->r().frame() % 4 == 0) scene->touches->instant(BackButtonInput{1000 + h->r().frame()});
    };
  }
  void play(int displayedFrames, const std::vector<int>& steps) {
    for (int i = 0; i < displayedFrames; ++i) h->frame(steps[static_cast<std::size_t>(i) % steps.size()]);
  }
};

TEST(RecordedInputRun, AStoredRunThroughEntrancesAndDispatchersReplaysTheSame) {
  auto fs = std::make_shared<platform::file::MemoryFileSystem>();
  const std::string path = "/storage/reproduce/input.log";
  InputRun recording({{2, 10}, {7, 11}}, {{3, 20}, {11, 21}}, 9,
                std::make_shared<vavuzav::context::reproduce::FileReproduceLogSink>(fs, path));
  recording.h->begin();
  recording.play(24, {1, 2, 0, 1});
  const std::vector<Delivery> recorded = recording.h->deliveries;
  ASSERT_GE(recorded.size(), 8u);
  ASSERT_EQ(recording.handledAt.size(), 1u);
  EXPECT_EQ(recording.receivedBeforeHandler, std::vector<bool>{true});
  const std::string text = recording.h->r().getDataString();
  const auto bytes = fs->contents(path);
  ASSERT_EQ(std::string(bytes.begin(), bytes.end()), text);

  const auto parsed = ReproduceLogEntryTools::parse(ReproduceLogEntry::ReproduceLog{"input run", text});
  ASSERT_TRUE(parsed.defect.isNone()) << parsed.defect.get().toString();
  ASSERT_EQ(static_cast<std::size_t>(parsed.log->getLength()), recorded.size());

  // Replayed with other live touches (ignored), another rhythm of steps and
  // the loading finished early: its handler waits for the recorded copy.
  InputRun replay({{3, 90}, {4, 91}}, {{2, 92}, {5, 93}}, 2);
  replay.h->begin();
  replay.h->r().startReplay(parsed.log->convertReplay(), 0);
  replay.play(60, {2, 1, 0, 1});
  ASSERT_EQ(replay.h->replayFinished(), 1);
  const auto& all = replay.h->deliveries;
  EXPECT_EQ(std::vector<Delivery>(all.begin(), all.begin() + static_cast<std::ptrdiff_t>(replay.h->deliveriesAtFinish)),
            recorded);
  EXPECT_EQ(replay.handledAt, recording.handledAt);
  EXPECT_EQ(replay.receivedBeforeHandler, std::vector<bool>{true});
  EXPECT_EQ(std::vector<lang::Int>(replay.scene->touched.begin(),
                                   replay.scene->touched.begin() +
                                       static_cast<std::ptrdiff_t>(recording.scene->touched.size())),
            recording.scene->touched);
  // The replay records itself again, byte for byte.
  EXPECT_TRUE(replay.h->r().getDataString().starts_with(text));
}

}  // namespace
