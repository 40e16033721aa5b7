// The client-side mission counts: the minute of zoom in logic steps, the
// counts sent at a scene change in their fixed order through a recording
// server stand-in, and a scripted root logic's scene-change list.
#include "vavuzav/context/missionCounter/MissionCounterLogic.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "jp/tenu/kabo/core/handler/GenericGearDispatcher.hpp"
#include "vavuzav/context/remote/empty/EmptyRemote.hpp"
#include "vavuzav/remote/request/MissionProgressUpdate.hpp"

namespace vavuzav::context::missionCounter {
namespace {

using Sent = std::vector<std::pair<std::string, lang::Int>>;

// Runs the counter in a small gear tree whose root supplies a recording remote and a dispatcher
// that the test fires by hand. Counts enter through addCount or through a zoom's start, update
// steps and finish, and stay in the counter until changeScene fires the dispatcher. What then
// reaches the remote is kept as one list of name and value pairs per request, in the order
// received. The tree initialises its root on construction and disposes it on destruction unless
// the test has already done so.
class RecordingRemote final : public remote::empty::EmptyRemote {
 public:
  void missionUpdateMissionProgress(const std::vector<::vavuzav::remote::request::MissionProgressUpdate>& items) override {
    Sent one;
    for (const auto& i : items) one.emplace_back(i.mission_pattern, i.progress_value);
    requests.push_back(std::move(one));
  }
  std::vector<Sent> requests;
};

class ScriptedLogic final : public SceneChangeDispatcherForMissionCounter {
 public:
  // Returned by reference, so a handler the counter adds lands on the same object that changeScene
  // executes.
  jp::tenu::kabo::core::handler::GenericGearDispatcher<>& changeStateDispatcher() override { return dispatcher; }
  // A new scene has been attached.
  void changeScene() { dispatcher.execute(); }
  jp::tenu::kabo::core::handler::GenericGearDispatcher<> dispatcher;
};

struct Tree {
  class Root final : public jp::tenu::kabo::core::GearHolderImpl {
   public:
    explicit Root(Tree& t) : t_(t) {
      // The counter takes its remote and its scene-change dispatcher from what the root diffuses,
      // so both are offered in the same preparation step that books it as a child.
      gear.addPreparationHandler([this](jp::tenu::kabo::core::GearPreparationTool& tool) {
        tool.diffuse<remote::RemoteForLogic>(t_.remote);
        tool.diffuse<SceneChangeDispatcherForMissionCounter>(t_.logic);
        tool.bookChild(t_.counter);
      });
    }

   private:
    Tree& t_;
  };

  Tree() {
    // Made in the constructor body, when the member initialisers have already filled remote, logic
    // and counter for the preparation handler to hand out.
    root = std::make_shared<Root>(*this);
    root->gearOutside().initializeTop();
  }
  ~Tree() {
    // A test that disposes the root itself also resets the pointer, and this check then prevents a
    // second disposal.
    if (root) root->gearOutside().disposeTop();
  }
  void steps(int n) {
    for (int i = 0; i < n; ++i) counter->update();
  }
  // One zoom of n steps, then a scene change; the zoom counts sent.
  lang::Int zoomOf(int n) {
    counter->notifyStartCharacterDetailZoom();
    steps(n);
    counter->notifyFinishCharacterDetailZoom();
    logic->changeScene();
    if (remote->requests.empty()) return 0;
    // Reads the first entry of the newest request. That is this zoom's count only if the zoom sent
    // something and no name earlier in the fixed order was pending.
    return remote->requests.back().at(0).second;
  }

