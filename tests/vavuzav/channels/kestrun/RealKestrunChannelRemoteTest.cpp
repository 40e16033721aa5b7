// The publisher channel's requests on the real transport to the loopback
// game server: the endpoints of the API table, the SDK user id as the UDID
// header with no viewer id and no access count in the body, the members as
// the server reads them, the decoded answer handed back, and a failed login
// reported to the channel before the server client's own handling.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <iterator>
#include <memory>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "lang/Enum.hpp"
#include "platform/http/CurlTransport.hpp"
#include "support/RemoteQueueHarness.hpp"
#include "support/testserver/LoopbackServer.hpp"
#include "vavuzav/channels/kestrun/RealKestrunChannelRemote.hpp"
#include "vavuzav/context/SectionCommand.hpp"
#include "vavuzav/registry/ValueTree.hpp"

namespace vavuzav::channels::kestrun {
namespace {

using registry::ValueTree;
using vztest::LoopbackReply;
using vztest::LoopbackRequest;

// Notes the name of every command that reaches the root, whichever way it is delivered. The forms
// with a handler call it at once, as if the command had been dealt with, so whatever waits on it
// can go on.
struct Root final : context::input::HookEntrance<context::SectionCommand> {
  std::vector<std::string> got;
  void ready(context::SectionCommand in, lang::SourcePos) override { take(in); }
  void readyWithHandler(context::SectionCommand in, std::function<void()> h, lang::SourcePos) override {
    take(in);
    h();
  }
  void instant(context::SectionCommand in, lang::SourcePos) override { take(in); }
  void instantWithHandler(context::SectionCommand in, std::function<void()> h, lang::SourcePos) override {
    take(in);
    h();
  }
  void take(const context::SectionCommand& in) { got.push_back(std::string(lang::constructorName(in))); }
};

// Runs each request through the real transport to a server in the same process. The members the
// server's handler uses are declared before the server and so outlive it; the port comes last
// because it works on the harness's queue and configuration.
struct ChannelRequests : ::testing::Test {
  platform::http::CurlTransport net;
  std::mutex mutex;
  std::vector<LoopbackRequest> received;
  int failWith = 1;  // the result code the server answers
  vztest::LoopbackServer server{[this](const LoopbackRequest& r) {
    // The handler fills the list that the test's polling reads through count, so both take the
    // lock.
    std::lock_guard lock(mutex);
    received.push_back(r);
    // 1 stands for success; any other value is sent back as the result code with no record.
    if (failWith != 1) return LoopbackReply::result(failWith);
    return LoopbackReply::success(
        r, ValueTree::object({{"status", ValueTree::text("success")}, {"userId", ValueTree::text("srv-9")}}), 1.7e9);
  }};
  vztest::RemoteQueueHarness h{net};
  std::shared_ptr<Root> root = std::make_shared<Root>();
  std::unique_ptr<RealKestrunChannelRemote> port;

