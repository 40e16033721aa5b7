/*
 * Boots a real top object over a headless display and steps it by hand. The constructor wires
 * display, clock and event queue into the top, and frame() then moves the clock and drives all
 * three. The accessors reach through the top on each call, so they need it alive. sceneSnapshot()
 * builds a start state that can be handed to the constructor.
 */
#include "support/LogicBooted.hpp"

#include <memory>
#include <utility>

#include "jp/tenu/util/Delay.hpp"
#include "lang/Option.hpp"
#include "platform/display/DisplayContainer.hpp"
#include "vavuzav/common/data/localStore/LocalStoreDefaults.hpp"
#include "vavuzav/common/data/localStore/StoredApplicationOptionData.hpp"
#include "vavuzav/common/data/localStore/StoredMiscData.hpp"
#include "vavuzav/common/data/save/LoadedData.hpp"
#include "vavuzav/common/data/save/PlayerSaveData.hpp"
#include "vavuzav/common/data/save/restore/RestoreState.hpp"
#include "vavuzav/common/data/scene/SceneKind.hpp"
#include "vavuzav/config/core/DevConfig.hpp"
#include "vavuzav/context/Hook.hpp"
#include "vavuzav/context/Logic.hpp"
#include "vavuzav/context/Top.hpp"
#include "vavuzav/context/logic/LogicScene.hpp"
#include "vavuzav/context/reproduce/LogicStatus.hpp"
#include "vavuzav/context/reproduce/SnapshotImpl.hpp"

namespace vztest {

using namespace vavuzav::context;

LogicBooted::LogicBooted(std::shared_ptr<reproduce::SnapshotImpl> snapshot, bool firstFrame,
                         std::shared_ptr<vavuzav::config::core::DevConfig> given)
    : root(std::make_shared<platform::display::HeadlessDisplayContainer>()),
      config(given ? std::move(given) : std::make_shared<vavuzav::config::core::DevConfig>()) {
  // The clock callback reads now at call time through this, and the top is also given the address
  // of events, so the object must stay where it was built.
  top = std::make_shared<Top>(TopPlatform{root, [this] { return now; }, &events}, config, std::move(snapshot));
  top->initialize();
  if (firstFrame) frame();
}

LogicBooted::~LogicBooted() {
  // Runs before the members are destroyed, so the display, queue and config still exist during
  // dispose.
  if (top) top->dispose();
}

void LogicBooted::frame(int n) {
  for (int i = 0; i < n; ++i) {
    // Milliseconds: three frames add 50. The clock moves first, so enter-frame handlers and
    // delayed calls already see the new time; events are pumped last. With n of 0 nothing moves.
    now += 1000.0 / 60;
    root->dispatchEnterFrame();
    jp::tenu::util::Delay::step();
    events.pump();
  }
}

Logic& LogicBooted::logic() { return top->logic(); }

reproduce::LogicStatus& LogicBooted::status() { return *logic().logicStatus(); }

// The reference cast throws std::bad_cast when the current state is not a LogicScene.
logic::LogicScene& LogicBooted::scene() { return dynamic_cast<logic::LogicScene&>(*logic().state()); }

input::HookEntrance<SectionCommand>& LogicBooted::rootEntrance() { return *top->hook().dispatcher(); }

std::shared_ptr<reproduce::SnapshotImpl> sceneSnapshot(const vavuzav::common::data::scene::SceneKind& scene,
                                                       bool withData) {
  auto status = std::make_shared<reproduce::LogicStatus>();
  if (withData) {
    // A player past the tutorial: a record made bare would resume it from
    // its start.
    vavuzav::common::data::save::LoadedData data;
    data.restoreState = vavuzav::common::data::save::restore::RestoreState::None{};
    data.player = std::make_shared<vavuzav::common::data::save::PlayerSaveData>();
    // Without withData the three options set in this block keep the values a fresh LogicStatus
    // gives them.
    status->loadedData = lang::Some(std::move(data));
    // The device's records as a first start stores them.
    status->miscData = lang::Some(vavuzav::common::data::localStore::LocalStoreDefaults::miscData());
    status->applicationOption = lang::Some(vavuzav::common::data::localStore::LocalStoreDefaults::applicationOption());
  }
  // The status is moved in last, once filled; the snapshot shares it by pointer.
  return std::make_shared<reproduce::SnapshotImpl>(
      reproduce::SnapshotImpl{reproduce::SnapshotKind::Scene{scene}, std::move(status)});
}

}  // namespace vztest
