// Staging a 200 MB archive from a loopback server: the native downloader's
// fetch (libcurl through the file storage, with its range, time-out and
// length handling) against one plain libcurl transfer of the same address
// into a file. 15 repetitions each; the ratio of the minima is printed at
// the end (goal: within 1.1x).
#include <benchmark/benchmark.h>
#include <curl/curl.h>
#include <httplib.h>
#include <stdlib.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <limits>
#include <map>
#include <memory>
#include <stdexcept>
#include <stop_token>
#include <string>
#include <thread>

#include "platform/download/ArchiveFetch.hpp"
#include "platform/file/LocalFileSystem.hpp"

namespace {

// 200 shifted left by 20 bits is 209,715,200 bytes, so the size is counted in binary megabytes.
constexpr std::size_t kSize = 200u << 20;

// Serves the archive from memory, so no disk read on the server's side enters the timing. The
// request handler and the thread both capture this, so the object must stay where it was built.
struct Server {
  httplib::Server http;
  std::thread thread;
  std::string body;
  int port = 0;
  Server() : body(kSize, '\0') {
    // A fixed seed gives the same bytes on every run. The multiplication wraps, as unsigned
    // arithmetic may, and the shift keeps the upper bits because the low bits of such a generator
    // repeat after short cycles.
    unsigned x = 12345;
    for (auto& c : body) {
      x = x * 1103515245u + 12345u;
      c = static_cast<char>(x >> 24);
    }
    http.Get("/archive.zip", [this](const httplib::Request&, httplib::Response& res) {
      res.set_content_provider(body.size(), "application/zip",
                               [this](std::size_t offset, std::size_t length, httplib::DataSink& sink) {
                                 // The library asks again from the new offset until the body is
                                 // sent. Each call writes at most 1 MiB, so a full transfer takes
                                 // at least 200 calls.
                                 sink.write(body.data() + offset, std::min<std::size_t>(length, 1u << 20));
                                 return true;
                               });
    });
    // The port is chosen by the system and known before the thread starts, so url() can be used as
    // soon as the constructor returns.
    port = http.bind_to_any_port("127.0.0.1");
    if (port <= 0) throw std::runtime_error("no port");
    // Listening blocks until the server is stopped and so needs its own thread. The wait that
    // follows keeps a benchmark from connecting before the server runs.
    thread = std::thread([this] { http.listen_after_bind(); });
    while (!http.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  ~Server() {
    // Stopping has to come before the join: it is what lets the listening thread return, and a
    // join without it would wait forever.
    http.stop();
    thread.join();
  }
  std::string url() const { return "http://127.0.0.1:" + std::to_string(port) + "/archive.zip"; }
};

Server& server() {
  static Server s;
  return s;
}

struct Directory {
  std::string path;
  Directory() {
    std::string pattern = (std::filesystem::temp_directory_path() / "vz-bench-download-XXXXXX").string();
    // mkdtemp replaces the six X characters in place, which is why the pattern is a mutable
    // string; its final contents are the path.
    if (!mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
    path = pattern;
  }
  ~Directory() {
    std::error_code ignored;
    // The overload with an error code is used so that a failed clean-up does not throw out of the
    // destructor.
    std::filesystem::remove_all(path, ignored);
  }
};

void BM_NativeDownloaderStaging(benchmark::State& state) {
  auto& s = server();
  Directory dir;
  auto fs = std::make_shared<platform::file::LocalFileSystem>();
  for (auto _ : state) {
    const std::string staged = dir.path + "/partial_downloaded.json.0.zip";
    // Clears the file of the iteration before, so each one has the whole archive to stage; a file
    // that is not there is no error.
    std::filesystem::remove(staged);
    platform::download::ArchiveFetch fetch{s.url(), static_cast<std::int64_t>(kSize), staged, 30000, 300000, {}};
    const auto result = fetch.run(*fs, std::stop_token{});
    // A failed fetch marks the run as an error, and the reporter below then leaves it out of the
    // minimum. The size check after it catches a fetch that reports Done with a wrong length.
    if (result.outcome != platform::download::ArchiveFetch::Outcome::Done) state.SkipWithError(result.text.c_str());
    if (std::filesystem::file_size(staged) != kSize) state.SkipWithError("short");
  }
}

// libcurl passes a size of 1, so the item count that fwrite returns equals the bytes written. A
// smaller return value tells libcurl to abort the transfer, which turns a full disk into an error
// code.
std::size_t writeFile(char* data, std::size_t size, std::size_t count, void* user) {
  return std::fwrite(data, size, count, static_cast<std::FILE*>(user));
}

void BM_PlainCurlIntoFile(benchmark::State& state) {
  auto& s = server();
  Directory dir;
  curl_global_init(CURL_GLOBAL_DEFAULT);
  for (auto _ : state) {
    const std::string path = dir.path + "/plain.zip";
    std::FILE* out = std::fopen(path.c_str(), "wb");
    CURL* e = curl_easy_init();
    const std::string url = s.url();
    curl_easy_setopt(e, CURLOPT_URL, url.c_str());
    curl_easy_setopt(e, CURLOPT_PROXY, "");
    curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, &writeFile);
    curl_easy_setopt(e, CURLOPT_WRITEDATA, out);
    const CURLcode rc = curl_easy_perform(e);
    curl_easy_cleanup(e);
    // Closing flushes the buffered tail to the file, so it must come before the size is compared
    // below.
    std::fclose(out);
    if (rc != CURLE_OK || std::filesystem::file_size(path) != kSize) state.SkipWithError("transfer failed");
  }
}

// One transfer per repetition makes each repetition a sample of its own, which gives the minimum
// 15 values to choose from.
BENCHMARK(BM_NativeDownloaderStaging)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(15);
BENCHMARK(BM_PlainCurlIntoFile)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(15);

// Keeps the fastest repetition of each benchmark.
class MinimumReporter final : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const auto& r : runs) {
      // Aggregates such as the mean and median arrive here too and are passed over, as are failed
      // runs, whose times mean nothing.
      if (r.run_type != Run::RT_Iteration || r.error_occurred) continue;
      // The bare function name is the key, without the iteration and repetition suffixes, so that
      // main can look it up. A new entry starts at infinity, so the first time always replaces it.
      auto& best = best_.try_emplace(r.run_name.function_name, std::numeric_limits<double>::infinity()).first->second;
      // The adjusted time is in the unit each benchmark was registered with; the "ms" printed
      // below is right only while both use milliseconds.
      best = std::min(best, r.GetAdjustedRealTime());
    }
    ConsoleReporter::ReportRuns(runs);
  }
  // Prints nothing when either side has no result, for instance when a filter left it out. A best
  // of 110 ms against 100 ms prints 1.100.
  void printRatio(const char* what, const std::string& measured, const std::string& anchor) const {
    const auto m = best_.find(measured);
    const auto a = best_.find(anchor);
    if (m == best_.end() || a == best_.end() || a->second <= 0) return;
    std::printf("%s: %.3f (best %.1f ms against %.1f ms)\n", what, m->second / a->second, m->second, a->second);
  }

 private:
  std::map<std::string, double> best_;
};

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  MinimumReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  // The ratio needs both minima, so it is printed after the run has filled the reporter.
  reporter.printRatio("staging 200 MB: the native downloader against a plain libcurl transfer (goal 1.1)",
                      "BM_NativeDownloaderStaging", "BM_PlainCurlIntoFile");
  benchmark::Shutdown();
  return 0;
}
