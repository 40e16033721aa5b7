// The server client end to end: the real HTTP transport against the
// loopback game server on 127.0.0.1, each run bounded in frames and time.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>

#include "platform/http/CurlTransport.hpp"
#include "support/NoteCapture.hpp"
#include "support/RemoteQueueHarness.hpp"
#include "support/ScopedSettings.hpp"
#include "support/testserver/LoopbackServer.hpp"
#include "vavuzav/NoteTag.hpp"
#include "vavuzav/config/core/DevConfig.hpp"

namespace {

using namespace vavuzav::context::remote;
using std::chrono::milliseconds;
using vavuzav::registry::ValueTree;
using vztest::LoopbackReply;
using vztest::LoopbackRequest;
using vztest::LoopbackServer;

// Sends requests from the request queue through the curl transport to a local server whose handler
// scripts each reply, then checks both ends: the event strings collected by the harness and the
// requests the server received. The client side advances as the test runs frames, so tests add
// requests, run frames until the expected events are there, and then compare. Where timing
// matters, a test steps the queue itself or moves the harness clock.
constexpr int kFrames = 4000;           // ~4 s of waiting at 1 ms a frame
constexpr milliseconds kPause{1};

struct Loopback {
  // The order of these members matters: the harness is built on the transport and takes its base
  // path from the server, so it comes last and is destroyed first.
  platform::http::CurlTransport net;
  LoopbackServer server;
  vztest::RemoteQueueHarness h;

