#include "vavuzav/mainrun/MainRun.hpp"

#include <cstdlib>
#include <exception>
#include <fstream>
#include <memory>
#include <mutex>
#include <optional>
#include <sstream>
#include <utility>
#include <vector>

#include "lang/NumberText.hpp"
#include "platform/display/KeyboardEvents.hpp"
#include "platform/download/HeadlessAssetDownload.hpp"
#include "platform/extension/ExtensionHost.hpp"
#include "platform/extension/HeadlessExtensions.hpp"
#include "platform/file/LocalFileSystem.hpp"
#include "platform/file/MemoryFileSystem.hpp"
#include "platform/http/CurlTransport.hpp"
#include "platform/runtime/HeadlessRuntime.hpp"
#include "vavuzav/AppInfo.hpp"
#include "vavuzav/Boot.hpp"
#include "vavuzav/DevSwitcher.hpp"
#include "vavuzav/config/setting/Settings.hpp"
#include "vavuzav/VavuzavClientMain.hpp"
#include "vavuzav/context/SectionCommandRecordTools.hpp"
#include "vavuzav/context/Trace.hpp"
#include "vavuzav/context/invokeObserver/InvokeObserver.hpp"
#include "vavuzav/context/logic/LogicScene.hpp"
#include "vavuzav/context/remote/dummy/DummyRemote.hpp"
#include "vavuzav/context/remote/dummy/DummyRemoteWire.hpp"
#include "vavuzav/context/remote/loopback/LoopbackServer.hpp"
#include "vavuzav/context/reproduce/FileReproduceLogSink.hpp"
#include "vavuzav/context/reproduce/ReproduceLogEntryTools.hpp"
#include "vavuzav/macro/BuildInfo.hpp"
#include "vavuzav/context/localStore/LocalStore.hpp"
#include "vavuzav/mainrun/DeviceStorage.hpp"
#include "vavuzav/mainrun/MainRunWatch.hpp"
#include "vavuzav/mainrun/MainRunScript.hpp"
#include "vavuzav/mainrun/ReplayCheck.hpp"
#include "vavuzav/context/Logic.hpp"
#include "vavuzav/context/reproduce/AdvancedReproduce.hpp"
#include "vavuzav/context/Hook.hpp"

namespace vavuzav::mainrun {

namespace {

using context::reproduce::ReproduceLogEntryTools;

bool readFile(const std::string& path, std::string& text) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  std::ostringstream s;
  s << in.rdbuf();
  text = s.str();
  return !in.bad();
}

// How long a request to the loopback server waits for its reply.
constexpr lang::Int kLoopbackTimeoutMs = 3'000;

// The fake server's world on 127.0.0.1: the loopback server hands each
// request to the server half of the exchange under way (the client's
// thread waits in it meanwhile), and sends back the reply as that half
// wrote and signed it.
class LoopbackWorld {
 public:
  using ServerHalf = context::remote::dummy::DummyRemoteWire::ServerHalf;

  LoopbackWorld()
      : transport_(std::make_shared<platform::http::CurlTransport>()),
        server_([this](const context::remote::loopback::LoopbackRequest& r) { return serve(r); }, false) {}

  std::string apiBase() const { return server_.apiBase(); }
  // The carrier of one top object's fake server.
  context::remote::dummy::DummyRemoteWire::Carrier carrier() {
    return {transport_, server_.apiBase(),
            [this](ServerHalf half) {
              std::lock_guard lock(mutex_);
              half_ = std::move(half);
            },
            kLoopbackTimeoutMs};
  }

