// The API services' base over a scripted transport: the news flag, then the
// common block, then the operation's handler; debug requests without
// either; a bad common block stops before the handler; the operations'
// outcome cases for their result codes and the default error handler for
// the rest; the access-count mode of an endpoint.
#include <gtest/gtest.h>

#include "jp/tenu/util/Delay.hpp"
#include "lang/Enum.hpp"
#include "platform/http/ScriptedTransport.hpp"
#include "support/RemoteQueueHarness.hpp"
#include "vavuzav/context/SectionCommand.hpp"
#include "vavuzav/context/remote/RemoteUtil.hpp"
#include "vavuzav/context/remote/WireBase64.hpp"
#include "vavuzav/context/remote/real/RealRemoteService.hpp"
#include "vavuzav/error/ClientError.hpp"
#include "vavuzav/registry/TypedSerializer.hpp"
#include "vavuzav/remote/quest/start/QuestStartRemoteInput.hpp"
#include "vavuzav/remote/request/QuestStartRequest.hpp"

namespace {

using namespace vavuzav::context::remote;
using vavuzav::context::SectionCommand;
using platform::http::HttpRequest;
using platform::http::ScriptedReply;
using platform::http::ScriptedTransport;
using vavuzav::registry::ValueTree;

// Takes whatever is sent to it and writes the constructor's name to `log`.
template <class In>
struct RecordingEntrance final : vavuzav::context::input::HookEntrance<In> {
  // Only the address of the log is kept, so the log must outlive the entrance.
  explicit RecordingEntrance(std::vector<std::string>& log) : log(&log) {}
  void ready(In input, lang::SourcePos) override { take(std::move(input)); }
  // The handler runs at once, after the input has been recorded, so a caller that continues in its
  // handler does so within the same call.
  void readyWithHandler(In input, std::function<void()> handler, lang::SourcePos) override {
    take(std::move(input));
    handler();
  }
  void instant(In input, lang::SourcePos) override { take(std::move(input)); }
  void instantWithHandler(In input, std::function<void()> handler, lang::SourcePos) override {
    take(std::move(input));
    handler();
  }
  void take(In input) {
    // The name is read before the input is moved into got; the other way round it would be read
    // from a moved-from value.
    log->push_back(std::string(lang::constructorName(input)));
    got.push_back(std::move(input));
  }
  std::vector<std::string>* log;
  std::vector<In> got;
};

// A signed reply of result code `code` with `data_headers` extras and the
// body's other members (`data` and the like).
ScriptedReply reply(const HttpRequest& req, lang::Int code, ValueTree::Object extraHeaders, ValueTree::Object members) {
  // The result code and server time are in every reply. Tests add further headers, such as
  // force_news, through extraHeaders.
  ValueTree::Object headers{{"result_code", ValueTree::integer(code)}, {"servertime", ValueTree::number(1.7e9)}};
  for (auto& h : extraHeaders) headers.push_back(std::move(h));
  const auto bytes = WireBase64::decode(req.data);
  // The viewer id is taken from the request's own body, so the reply matches whichever account the
  // queue used. A body that is not valid Base64 gives an empty id, and the viewer_id header is
  // then left out.
  const std::string viewer = bytes ? RemoteUtil::viewerIdText(vavuzav::registry::parseMessagePack(*bytes)) : "";
  if (!viewer.empty()) headers.emplace_back("viewer_id", ValueTree::number(std::stod(viewer)));
  ValueTree::Object record{{"data_headers", ValueTree::object(std::move(headers))}};
  for (auto& m : members) record.push_back(std::move(m));
  // The record is packed first and then encoded as Base64 text. The hash below covers this final
  // text, so the body must be complete before it is computed.
  const std::string body = WireBase64::encode(vavuzav::registry::toMessagePack(ValueTree::object(std::move(record))));
  // The signature in "param" joins the request's UDID header, the viewer id, the path of its URL
  // and the encoded body. A reply built for one request therefore does not fit another with a
  // different path.
  return ScriptedReply::ok(body, {{"Content-Type", "application/x-msgpack"},
                                  {"param", RemoteUtil::requestHash(RemoteUtil::headerValue(req.headers, "UDID"), viewer,
                                                                    RemoteUtil::urlPath(req.url), body)}});
}

// The root entrance and the success handlers write to the same log, which lets a test check their
// order against each other. The service is declared last and so is destroyed first, while the
// queue, configuration and log it works with still exist.
struct Service : ::testing::Test {
  ScriptedTransport net;
  vztest::RemoteQueueHarness h{net};
  std::vector<std::string> log;
  std::shared_ptr<RecordingEntrance<SectionCommand>> root = std::make_shared<RecordingEntrance<SectionCommand>>(log);
  std::unique_ptr<real::RealRemoteService> service;