  std::shared_ptr<RecordingRemote> remote = std::make_shared<RecordingRemote>();
  std::shared_ptr<ScriptedLogic> logic = std::make_shared<ScriptedLogic>();
  std::shared_ptr<MissionCounterLogic> counter = std::make_shared<MissionCounterLogic>();
  std::shared_ptr<Root> root;
};

TEST(MissionCounterZoom, AMinuteOfStepsCountsOne) {
  Tree a;
  EXPECT_EQ(a.zoomOf(3599), 0);
  // One step short of the minute leaves no entry at all, not an entry of zero, so no request goes
  // out.
  EXPECT_TRUE(a.remote->requests.empty());
  EXPECT_EQ(a.zoomOf(3600), 1);
  EXPECT_EQ(a.remote->requests, (std::vector<Sent>{{{"character_detail_zoom_illust_for_1min_count", 1}}}));
}

TEST(MissionCounterZoom, SecondStartRestartsAndFinishWithoutStartDoesNothing) {
  Tree t;
  t.counter->notifyFinishCharacterDetailZoom();
  t.counter->notifyStartCharacterDetailZoom();
  t.steps(3000);
  t.counter->notifyStartCharacterDetailZoom();
  t.steps(3000);
  t.counter->notifyFinishCharacterDetailZoom();
  t.counter->notifyFinishCharacterDetailZoom();
  // Two runs of 3000 steps would make 6000 and pass the 3600 mark if the second start kept the
  // first run; after the restart only 3000 remain.
  EXPECT_TRUE(t.counter->get_counts().empty());
  // Steps while no zoom is measured count nothing either.
  t.steps(5000);
  // The 5000 idle steps would lift these 600 over the mark if they were carried into the new zoom.
  t.counter->notifyStartCharacterDetailZoom();
  t.steps(600);
  t.counter->notifyFinishCharacterDetailZoom();
  t.logic->changeScene();
  EXPECT_TRUE(t.remote->requests.empty());
}

TEST(MissionCounterZoom, OpenZoomEndsAtTheSceneChange) {
  Tree t;
  t.counter->notifyStartCharacterDetailZoom();
  t.steps(3600);
  // No finish is called. The scene change has to close the zoom before it collects the counts, or
  // this minute would miss the request.
  t.logic->changeScene();
  EXPECT_EQ(t.remote->requests, (std::vector<Sent>{{{"character_detail_zoom_illust_for_1min_count", 1}}}));
  EXPECT_FALSE(t.counter->get_isMeasuringCharacterDetailZoom());
  // It does not go on into the new scene.
  t.steps(3600);
  t.logic->changeScene();
  EXPECT_EQ(t.remote->requests.size(), 1u);
}

TEST(MissionCounterSending, OneRequestInTheFixedOrderThenEmpty) {
  Tree t;
  t.logic->changeScene();
  EXPECT_TRUE(t.remote->requests.empty());
  t.counter->addCount("home_change_voice_count", 1);
  for (int i = 0; i < 3; ++i) t.counter->addCount("home_tap_town_character_count", 1);
  t.counter->addCount("character_detail_play_dot_sp_motion_count", 0);
  t.counter->addCount("some_other_count", 5);
  t.logic->changeScene();
  // The order of adding does not matter: the voice count went in first and comes out last. Three
  // adds of 1 are summed to 3, an added 0 is still sent, and the name outside the fixed list is
  // left out.
  EXPECT_EQ(t.remote->requests, (std::vector<Sent>{{{"character_detail_play_dot_sp_motion_count", 0},
                                                    {"home_tap_town_character_count", 3},
                                                    {"home_change_voice_count", 1}}}));
  // The name that was not sent is dropped as well, so it does not wait for a later scene change.
  EXPECT_TRUE(t.counter->get_counts().empty());
  t.logic->changeScene();
  EXPECT_EQ(t.remote->requests.size(), 1u);
}

TEST(MissionCounterSending, OtherNamesAreNeverSentAndSumsWrap) {
  Tree t;
  t.counter->addCount("some_other_count", 5);
  t.logic->changeScene();
  EXPECT_TRUE(t.remote->requests.empty());
  t.counter->addCount("home_change_voice_count", 2'147'483'647);
  t.counter->addCount("home_change_voice_count", 1);
  t.counter->addCount("home_tap_town_character_count", -2);
  t.logic->changeScene();
  // 2147483647 plus 1 wraps to the lowest 32-bit value. It is written as a subtraction because
  // 2147483648 does not fit an int literal that could then be negated. Negative sums are sent as
  // they are.
  EXPECT_EQ(t.remote->requests,
            (std::vector<Sent>{{{"home_tap_town_character_count", -2}, {"home_change_voice_count", -2'147'483'647 - 1}}}));
}

TEST(MissionCounterLifecycle, DisposedCounterLeavesTheSceneChangeList) {
  Tree t;
  t.counter->addCount("home_change_voice_count", 1);
  // A count is still pending, so the empty request list shows that the handler is gone, not that
  // there was nothing to send. The tree's own pointers keep counter and logic alive.
  t.root->gearOutside().disposeTop();
  t.root.reset();
  t.logic->changeScene();
  EXPECT_TRUE(t.remote->requests.empty());
}

}  // namespace
}  // namespace vavuzav::context::missionCounter
