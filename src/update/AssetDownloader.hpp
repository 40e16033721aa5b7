#pragma once
// The updater's download of one archive into memory: a plain GET of the
// URL whose body is gathered piece by piece as it arrives. Only status 200
// is a success; every failure is one text, the URL first:
//   url + " complete error, httpStatus: " + status (0 when none came)
//   url + " io error: " + the network layer's error number
//   url + " security error: " + the error number
//   url + " timeout" (nothing received for 30 s, or 300 s in all)
//   url + " too large: more than 536870912 bytes"
// Events arrive from the HTTP client's poll on the updater's thread. The
// downloader reports once; afterwards it is disposed (no listener left,
// the stream closed, the gathered bytes released).
#include <cstddef>
#include <functional>
#include <memory>
#include <string>

#include "lang/Bytes.hpp"
#include "lang/Int.hpp"
#include "platform/TimerService.hpp"
#include "platform/http/HttpLoader.hpp"
#include "update/UpdaterServices.hpp"

namespace update {

class AssetDownloader {
 public:
  static constexpr lang::Int SUCCESS_HTTP_STATUS_CODE = 200;
  static constexpr double IDLE_TIMEOUT_MS = 30000;
  static constexpr double TOTAL_TIMEOUT_MS = 300000;
  static constexpr std::size_t MAX_ARCHIVE_BYTES = std::size_t{512} << 20;

  using CompleteCallback = std::function<void(lang::Bytes bytes)>;
  using ErrorCallback = std::function<void(const std::string& message)>;

  AssetDownloader(UpdaterServices services, std::string url, CompleteCallback onComplete, ErrorCallback onError);
  ~AssetDownloader();
  AssetDownloader(const AssetDownloader&) = delete;
  AssetDownloader& operator=(const AssetDownloader&) = delete;

  void startLoad();
  void dispose();
  const std::string& url() const noexcept { return url_; }

 private:
  void gather();
  void onComplete();
  void fail(const std::string& message);
  void armIdleTimer(double ms);
  void onIdleTimer();

  UpdaterServices services_;
  std::string url_;
  CompleteCallback onComplete_;
  ErrorCallback onError_;
  lang::Bytes gathered_;
  std::string chunk_;
  lang::Int httpStatus_ = 0;
  std::shared_ptr<platform::http::HttpLoader> stream_;
  int listenerIds_[5] = {0, 0, 0, 0, 0};
  platform::TimerService::TimerId idleTimer_ = 0;
  platform::TimerService::TimerId totalTimer_ = 0;
  double lastActivityMs_ = 0;
  bool reported_ = false;
};

}  // namespace update
