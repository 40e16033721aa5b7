/*
 * Keeps what the process sets and what its starts leave behind in one EntryState, and carries the
 * client from the first start through restarts to shutdown. The setters fill that state; main
 * leads through a delayed _main to start, which joins the state and a configuration into a Top. An
 * uncaught error reaches restartOnError by way of CrashHandler and either schedules another start
 * or sets the fatal text. The keys, files, record sink and HTTP client are read when a Top is
 * built, so a later change reaches only the next start.
 */
#include "vavuzav/VavuzavClientMain.hpp"

#include <deque>
#include <string>
#include <utility>

#include "jp/tenu/util/Delay.hpp"
#include "vavuzav/DevSwitcher.hpp"
#include "vavuzav/ane/GetBuild.hpp"
#include "vavuzav/config/core/DevConfig.hpp"
#include "vavuzav/config/kind/PublishTargetKind.hpp"
#include "vavuzav/config/kind/RemoteKind.hpp"
#include "vavuzav/context/Trace.hpp"
#include "vavuzav/context/achievement/GooglePlayGamesAchievement.hpp"
#include "vavuzav/context/crash/CrashHandler.hpp"
#include "vavuzav/context/invokeObserver/InvokeObserver.hpp"
#include "vavuzav/context/native/NativeExtensionInitializer.hpp"
#include "vavuzav/context/reproduce/LogicStatus.hpp"
#include "vavuzav/context/reproduce/SnapshotImpl.hpp"

