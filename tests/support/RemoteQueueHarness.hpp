#pragma once
// A request queue wired for tests: a virtual clock, a configuration that
// allows plain http (the loopback server), no device extension or SDK, an
// optional stored account, and a log of every handler call in the order
// they ran ("ok api/x", "error api/x A209", "cancel api/y", "time 1700000000").
//
//   vztest::RemoteQueueHarness h(transport);   // a ScriptedTransport or a CurlTransport
//   h.add("user/login");                        // queued with the default handlers
//   h.frame();                                  // poll, queue update, frame scheduler step
//   h.events                                    // what the handlers saw
#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "jp/tenu/util/Delay.hpp"
#include "lang/Clock.hpp"
#include "platform/http/HttpTransport.hpp"
#include "vavuzav/config/core/DevConfig.hpp"
#include "vavuzav/context/clock/ClockForRemote.hpp"
#include "vavuzav/context/remote/DeviceHeaderSource.hpp"
#include "vavuzav/context/remote/RequestQueue.hpp"

namespace vztest {

class RecordingServerClock final : public vavuzav::context::clock::ClockForRemote {
 public:
  explicit RecordingServerClock(std::vector<std::string>& events) : events_(&events) {}
  void applyServerTime(double seconds) override {
    times.push_back(seconds);
    events_->push_back("time " + lang::numberToText(seconds));
  }
  std::vector<double> times;

 private:
  std::vector<std::string>* events_;
};

struct RemoteQueueHarness {
  platform::http::HttpTransport* transport;
  lang::VirtualClock clock{1.7e12, 1000};
  vavuzav::config::core::DevConfig config;
  vavuzav::context::remote::NoDeviceHeaderSource device;
  std::vector<std::string> events;
  RecordingServerClock serverClock{events};
  lang::Option<vavuzav::context::remote::StoredAccount> account;
  std::string basePath = "http://127.0.0.1:9/api/index.php";
  std::unique_ptr<vavuzav::context::remote::RequestQueue> queue;
  std::vector<vavuzav::context::remote::RemoteErrorPtr> errors;
  std::vector<vavuzav::context::remote::ResponseData> responses;

  explicit RemoteQueueHarness(platform::http::HttpTransport& t,
                              std::function<void(vavuzav::context::remote::RequestQueueWiring&)> adjust = {})
      : transport(&t) {
    jp::tenu::util::Delay::resetForTesting();
    config.apiServer = vavuzav::config::kind::ApiServerKind::Localhost{};
    vavuzav::context::remote::RequestQueueWiring w;
    w.config = &config;
    w.clock = &clock;
    w.transport = transport;
    w.device = &device;
    w.serverClock = &serverClock;
    w.account = [this] { return account; };
    w.resourceVersion = [] { return lang::Some(std::string("1.0.2")); };
    w.smallImageScale = [] { return false; };
    if (adjust) adjust(w);
    queue = std::make_unique<vavuzav::context::remote::RequestQueue>(std::move(w));
    queue->run();
  }
  ~RemoteQueueHarness() { jp::tenu::util::Delay::resetForTesting(); }

  void useAccount(double viewerId = 1234567, std::string udid = "udid-0001", std::string shortUdid = "s-0001") {
    account = lang::Some(vavuzav::context::remote::StoredAccount{viewerId, lang::SecretText(std::move(udid)),
                                                                  lang::SecretText(std::move(shortUdid))});
  }

  // A setting whose handlers write to `events`.
  vavuzav::context::remote::RequestSettingPtr setting(const std::string& endPoint, lang::Int accessCountMode = 2) {
    auto s = std::make_shared<vavuzav::context::remote::RequestSetting>();
    s->basePath = basePath;
    s->endPoint = endPoint;
    s->accessCountMode = accessCountMode;
    s->playerIdMode = account.isSome() ? vavuzav::context::remote::PlayerIdMode(
                                             vavuzav::context::remote::PlayerIdMode::LocalStore{})
                                       : vavuzav::context::remote::PlayerIdMode(
                                             vavuzav::context::remote::PlayerIdMode::None{});
    s->successHandler = [this, endPoint](const vavuzav::context::remote::ResponseData& d) {
      responses.push_back(d);
      events.push_back("ok " + endPoint);
    };
    s->errorHandler = [this, endPoint](const vavuzav::context::remote::RemoteErrorPtr& e) {
      errors.push_back(e);
      events.push_back("error " + endPoint + " " + e->errorCode);
    };
    s->cancelHandler = [this, endPoint] { events.push_back("cancel " + endPoint); };
    return s;
  }
  vavuzav::context::remote::RequestSettingPtr add(const std::string& endPoint, lang::Int accessCountMode = 2) {
    auto s = setting(endPoint, accessCountMode);
    queue->addRequest(s);
    return s;
  }

  // Virtual milliseconds each frame() lets pass (1000 / 60 for a device
  // running at full rate).
  double msPerFrame = 0;

  // One displayed frame: the transport's events, the queue's update, the
  // frame scheduler's step.
  void frame() {
    clock.advance(msPerFrame);
    transport->poll();
    queue->update();
    jp::tenu::util::Delay::step();
  }
  // Frames until `done` holds, waiting a little between frames for a real
  // transport; false when it did not within the bound.
  bool frameUntil(const std::function<bool()>& done, int maxFrames = 3000,
                  std::chrono::milliseconds pause = std::chrono::milliseconds(0)) {
    for (int i = 0; i < maxFrames; ++i) {
      if (done()) return true;
      frame();
      if (pause.count() > 0) std::this_thread::sleep_for(pause);
    }
    return done();
  }
  bool idle() const { return queue->requestState().is<vavuzav::context::remote::RequestState::None>(); }
};

}  // namespace vztest