  explicit Loopback(LoopbackServer::Handler handler) : server(std::move(handler)), h(net) {
    h.basePath = server.apiBase();
    h.useAccount(700001, "udid-e2e", "short-e2e");
  }
  bool waitFor(std::size_t events) {
    // The number is a total since the start, not a number of new events. A success adds two, the
    // server time and the ok, so three successes need 6.
    return h.frameUntil([&] { return h.events.size() >= events; }, kFrames, kPause);
  }
};

TEST(LoopbackEndToEnd, SuccessCountsEachCountedRequest) {
  Loopback t([](const LoopbackRequest& r) { return LoopbackReply::success(r, ValueTree::object(), 1.7e9); });
  t.h.add("user/home", 2);
  t.h.add("asset/get_path", 0);
  t.h.add("user/profile", 2);
  ASSERT_TRUE(t.waitFor(6));
  // The server time is applied before the request's own callback runs, so a callback already sees
  // the new clock.
  EXPECT_EQ(t.h.events, (std::vector<std::string>{"time 1700000000", "ok user/home", "time 1700000000",
                                                  "ok asset/get_path", "time 1700000000", "ok user/profile"}));
  EXPECT_EQ(t.h.queue->accessCount(), 2);
  const auto reqs = t.server.requests();
  ASSERT_EQ(reqs.size(), 3u);
  for (const auto& r : reqs) EXPECT_TRUE(r.paramValid) << r.endPoint;
  // The count sent is the one from before the request: 0 for the first, none for the request added
  // with 0, then 1 for the third. Only the two counted successes move it, to 2.
  EXPECT_EQ(reqs[0].body.member("api_count")->asInt(), 0);
  EXPECT_EQ(reqs[1].body.member("api_count"), nullptr);
  EXPECT_EQ(reqs[2].body.member("api_count")->asInt(), 1);
  EXPECT_EQ(reqs[0].header("UDID"), "udid-e2e");
  EXPECT_EQ(reqs[0].viewerId, "700001");
}

TEST(LoopbackEndToEnd, ResultCodeWithTheServersMessageOrTheDefaultText) {
  Loopback t([](const LoopbackRequest& r) {
    if (r.endPoint == "a") return LoopbackReply::result(203, ValueTree::object({{"message", ValueTree::text("已封禁")}}));
    return LoopbackReply::result(101);
  });
  t.h.add("a");
  ASSERT_TRUE(t.waitFor(1));
  t.h.add("b");
  ASSERT_TRUE(t.waitFor(2));
  EXPECT_EQ(t.h.events, (std::vector<std::string>{"error a A203", "error b A101"}));
  // Each of the three characters takes three bytes in UTF-8, so nine bytes hold the whole server
  // message that stands before the appended code line.
  EXPECT_EQ(t.h.errors[0]->description.substr(0, 9), "已封禁");
  EXPECT_EQ(t.h.errors[1]->description.find("现在正在进行维护。\n请在后继再次启动。"), 0u);
  EXPECT_EQ(t.server.requestCount(), 2u);  // never retried
}

TEST(LoopbackEndToEnd, BadResponseHashIsA209ExceptOnSignupAndChangesNoState) {
  Loopback t([](const LoopbackRequest& r) {
    LoopbackReply reply = LoopbackReply::success(r, ValueTree::object(), 1.7e9);
    // The reply is a success in all but its signature, so the hash check alone decides the
    // outcome.
    reply.corruptSignature = true;
    return reply;
  });
  t.h.add("user/home", 2);
  ASSERT_TRUE(t.waitFor(1));
  EXPECT_EQ(t.h.events, (std::vector<std::string>{"error user/home A209"}));
  EXPECT_EQ(t.h.queue->accessCount(), 0);   // the counter did not move
  EXPECT_TRUE(t.h.serverClock.times.empty());  // nor did the clock
  t.h.add("tool/signup", 2);
  // One error from the first request plus the time and the ok of the signup make 3. The same bad
  // signature is let through for this end point.
  ASSERT_TRUE(t.waitFor(3));
  EXPECT_EQ(t.h.events[2], "ok tool/signup");
  EXPECT_EQ(t.h.queue->accessCount(), 1);
}

TEST(LoopbackEndToEnd, Http500IsRetriedOnTheEleventhUpdateThenEndsWithItsStatus) {
  Loopback t([](const LoopbackRequest&) { return LoopbackReply::httpStatus(500, "Internal Server Error"); });
  t.h.add("user/home");
  // Count queue updates between each failure and the next attempt.
  std::vector<int> updatesBeforeResend;
  // The first attempt is counted up front; five resends bring it to 6, the number the server must
  // have seen.
  std::size_t seen = 1;
  // Minus one means that no failure is being timed; from zero up it is the number of queue updates
  // since the queue was seen waiting.
  int updatesSinceFailure = -1;
  for (int f = 0; f < kFrames * 3 && t.h.events.empty(); ++f) {
    // The frame is written out here so that the state can be read between the poll, which may
    // deliver the failure, and the queue update that follows.
    t.net.poll();
    if (t.h.queue->requestState().is<RequestState::WaitForRetry>() && updatesSinceFailure < 0) updatesSinceFailure = 0;
    t.h.queue->update();
    jp::tenu::util::Delay::step();
    // The update in the frame that saw the failure already counts as 1. The eleventh puts the
    // queue back to Requesting, and 11 is stored.
    if (updatesSinceFailure >= 0) ++updatesSinceFailure;
    if (t.h.queue->requestState().is<RequestState::Requesting>() && updatesSinceFailure > 0) {
      updatesBeforeResend.push_back(updatesSinceFailure);
      updatesSinceFailure = -1;
      ++seen;
    }
    std::this_thread::sleep_for(kPause);
  }
  EXPECT_EQ(updatesBeforeResend, std::vector<int>(5, 11));
  EXPECT_EQ(seen, 6u);
  EXPECT_EQ(t.h.events, (std::vector<std::string>{"error user/home H500"}));
  EXPECT_EQ(t.server.requestCount(), 6u);
}

TEST(LoopbackEndToEnd, Http500PastTheBudgetEndsAsTimeout) {
  Loopback t([](const LoopbackRequest&) { return LoopbackReply::httpStatus(500); });
  t.h.add("user/home");
  ASSERT_TRUE(t.h.frameUntil([&] { return t.h.queue->requestState().is<RequestState::WaitForRetry>(); }, kFrames, kPause));
  // The eleventh update sends the request again. The transport is not polled in this loop, so the
  // second failure is not handled before the clock has moved.
  for (int u = 0; u < 11; ++u) t.h.queue->update();
  t.h.clock.advance(61000);  // the budget is spent before the retry fails
  ASSERT_TRUE(t.waitFor(1));
  // 61 seconds exceed the budget, so the second 500 is not retried and ends as a timeout, not as
  // H500 after six attempts.
  EXPECT_EQ(t.h.events, (std::vector<std::string>{"error user/home R2"}));
  EXPECT_EQ(t.server.requestCount(), 2u);
}

TEST(LoopbackEndToEnd, GarbledBodyIsAParseErrorWithoutRetry) {
  Loopback t([](const LoopbackRequest&) { return LoopbackReply::garbled("<html>gateway</html>"); });
  t.h.add("user/home");
  ASSERT_TRUE(t.waitFor(1));
  // Thirty frames reach well past the eleven updates after which a retry would go out, so a late
  // second request would show in the count.
  for (int f = 0; f < 30; ++f) t.h.frame();
  EXPECT_EQ(t.h.events, (std::vector<std::string>{"error user/home R1"}));
  EXPECT_EQ(t.server.requestCount(), 1u);
}

TEST(LoopbackEndToEnd, QueuedRequestsAreCancelledBeforeTheErrorHandlerRuns) {
  Loopback t([](const LoopbackRequest& r) {
    return r.endPoint == "first" ? LoopbackReply::result(4050) : LoopbackReply::success(r);
  });
  t.h.add("first");
  t.h.add("second");
  t.h.add("third");
  ASSERT_TRUE(t.waitFor(3));
  // The queue holds none of the older requests when the error handler runs, so whatever it adds
  // does not line up behind them.
  EXPECT_EQ(t.h.events, (std::vector<std::string>{"cancel second", "cancel third", "error first A4050"}));
  for (int f = 0; f < 30; ++f) t.h.frame();
  EXPECT_EQ(t.server.requestCount(), 1u);
}

TEST(LoopbackEndToEnd, StalledResponseTimesOutAtFrame3601) {
  Loopback t([](const LoopbackRequest&) { return LoopbackReply::stalled(); });
  t.h.msPerFrame = 1000.0 / 60.0;  // a device at full frame rate: 3,601 frames are just over 60 s
  t.h.add("user/home");
  ASSERT_TRUE(t.h.frameUntil([&] { return t.server.requestCount() == 1; }, kFrames, kPause));
  // The timeout was booked when the request was sent, before the first
  // frame step: 60 s are 3,600 frames, run at the 3,601st step. By then the
  // request's budget is spent, so the timeout is final.
  while (t.h.events.empty() && jp::tenu::util::Delay::currentFrame() < 3700) {
    // The last frame before the timeout must still be waiting; a timeout one frame early would end
    // the loop before this state is seen.
    if (jp::tenu::util::Delay::currentFrame() == 3600) {
      EXPECT_TRUE(t.h.queue->requestState().is<RequestState::Requesting>());
    }
    t.h.frame();
  }
  EXPECT_EQ(jp::tenu::util::Delay::currentFrame(), 3601);
  EXPECT_EQ(t.h.events, (std::vector<std::string>{"error user/home R2"}));
  EXPECT_EQ(t.net.activeCount(), 0u);  // the transfer was aborted
  EXPECT_EQ(t.server.requestCount(), 1u);
}

TEST(LoopbackEndToEnd, TracesCarryNoSecret) {
  vztest::NoteCapture notes;
  jp::tenu::util::Note logger({vavuzav::NoteTag::Remote});
  platform::http::CurlTransport net;
  LoopbackServer server([](const LoopbackRequest& r) {
    LoopbackReply reply = LoopbackReply::success(
        r, ValueTree::object({{"login_token", ValueTree::text("resp-token-SECRET")},
                              {"upload_url", ValueTree::text("https://cdn.example/u?X-Amz-Signature=SIGSECRET")}}));
    return reply;
  });
  testsupport::ScopedValue<lang::Option<lang::SecretText>> token(vavuzav::config::core::DevConfig::loginToken,
                                                                lang::Some(lang::SecretText("LOGIN-SECRET")));
  // The logger goes in through the wiring hook while the harness is being built. Loopback offers
  // no such hook, so this test assembles the parts itself.
  vztest::RemoteQueueHarness h(net, [&](RequestQueueWiring& w) { w.logger = &logger; });
  h.basePath = server.apiBase();
  h.useAccount(700001, "UDID-SECRET", "SHORT-SECRET");
  auto s = h.setting("account/take_over");
  s->body = ValueTree::object({{"password", ValueTree::text("PASSWORD-SECRET")}});
  h.queue->addRequest(s);
  ASSERT_TRUE(h.frameUntil([&] { return !h.events.empty(); }, kFrames, kPause));
  ASSERT_EQ(h.events.back(), "ok account/take_over");
  // Without a minimum number of lines the search below would pass on an empty capture.
  ASSERT_GE(notes.lines.size(), 3u);
  for (const auto& line : notes.texts()) {
    // The words cover the account ids, the login token, the request body and the reply. For the
    // upload address only the signature value is searched, so a line may still name the host.
    for (const char* secret : {"UDID-SECRET", "SHORT-SECRET", "LOGIN-SECRET", "PASSWORD-SECRET", "resp-token-SECRET",
                               "SIGSECRET"})
      EXPECT_EQ(line.find(secret), std::string::npos) << secret << " in: " << line;
  }
  // The body itself went out whole.
  EXPECT_EQ(server.requests()[0].body.member("password")->asText(), "PASSWORD-SECRET");
}

}  // namespace