  // The server's base address is cut down to the host part, without scheme and path, since the
  // custom server setting takes the scheme and host separately. The port is built after that and
  // shares the harness's queue and configuration.
  void SetUp() override {
    std::string host = server.apiBase().substr(std::string("http://").size());
    host = host.substr(0, host.find('/'));
    h.config.apiServer = config::kind::ApiServerKind::Custom{"http", host};
    context::remote::real::RealRemoteServiceWiring w;
    w.queue = h.queue.get();
    w.config = &h.config;
    w.root = root;
    port = std::make_unique<RealKestrunChannelRemote>(std::move(w));
  }
  // Keeps turning the harness's frames until the condition holds. The bound makes a lost answer
  // fail the caller's assertion instead of hanging the test.
  bool waitFor(const std::function<bool()>& done) { return h.frameUntil(done, 4000, std::chrono::milliseconds(1)); }
  std::size_t count() {
    std::lock_guard lock(mutex);
    return received.size();
  }
};

// Every field gets its own value, so a member sent under the wrong name would show up.
TEST_F(ChannelRequests, TheLoginGoesWithTheSdkUserIdAndNoViewerIdOrAccessCount) {
  remote::request::KestrunLoginRequest request;
  request.userId = "u-1";
  request.game = "vt";
  request.channelNo = "110006";
  request.token = "tok";
  // Left empty to check that an empty field is still sent: the loop below wants the member to be
  // present with "" as its text.
  request.media = "";
  request.imei = "i";
  request.androidId = "a";
  request.oaid = "o";
  request.mac = "m";
  request.terminInfo = "t";
  request.osVer = "v";
  std::vector<ValueTree> answers;
  int failed = 0;
  port->sendLogin(
      "u-1", request, [&](const ValueTree& r) { answers.push_back(r); }, [&] { ++failed; });
  ASSERT_TRUE(waitFor([&] { return !answers.empty(); }));
  ASSERT_EQ(count(), 1u);
  const LoopbackRequest& r = received[0];
  EXPECT_EQ(r.endPoint, "channels/channel_kestrun/kestrun_login");
  EXPECT_EQ(r.udid, "u-1");
  EXPECT_EQ(r.viewerId, "");
  // Both members must be absent from the body, not merely empty.
  EXPECT_EQ(r.body.member("viewer_id"), nullptr);
  EXPECT_EQ(r.body.member("api_count"), nullptr);
  // Names and values are paired by position, so a new field has to be added at the same place in
  // both lists.
  const char* names[] = {"userId", "game",      "channelNo", "token", "media", "imei",
                         "androidId", "oaid", "mac",       "terminInfo", "osVer"};
  const char* values[] = {"u-1", "vt", "110006", "tok", "", "i", "a", "o", "m", "t", "v"};
  for (std::size_t i = 0; i < std::size(names); ++i) {
    const ValueTree* v = r.body.member(names[i]);
    ASSERT_NE(v, nullptr) << names[i];
    EXPECT_EQ(v->asText(), values[i]) << names[i];
  }
  ASSERT_EQ(answers.size(), 1u);
  // The callback gets the whole answer with its "data" wrapper, which is the shape the channel's
  // own tests feed in.
  const ValueTree* data = answers[0].member("data");
  ASSERT_NE(data, nullptr);
  EXPECT_EQ(data->member("status")->asText(), "success");
  EXPECT_EQ(data->member("userId")->asText(), "srv-9");
  EXPECT_EQ(failed, 0);
}

// The report carries the given user id as its UDID header. The heartbeat is given none, so its
// header is empty and the user is named in the body alone.
TEST_F(ChannelRequests, TheMinorsLoginAndTheHeartbeat) {
  remote::request::KestrunAntiaddictionLoginRequest report;
  report.idCard = "card";
  report.age = 15;
  report.isFast = 0;
  int answered = 0;
  port->sendLoginReport("u-2", report, [&](const ValueTree&) { ++answered; }, [] {});
  remote::request::KestrunUpdateRequest beat;
  beat.userId = "srv-9";
  port->sendHeartbeat(beat);
  // The heartbeat has no callback, so its arrival is seen only in the server's count. Waiting for
  // an idle queue as well lets both requests finish before the test ends.
  ASSERT_TRUE(waitFor([&] { return answered == 1 && count() == 2 && h.idle(); }));
  EXPECT_EQ(received[0].endPoint, "channels/channel_kestrun/kestrun_antiaddiction_login");
  EXPECT_EQ(received[0].udid, "u-2");
  EXPECT_EQ(received[0].body.member("idCard")->asText(), "card");
  // Age and isFast must reach the server as numbers, while idCard stays text.
  EXPECT_EQ(received[0].body.member("age")->asNumber(), 15);
  EXPECT_EQ(received[0].body.member("isFast")->asNumber(), 0);
  EXPECT_EQ(received[1].endPoint, "channels/channel_kestrun/kestrun_update");
  EXPECT_EQ(received[1].udid, "");
  EXPECT_EQ(received[1].body.member("userId")->asText(), "srv-9");
}

// The server refuses with a result code, which must reach both sides: the channel through its
// failure callback, so that it can end its login, and the root through exactly one common error
// command.
TEST_F(ChannelRequests, AFailedLoginTellsTheChannelAndGoesToTheCommonErrorHandling) {
  failWith = 1001;
  remote::request::KestrunLoginRequest request;
  request.userId = "u-1";
  int failed = 0;
  port->sendLogin("u-1", request, [](const ValueTree&) {}, [&] { ++failed; });
  ASSERT_TRUE(waitFor([&] { return failed == 1; }));
  // Read straight after the failure callback was seen, with no further wait, so the command must
  // have reached the root by then.
  EXPECT_EQ(root->got, std::vector<std::string>{"RemoteCommon"});
}

}  // namespace
}  // namespace vavuzav::channels::kestrun
