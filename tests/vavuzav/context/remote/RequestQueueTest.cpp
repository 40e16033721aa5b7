// The request queue over a scripted transport: one request in flight, the
// identity and version headers, api_count, retries on the right update
// within the budget, cancel before error on a final failure, the debug
// switches, reset, and what a throw while starting a request leaves.
#include <gtest/gtest.h>

#include "platform/http/ScriptedTransport.hpp"
#include "support/Raised.hpp"
#include "support/RemoteQueueHarness.hpp"
#include "support/ScopedSettings.hpp"
#include "vavuzav/config/core/DevConfig.hpp"
#include "vavuzav/context/remote/RemoteUtil.hpp"
#include "vavuzav/context/remote/WireBase64.hpp"
#include "vavuzav/error/ClientError.hpp"
#include "vavuzav/registry/TypedSerializer.hpp"

namespace {

using namespace vavuzav::context::remote;
using platform::http::HttpRequest;
using platform::http::ScriptedReply;
using platform::http::ScriptedTransport;
using vavuzav::registry::ValueTree;

// A signed success with a server time, as the server answers.
ScriptedReply answer(const HttpRequest& req, double servertime = 1.7e9) {
  const std::string viewer = [&] {
    auto bytes = WireBase64::decode(req.data);
    return bytes ? RemoteUtil::viewerIdText(vavuzav::registry::parseMessagePack(*bytes)) : std::string();
  }();
  ValueTree::Object headers{{"result_code", ValueTree::integer(1)}, {"servertime", ValueTree::number(servertime)}};
  if (!viewer.empty()) headers.emplace_back("viewer_id", ValueTree::number(std::stod(viewer)));
  const ValueTree record = ValueTree::object({{"data_headers", ValueTree::object(std::move(headers))}});
  const std::string body = WireBase64::encode(vavuzav::registry::toMessagePack(record));
  return ScriptedReply::ok(body, {{"Content-Type", "application/x-msgpack"},
                                  {"param", RemoteUtil::requestHash(RemoteUtil::headerValue(req.headers, "UDID"), viewer,
                                                                    RemoteUtil::urlPath(req.url), body)}});
}

ValueTree bodyOf(const HttpRequest& req) {
  return vavuzav::registry::parseMessagePack(*WireBase64::decode(req.data));
}

struct Queue : ::testing::Test {
  ScriptedTransport net;
  vztest::RemoteQueueHarness h{net};
};

TEST_F(Queue, OneRequestInFlightAndTheNextSentOnTheFirstUpdateAfter) {
  h.add("a");
  h.add("b");
  EXPECT_EQ(net.requests().size(), 1u);  // sent within addRequest
  h.queue->update();
  EXPECT_EQ(net.requests().size(), 1u);
  net.answer(0, answer(net.requests()[0]));
  net.poll();
  EXPECT_EQ(h.events, (std::vector<std::string>{"time 1700000000", "ok a"}));
  EXPECT_EQ(net.requests().size(), 1u);
  h.queue->update();
  ASSERT_EQ(net.requests().size(), 2u);
  EXPECT_EQ(net.requests()[1].url, h.basePath + "/b");
}

TEST_F(Queue, OnlyWaitingRequestsCountAsQueued) {
  h.add("a");
  h.add("b");
  EXPECT_FALSE(h.queue->isQueued("a")) << "in flight";
  EXPECT_TRUE(h.queue->isQueued("b"));
  EXPECT_FALSE(h.queue->isQueued("c"));
}

TEST_F(Queue, IdentityVersionAndCounterFieldsInTheirOrder) {
  h.useAccount(1234567, "udid-A", "short-A");
  h.config.assetReadKind = 2;
  auto s = h.setting("user/home", 2);
  s->headers.push_back({"X-EXTRA", "1"});
  h.queue->addRequest(s);
  const HttpRequest& r = net.requests()[0];
  std::vector<std::string> names;
  for (const auto& hd : r.headers) names.push_back(hd.name);
  const std::vector<std::string> expected{"DEVICE", "APP_VER", "DEVICE_NAME", "IMEI", "MAC", "OAID", "CHANNEL", "MEDIA",
                                          "ANDROID_ID", "X-EXTRA", "RES_VER", "UDID", "SHORT_UDID", "PARAM"};
  EXPECT_EQ(names, expected);
  EXPECT_EQ(RemoteUtil::headerValue(r.headers, "UDID"), "udid-A");
  EXPECT_EQ(RemoteUtil::headerValue(r.headers, "RES_VER"), "1.0.2");
  const ValueTree body = bodyOf(r);
  EXPECT_EQ(body.member("api_count")->asInt(), 0);
  EXPECT_EQ(body.member("viewer_id")->asInt(), 1234567);
  EXPECT_EQ(RemoteUtil::headerValue(r.headers, "PARAM"),
            RemoteUtil::sha1Hex("udid-A1234567/api/index.php/user/home" + r.data));
}

TEST_F(Queue, AssetAndResolutionHeadersByConfiguration) {
  testsupport::ScopedValue<lang::Option<lang::SecretText>> token(vavuzav::config::core::DevConfig::loginToken,
                                                                lang::Some(lang::SecretText("tok")));
  ScriptedTransport net2;
  vztest::RemoteQueueHarness small(net2, [](RequestQueueWiring& w) { w.smallImageScale = [] { return true; }; });
  small.config.assetReadKind = 1;
  small.add("x", 0);
  const auto& hs = net2.requests()[0].headers;
  EXPECT_EQ(RemoteUtil::headerValue(hs, "LOGIN_TOKEN"), "tok");
  EXPECT_EQ(RemoteUtil::headerValue(hs, "NO_ASSET_UPDATE"), "");
  EXPECT_NE(std::find_if(hs.begin(), hs.end(), [](const auto& x) { return x.name == "NO_ASSET_UPDATE"; }), hs.end());
  EXPECT_EQ(RemoteUtil::headerValue(hs, "RESOLUTION"), "small");
  EXPECT_EQ(bodyOf(net2.requests()[0]).member("api_count"), nullptr);
}

TEST_F(Queue, AccessCounterModes) {
  struct Step {
    lang::Int mode;
    bool sends;
    lang::Int after;
  };
  const std::vector<Step> steps{{2, true, 1}, {2, true, 2}, {0, false, 2}, {1, false, 1}, {2, true, 2}};
  for (std::size_t i = 0; i < steps.size(); ++i) {
    const lang::Int before = h.queue->accessCount();
    h.add("e" + std::to_string(i), steps[i].mode);
    const ValueTree body = bodyOf(net.requests()[i]);
    EXPECT_EQ(body.member("api_count") != nullptr, steps[i].sends) << i;
    if (steps[i].sends) {
      EXPECT_EQ(body.member("api_count")->asInt(), before);
    }
    net.answer(i, answer(net.requests()[i]));
    net.poll();
    EXPECT_EQ(h.queue->accessCount(), steps[i].after) << i;
  }
}

TEST_F(Queue, IoErrorsRetriedFiveTimesEachOnTheEleventhUpdateThenTheLastError) {
  h.add("a");
  h.add("queued");
  std::vector<lang::Int> counts;
  for (int attempt = 0; attempt < 6; ++attempt) {
    ASSERT_EQ(net.requests().size(), static_cast<std::size_t>(attempt + 1));
    counts.push_back(bodyOf(net.requests().back()).member("api_count")->asInt());
    net.answer(attempt, ScriptedReply::ioError(7, "Couldn't connect"));
    net.poll();
    if (attempt == 5) break;
    for (int u = 1; u <= 10; ++u) {
      h.queue->update();
      ASSERT_EQ(net.requests().size(), static_cast<std::size_t>(attempt + 1)) << "update " << u;
    }
    h.queue->update();  // the eleventh
  }
  EXPECT_EQ(counts, std::vector<lang::Int>(6, 0));  // the same api_count on every attempt
  EXPECT_EQ(h.events, (std::vector<std::string>{"cancel queued", "error a F7"}));
  EXPECT_TRUE(h.idle());
  EXPECT_EQ(h.queue->accessCount(), 0);
}

TEST_F(Queue, RetryableFailureAfterTheBudgetEndsAsTimeoutAndTheNextRequestGetsTheWholeBudget) {
  h.add("a");
  h.clock.advance(59000);
  net.answer(0, ScriptedReply::withStatus(500));
  net.poll();
  EXPECT_EQ(h.queue->timeLeft(), 1000);
  for (int u = 0; u < 11; ++u) h.queue->update();
  ASSERT_EQ(net.requests().size(), 2u);
  h.clock.advance(1000);
  net.answer(1, ScriptedReply::withStatus(500));
  net.poll();
  EXPECT_EQ(h.events, (std::vector<std::string>{"error a R2"}));
  h.add("b");
  EXPECT_EQ(h.queue->timeLeft(), 60000);
}

TEST_F(Queue, StatusErrorOnTheLastRetryWithinBudgetKeepsItsCode) {
  h.add("a");
  for (int attempt = 0; attempt < 6; ++attempt) {
    net.answer(attempt, ScriptedReply::withStatus(503));
    net.poll();
    for (int u = 0; u < 11 && attempt < 5; ++u) h.queue->update();
  }
  EXPECT_EQ(net.requests().size(), 6u);
  EXPECT_EQ(h.events, (std::vector<std::string>{"error a H503"}));
}

TEST_F(Queue, AddRequestDuringARetryWaitShortensItByOneUpdate) {
  h.add("a");
  net.answer(0, ScriptedReply::ioError(7, "x"));
  net.poll();
  h.add("b");  // one update
  for (int u = 0; u < 9; ++u) h.queue->update();
  EXPECT_EQ(net.requests().size(), 1u);
  h.queue->update();
  EXPECT_EQ(net.requests().size(), 2u);
  EXPECT_EQ(net.requests()[1].url, h.basePath + "/a");
}

TEST_F(Queue, IgnorableFailureKeepsTheWaitingRequests) {
  ScriptedTransport n2;
  vztest::RemoteQueueHarness q(n2, [](RequestQueueWiring& w) {
    w.isIgnorableEndPointAndError = [](std::string_view ep, const RemoteError&) { return ep == "attention/check"; };
  });
  q.add("attention/check");
  q.add("later");
  n2.answer(0, ScriptedReply::ok("garbled", {{"Content-Type", "application/x-msgpack"}}));
  n2.poll();
  EXPECT_EQ(q.events, (std::vector<std::string>{"error attention/check R1"}));
  q.queue->update();
  EXPECT_EQ(n2.requests().size(), 2u);
}

TEST_F(Queue, RefusedResponseBecomesTheTestErrorAndTheCounterStays) {
  h.queue->refuseResponse(1);
  h.add("a");
  net.answer(0, answer(net.requests()[0]));
  net.poll();
  EXPECT_EQ(h.events, (std::vector<std::string>{"error a A101"}));
  EXPECT_EQ(h.errors[0]->description.find("全体メンテナンス"), 0u);
  EXPECT_EQ(h.queue->accessCount(), 0);
  h.queue->failRequest();
  h.add("b");
  EXPECT_EQ(net.requests().size(), 1u);  // nothing sent
  EXPECT_EQ(h.events.back(), "error b C9003");
}

TEST_F(Queue, DelayedRequestIsSentAndDeliveredLater) {
  h.queue->delayRequest();
  h.add("a");
  EXPECT_TRUE(net.requests().empty());
  for (int f = 0; f < 420; ++f) jp::tenu::util::Delay::step();
  EXPECT_TRUE(net.requests().empty());
  jp::tenu::util::Delay::step();
  ASSERT_EQ(net.requests().size(), 1u);
  net.answer(0, answer(net.requests()[0]));
  net.poll();
  EXPECT_TRUE(h.events.empty());
  for (int f = 0; f < 421; ++f) jp::tenu::util::Delay::step();
  EXPECT_EQ(h.events, (std::vector<std::string>{"time 1700000000", "ok a"}));
}

TEST_F(Queue, ResetDropsTheQueueWithoutCancelAndAStaleOutcomeLeavesTheNewRequestInFlight) {
  h.add("a");
  h.add("b");
  h.queue->reset();
  EXPECT_TRUE(h.events.empty());
  EXPECT_EQ(h.queue->queuedCount(), 0u);
  h.add("c");
  ASSERT_EQ(net.requests().size(), 2u);
  // The old attempt's answer still reaches its own handler, and c stays the
  // one request in flight.
  net.answer(0, ScriptedReply::withStatus(500));
  net.poll();
  EXPECT_EQ(h.events, (std::vector<std::string>{"error a H500"}));
  EXPECT_TRUE(h.queue->requestState().is<RequestState::Requesting>());
  net.answer(1, answer(net.requests()[1]));
  net.poll();
  EXPECT_EQ(h.events.back(), "ok c");
}

// Nothing catches these: the queue stays requesting, sends nothing more,
// and only the restart's new queue (here a reset) sends again.
TEST_F(Queue, StartingWithoutAStoredAccountThrowsWithTheQueueStillRequesting) {
  auto s = h.setting("user/home");
  s->playerIdMode = PlayerIdMode::LocalStore{};
  h.queue->addRequest(h.setting("first", 0));
  h.queue->addRequest(s);
  h.queue->addRequest(h.setting("after", 0));
  net.answer(0, answer(net.requests()[0]));
  net.poll();
  auto e = vztest::raised<vavuzav::error::ClientError>([&] { h.queue->update(); });
  ASSERT_TRUE(e);
  EXPECT_EQ(e->code(), 6500);
  EXPECT_EQ(e->messageText(), "无法获取本地保存的ID");
  EXPECT_TRUE(h.queue->requestState().is<RequestState::Requesting>());
  for (int i = 0; i < 3; ++i) h.queue->update();
  EXPECT_EQ(net.requests().size(), 1u);
  EXPECT_EQ(h.events, (std::vector<std::string>{"time 1700000000", "ok first"}));
  h.queue->reset();
  h.add("fresh");
  ASSERT_EQ(net.requests().size(), 2u);
  EXPECT_EQ(net.requests()[1].url, h.basePath + "/fresh");
}

TEST_F(Queue, InsecureUrlUnderAStrictConfigurationThrowsWithTheQueueStillRequesting) {
  h.config.apiServer = vavuzav::config::kind::ApiServerKind::Production{};
  auto e = vztest::raised<vavuzav::error::ClientError>([&] { h.add("a"); });
  ASSERT_TRUE(e);
  EXPECT_EQ(e->code(), 5120);
  EXPECT_TRUE(h.queue->requestState().is<RequestState::Requesting>());
  EXPECT_TRUE(net.requests().empty());
  h.config.apiServer = vavuzav::config::kind::ApiServerKind::Localhost{};
  h.add("b");
  EXPECT_TRUE(net.requests().empty());
  h.queue->reset();
  h.add("c");
  ASSERT_EQ(net.requests().size(), 1u);
  EXPECT_EQ(net.requests()[0].url, h.basePath + "/c");
}

TEST_F(Queue, AnErrorPayloadOfTheWrongTypeLeavesTheQueueIdle) {
  h.add("a");
  const ValueTree record = ValueTree::object(
      {{"data_headers", ValueTree::object({{"result_code", ValueTree::integer(204)}})}, {"data", ValueTree::object()}});
  net.answer(0, ScriptedReply::ok(WireBase64::encode(vavuzav::registry::toMessagePack(record)),
                                  {{"Content-Type", "application/x-msgpack"}}));
  auto e = vztest::raised<vavuzav::error::ClientError>([&] { net.poll(); });
  ASSERT_TRUE(e);
  EXPECT_EQ(e->code(), 8702);
  EXPECT_TRUE(h.idle());
  EXPECT_TRUE(h.events.empty());
}

}  // namespace
