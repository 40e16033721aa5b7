/*
 * Runs the asset downloader against a scripted transport and a virtual clock, so that timeouts of
 * minutes pass at once. A test starts a download, scripts the answer to its request, and turns the
 * worker loop, whose poller lets the transport deliver its events. The outcome arrives through the
 * two callbacks as one line in reports, prefixed with complete or error.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "lang/Clock.hpp"
#include "platform/http/ScriptedTransport.hpp"
#include "platform/worker/WorkerLoop.hpp"
#include "update/AssetDownloader.hpp"

namespace {

using platform::http::HttpEventKind;
using platform::http::ScriptedReply;
using platform::http::ScriptedTransport;
using update::AssetDownloader;

// The clock is declared before the loop because the loop is built from it. The poller and the
// download callbacks capture the fixture, so they must not run after it is gone.
struct DownloadFixture : ::testing::Test {
  std::shared_ptr<lang::VirtualClock> clock = std::make_shared<lang::VirtualClock>();
  platform::worker::WorkerLoop loop{clock};
  ScriptedTransport net;
  std::vector<std::string> reports;

  DownloadFixture() {
    loop.addPoller([this] {
      net.poll();
      return false;
    });
  }
  std::unique_ptr<AssetDownloader> start(const std::string& url = "https://cdn.example/a.zip") {
    auto d = std::make_unique<AssetDownloader>(
        update::UpdaterServices{&net, &loop, nullptr}, url,
        [this](lang::Bytes b) { reports.push_back("complete:" + std::string(b.begin(), b.end())); },
        [this](const std::string& m) { reports.push_back("error:" + m); });
    d->startLoad();
    return d;
  }
  // Virtual seconds, a turn of the loop after each.
  void seconds(int n) {
    // Stepping one second at a time gives the loop a chance to fire a timer at each second, which
    // lets a test place a timeout to the second.
    for (int i = 0; i < n; ++i) {
      clock->advance(1000);
      loop.runOnce();
    }
  }
};

TEST_F(DownloadFixture, ThePlainGetGathersEveryPieceInOrder) {
  ScriptedReply r = ScriptedReply::ok("tail");
  // The chunks come before the body: he, ad, - and then tail make head-tail.
  r.chunks = {"he", "ad", "-"};
  auto d = start();
  net.answer(0, r);
  ASSERT_EQ(net.requests().size(), 1u);
  EXPECT_EQ(net.requests()[0].method, "GET");
  EXPECT_TRUE(net.requests()[0].headers.empty());
  loop.runOnce();
  EXPECT_EQ(reports, (std::vector<std::string>{"complete:head-tail"}));
  // No timer may be left behind once the download has ended.
  EXPECT_EQ(loop.pendingTimers(), 0u);
}

TEST_F(DownloadFixture, FailuresAreOneTextWithTheUrlFirst) {
  struct Case {
    ScriptedReply reply;
    std::string text;
  };
  // A reply that ends without any status is reported as status 0, even though it has a body.
  ScriptedReply noStatus = ScriptedReply::ok("body");
  noStatus.status.reset();
  const std::vector<Case> cases = {
      {ScriptedReply::withStatus(204), "error:u complete error, httpStatus: 204"},
      {ScriptedReply::withStatus(404, "not found"), "error:u complete error, httpStatus: 404"},
      {noStatus, "error:u complete error, httpStatus: 0"},
      {ScriptedReply::ioError(18, "transfer closed", 200), "error:u io error: 18"},
      {ScriptedReply::securityError(60, "certificate"), "error:u security error: 60"},
  };
  for (std::size_t i = 0; i < cases.size(); ++i) {
    reports.clear();
    auto d = start("u");
    // The transport keeps the earlier requests, so the download started by case i has index i.
    net.answer(i, cases[i].reply);
    loop.runOnce();
    EXPECT_EQ(reports, (std::vector<std::string>{cases[i].text}));
    EXPECT_EQ(loop.pendingTimers(), 0u);
  }
}

TEST_F(DownloadFixture, NothingReceivedForThirtySecondsIsATimeout) {
  ScriptedReply stall = ScriptedReply::ok("");
  stall.chunks = {"some"};
  // Holding keeps the request open after its chunk, with neither an end nor an error, so only the
  // timeout can finish it.
  stall.holdAfterChunks = true;
  auto d = start("u");
  net.answer(0, stall);
  loop.runOnce();
  // The chunk arrives at virtual time 0. After 29 quiet seconds nothing is reported; the 30th
  // brings the timeout and aborts the request.
  seconds(29);
  EXPECT_TRUE(reports.empty());
  seconds(1);
  EXPECT_EQ(reports, (std::vector<std::string>{"error:u timeout"}));
  EXPECT_EQ(net.abortedCount(), 1u);
  EXPECT_EQ(net.activeCount(), 0u);
}

TEST_F(DownloadFixture, FiveMinutesInAllIsATimeoutEvenWhileBytesArrive) {
  auto d = start("u");
  // One byte every 20 seconds stays under the 30 second silence limit, so only the overall limit
  // can end this. Fifteen rounds of 20 make 300 seconds.
  for (int s = 0; s < 300 && reports.empty(); s += 20) {
    ScriptedReply trickle = ScriptedReply::ok("");
    trickle.chunks = {"."};
    trickle.holdAfterChunks = true;
    net.answer(0, trickle);
    loop.runOnce();
    seconds(20);
  }
  EXPECT_EQ(reports, (std::vector<std::string>{"error:u timeout"}));
  // An earlier timeout would have ended the rounds sooner and left the clock at a smaller multiple
  // of 20 seconds.
  EXPECT_EQ(clock->sinceStartMs(), 300000.0);
}

}  // namespace
