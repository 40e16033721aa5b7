// Read kind 3 over the platform's HTTP client: how each outcome of a
// transfer reaches the loaders, and a loopback development server that
// holds the "production" tree and answers 404 for the "develop" one.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "platform/http/CurlTransport.hpp"
#include "platform/http/ScriptedTransport.hpp"
#include "vavuzav/asset/file/HttpIntermediateDownloadTransport.hpp"
#include "vavuzav/asset/file/IntermediateDownloadFilesLoader.hpp"
#include "vavuzav/asset/file/support/LoopbackAssetServer.hpp"
#include "vavuzav/asset/file/support/ReaderSetup.hpp"
#include "vavuzav/error/ClientError.hpp"
#include "vavuzav/registry/TypedSerializer.hpp"

namespace {

using platform::http::ScriptedReply;
using vavuzav::asset::file::HttpIntermediateDownloadTransport;
using vavuzav::asset::file::IntermediateDownloadFailure;
using vavuzav::registry::ValueTree;
using vztest::assetfile::FileReader;
using vztest::assetfile::ImageScale;
using vztest::assetfile::LoopbackAssetServer;
using vztest::assetfile::ReaderSetup;
using FailureKind = IntermediateDownloadFailure::Kind;

// One row: what the transport raised, and the body handed over or the
// failure reported.
struct OutcomeCase {
  const char* what;
  ScriptedReply reply;
  // Decides which half of the row is checked: with a body, the fields below are ignored and no
  // failure may arrive; with nullopt, exactly one failure must match kind, status and code.
  std::optional<std::string> body;
  FailureKind kind = FailureKind::IoError;
  // Stays 0 where no status line came before the failure, as with a refused connection or a
  // rejected certificate.
  int status = 0;
  std::string code;
};

TEST(HttpIntermediateDownloadTransport, EachOutcomeCallsOneHandlerWithItsCode) {
  // The code is "H" plus the status when the status itself is the failure, otherwise "F" plus the
  // transport's error number. A 500 received before the cut outranks it (H500, not F56), while a
  // 200 cut short stays an I/O error: F18, with 200 kept in status. A reply without a status line
  // counts as a success.
  const std::vector<OutcomeCase> cases = {
      {"200", ScriptedReply::ok("abc"), "abc"},
      {"no status line", ScriptedReply{std::nullopt, {}, "raw"}, "raw"},
      {"404 completed", ScriptedReply::withStatus(404, "gone"), std::nullopt, FailureKind::HttpStatusError, 404, "H404"},
      {"403 completed", ScriptedReply::withStatus(403), std::nullopt, FailureKind::HttpStatusError, 403, "H403"},
      {"500 then cut", ScriptedReply::ioError(56, "recv failure", 500), std::nullopt, FailureKind::HttpStatusError, 500, "H500"},
      {"200 then cut", ScriptedReply::ioError(18, "partial file", 200), std::nullopt, FailureKind::IoError, 200, "F18"},
      {"refused", ScriptedReply::ioError(7, "couldn't connect"), std::nullopt, FailureKind::IoError, 0, "F7"},
      {"certificate", ScriptedReply::securityError(60, "peer certificate"), std::nullopt, FailureKind::SecurityError, 0, "F60"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    platform::http::ScriptedTransport http;
    http.respondWith([&](const platform::http::HttpRequest&) { return c.reply; });
    HttpIntermediateDownloadTransport remote(http);
    std::vector<std::vector<std::uint8_t>> bodies;
    std::vector<IntermediateDownloadFailure> failures;
    remote.get("http://dev.example/x.json", [&](std::vector<std::uint8_t> b) { bodies.push_back(std::move(b)); },
               [&](const IntermediateDownloadFailure& f) { failures.push_back(f); });
    EXPECT_TRUE(bodies.empty() && failures.empty());  // never inside the call
    // One poll more than a single transfer should need, so that a handler called twice for the
    // same reply would break the exact counts below.
    http.poll();
    http.poll();
    ASSERT_EQ(http.requests().size(), 1u);
    EXPECT_EQ(http.requests()[0].method, "GET");
    EXPECT_EQ(http.requests()[0].url, "http://dev.example/x.json");
    if (c.body) {
      ASSERT_EQ(bodies.size(), 1u);
      EXPECT_EQ(std::string(bodies[0].begin(), bodies[0].end()), *c.body);
      EXPECT_TRUE(failures.empty());
    } else {
      ASSERT_EQ(failures.size(), 1u);
      EXPECT_TRUE(bodies.empty());
      EXPECT_EQ(failures[0].kind, c.kind);
      EXPECT_EQ(failures[0].status, c.status);
      EXPECT_EQ(failures[0].code, c.code);
    }
  }
}

// Closed or destroyed while transfers run, the fetch aborts them, calls
// nothing and keeps nothing alive, even handlers that hold the fetch itself
// (as the loaders that try one directory after another do).
TEST(HttpIntermediateDownloadTransport, ClosedWhileRunningItAbortsAndKeepsNothing) {
  platform::http::ScriptedTransport http;
  // Shared, not a plain int, because each handler holds a copy: its use count later tells whether
  // any handler is still stored somewhere.
  auto called = std::make_shared<int>(0);
  auto remote = std::make_shared<HttpIntermediateDownloadTransport>(http);
  // Both handlers hold the fetch that stores them, which makes a cycle. Dropping the outside
  // pointer alone could not free it; close() has to let go of the handlers.
  remote->get("http://dev.example/a.json", [called, remote](auto) { ++*called; },
              [called, remote](const auto&) { ++*called; });
  // No reply was scripted here, so the transfer stays active after the poll and there is something
  // to abort.
  http.poll();
  EXPECT_EQ(http.activeCount(), 1u);
  const std::weak_ptr<HttpIntermediateDownloadTransport> weak = remote;
  remote->close();
  // The last reference outside the handlers. If close() had kept either of them, the weak pointer
  // below would not expire.
  remote.reset();
  EXPECT_TRUE(weak.expired());
  EXPECT_EQ(http.abortedCount(), 1u);
  {
    // The same without close(): leaving the scope destroys the fetch, which must abort its
    // transfer by itself, even though no poll has run since the get.
    HttpIntermediateDownloadTransport scoped(http);
    scoped.get("http://dev.example/b.json", [called](auto) { ++*called; }, [called](const auto&) { ++*called; });
  }
  EXPECT_EQ(http.abortedCount(), 2u);
  EXPECT_EQ(http.activeCount(), 0u);
  http.poll();
  EXPECT_EQ(*called, 0);
  // The local pointer is the sole owner left, so the four handlers of both fetches are gone, not
  // merely silent.
  EXPECT_EQ(called.use_count(), 1);
}

// Polls the client until `done` or a generous bound (a loopback answer takes
// milliseconds; the bound only keeps a broken run from hanging).
template <class F>
bool pollUntil(platform::http::HttpTransport& t, F done) {
  const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  // The condition is tested before the deadline and before the first poll, so a result already
  // there returns true at once. Whatever a handler throws during poll() leaves this loop and
  // reaches the caller, which failureCode relies on.
  while (!done()) {
    if (std::chrono::steady_clock::now() > until) return false;
    t.poll();
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return true;
}

// Polls until the reader's failure comes out of the client; its code.
lang::Int failureCode(platform::http::HttpTransport& t) {
  try {
    // The condition never holds, so the loop ends either with the reader's exception or at the
    // time limit. In the latter case the function returns 0, which the callers' comparison with an
    // expected code then reports as a mismatch.
    pollUntil(t, [] { return false; });
  } catch (const vavuzav::error::ClientError& e) {
    return e.code();
  }
  return 0;
}

TEST(IntermediateDownloadHttp, FilesAndListsComeFromTheTreeThatHoldsThem) {
  const std::string base = "/b1/asset/production/intermediate/";
  const std::string home = R"({"title":"首页","n":[1,2.5]})";
  // Paths map to bodies, and a file list is served under its bare directory path, with no
  // extension. Anything below the last argument's prefix is answered with 500, any other unknown
  // path with 404.
  LoopbackAssetServer server({{base + "scene/home.ui.json", home},
                              {base + "scene/a$b.ui.json", R"(true)"},
                              {base + "character/c1/voice/battle", R"([{"name":"v1.mp3"},{"name":"v2.mp3"}])"}},
                             "/b1/asset/broken/");
  // Declared before the setup and the reader, so it is destroyed after them and outlives the fetch
  // that refers to it.
  platform::http::CurlTransport http;
  ReaderSetup s(3, ImageScale::Medium, false, {"develop", "production"});
  s.config->apiServer = vavuzav::config::kind::ApiServerKind::Custom{"http", server.host()};
  // The fetch and the server address have to be in the setup before make() builds the reader from
  // it.
  s.remote = std::make_shared<HttpIntermediateDownloadTransport>(http);
  auto reader = s.make();

  std::vector<ValueTree> got;
  // The location is directory, path, extension and ".json": "scene/home" with ".ui" asks for
  // scene/home.ui.json.
  reader->readDataFile("scene/home", ".ui", [&](FileReader::Data d) { got.push_back(*d); });
  reader->readDataFile("scene/a$b", ".ui", [&](FileReader::Data d) { got.push_back(*d); });
  std::shared_ptr<const ValueTree> voices;
  reader->readIntermediateDownloadFileList("character/c1/voice/battle", [&](auto m) { voices = m; });
  // The three reads run side by side and may finish in any order, so the wait is for the full set
  // and the checks below search instead of indexing.
  ASSERT_TRUE(pollUntil(http, [&] { return got.size() == 2 && voices; }));
  // In the order the answers came.
  EXPECT_NE(std::find(got.begin(), got.end(), vavuzav::registry::parseJson(home)), got.end());
  EXPECT_NE(std::find(got.begin(), got.end(), ValueTree::boolean(true)), got.end());
  // The served array has become an object keyed by each entry's "name", here v1.mp3 and v2.mp3.
  EXPECT_EQ(voices->asObject().size(), 2u);
  EXPECT_NE(voices->member("v2.mp3"), nullptr);
  // "develop" was asked first and answered 404; the server saw the
  // escaped "$" decoded again.
  const auto asked = server.requested();
  // Index of the first request for a path, or the number of requests if it was never made.
  // Requests for different files may interleave, so order is compared only between the two
  // directories of one file.
  const auto at = [&](const std::string& path) { return std::find(asked.begin(), asked.end(), path) - asked.begin(); };
  EXPECT_LT(at("/b1/asset/develop/intermediate/scene/home.ui.json"), at(base + "scene/home.ui.json"));
  EXPECT_LT(at("/b1/asset/develop/intermediate/scene/a$b.ui.json"), at(base + "scene/a$b.ui.json"));
  // Needed because a missing path yields the end index, which would also satisfy the "develop came
  // earlier" check above.
  EXPECT_LT(at(base + "scene/a$b.ui.json"), static_cast<std::ptrdiff_t>(asked.size()));

  // A miss everywhere is 8100.
  reader->readDataFile("scene/none", ".ui", [](auto) { ADD_FAILURE(); });
  // The read itself returned normally; the error is thrown later, out of the poll that handles the
  // last directory's 404.
  EXPECT_EQ(failureCode(http), FileReader::kAssetNotFound);

  // A 500 is 8207, without trying further.
  s.config->assetDirectories = {"broken", "production"};
  // A second reader is made after the directories change. "production" still holds scene/home, so
  // moving on after the 500 would succeed and trip the callback's ADD_FAILURE.
  auto strict = s.make();
  const auto before = server.requested().size();
  strict->readDataFile("scene/home", ".ui", [](auto) { ADD_FAILURE(); });
  EXPECT_EQ(failureCode(http), vavuzav::asset::file::IntermediateDownloadFilesLoader::kDownloadFailed);
  const auto after = server.requested();
  // Exactly one request more: the 500 from "broken" ended the search before "production" was
  // asked.
  ASSERT_EQ(after.size(), before + 1);
  EXPECT_EQ(after.back(), "/b1/asset/broken/intermediate/scene/home.ui.json");
}

}  // namespace
