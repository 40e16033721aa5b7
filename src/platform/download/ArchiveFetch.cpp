/*
 * Downloads one archive over HTTP into its staged file, continuing from the bytes already there.
 * run sets up a libcurl handle and blocks until the transfer ends, while the callbacks in Transfer
 * write the body and watch for a stop or a stall on the same thread. A callback ends the transfer
 * through its return value and leaves the reason in Transfer, which run reads afterwards to choose
 * the result.
 */
#include "platform/download/ArchiveFetch.hpp"

#include <curl/curl.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <mutex>

namespace platform::download {

namespace {

void globalInit() {
  static std::once_flag once;
  std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

struct Transfer {
  CURL* easy = nullptr;
  file::FileSystem* fs = nullptr;
  const ArchiveFetch* fetch = nullptr;
  std::stop_token stop;
  std::unique_ptr<file::FileHandle> out;
  std::int64_t offset = 0;  // where the body's first byte goes
  std::int64_t written = 0;
  long status = 0;
  std::string ioError;
  bool tooLong = false;
  bool started = false;
  // The idle limit, watched here as well: libcurl's low-speed check
  // averages over seconds and misses a stall after a fast start.
  std::chrono::steady_clock::time_point lastBytes = std::chrono::steady_clock::now();
  bool idle = false;

  // Opens the staged file by the answer: 206 continues it, 200 starts over.
  bool begin() {
    started = true;
    curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
    // A 200 answer carries the whole archive even if a range was asked for. Other statuses, such
    // as 404, open no file, so an error page never lands in the staged archive.
    if (status == 200) offset = 0;
    else if (status != 206) return false;
    try {
      out = fs->open(fetch->staged, offset == 0 ? file::FileMode::Write : file::FileMode::Update);
    } catch (const file::FileIoError& e) {
      ioError = e.what();
      return false;
    }
    return true;
  }

  // Returning a count other than n makes libcurl abort with a write error, so each failure returns
  // 0 after noting its cause.
  static std::size_t onBody(char* data, std::size_t size, std::size_t count, void* user) {
    auto& t = *static_cast<Transfer*>(user);
    const std::size_t n = size * count;
    if (!t.started && !t.begin()) return 0;
    // Checked before writing: with size 1000, offset 600 and written 300, a chunk of 150 would
    // reach 1050 and is refused whole.
    if (t.offset + t.written + static_cast<std::int64_t>(n) > t.fetch->size) {
      t.tooLong = true;
      return 0;
    }
    try {
      t.out->write(t.offset + t.written, reinterpret_cast<const std::uint8_t*>(data), n);
    } catch (const file::FileIoError& e) {
      t.ioError = e.what();
      return 0;
    }
    t.written += static_cast<std::int64_t>(n);
    t.lastBytes = std::chrono::steady_clock::now();
    if (t.fetch->onStaged) t.fetch->onStaged(t.offset + t.written);
    return n;
  }

  // libcurl calls this even while no bytes arrive, which lets a stop or a stall end a silent
  // transfer; a nonzero return aborts it.
  static int onProgress(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    auto& t = *static_cast<Transfer*>(user);
    if (t.stop.stop_requested()) return 1;
    const auto quiet = std::chrono::steady_clock::now() - t.lastBytes;
    if (t.fetch->idleMs > 0 && quiet > std::chrono::milliseconds(t.fetch->idleMs)) {
      t.idle = true;
      return 1;
    }
    return 0;
  }
};

}  // namespace

ArchiveFetch::Result ArchiveFetch::run(file::FileSystem& fs, std::stop_token stop) const {
  globalInit();
  Transfer t;
  t.fs = &fs;
  t.fetch = this;
  t.stop = stop;
  t.offset = fs.exists(staged) ? fs.size(staged) : 0;
  if (t.offset > size) {
    fs.deleteFile(staged);
    t.offset = 0;
  }
  // A complete file needs no request; a range starting at its end would have no bytes to ask for.
  if (t.offset == size) return {};
  std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> easy(curl_easy_init(), &curl_easy_cleanup);
  if (!easy) return {Outcome::Failed, "ioError", "cannot start a transfer"};
  t.easy = easy.get();
  CURL* e = easy.get();
  curl_easy_setopt(e, CURLOPT_URL, location.c_str());
  curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http,https");
  // A redirect is not followed: its 3xx status ends up in the HTTP status failure below.
  curl_easy_setopt(e, CURLOPT_FOLLOWLOCATION, 0L);
  // An empty string turns proxies off, including those named in environment variables.
  curl_easy_setopt(e, CURLOPT_PROXY, "");
  curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
  const std::string range = std::to_string(t.offset) + "-";
  if (t.offset > 0) curl_easy_setopt(e, CURLOPT_RANGE, range.c_str());
  // At least 1, because 0 would select libcurl's default connect timeout.
  curl_easy_setopt(e, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(std::max<std::int64_t>(idleMs, 1)));
  curl_easy_setopt(e, CURLOPT_LOW_SPEED_LIMIT, 1L);
  // Whole seconds: 1500 ms becomes 1, and 400 ms becomes 0, raised to 1 because 0 would switch the
  // check off.
  curl_easy_setopt(e, CURLOPT_LOW_SPEED_TIME, static_cast<long>(std::max<std::int64_t>(idleMs / 1000, 1)));
  if (totalMs > 0) curl_easy_setopt(e, CURLOPT_TIMEOUT_MS, static_cast<long>(totalMs));
  // Archives are large: fewer, larger writes to the storage.
  curl_easy_setopt(e, CURLOPT_BUFFERSIZE, 256L * 1024L);
  curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, &Transfer::onBody);
  curl_easy_setopt(e, CURLOPT_WRITEDATA, &t);
  curl_easy_setopt(e, CURLOPT_NOPROGRESS, 0L);
  curl_easy_setopt(e, CURLOPT_XFERINFOFUNCTION, &Transfer::onProgress);
  curl_easy_setopt(e, CURLOPT_XFERINFODATA, &t);
  const CURLcode rc = curl_easy_perform(e);
  // Closed before the result is chosen, since closing can fail too; an earlier write error keeps
  // its text.
  if (t.out) {
    try {
      t.out->close();
    } catch (const file::FileIoError& err) {
      if (t.ioError.empty()) t.ioError = err.what();
    }
  }
  // Without a body begin never ran, so the status is still unread.
  if (!t.started) curl_easy_getinfo(e, CURLINFO_RESPONSE_CODE, &t.status);
  // The order of these checks matters: a stop, a disk error or a refused status also makes libcurl
  // report an error, so the specific causes come before the general rc.
  if (stop.stop_requested()) return {Outcome::Stopped, {}, {}};
  if (!t.ioError.empty()) return {Outcome::Failed, "ioError", "cannot stage " + location + ": " + t.ioError};
  if (t.tooLong) {
    // Deleted so that the next run does not resume from bytes of a wrong archive.
    fs.deleteFile(staged);
    return {Outcome::Failed, "error", "archive longer than its size " + std::to_string(size) + ": " + location};
  }
  if (rc == CURLE_OPERATION_TIMEDOUT || t.idle) return {Outcome::Failed, "timeout", "timed out: " + location};
  if (t.status != 0 && t.status != 200 && t.status != 206) {
    return {Outcome::Failed, "error", "HTTP status " + std::to_string(t.status) + ": " + location};
  }
  if (rc != CURLE_OK) return {Outcome::Failed, "ioError", std::string(curl_easy_strerror(rc)) + ": " + location};
  return {};
}

}  // namespace platform::download
