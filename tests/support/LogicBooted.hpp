#pragma once
// The root logic in a booted composition root, for the root logic's tests:
// the top object is made, started and stepped in LogicBooted.cpp, so that a
// test reads only the headers of what it looks at (the status, a scene, one
// input constructor) and not every section's.
#include <memory>
#include <utility>

#include "platform/EventQueue.hpp"
#include "vavuzav/common/data/scene/SceneKindFwd.hpp"
#include "vavuzav/context/SectionCommandFwd.hpp"
#include "vavuzav/context/input/HookEntrance.hpp"
#include "vavuzav/context/input/RootSend.hpp"
#include "vavuzav/context/reproduce/LogicStatusFwd.hpp"
#include "vavuzav/context/reproduce/SnapshotImplFwd.hpp"

namespace platform::display {
class HeadlessDisplayContainer;
}

namespace vavuzav::config::core {
class DevConfig;
}

namespace vavuzav::context {
class Logic;
class Top;
}  // namespace vavuzav::context

namespace vavuzav::context::logic {
class LogicScene;
}

namespace vztest {

struct LogicBooted {
  std::shared_ptr<platform::display::HeadlessDisplayContainer> root;
  platform::EventQueue events;
  double now = 0;
  std::shared_ptr<vavuzav::config::core::DevConfig> config;
  std::shared_ptr<vavuzav::context::Top> top;

  // From the snapshot (none: the configured start) with the configuration
  // given (none: a default one); the first frame runs unless told not to.
  explicit LogicBooted(std::shared_ptr<vavuzav::context::reproduce::SnapshotImpl> snapshot = nullptr,
                       bool firstFrame = true, std::shared_ptr<vavuzav::config::core::DevConfig> given = nullptr);
  ~LogicBooted();
  LogicBooted(const LogicBooted&) = delete;
  LogicBooted& operator=(const LogicBooted&) = delete;

  // Frames of 1/60 s, each with the delayed calls and the platform's events.
  void frame(int n = 1);
  vavuzav::context::Logic& logic();
  vavuzav::context::reproduce::LogicStatus& status();
  // The current scene, a plain logic scene.
  vavuzav::context::logic::LogicScene& scene();
  // The gateway's root entrance.
  vavuzav::context::input::HookEntrance<vavuzav::context::SectionCommand>& rootEntrance();

  // One constructor's payload through the root entrance, then a frame.
  template <class C>
  void send(C payload) {
    vavuzav::context::input::RootSend::instant(rootEntrance(), std::move(payload));
    frame();
  }
};

// A Scene snapshot of the scene over a fresh status, with empty server data
// of a player past the tutorial unless told not to.
std::shared_ptr<vavuzav::context::reproduce::SnapshotImpl> sceneSnapshot(
    const vavuzav::common::data::scene::SceneKind& scene, bool withData = true);

}  // namespace vztest