 private:
  context::remote::loopback::LoopbackReply serve(const context::remote::loopback::LoopbackRequest& r) {
    using context::remote::loopback::LoopbackReply;
    std::lock_guard lock(mutex_);
    // A request that came when no exchange waits for it (a late one).
    if (!half_) return LoopbackReply::httpStatus(503, "no exchange under way");
    platform::http::HttpRequest request;
    request.url = server_.origin() + r.path;
    request.headers = r.headers;
    request.data = r.rawBody;
    const std::optional<platform::http::ScriptedReply> reply = half_(request);
    if (!reply) return LoopbackReply::stalled();
    LoopbackReply out;
    out.status = static_cast<int>(reply->status.value_or(200));
    out.rawBody = reply->body;
    out.sign = false;  // the server half signed it
    for (const auto& h : reply->headers) {
      if (h.name == "Content-Type") {
        out.contentType = h.value;
      } else {
        out.headers.push_back(h);
      }
    }
    return out;
  }

  std::shared_ptr<platform::http::CurlTransport> transport_;
  std::mutex mutex_;
  ServerHalf half_;
  // Last: stopped before the half it calls goes.
  context::remote::loopback::LoopbackServer server_;
};

}  // namespace

int MainRun::run(const MainRunOptions& options, const Output& out) {
  const bool replaying = !options.replayPath.empty();
  std::vector<ScriptedInput> script;
  if (!replaying) {
    try {
      script = MainRunScript::parse(options.script);
    } catch (const std::exception& e) {
      out("error: " + options.scriptName + ": " + e.what());
      return 2;
    }
  }
  std::vector<context::remote::dummy::DummyRemote::Fault> faults;
  for (const auto& given : options.serverFaults) {
    const auto eq = given.find('=');
    const std::string what = eq == std::string::npos ? std::string() : given.substr(eq + 1);
    char* end = nullptr;
    const long long code = std::strtoll(what.c_str(), &end, 10);
    if (eq == 0 || eq == std::string::npos || (what != "timeout" && (what.empty() || *end != '\0' || code < 1 ||
                                                                      code > 99'999'999))) {
      out("error: a server fault is operation=timeout or operation=<result code>: " + given);
      return 2;
    }
    faults.push_back({given.substr(0, eq), what == "timeout" ? lang::Option<lang::Int>(lang::None)
                                                            : lang::Option<lang::Int>(lang::Some(static_cast<lang::Int>(code)))});
  }
  if (!options.server.empty() && options.server != "offline" && options.server != "loopback") {
    out("error: the server is offline or loopback: " + options.server);
    return 2;
  }
  std::string recorded;
  if (replaying && !readFile(options.replayPath, recorded)) {
    out("error: cannot read the stored log " + options.replayPath);
    return 2;
  }

  platform::runtime::HeadlessRuntime runtime({.realtime = options.realtime});
  // The network, for a configuration that names a real server; moved on
  // at the end of every frame.
  platform::http::CurlTransport http;
  VavuzavClientMain::setHttp(&http);
  runtime.addFrameExitListener([&http] { http.poll(); });
  auto at = [&runtime] { return "[frame " + std::to_string(runtime.frameCount()) + "] "; };
  // A replay answers nothing: it keeps its empty server client.
  std::unique_ptr<LoopbackWorld> loopback;
  if (options.server == "loopback" && !replaying) {
    try {
      loopback = std::make_unique<LoopbackWorld>();
    } catch (const std::exception& e) {
      out("error: the loopback server did not start: " + std::string(e.what()));
      return 2;
    }
    out(at() + "server: the fake server's world on " + loopback->apiBase() + " (loopback, HTTP by libcurl)");
  }
  VavuzavClientMain::setEventListener([&](const std::string& line) { out(at() + line); });
  // What changed in the player, the dialogs and the held developer
  // commands, one line each; and the warnings of the log, counted.
  MainRunWatch watch([&](const std::string& line) { out(at() + line); });
  // The runtime's debug output: the log lines the configuration shows
  // (warnings always).
  context::Trace::setDebugOutput([&](const std::string& piece) {
    watch.heard(piece);
    out(at() + "log: " + piece);
  });

  // The keys a person presses; a replay takes the inputs they gave from the
  // log.
  auto keys = std::make_shared<platform::display::HeadlessKeyboard>();
  VavuzavClientMain::setKeys(keys);
  std::shared_ptr<context::reproduce::FileReproduceLogSink> sink;
  if (!options.recordPath.empty()) {
    sink = std::make_shared<context::reproduce::FileReproduceLogSink>(
        std::make_shared<platform::file::LocalFileSystem>(), options.recordPath);
    VavuzavClientMain::setRecordSink(sink);
  }
  lang::Option<context::reproduce::ReproduceLogDefect> defect;
  if (replaying) {
    const auto parsed = ReproduceLogEntryTools::parseText(recorded);
    defect = parsed.defect;
    out(at() + "replay: " + options.replayPath + ": " + std::to_string(parsed.log->getLength()) + " sound entries" +
        (defect.isSome() ? "; " + defect.get().toString() : ""));
    VavuzavClientMain::setFirstReplayLog(
        lang::Some(context::reproduce::ReproduceLogEntry{context::reproduce::ReproduceLogEntry::ReproduceLog{
            options.replayPath, recorded}}));
  }

  // The one decision on the device's storage (see the header): set once the
  // settings are read, before the first start.
  DeviceStorage storage;
  std::string storageError;
  Boot boot(runtime, [&] {
    using config::setting::SettingKey;
    if (!options.dataDirectory.empty()) {
      auto given = config::setting::Settings::current();
      given.set(SettingKey::StorageDirectory, options.dataDirectory);
      config::setting::Settings::install(std::move(given));
    }
    if (options.keepData && !replaying) {
      try {
        // Its streams complete on the runtime's queue (the runtime outlives
        // the storage).
        storage = DeviceStorage::onDisk(
            config::setting::Settings::current().text(SettingKey::StorageDirectory), nullptr,
            std::shared_ptr<platform::EventQueue>(std::shared_ptr<platform::EventQueue>(), &runtime.events()));
      } catch (const DeviceStorageError& e) {
        storageError = e.what();
      }
    }
    VavuzavClientMain::setDeviceFiles(storage.files);
    // The device's extensions as this machine offers them.
    const auto& settings = config::setting::Settings::current();
    platform::extension::HeadlessExtensions::install(
        runtime.events(), {.model = settings.text(SettingKey::HeadlessDeviceModel),
                           .release = settings.text(SettingKey::HeadlessDeviceRelease),
                           .publisherUserId = settings.text(SettingKey::HeadlessPublisherUserId),
                           .publisherLoginToken = settings.secret(SettingKey::HeadlessPublisherLoginToken),
                           .publisherDeviceId = settings.secret(SettingKey::HeadlessPublisherDeviceId),
                           .publisherPushId = settings.text(SettingKey::HeadlessPublisherPushId),
                           .publisherProperties = settings.text(SettingKey::HeadlessPublisherProperties)});
    // The native downloader of asset archives, on the device's storage
    // (where the asset downloader reads what it installed; in memory for a
    // run that keeps nothing).
    platform::download::HeadlessAssetDownload::install(
        runtime.events(), storage.onDisk() ? storage.files : std::make_shared<platform::file::MemoryFileSystem>());
    const auto& variant = DevSwitcher::CONFIG_LOCAL;
    const auto revision = macro::BuildInfo::get_gitHash();
    out(at() + "static initialisation done: version " + AppInfo::VERSION + ", revision " +
        (revision.isSome() ? revision.get() : std::string("(none)")) + ", configuration " +
        std::string(variant.typeName));
    out(at() + "stage " + std::to_string(runtime.stageWidth()) + "x" + std::to_string(runtime.stageHeight()) + ", " +
        (options.realtime ? "real" : "virtual") + " time, " + std::to_string(options.frames) + " frames" +
        (replaying ? ", replaying " + options.replayPath : ", script " + options.scriptName));
  });

  // The person's inputs go in between displayed frames (the out-frame
  // phase is open there), each before the frame its line names; one the
  // client cannot take yet (no top object) waits for the first frame that
  // can.
  std::size_t next = 0;
  lang::Int given = 0;
  lang::Int answers = 0;
  lang::Int framed = 0;
  const context::Top* listened = nullptr;
  std::string scene;
  const void* sceneObject = nullptr;
  // One line per scene the client enters (a restart's new tree included,
  // and a scene entered again).
  auto watchScene = [&] {
    const auto& top = VavuzavClientMain::top();
    if (!top || !top->logic().state()) return;
    const std::string now = top->logic().state()->sceneName();
    if (now == scene && top->logic().state().get() == sceneObject) return;
    out(at() + "scene: " + now + (now == scene ? " (again)" : ""));
    scene = now;
    sceneObject = top->logic().state().get();
  };
  bool storageTold = !storage.onDisk();
  for (lang::Int f = 0; f < options.frames && VavuzavClientMain::fatal().isNone(); ++f) {
    if (!storageError.empty()) break;
    const auto& top = VavuzavClientMain::top();
    // Once per run: whether the device starts from what an earlier run left.
    if (!storageTold && top && top->localStore().loaded()) {
      storageTold = true;
      const auto& store = top->localStore();
      std::string what = store.resumed() ? "started from the data an earlier run stored there"
                                         : "nothing stored there yet: a new device";
      if (store.account().isSome())
        what += ", with the stored account (viewer id " + lang::numberToText(store.account().get().viewerId) + ")";
      out(at() + "storage: " + storage.directory + ": " + what);
    }
    // One line per answer of the fake server (each top object has its own).
    if (top && top.get() != listened) {
      listened = top.get();
      if (auto* fake = dynamic_cast<context::remote::dummy::DummyRemote*>(top->remote())) {
        // The first start's fake server only: a restart's answers as usual.
        for (auto& fault : faults) {
          out(at() + "server fault injected: the next " + fault.operation + " " +
              (fault.resultCode.isSome() ? "answers the result code " + std::to_string(fault.resultCode.get())
                                         : std::string("times out")));
          fake->injectFault(std::move(fault));
        }
        faults.clear();
        fake->setAnswerListener([&](const std::string& operation, const std::string& outcome) {
          ++answers;
          out(at() + "server: " + operation + " " + outcome);
        });
        // One line per request that went over the fake's wire.
        if (auto* wire = fake->wire()) {
          if (loopback) wire->carryOver(loopback->carrier());
          wire->setListener([&](const context::remote::dummy::DummyRemoteWire::Exchange& e) {
            ++framed;
            out(at() + "wire: POST " + e.endpoint + ", request " + std::to_string(e.requestBytes) +
                " bytes (Base64 MessagePack, PARAM), reply " + std::to_string(e.replyBytes) +
                " bytes signed, result code " + std::to_string(e.resultCode));
          });
        }
      }
    }
    const auto entrance = top ? top->hook().dispatcher() : nullptr;
    while (entrance && next < script.size() && script[next].frame <= runtime.frameCount() + 1) {
      const auto& step = script[next];
      const std::string line = " (script line " + std::to_string(step.line) + ")";
      // Given as the platform gives an input: what it raises goes to the
      // runtime's uncaught-error event (and so to the soft restart).
      bool taken = false;
      if (step.kind == ScriptedInput::Kind::BackKey) {
        out(at() + "input: the back key" + line);
        runtime.guarded([&] {
          keys->dispatch(platform::display::KeyEventKind::Down, platform::display::KeyEvent::kBack);
          keys->dispatch(platform::display::KeyEventKind::Up, platform::display::KeyEvent::kBack);
          taken = true;
        });
      } else if (step.kind == ScriptedInput::Kind::Deactivate || step.kind == ScriptedInput::Kind::Activate) {
        const bool activate = step.kind == ScriptedInput::Kind::Activate;
        out(at() + "input: the application " + (activate ? "activated" : "deactivated") + line);
        runtime.guarded([&] {
          if (activate) {
            runtime.application().activate();
          } else {
            runtime.application().deactivate();
          }
          taken = true;
        });
      } else if (step.kind == ScriptedInput::Kind::OpenUrl) {
        // The link's query may carry what a log must not: its path only.
        out(at() + "input: the application opened with " + step.url.substr(0, step.url.find('?')) + line);
        runtime.guarded([&] {
          runtime.application().invoke({std::string(context::invokeObserver::InvokeObserver::kOpenUrl), {step.url}});
          taken = true;
        });
      } else {
        out(at() + "input: " + std::string(context::SectionCommandRecordTools::constructorName(*step.command)) + " " +
            context::SectionCommandRecordTools::commandText(*step.command) + line);
        runtime.guarded([&] {
          MainRunScript::send(step, *entrance);
          taken = true;
        });
      }
      ++next;
      ++given;
      // The tree that failed restarts at the frame's end: the next steps
      // wait for the new one.
      if (!taken) break;
    }
    runtime.runFrame();
    watchScene();
    if (const auto& now = VavuzavClientMain::top()) watch.frame(now->logic());
    // An exit call of the client ends the run.
    if (!runtime.application().exitCodes().empty()) {
      out(at() + "exit: the client called exit with " + std::to_string(runtime.application().exitCodes().front()));
      break;
    }
  }

  int status = 0;
  const auto& top = VavuzavClientMain::top();
  if (!storageError.empty()) {
    out(at() + "error: " + storageError);
    status = 2;
  } else if (VavuzavClientMain::fatal().isSome()) {
    out(at() + "summary: " + std::to_string(runtime.frameCount()) + " frames, the client gave up: " +
        VavuzavClientMain::fatal().get());
    status = 3;
  } else if (top) {
    out(at() + "summary: " + std::to_string(runtime.frameCount()) + " frames, " + std::to_string(top->logic().steps()) +
        " logic steps, " + std::to_string(top->logic().events()) + " inputs delivered, " + std::to_string(given) +
        " scripted inputs given" + (next < script.size() ? " (" + std::to_string(script.size() - next) + " not reached)" : "") +
        ", " + std::to_string(answers) + " server answers (" + std::to_string(framed) + " over the wire), " +
        watch.summary() + ", scene " + (scene.empty() ? std::string("(none)") : scene));
    if (sink) {
      sink->close();
      const auto stored = ReproduceLogEntryTools::parseText(top->reproduce().getDataString());
      out(at() + "record: " + std::to_string(stored.log->getLength()) + " entries stored in " + options.recordPath);
    }
    if (replaying) {
      auto& reproduce = top->reproduce();
      if (reproduce.isReplaying()) {
        if (const auto waiting = reproduce.replayer()->waitingReady()) {
          out(at() + "replay: stalled at logic frame " + std::to_string(reproduce.frame()) +
              ", waiting for the live twin of " + waiting->toString());
        } else {
          out(at() + "replay: not finished after " + std::to_string(runtime.frameCount()) + " frames");
        }
      }
      const ReplayCheck check = ReplayCheck::compare(recorded, reproduce.getDataString());
      out(at() + "replay: " + check.toString() +
          (defect.isSome() ? " (the log was read up to its defect at entry " + std::to_string(defect.get().entry) + ")"
                           : ""));
      if (!check.identical() || defect.isSome()) status = 1;
    }
  } else {
    out(at() + "summary: " + std::to_string(runtime.frameCount()) + " frames, the client did not start");
    if (replaying) status = 1;
  }
  VavuzavClientMain::shutdown();
  platform::extension::ExtensionHost::clear();
  context::Trace::setDebugOutput(nullptr);
  return status;
}

}  // namespace vavuzav::mainrun
