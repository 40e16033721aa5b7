/*
 * Drives API requests one after another through requestState_, which decides what an update may
 * do. update() starts the front request or counts down a retry; startRequest() assembles body and
 * headers and hands them to RemoteUtil, whose callbacks lead to requestSuccessHandler() or
 * requestErrorHandler(). These return the state to None or arrange a retry, but start nothing
 * themselves, so update() has to keep being called for the queue to advance. Each attempt's number
 * is compared with attempt_ when its outcome arrives, which keeps a late outcome from disturbing
 * the current request.
 */
#include "vavuzav/context/remote/RequestQueue.hpp"

#include <algorithm>
#include <cmath>
#include <utility>

#include "jp/tenu/util/Delay.hpp"
#include "vavuzav/config/core/DevConfig.hpp"
#include "vavuzav/context/remote/RemoteUtil.hpp"
#include "vavuzav/error/ClientError.hpp"

namespace vavuzav::context::remote {

namespace {

namespace K = RemoteErrorKind_;
using registry::ValueTree;

// Overwrites the first member of that name in place, or appends it, so a body that already carries
// the name gets no duplicate. A record that is not an object is replaced by an empty one first and
// loses its former value.
void setMember(ValueTree& record, const std::string& name, ValueTree value) {
  if (record.kind() != registry::NodeKind::Object) record = ValueTree::object();
  for (auto& [n, v] : record.asObject()) {
    if (n == name) {
      v = std::move(value);
      return;
    }
  }
  record.asObject().emplace_back(name, std::move(value));
}

constexpr std::string_view kDebugRefused = "レスポンスを破棄するデバッグモードが有効です";
// The store page the application-version test error points at.
constexpr std::string_view kTestStoreUrl = "https://store.vavuzav.example/app";

}  // namespace

RequestQueue::RequestQueue(RequestQueueWiring wiring) : w_(std::move(wiring)) { reset(); }

void RequestQueue::run() {
  timeLeft_ = w_.config->connectionTotalTimeout;
  w_.transport->setIdleTimeoutMs(w_.config->connectionIdleTimeout);
}

// Bumping the number is what detaches an attempt in flight: if it was number 4, attempt_ becomes 5
// and its outcome no longer matches. The fail and delay switches survive a reset; only the refusal
// is cleared.
void RequestQueue::reset() {
  requestState_ = RequestState::None{};
  accessCount_ = 0;
  queue_.clear();
  refusesResponse_ = lang::None;
  // An attempt still in flight belongs to no request of the queue now.
  ++attempt_;
}

lang::Int RequestQueue::timer() const { return lang::toInt(std::floor(w_.clock->sinceStartMs())); }

void RequestQueue::addRequest(RequestSettingPtr setting) {
  queue_.push_back(std::move(setting));
  // Sends within this call when the queue is idle. While a retry is waiting, this call counts as
  // one of its ticks.
  update();
}

bool RequestQueue::isQueued(std::string_view endPoint) const {
  return std::any_of(queue_.begin(), queue_.end(),
                     [endPoint](const RequestSettingPtr& setting) { return setting->endPoint == endPoint; });
}

void RequestQueue::update() {
  if (requestState_.is<RequestState::Requesting>()) return;
  if (auto* wait = requestState_.getIf<RequestState::WaitForRetry>()) {
    if (wait->ticksLeft <= 0) {
      // Copied because startRequest() takes the setting by reference and assigns requestState_,
      // which would destroy the waiting state that holds it.
      const RequestState::WaitForRetry w = *wait;
      startRequest(w.setting, w.retryCount, w.startTime);
    } else {
      --wait->ticksLeft;
    }
    return;
  }
  if (queue_.empty()) return;
  RequestSettingPtr setting = queue_.front();
  // Taken off before the start, so if this request fails, clearQueue() does not also run its
  // cancel handler.
  queue_.pop_front();
  timeLeft_ = w_.config->connectionTotalTimeout;
  startRequest(setting, 0, timer());
}

void RequestQueue::startRequest(const RequestSettingPtr& setting, lang::Int retryCount, lang::Int startTime) {
  const config::core::DevConfig& config = *w_.config;
  const lang::Int formatKind = config.remoteFormatKind;
  platform::http::HttpRequest request = RemoteUtil::getURLRequest(setting->url(), formatKind, *w_.device);
  const std::uint64_t attempt = ++attempt_;

  if (failsRequest_) {
    failsRequest_ = false;
    // The zero retry count and start time matter only for an error that shouldRetry().
    requestErrorHandler(setting, 0, 0, RemoteError::make(K::Debug{std::string(kDebugRefused)}, request.url), attempt);
    return;
  }
  // From here a throw (no stored account, an insecure URL) leaves the queue
  // requesting: it goes on to the uncaught-error restart, which builds a
  // new queue, and no later request of this one is sent meanwhile.
  requestState_ = RequestState::Requesting{};
  ValueTree body = setting->body;
  // Mode 2 sends the count as it stood before this request. After a mode 1 success it is 1, so the
  // next mode 2 request sends 1 and its success makes it 2; a retry repeats the same number
  // because failures leave the counter alone.
  if (setting->accessCountMode == 2) setMember(body, "api_count", ValueTree::integer(accessCount_));

  for (const auto& h : setting->headers) request.headers.push_back(h);
  if (config::core::DevConfig::loginToken.isSome())
    request.headers.push_back({"LOGIN_TOKEN", config::core::DevConfig::loginToken.get().reveal()});
  // With kind 2 and an unknown version neither header is sent.
  if (config.assetReadKind == 2) {
    auto version = w_.resourceVersion ? w_.resourceVersion() : lang::Option<std::string>();
    if (version.isSome()) request.headers.push_back({"RES_VER", version.get()});
  } else {
    request.headers.push_back({"NO_ASSET_UPDATE", ""});
  }
  // Called only by the modes that need it, so a Create request works before any account is stored.
  auto storedAccount = [&]() {
    auto account = w_.account ? w_.account() : lang::Option<StoredAccount>();
    if (account.isNone()) throw error::ClientError(6500, "无法获取本地保存的ID");
    return account.get();
  };
  // Create sends just the given UDID. LocalStore sends the stored viewer id, UDID and short UDID.
  // The mixed mode pairs the stored viewer id with the given UDID and leaves the short one out.
  setting->playerIdMode.visit([&](const auto& mode) {
    using M = std::decay_t<decltype(mode)>;
    if constexpr (std::is_same_v<M, PlayerIdMode::Create>) {
      request.headers.push_back({"UDID", mode.udid});
    } else if constexpr (std::is_same_v<M, PlayerIdMode::LocalStore>) {
      const StoredAccount a = storedAccount();
      setMember(body, "viewer_id", ValueTree::number(a.viewerId));
      request.headers.push_back({"UDID", a.udid.reveal()});
      request.headers.push_back({"SHORT_UDID", a.shortUdid.reveal()});
    } else if constexpr (std::is_same_v<M, PlayerIdMode::LocalStoreViewerIdAndCreateUdid>) {
      const StoredAccount a = storedAccount();
      setMember(body, "viewer_id", ValueTree::number(a.viewerId));
      request.headers.push_back({"UDID", mode.udid});
    }
  });
  if (w_.smallImageScale && w_.smallImageScale()) request.headers.push_back({"RESOLUTION", "small"});

  // The callbacks hold a raw this and can outlive the queue. Once alive_ is gone they return
  // without touching it, and no handler runs.
  std::weak_ptr<bool> alive = alive_;
  const std::string url = request.url;
  const lang::Int timeout = timeLeft_;
  // The delay flag is captured here, before it is cleared below, so one delayRequest() holds back
  // both the sending and a successful response by 420 frames each. Failures are not held back.
  auto send = [this, alive, setting, retryCount, startTime, attempt, formatKind, timeout, url,
               delayed = delaysRequest_](platform::http::HttpRequest req, ValueTree data) {
    RemoteTransfer transfer{w_.transport, w_.clock, w_.config->isStrictRemote()};
    RemoteUtil::Success success = [this, alive, setting, url, attempt, delayed](const ValueTree& response) {
      if (alive.expired()) return;
      if (!delayed) {
        requestSuccessHandler(setting, url, response, attempt);
        return;
      }
      jp::tenu::util::Delay::delay(
          [this, alive, setting, url, response, attempt] {
            if (!alive.expired()) requestSuccessHandler(setting, url, response, attempt);
          },
          kDebugDelayFrames);
    };
    RemoteUtil::Failure failure = [this, alive, setting, retryCount, startTime, attempt](const RemoteErrorPtr& e) {
      if (!alive.expired()) requestErrorHandler(setting, retryCount, startTime, e, attempt);
    };
    auto abandoned = [this, alive, attempt] {
      // Leaves queue_ untouched, so the next update() goes on with the waiting requests.
      if (!alive.expired() && attempt == attempt_) requestState_ = RequestState::None{};
    };
    RemoteUtil::startRequest(transfer, std::move(req), data, std::move(success), std::move(failure), w_.logger,
                             formatKind, timeout, std::move(abandoned));
  };
  if (delaysRequest_) {
    delaysRequest_ = false;
    // The state stays Requesting during the delay, so no other request starts meanwhile.
    jp::tenu::util::Delay::delay(
        [alive, send, request, body]() mutable {
          if (!alive.expired()) send(std::move(request), std::move(body));
        },
        kDebugDelayFrames);
  } else {
    send(std::move(request), std::move(body));
  }
}

// Stands in for a real failure after a successful answer. A number outside 1 to 6, such as 0 or 7,
// gives the Debug error.
RemoteErrorPtr RequestQueue::testError(lang::Int n, const std::string& url) const {
  switch (n) {
    case 1:
      return RemoteError::make(K::WholeMaintenanceError{"全体メンテナンスダイアログ確認用のデバッグモードが有効です"}, url);
    case 2:
      return RemoteError::make(
          K::TaskMaintenanceError{::vavuzav::remote::common::ResultCode::TaskMaintenanceOfBonus, "機能メンテナンスダイアログ確認用のデバッグモードが有効です"}, url);
    case 3:
      return RemoteError::make(K::ApplicationVersionError{ApplicationVersionErrorResponse{
                                   "アプリバージョンアップ確認用のデバッグモードが有効です", std::string(kTestStoreUrl)}},
                               url);
    case 4:
      return RemoteError::make(K::ResourceVersionError{}, url);
    case 5:
      return RemoteError::make(
          K::PreparationMaintenanceError{PreparationMaintenanceErrorResponse{
              "0.0.0",
              "サービス開始前メンテナンスダイアログ確認用のデバッグモードが有効です。\n\nヴァントをダウンロード頂きありがとうございます。\nMM/"
              "DD HH:MMよりサービス開始を予定しております。\n今しばらくお待ちください。"}},
          url);
    case 6:
      return RemoteError::make(K::TaskMaintenanceToDefineIndividualProcessError{
                                   "機能メンテナンス(個別処理)ダイアログ確認用のデバッグモードが有効です"},
                               url);
    default:
      return RemoteError::make(K::Debug{std::string(kDebugRefused)}, url);
  }
}

// Callers settle the queue's state first, because a handler run at once may call addRequest() and
// expects an idle queue to send it.
void RequestQueue::deliver(std::function<void()> handler) {
  if (!handler) return;
  if (w_.runInActive) {
    w_.runInActive(std::move(handler));
  } else {
    handler();
  }
}

void RequestQueue::requestSuccessHandler(const RequestSettingPtr& setting, const std::string& url,
                                         const ValueTree& response, std::uint64_t attempt) {
  // An outdated success still sets the server clock and reaches its handler, but changes neither
  // the counter nor the state.
  const bool current = attempt == attempt_;
  if (current && refusesResponse_.isSome()) {
    const lang::Int n = refusesResponse_.get();
    refusesResponse_ = lang::None;
    requestErrorHandler(setting, 0, 0, testError(n, url), attempt);
    return;
  }
  if (current) {
    if (setting->accessCountMode == 1) accessCount_ = 1;
    if (setting->accessCountMode == 2) accessCount_ = lang::wrapAdd(accessCount_, 1);
    requestState_ = RequestState::None{};
  }
  ResponseData data = ResponseData::fromRecord(response);
  // Applied before the handler is delivered, so the handler already sees the new server time, and
  // before data is moved into the closure.
  if (data.header.servertime.isSome() && w_.serverClock) w_.serverClock->applyServerTime(data.header.servertime.get());
  auto handler = setting->successHandler;
  if (handler) deliver([handler, data = std::move(data)] { handler(data); });
}

void RequestQueue::requestErrorHandler(const RequestSettingPtr& setting, lang::Int retryCount, lang::Int startTime,
                                       const RemoteErrorPtr& error, std::uint64_t attempt) {
  if (attempt != attempt_) {
    // The queue has moved on (reset): the request hears of its end, the
    // queue keeps what it is doing.
    auto handler = setting->errorHandler;
    if (handler) deliver([handler, error] { handler(error); });
    return;
  }
  RemoteErrorPtr final = error;
  if (error->shouldRetry()) {
    // Measured from the first attempt, not from this one. With a budget of 30000, a start at 5000
    // and a failure at 17000, 18000 remain and become the retry's timeout.
    timeLeft_ = lang::wrapSub(w_.config->connectionTotalTimeout, lang::wrapSub(timer(), startTime));
    if (timeLeft_ <= 0) {
      final = RemoteError::make(K::Timeout{}, error->causeUrl);
    } else if (retryCount < RETRY_LIMIT) {
      requestState_ = RequestState::WaitForRetry{setting, RETRY_INTERVAL, retryCount + 1, startTime};
      return;
    }
  }
  endWithError(setting, final);
}

// The ignorable test sees the final error, which may be the Timeout that replaced the original.
// Both branches leave the state None before the error handler is delivered.
void RequestQueue::endWithError(const RequestSettingPtr& setting, const RemoteErrorPtr& error) {
  if (w_.isIgnorableEndPointAndError && w_.isIgnorableEndPointAndError(setting->endPoint, *error)) {
    requestState_ = RequestState::None{};
  } else {
    clearQueue();
  }
  auto handler = setting->errorHandler;
  if (handler) deliver([handler, error] { handler(error); });
}

void RequestQueue::clearQueue() {
  requestState_ = RequestState::None{};
  std::deque<RequestSettingPtr> dropped;
  // Swapped out first, so a cancel handler that adds a request neither disturbs this loop nor has
  // its new request dropped.
  dropped.swap(queue_);
  for (const auto& s : dropped) {
    auto handler = s->cancelHandler;
    if (handler) deliver(handler);
  }
}

}  // namespace vavuzav::context::remote