  void SetUp() override {
    h.useAccount();
    real::RealRemoteServiceWiring w;
    w.queue = h.queue.get();
    w.config = &h.config;
    w.root = root;
    // Stands for the configured rows: "user/once" has mode 1 and any other endpoint mode 2. It
    // never returns 0, so a mode of 0 must be decided by the service itself.
    w.configuredAccessCountMode = [](std::string_view endpoint) -> lang::Int { return endpoint == "user/once" ? 1 : 2; };
    service = std::make_unique<real::RealRemoteService>(std::move(w));
  }
  real::RealRemoteService::Handler handler(std::string name) {
    return [this, name](const ResponseData&) { log.push_back("handler " + name); };
  }
  // Answers the one open transfer and raises its events.
  void answerWith(lang::Int code, ValueTree::Object extraHeaders, ValueTree::Object members) {
    // Takes the newest request, so at least one must have been sent; with none, the subtraction
    // would wrap around to a huge index.
    const std::size_t i = net.requests().size() - 1;
    net.answer(i, reply(net.requests()[i], code, std::move(extraHeaders), std::move(members)));
    net.poll();
  }
  // Works only if the command at i is a NewsInterruptFlag holding SetFlag, since neither pointer
  // is checked. The index is into root->got, which unlike log has no entries for the success
  // handlers.
  const vavuzav::remote::news::NewsInterruptInput::SetFlag& flagAt(std::size_t i) const {
    return *root->got.at(i).getIf<SectionCommand::NewsInterruptFlag>()->value.getIf<vavuzav::remote::news::NewsInterruptInput::SetFlag>();
  }
};

TEST_F(Service, NewsFlagThenCommonBlockThenTheHandler) {
  service->startUserRequest("user/home", ValueTree::object(), handler("home"));
  answerWith(1, {{"force_news", ValueTree::integer(3)}},
             {{"data", ValueTree::object({{"mail_arrived", ValueTree::boolean(true)},
                                          {"own_member", ValueTree::text("not read by the common block")}})}});
  // The header force_news of 3 becomes SetFlag(Some(3)), data becomes the common block, and the
  // operation's own handler runs last.
  EXPECT_EQ(log, (std::vector<std::string>{"NewsInterruptFlag", "ReceiveCommonResponse", "handler home"}));
  ASSERT_TRUE(flagAt(0).value.isSome());
  EXPECT_EQ(flagAt(0).value.get().value, 3);
  const auto& common = root->got[1].getIf<SectionCommand::ReceiveCommonResponse>()->value;
  ASSERT_TRUE(common.mail_arrived.isSome());
  EXPECT_TRUE(common.mail_arrived.get());
  EXPECT_TRUE(common.user_info.isNone());
}

TEST_F(Service, WithoutDataOnlyTheFlagAndAnEmptyDataGivesAnEmptyBlock) {
  struct Case {
    const char* name;
    ValueTree::Object members;
    std::vector<std::string> expected;
  };
  // An absent data and a null data are treated alike: no common block is sent. An empty object is
  // still data and gives a block whose members are None.
  const Case cases[] = {
      {"no data", {}, {"NewsInterruptFlag", "handler x"}},
      {"null data", {{"data", ValueTree()}}, {"NewsInterruptFlag", "handler x"}},
      {"empty data", {{"data", ValueTree::object()}}, {"NewsInterruptFlag", "ReceiveCommonResponse", "handler x"}},
  };
  for (const auto& c : cases) {
    log.clear();
    root->got.clear();
    service->startUserRequest("user/x", ValueTree::object(), handler("x"));
    answerWith(1, {}, c.members);
    h.queue->update();
    EXPECT_EQ(log, c.expected) << c.name;
    EXPECT_TRUE(flagAt(0).value.isNone()) << c.name;  // a header without force_news still sends SetFlag(None)
    // Only the empty data case sends a second command, so the block is looked at in that case
    // alone.
    if (root->got.size() > 1) {
      const auto& common = root->got[1].getIf<SectionCommand::ReceiveCommonResponse>()->value;
      EXPECT_TRUE(common.user_info.isNone() && common.item_list.isNone() && common.character_list.isNone());
    }
  }
}

TEST_F(Service, ABadCommonBlockStopsBeforeTheHandlerAndTheQueueIsIdle) {
  service->startUserRequest("user/home", ValueTree::object(), handler("home"));
  // A character id of 5.5 is a number but not a whole one, which the common block refuses.
  const ValueTree bad = ValueTree::object(
      {{"character_list", ValueTree::array({ValueTree::object({{"character_id", ValueTree::number(5.5)}})})}});
  try {
    // The error is thrown while the transport raises its events, and passes through poll() and
    // answerWith() to this test.
    answerWith(1, {}, {{"data", bad}});
    ADD_FAILURE() << "no error";
  } catch (const vavuzav::error::ClientError& e) {
    EXPECT_EQ(e.code(), 8700);
    // The message gives the path to the bad value and the value itself. Array elements appear as a
    // literal [i], not with their position.
    EXPECT_NE(std::string(e.what()).find("data.character_list[i].character_id:5.5"), std::string::npos) << e.what();
  }
  // The flag had already gone out when the block failed, so it stays in the log, while neither the
  // block nor the handler follows.
  EXPECT_EQ(log, (std::vector<std::string>{"NewsInterruptFlag"}));
  // Although an exception left the answer's handling, the queue must not keep the request as
  // running, or later requests would wait for it for ever.
  EXPECT_TRUE(h.idle());
}

TEST_F(Service, DebugRequestsSendNeitherFlagNorBlockAndAreNotCounted) {
  service->startDebugRequest("debug/set_stamina", ValueTree::object(), handler("debug"));
  // The reply does carry force_news and data, so the empty log below comes from the kind of
  // request and not from a lack of anything to report.
  answerWith(1, {{"force_news", ValueTree::integer(1)}}, {{"data", ValueTree::object()}});
  EXPECT_EQ(log, (std::vector<std::string>{"handler debug"}));
  EXPECT_EQ(h.queue->accessCount(), 0);
}

TEST_F(Service, AFailureGoesToTheRootAsRemoteCommon) {
  service->startUserRequest("user/home", ValueTree::object(), handler("home"));
  answerWith(2001, {}, {});
  ASSERT_EQ(log, (std::vector<std::string>{"RemoteCommon"}));
  // The chain of getIf calls is not checked step by step; the assertion on the log above has
  // already shown that the command is a RemoteCommon.
  const auto& e = root->got[0].getIf<SectionCommand::RemoteCommon>()->value.getIf<RemoteCommonInput::Error>()->value;
  ASSERT_TRUE(e);
  // The error code is the letter A followed by the server's result code, here 2001.
  EXPECT_EQ(e->errorCode, "A2001");
}

TEST_F(Service, AnOperationsResultCodeGivesItsOutcomeCaseOtherCodesTheDefaultHandler) {
  using Out = vavuzav::remote::quest::start::QuestStartRemoteInput;
  const auto& row = api::RemoteApiTable::of("questStart");
  std::vector<std::string> outcomes;
  auto entrance = std::make_shared<RecordingEntrance<Out>>(outcomes);
  // The builder is for successful answers only. It throws, so an error code wrongly treated as a
  // success would end the test.
  auto build = [](const ResponseData&) -> Out { throw std::logic_error("not a success"); };

  service->call<Out>(row, vavuzav::remote::request::QuestStartRequest{}, entrance, build);
  EXPECT_NE(net.requests().back().url.find("/quest/start"), std::string::npos);
  answerWith(4050, {}, {});
  // Result code 4050 has a case in this operation's outcomes, so the entrance receives it and the
  // root hears nothing.
  EXPECT_EQ(outcomes, (std::vector<std::string>{"OutOfPeriodError"}));
  EXPECT_TRUE(log.empty());

  h.queue->update();
  service->call<Out>(row, vavuzav::remote::request::QuestStartRequest{}, entrance, build);
  answerWith(2001, {}, {});
  // Code 2001 has no case here. The count of outcomes stays at one from the first call, and the
  // error goes to the root instead.
  EXPECT_EQ(outcomes.size(), 1u);
  EXPECT_EQ(log, (std::vector<std::string>{"RemoteCommon"}));
}

TEST_F(Service, GeneralRequestsUseTheConfiguredTimeoutAndTheDefaultErrorHandler) {
  h.config.connectionTotalTimeout = 1000;  // 60 frames, run on the 61st
  real::RealRemoteServiceWiring w;
  w.queue = h.queue.get();
  w.config = &h.config;
  w.root = root;
  w.transfer = RemoteTransfer{&net, &h.clock, false};
  real::RealRemoteService general(std::move(w));
  // Returning nullopt leaves the "/stalled" request without an answer, so only the timeout can end
  // it.
  net.respondWith([](const HttpRequest& r) -> std::optional<ScriptedReply> {
    if (r.url.ends_with("/broken")) return ScriptedReply::withStatus(500);
    if (r.url.ends_with("/ok")) return ScriptedReply::ok("fine");
    return std::nullopt;
  });
  std::vector<std::string> answers;
  // std::get throws if the answer holds something other than a string, so this also checks that
  // the Text format gives text.
  auto keep = [&](const GeneralAnswer& a) { answers.push_back(std::get<std::string>(a)); };
  general.startGeneralRequest("http://h/ok", "POST", RemoteDataFormat::Text, {{"X-Extra", "1"}}, "body", keep);
  general.startGeneralRequest("http://h/broken", "GET", RemoteDataFormat::Text, {}, "", keep);
  general.startGeneralRequest("http://h/stalled", "GET", RemoteDataFormat::Text, {}, "", keep);
  for (int i = 0; i < 61; ++i) {
    net.poll();
    jp::tenu::util::Delay::step();
    // After the 60th step only the failure of "/broken" has been reported. The 61st step adds the
    // timeout of "/stalled", which makes two.
    if (i == 59) {
      EXPECT_EQ(log.size(), 1u);
    }
  }
  EXPECT_EQ(answers, (std::vector<std::string>{"fine"}));
  ASSERT_EQ(log, (std::vector<std::string>{"RemoteCommon", "RemoteCommon"}));
  auto code = [&](std::size_t i) {
    return root->got[i].getIf<SectionCommand::RemoteCommon>()->value.getIf<RemoteCommonInput::Error>()->value->errorCode;
  };
  EXPECT_EQ(code(0), "H500");
  EXPECT_EQ(code(1), "R2");
  // Exactly one header and an unchanged body show that a general request is sent as given, without
  // the UDID header or the Base64 encoding that the API requests carry.
  ASSERT_EQ(net.requests()[0].headers.size(), 1u);
  EXPECT_EQ(net.requests()[0].headers[0].name, "X-Extra");
  EXPECT_EQ(net.requests()[0].data, "body");
}

TEST_F(Service, AccessCountModeOfAnEndpoint) {
  // The configuration function would give 2 for "asset/get_path", so the expected 0 shows that
  // this endpoint is settled without it.
  const std::pair<const char*, lang::Int> cases[] = {{"asset/get_path", 0}, {"user/once", 1}, {"user/home", 2}};
  for (const auto& [endpoint, mode] : cases) {
    EXPECT_EQ(service->resolveAccessCountMode(endpoint), mode) << endpoint;
  }
  real::RealRemoteServiceWiring w;
  w.queue = h.queue.get();
  w.config = &h.config;
  w.root = root;
  // This service has no configuredAccessCountMode at all, so "user/once", which gave 1 above,
  // falls back to 2.
  EXPECT_EQ(real::RealRemoteService(std::move(w)).resolveAccessCountMode("user/once"), 2);  // no configuration row
}

}  // namespace