namespace vavuzav {

namespace {

// The runtime and the HTTP transport are borrowed pointers and must outlive their use here; the
// shared pointers hold their objects until shutdown assigns a blank EntryState.
struct EntryState {
  platform::runtime::HeadlessRuntime* runtime = nullptr;
  // The displayed frames of the restarts within the last window.
  std::deque<std::int64_t> restarts;
  lang::Option<std::string> fatal;
  std::shared_ptr<context::Top> top;
  bool crashHandlerRegistered = false;
  // Has a meaning only while crashHandlerRegistered is true; shutdown needs it to take the
  // listener off the runtime.
  std::uint64_t crashListener = 0;
  VavuzavClientMain::EventListener listener;
  lang::Option<context::reproduce::ReproduceLogEntry> firstReplayLog;
  std::shared_ptr<context::reproduce::ReproduceLogSink> recordSink;
  std::shared_ptr<platform::display::KeyboardEvents> keys;
  std::shared_ptr<platform::file::FileSystem> files;
  platform::http::HttpTransport* http = nullptr;
  VavuzavClientMain::Configure configure;
};

// Built at the first call, so a setter may run before anything else. The reference stays valid
// across shutdown, which assigns over the object in place.
EntryState& state() {
  static EntryState s;
  return s;
}

// The logic status is filled in as well, because start writes the error list through it without a
// null check.
std::shared_ptr<context::reproduce::SnapshotImpl> freshSnapshot(context::reproduce::SnapshotKind kind) {
  auto snapshot = std::make_shared<context::reproduce::SnapshotImpl>();
  snapshot->kind = std::move(kind);
  snapshot->logicStatus = std::make_shared<context::reproduce::LogicStatus>();
  return snapshot;
}

// The configuration's start snapshot, as a copy of its own (status
// included): what this start writes into it stays with this start.
std::shared_ptr<context::reproduce::SnapshotImpl> startSnapshotOf(const config::core::DevConfig& config) {
  if (!config.snapshot) return freshSnapshot(context::reproduce::SnapshotKind::Initialize{});
  // The copied snapshot still shares its logicStatus pointer with the configuration, so the status
  // is copied separately next; otherwise an error list written by this start would show up in the
  // configuration's own snapshot.
  auto snapshot = std::make_shared<context::reproduce::SnapshotImpl>(*config.snapshot);
  snapshot->logicStatus = config.snapshot->logicStatus
                              ? std::make_shared<context::reproduce::LogicStatus>(*config.snapshot->logicStatus)
                              : std::make_shared<context::reproduce::LogicStatus>();
  return snapshot;
}

// Without a runtime the frame scheduler's count stands in, so the restart window can still be
// measured.
std::int64_t displayedFrame() {
  const auto* runtime = state().runtime;
  return runtime != nullptr ? runtime->frameCount() : jp::tenu::util::Delay::currentFrame();
}

}  // namespace

void VavuzavClientMain::setRuntime(platform::runtime::HeadlessRuntime* runtime) noexcept { state().runtime = runtime; }

void VavuzavClientMain::setFirstReplayLog(lang::Option<context::reproduce::ReproduceLogEntry> replayLog) {
  state().firstReplayLog = std::move(replayLog);
}

void VavuzavClientMain::setRecordSink(std::shared_ptr<context::reproduce::ReproduceLogSink> sink) {
  state().recordSink = std::move(sink);
}

void VavuzavClientMain::setKeys(std::shared_ptr<platform::display::KeyboardEvents> keys) {
  state().keys = std::move(keys);
}

void VavuzavClientMain::setDeviceFiles(std::shared_ptr<platform::file::FileSystem> files) {
  state().files = std::move(files);
}

void VavuzavClientMain::setHttp(platform::http::HttpTransport* http) noexcept { state().http = http; }

void VavuzavClientMain::setConfigure(Configure configure) { state().configure = std::move(configure); }

const std::shared_ptr<context::Top>& VavuzavClientMain::top() noexcept { return state().top; }

void VavuzavClientMain::setEventListener(EventListener listener) { state().listener = std::move(listener); }

// Calls the listener at once, in the caller's stack; without a listener the line is dropped.
void VavuzavClientMain::event(const std::string& line) {
  if (state().listener) state().listener(line);
}

void VavuzavClientMain::main() {
  context::Trace::init();
  jp::tenu::util::Delay::delay([] { _main(); }, 1);
}

void VavuzavClientMain::_main() {
  event("_main on frame " + std::to_string(state().runtime ? state().runtime->frameCount() : 0));
  context::Trace::setupForNote();
  context::native::NativeExtensionInitializer::get_instance().execute();
  // The headless display root is always on the stage.
  auto replayLog = std::move(state().firstReplayLog);
  // A moved-from option need not be empty, so it is cleared explicitly: a later start must not
  // find the log again.
  state().firstReplayLog = lang::None;
  start({}, std::move(replayLog));
}

void VavuzavClientMain::start(std::vector<error::ErrorInfo> errors,
                              lang::Option<context::reproduce::ReproduceLogEntry> replayLog,
                              std::shared_ptr<config::core::DevConfig> config) {
  // Whether this is the first start has to be read before the old top object is moved out below,
  // since that leaves s.top null.
  auto& s = state();
  const bool first = !s.top;
  // Only a configuration made here passes through the configure hook; one given by the caller is
  // used as it stands.
  if (!config) {
    config = DevSwitcher::CONFIG_LOCAL.create();
    if (s.configure) s.configure(*config);
  }
  if (s.top) {
    // Moving the pointer out first makes top() give null while the old object is being disposed,
    // and the old object is released before the new one is built.
    auto old = std::move(s.top);
    old->dispose();
  }
  auto snapshot = startSnapshotOf(*config);
  if (!errors.empty()) snapshot->logicStatus->errorMessage = std::move(errors);
  // A log passed in replaces the configuration's own; with none passed, a log the configuration
  // already names is still replayed.
  if (replayLog.isSome()) config->reproduceLog = replayLog;
  // A replay starts from a blank snapshot: the error list stays behind.
  if (config->reproduceLog.isSome()) snapshot = freshSnapshot(context::reproduce::SnapshotKind::Blank{});

  // A replay-log link opens a debug tool: developer configurations only.
  const bool developer = config->publishTarget.is<config::kind::PublishTargetKind::Dev>();
  context::TopPlatform platform;
  // The lambda and the addresses taken here point into the runtime, so it must outlive the top
  // object. Without a runtime the timer stands at 0 and these other fields keep their defaults.
  if (s.runtime != nullptr) {
    platform.root = s.runtime->root();
    platform.timerMs = [rt = s.runtime] { return rt->timerMs(); };
    platform.events = &s.runtime->events();
    platform.clock = &s.runtime->clock();
    platform.application = &s.runtime->application();
  } else {
    platform.timerMs = [] { return 0.0; };
  }
  platform.recordSink = s.recordSink;
  platform.logLines = &context::Trace::dispatcher();
  platform.keys = s.keys;
  // A replay plays on a device of its own (a fresh one in memory).
  if (config->reproduceLog.isNone()) platform.files = s.files;
  if (config->remote.is<config::kind::RemoteKind::RealRemote>()) platform.http = s.http;
  platform.restartClient = [] { start({}); };
  // Never inside the frame of the top object it replaces.
  platform.restartWithLog = [](lang::Option<context::reproduce::ReproduceLogEntry> log) {
    jp::tenu::util::Delay::delay([log = std::move(log)]() mutable { start({}, std::move(log)); }, 0);
  };
  // Configuration and snapshot are moved away here, so anything needed from them later, such as
  // the developer flag, must be read above. The new object is stored before initialize, so code
  // that asks top() during it finds the new one.
  s.top = std::make_shared<context::Top>(std::move(platform), std::move(config), std::move(snapshot));
  s.top->initialize();
  std::string booked;
  for (const auto& name : s.top->bookings()) booked += (booked.empty() ? "" : ", ") + name;
  event("booked: " + booked);

  // The flag lets one registration serve all later starts until shutdown. The developer flag
  // handed to the observer is therefore the first start's, even if a later configuration has
  // another publish target.
  if (first && !s.crashHandlerRegistered && s.runtime != nullptr) {
    s.crashHandlerRegistered = true;
    s.crashListener = s.runtime->addUncaughtErrorListener(
        [](std::exception_ptr error) { context::crash::CrashHandler::handle(&restartOnError, error); });
    // The links the client is opened with go to whichever top object is
    // current when they arrive.
    context::invokeObserver::InvokeObserver::initialize(
        s.runtime->application(), s.runtime->clock(), [](const context::invokeObserver::InvokeInput& input) {
          if (const auto& current = state().top) current->notifyInvoke(input);
        },
        developer);
  }
}

const lang::Option<std::string>& VavuzavClientMain::fatal() noexcept { return state().fatal; }

void VavuzavClientMain::restartOnError(std::vector<error::ErrorInfo> errors) {
  auto& s = state();
  // Once the client has given up, further errors neither restart it nor replace the fatal text.
  if (s.fatal.isSome()) return;
  // Restarts that have left the window are dropped from the front, where the oldest stand. With
  // now at 5000, a restart on frame 1400 goes and one on 1401 stays.
  const std::int64_t now = displayedFrame();
  while (!s.restarts.empty() && s.restarts.front() <= now - kRestartWindowFrames) s.restarts.pop_front();
  // With restarts on frames 10, 11 and 12, an error on frame 13 finds three and is fatal; if it
  // came on frame 3610, the one from frame 10 would be gone and the client would restart.
  if (static_cast<int>(s.restarts.size()) >= kRestartLimit) {
    std::string last;
    for (const auto& e : errors) last += (last.empty() ? "" : ", ") + e.code + " " + e.internalMessage;
    // Set before the event, so a listener that gets the fatal line already finds fatal() filled.
    s.fatal = lang::Some("the client failed again after " + std::to_string(kRestartLimit) + " restarts within " +
                         std::to_string(kRestartWindowFrames) + " frames; last error: " + last);
    event("fatal: " + s.fatal.get());
    // Nothing of the failing tree runs on: no frame, no answer, no timer.
    if (s.top) s.top->dispose();
    return;
  }
  // The restart is counted when it is scheduled, not when start runs.
  s.restarts.push_back(now);
  // The count must be read before the list is moved into the delayed call.
  event("restart after " + std::to_string(errors.size()) + " error(s)");
  jp::tenu::util::Delay::delay([errors = std::move(errors)]() mutable { start(std::move(errors)); }, 0);
}

// The top object goes first, while the runtime, the listener and the extension contexts are still
// there. The state is cleared last, because removing the crash listener needs the runtime and the
// id kept in it.
void VavuzavClientMain::shutdown() {
  auto& s = state();
  if (s.top) s.top->dispose();
  if (s.runtime != nullptr && s.crashHandlerRegistered) s.runtime->removeUncaughtErrorListener(s.crashListener);
  // What the process's run kept of the runtime goes with it.
  context::invokeObserver::InvokeObserver::reset();
  context::native::NativeExtensionInitializer::get_instance().reset();
  context::achievement::GooglePlayGamesAchievement::resetClassState();
  ane::GetBuild::reset();
  s = EntryState{};
}

}  // namespace vavuzav
