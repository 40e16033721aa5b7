#pragma once
// The one serial queue of API requests: exactly one attempt in flight, each
// request completed with the player's identity, the asset version, the
// access counter and the screen resolution, framed by RemoteUtil, retried
// on transport, status, security and timeout failures (up to five retries,
// each on the eleventh update after the failure, while the request's
// total time budget lasts; a retryable failure after the budget is spent
// ends it as Timeout), the server time of every success handed to the
// server clock, and the outcome delivered to the request's handlers once
// the display can show it. A final failure that is not ignorable cancels
// every waiting request: their cancel handlers run, in queue order, before
// the failed request's error handler.
//
//   RequestQueue queue(wiring);
//   queue.run();                       // when the owning section starts
//   queue.addRequest(setting);         // sent at once when idle
//   every frame: transport.poll(); queue.update();
//
// If building or sending an attempt throws (no stored account: ClientError
// 6500; an insecure URL under a strict configuration: 5120), the queue
// does not catch it and stays requesting: the error goes on to the
// application's uncaught-error handling, whose soft restart builds the
// sections, and with them a new queue, afresh; until then no other request
// is sent. An error payload of the wrong type while completing (8700/8702)
// first returns the queue to idle, dropping that request and keeping the
// others, and then passes on the same way.
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "jp/tenu/util/Note.hpp"
#include "lang/Clock.hpp"
#include "lang/Int.hpp"
#include "lang/Option.hpp"
#include "platform/http/HttpTransport.hpp"
#include "vavuzav/context/clock/ClockForRemote.hpp"
#include "vavuzav/context/remote/DeviceHeaderSource.hpp"
#include "vavuzav/context/remote/RemoteError.hpp"
#include "vavuzav/context/remote/RequestSetting.hpp"
#include "vavuzav/context/remote/RequestState.hpp"
#include "vavuzav/context/remote/StoredAccount.hpp"

namespace vavuzav::config::core {
class DevConfig;
}

namespace vavuzav::context::remote {

// What the queue is given by the section that owns it.
struct RequestQueueWiring {
  const config::core::DevConfig* config = nullptr;
  // The millisecond timer since start (budgets) and the wall clock (traces).
  const lang::Clock* clock = nullptr;
  platform::http::HttpTransport* transport = nullptr;
  DeviceHeaderSource* device = nullptr;
  clock::ClockForRemote* serverClock = nullptr;
  // The local store's account; none before the player has one.
  std::function<lang::Option<StoredAccount>()> account;
  // The asset downloader's resource version ("RES_VER"); none when unknown.
  std::function<lang::Option<std::string>()> resourceVersion;
  // The screen section's image scale is the small one ("RESOLUTION").
  std::function<bool()> smallImageScale;
  // Whether a final failure of that endpoint may leave the waiting requests
  // queued (the co-op invitation polling); none: never.
  std::function<bool(std::string_view endPoint, const RemoteError& error)> isIgnorableEndPointAndError;
  // Runs a handler once the display can show its outcome; none: at once.
  std::function<void(std::function<void()>)> runInActive;
  // The logger of the server client; traces go through it.
  jp::tenu::util::Note* logger = nullptr;
};

class RequestQueue {
 public:
  static constexpr lang::Int RETRY_LIMIT = 5;
  static constexpr lang::Int RETRY_INTERVAL = 10;
  static constexpr lang::Int kDebugDelayFrames = 420;

  explicit RequestQueue(RequestQueueWiring wiring);
  RequestQueue(const RequestQueue&) = delete;
  RequestQueue& operator=(const RequestQueue&) = delete;

  // Sets the budget of the next request and the transport's idle timeout.
  void run();
  void addRequest(RequestSettingPtr setting);
  void update();
  // Idle, counter 0, nothing queued; no handler runs and an attempt in
  // flight is not aborted (its outcome still arrives).
  void reset();
  void clearQueue();

  // Debug switches, each consumed by the next attempt it affects.
  void refuseResponse(lang::Int n) { refusesResponse_ = lang::Some(n); }
  void failRequest() { failsRequest_ = true; }
  void delayRequest() { delaysRequest_ = true; }

  const RequestState& requestState() const noexcept { return requestState_; }
  lang::Int accessCount() const noexcept { return accessCount_; }
  lang::Int timeLeft() const noexcept { return timeLeft_; }
  std::size_t queuedCount() const noexcept { return queue_.size(); }
  // Whether a request to the endpoint waits for its turn; the one in flight
  // or waiting for a retry does not count.
  bool isQueued(std::string_view endPoint) const;

 private:
  void startRequest(const RequestSettingPtr& setting, lang::Int retryCount, lang::Int startTime);
  void requestSuccessHandler(const RequestSettingPtr& setting, const std::string& url,
                             const registry::ValueTree& response, std::uint64_t attempt);
  void requestErrorHandler(const RequestSettingPtr& setting, lang::Int retryCount, lang::Int startTime,
                           const RemoteErrorPtr& error, std::uint64_t attempt);
  void endWithError(const RequestSettingPtr& setting, const RemoteErrorPtr& error);
  void deliver(std::function<void()> handler);
  lang::Int timer() const;
  RemoteErrorPtr testError(lang::Int n, const std::string& url) const;

  RequestQueueWiring w_;
  std::deque<RequestSettingPtr> queue_;
  RequestState requestState_ = RequestState::None{};
  lang::Int accessCount_ = 0;
  lang::Int timeLeft_ = 0;
  lang::Option<lang::Int> refusesResponse_;
  bool failsRequest_ = false;
  bool delaysRequest_ = false;
  // Numbers the attempts: an outcome of an attempt the queue has given up
  // on (after reset) must not end the current one.
  std::uint64_t attempt_ = 0;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace vavuzav::context::remote
