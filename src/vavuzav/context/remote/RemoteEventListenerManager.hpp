#pragma once
// Watches one transfer and turns what it reports into exactly one outcome:
// the success callable with the response information, or the failure
// callable with a RemoteError naming the URL. An optional timeout is counted
// in frames of the frame scheduler (ms x 60 / 1000, cut toward zero; the
// scheduler runs it one frame later: 3,601 frames for 60,000 ms), so a slow
// frame rate lengthens it in wall-clock time.
//
// A completed transfer whose status is not 200 fails as HttpStatusError
// (completed); an input/output error after a status other than 200 and 0
// as HttpStatusError (not completed), otherwise as IoError; a security
// error as SecurityError; the timeout aborts the transfer and fails as
// Timeout. After a completed non-200 response, input/output errors the
// target still raises are swallowed for 251 frames.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "jp/tenu/util/Delay.hpp"
#include "lang/Clock.hpp"
#include "lang/Int.hpp"
#include "lang/Option.hpp"
#include "platform/http/HttpLoader.hpp"
#include "vavuzav/context/remote/RemoteError.hpp"
#include "vavuzav/context/remote/ResponseInfo.hpp"

namespace vavuzav::context::remote {

class RemoteEventListenerManager : public std::enable_shared_from_this<RemoteEventListenerManager> {
  struct Key {};

 public:
  using Success = std::function<void(const ResponseInfo&)>;
  using Failure = std::function<void(const RemoteErrorPtr&)>;
  using Progress = std::function<void(const platform::http::HttpEvent&)>;

  static constexpr lang::Int kIoErrorFilterFrames = 250;

  // Starts watching at once. `clock` times the response (wall clock).
  static std::shared_ptr<RemoteEventListenerManager> watch(std::shared_ptr<platform::http::HttpLoader> target,
                                                           Success success, Failure failure, Progress progress,
                                                           lang::Option<lang::Int> timeoutMilSec, std::string url,
                                                           const lang::Clock& clock);
  RemoteEventListenerManager(Key, std::shared_ptr<platform::http::HttpLoader> target, Success success,
                             Failure failure, Progress progress, lang::Option<lang::Int> timeoutMilSec,
                             std::string url, const lang::Clock& clock);

  // The frame delay of a timeout: ms / 1000 x 60, cut toward zero (tolerantly).
  static lang::Int timeoutFrames(lang::Int milliseconds);

  // Stops watching: no listener and no timer remain.
  void removeListeners();
  // Aborts the transfer.
  void close();

  lang::Int httpStatus() const noexcept { return httpStatus_; }
  bool watching() const noexcept { return !listenerIds_.empty(); }

 private:
  void listen();
  void onComplete(const platform::http::HttpEvent& e);
  void onIoError(const platform::http::HttpEvent& e);
  void onSecurityError(const platform::http::HttpEvent& e);
  void onHttpStatus(const platform::http::HttpEvent& e);
  void onProgress(const platform::http::HttpEvent& e);
  void onTimeout();
  void fail(RemoteErrorKind kind);

  std::shared_ptr<platform::http::HttpLoader> target_;
  Success successHandler_;
  Failure failureHandler_;
  Progress progressHandler_;
  lang::Option<lang::Int> timeoutMilSec_;
  std::shared_ptr<jp::tenu::util::Delay> timeoutTimer_;
  std::string url_;
  lang::Int httpStatus_ = 0;
  std::vector<platform::http::HttpHeader> responseHeaders_;
  const lang::Clock* clock_;
  double startTime_;
  std::vector<int> listenerIds_;
};

}  // namespace vavuzav::context::remote
