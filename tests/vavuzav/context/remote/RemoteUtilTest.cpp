// Framing and completion of one API request over a scripted transport: the
// device headers, the body formats and the request hash, the HTTPS rule,
// the watcher's outcomes, decoding by content type, the result-code ladder
// and the response check.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "jp/tenu/util/Delay.hpp"
#include "platform/http/CurlTransport.hpp"
#include "platform/http/HttpTransport.hpp"
#include "platform/http/OfflineTransport.hpp"
#include "platform/http/ScriptedTransport.hpp"
#include "support/NoteCapture.hpp"
#include "support/Raised.hpp"
#include "support/ScopedSettings.hpp"
#include "vavuzav/AppInfo.hpp"
#include "vavuzav/NoteTag.hpp"
#include "vavuzav/channels/PublisherProperties.hpp"
#include "vavuzav/context/remote/RemoteEventListenerManager.hpp"
#include "vavuzav/context/remote/RemoteUtil.hpp"
#include "vavuzav/context/remote/WireBase64.hpp"
#include "vavuzav/error/ClientError.hpp"
#include "vavuzav/registry/TypedSerializer.hpp"

namespace {

using namespace vavuzav::context::remote;
using platform::http::HttpHeader;
using platform::http::HttpRequest;
using platform::http::ScriptedReply;
using platform::http::ScriptedTransport;
using vavuzav::registry::ValueTree;
namespace K = RemoteErrorKind_;

// The path below is the part of this URL that goes into the hashes, so the two constants must be
// changed together.
const std::string kApi = "https://api.example/api/index.php/user/home";
const std::string kPath = "/api/index.php/user/home";

// Starts out as a device without model, release or SDK, using the same placeholder constants the
// real sources report. A test overwrites the public members to describe another device.
class FakeDevice final : public DeviceHeaderSource {
 public:
  std::string model = kNoModel, release = kNoVersionRelease, info;
  bool inited = false;
  std::string getModel() override { return model; }
  std::string getVersionRelease() override { return release; }
  bool isSdkInited() override { return inited; }
  // Answers for the argument "1" alone, so a caller that passes anything else sees an empty text
  // and its headers fall back to "none".
  std::string getSdkDeviceInfo(const std::string& arg) override { return arg == "1" ? info : ""; }
};

// Both callbacks add to `calls`, so a count of 1 proves that exactly one of them ran, and ran
// once. Tests that send repeatedly assign `out = {}` before each round.
struct Outcome {
  std::optional<ValueTree> response;
  RemoteErrorPtr error;
  int calls = 0;
};

struct Framing : ::testing::Test {
  ScriptedTransport net;
  lang::VirtualClock clock{1.7e12, 0};
  FakeDevice device;
  Outcome out;

  void SetUp() override { jp::tenu::util::Delay::resetForTesting(); }
  void TearDown() override { jp::tenu::util::Delay::resetForTesting(); }

  // Sends one format-1 request with UDID "u1" and viewer_id 42.
  void send(const std::string& url = kApi, lang::Int format = 1, lang::Int timeout = 60000) {
    // The UDID must be in the headers before startRequest runs, since the request hash is computed
    // there from the header's value.
    HttpRequest r = RemoteUtil::getURLRequest(url, format, device);
    r.headers.push_back({"UDID", "u1"});
    const ValueTree body = ValueTree::object({{"viewer_id", ValueTree::number(42)}, {"n", ValueTree::number(1.5)}});
    // The callbacks write to the fixture through `this`, and the transport and clock are passed by
    // address, so the request must not outlive the test. The fixture's transport goes away with
    // it.
    RemoteUtil::startRequest({&net, &clock, false}, r, body,
                             [this](const ValueTree& v) { out.response = v, ++out.calls; },
                             [this](const RemoteErrorPtr& e) { out.error = e, ++out.calls; }, nullptr, format, timeout);
  }
  // A signed MessagePack answer to the request at `index`.
  static ScriptedReply signedAnswer(const HttpRequest& req, const ValueTree& record, bool sign = true,
                                    std::string type = "application/x-msgpack") {
    // The body is the Base64 text of the MessagePack bytes, and the hash below is taken over that
    // text, not over the bytes.
    const std::string body = WireBase64::encode(vavuzav::registry::toMessagePack(record));
    std::vector<HttpHeader> headers{{"Content-Type", type}};
    std::string viewer;
    // The viewer id comes from the answer's own data_headers, not from the request. A record
    // without them is signed with an empty one.
    if (const auto* h = record.member("data_headers")) viewer = RemoteUtil::viewerIdText(*h);
    // The signature is added as the last header. ResponseHashCheck relies on this when it changes
    // or removes headers.back().
    if (sign) headers.push_back({"Param", RemoteUtil::requestHash("u1", viewer, RemoteUtil::urlPath(req.url), body)});
    return ScriptedReply::ok(body, headers);
  }
  // Code 1 is the success code in these tests; the others lead to an error. The viewer id 42
  // matches the one `send` puts in the request.
  static ValueTree record(lang::Int code, ValueTree data = ValueTree::object()) {
    return ValueTree::object({{"data_headers", ValueTree::object({{"result_code", ValueTree::integer(code)},
                                                                  {"viewer_id", ValueTree::integer(42)}})},
                              {"data", std::move(data)}});
  }
};

TEST_F(Framing, DeviceHeadersWithoutExtensionOrSdk) {
  // Puts the former version back at the end of the test, since the value is global.
  const testsupport::ScopedValue<std::string> version{vavuzav::AppInfo::VERSION, "1.2.3"};
  // The list below is compared as a whole, so the order of the headers counts, as does the absence
  // of any further one. Without an SDK every value it would give is "none".
  const HttpRequest r = RemoteUtil::getURLRequest(kApi, 1, device);
  const std::vector<HttpHeader> expected{{"DEVICE", "2"},         {"APP_VER", "1.2.3"}, {"DEVICE_NAME", "<unknown> <unknown>"},
                                         {"IMEI", "none"},        {"MAC", "none"},      {"OAID", "none"},
                                         {"CHANNEL", "none"},     {"MEDIA", "none"},    {"ANDROID_ID", "none"}};
  EXPECT_EQ(r.headers, expected);
  EXPECT_EQ(r.method, "POST");
  EXPECT_EQ(r.url, kApi);
  // Format 0 adds a slash as well as the query, which changes the path that is hashed: see
  // JsonBodyCarriesNoParamButTheAnswerIsStillChecked.
  EXPECT_EQ(RemoteUtil::getURLRequest(kApi, 0, device).url, kApi + "/?format=json");
}

TEST_F(Framing, DeviceHeadersFromTheSdkAndTheModelWithoutBlanks) {
  device.model = "Pixel 7 Pro";
  device.release = "14 beta";
  device.inited = true;
  device.info = R"({"imei":"860000000000001","mac":"02:00:00:00:00:00","oaid":"oa-1","androidId":"a-1"})";
  // The reader answers "ch" for channelType and "md" for any other name, so a mix-up of CHANNEL
  // and MEDIA would show.
  vavuzav::channels::PublisherProperties::installReader([](const std::string& n) { return n == "channelType" ? "ch" : "md"; });
  const HttpRequest r = RemoteUtil::getURLRequest(kApi, 1, device);
  // The reader is shared by the process. It is taken out as soon as the request is built, so that
  // later tests find "none" again.
  vavuzav::channels::PublisherProperties::installReader({});
  // Blanks are removed from the model alone: "Pixel 7 Pro" becomes "Pixel7Pro", while the release
  // keeps the one in "14 beta".
  EXPECT_EQ(RemoteUtil::headerValue(r.headers, "DEVICE_NAME"), "Pixel7Pro 14 beta");
  EXPECT_EQ(RemoteUtil::headerValue(r.headers, "IMEI"), "860000000000001");
  EXPECT_EQ(RemoteUtil::headerValue(r.headers, "MAC"), "02:00:00:00:00:00");
  EXPECT_EQ(RemoteUtil::headerValue(r.headers, "OAID"), "oa-1");
  EXPECT_EQ(RemoteUtil::headerValue(r.headers, "ANDROID_ID"), "a-1");
  EXPECT_EQ(RemoteUtil::headerValue(r.headers, "CHANNEL"), "ch");
  EXPECT_EQ(RemoteUtil::headerValue(r.headers, "MEDIA"), "md");
  // Unreadable device information leaves the four values "none".
  device.info = "not json";
  EXPECT_EQ(RemoteUtil::headerValue(RemoteUtil::getURLRequest(kApi, 1, device).headers, "IMEI"), "none");
}

TEST_F(Framing, UrlPaths) {
  // The path starts at the first "/" after "://" and stops before "?". A trailing slash is kept,
  // since it is part of the hashed text. Without a scheme, or with an empty one, the path is
  // empty.
  const std::vector<std::pair<std::string, std::string>> cases{
      {"https://h.example/api/index.php/a/b", "/api/index.php/a/b"},
      {"https://h.example/api/index.php/a/?format=json", "/api/index.php/a/"},
      {"http://127.0.0.1:8080/x?y=1/2", "/x"},
      {"https://h.example", ""},
      {"https://h.example?q=/p", "/p"},  // the host runs to the first "/"
      {"h.example/x", ""},
      {"://h/x", ""},
  };
  for (const auto& [url, path] : cases) EXPECT_EQ(RemoteUtil::urlPath(url), path) << url;
}

// The boundaries come from the generator seeded 1234 at start-up, so each
// run makes the same ones; these two were worked out by hand from the
// xorshift (13, 17, 15) and the draw's tolerant floor. Nothing else in the
// tests draws a boundary, so these are the process's first two.
TEST(UploadBoundary, TheSameSequenceInEveryRun) {
  // Each call moves the shared generator on, so the two expectations hold in this order only.
  EXPECT_EQ(RemoteUtil::generateBoundary(), "yrv2p2vij4tuj0og");
  EXPECT_EQ(RemoteUtil::generateBoundary(), "hjebgamr4kqp6263");
}

TEST_F(Framing, MessagePackBodyAndRequestHash) {
  send();
  // The request is recorded when it is started, so it can be read without a poll.
  ASSERT_EQ(net.requests().size(), 1u);
  const HttpRequest& r = net.requests()[0];
  // PARAM comes after every other header.
  ASSERT_EQ(r.headers.back().name, "PARAM");
  // Worked out apart from the client: the 23 MessagePack bytes 82 a9
  // "viewer_id" 2a a1 "n" cb 3ff8000000000000 (integral numbers travel as
  // integers, others as 64-bit floats) in padded Base64, and the SHA-1 of
  // "u1" "42" + path + that text, padding included.
  EXPECT_EQ(r.data, "gql2aWV3ZXJfaWQqoW7LP/gAAAAAAAA=");
  EXPECT_EQ(r.headers.back().value, "178b79ddccfad5f6ac32e842f9353fac21ae354c");
  // A known digest: SHA-1 of "abc".
  EXPECT_EQ(RemoteUtil::sha1Hex("abc"), "a9993e364706816aba3e25717850c26c9cd0d89d");
  // The four parts are joined without separators, and an empty part adds nothing: the hashed text
  // here is just "/pQQ".
  EXPECT_EQ(RemoteUtil::requestHash("", "", "/p", "QQ"), RemoteUtil::sha1Hex("/pQQ"));
}

TEST_F(Framing, JsonBodyCarriesNoParamButTheAnswerIsStillChecked) {
  send(kApi, 0);
  const HttpRequest& r = net.requests()[0];
  EXPECT_EQ(r.url, kApi + "/?format=json");
  // headerValue gives an empty text for a header that is missing, which is how the absence of
  // PARAM shows here.
  EXPECT_EQ(RemoteUtil::headerValue(r.headers, "PARAM"), "");
  // The number 42 is written without a fraction in JSON too, and the members keep the order in
  // which they were added.
  EXPECT_EQ(r.data, R"({"viewer_id":42,"n":1.5})");
  // The answer below has no Content-Type, so it is read as JSON.
  const std::string text = vavuzav::registry::toJson(record(1));
  // The sent URL ends in "/?format=json", so its path is kPath plus a slash. Signing with kPath
  // alone would give another digest and the answer would be refused.
  net.answer(0, ScriptedReply::ok(text, {{"PARAM", RemoteUtil::requestHash("u1", "42", kPath + "/", text)}}));
  net.poll();
  ASSERT_TRUE(out.response);
  EXPECT_EQ(out.calls, 1);
}

TEST_F(Framing, InsecureUrlUnderAStrictConfigurationIsRefusedBeforeSending) {
  HttpRequest r = RemoteUtil::getURLRequest("http://api.example/api/index.php/x", 1, device);
  // The callbacks can be empty because the refusal is thrown to the caller before anything could
  // call them.
  auto e = vztest::raised<vavuzav::error::ClientError>(
      [&] { RemoteUtil::startRequest({&net, &clock, true}, r, ValueTree::object(), {}, {}, nullptr, 1, 1000); });
  ASSERT_TRUE(e);
  EXPECT_EQ(e->code(), 5120);
  EXPECT_TRUE(net.requests().empty());
  EXPECT_EQ(jp::tenu::util::Delay::pendingCount(), 0u);  // no timeout left behind
  try {
    RemoteUtil::validateRequest(r, true);
  } catch (const vavuzav::error::ClientError& thrown) {
    // The refused URL follows the sentence directly, so the caller's message shows which address
    // was meant.
    EXPECT_EQ(thrown.messageText(), "URL不是HTTPS协议。http://api.example/api/index.php/x");
  }
  EXPECT_NO_THROW(RemoteUtil::validateRequest(r, false));
}

TEST_F(Framing, WatcherOutcomes) {
  struct Case {
    ScriptedReply reply;
    std::string code;
    std::string detail;
  };
  // A bad HTTP status wins over a transport failure: code 56 with status 500 gives H500, and
  // "completed:false" records that the answer was cut short. With status 200 or none, the
  // transport's code is reported with F. A completed answer without a status counts as status 0.
  const std::vector<Case> cases{
      {ScriptedReply::withStatus(500, "oops"), "H500", "HTT状态码500 completed:true"},
      {ScriptedReply::ioError(56, "recv failure", 500), "H500", "HTT状态码500 completed:false"},
      {ScriptedReply::ioError(56, "recv failure", 200), "F56", "recv failure"},
      {ScriptedReply::ioError(7, "Couldn't connect"), "F7", "Couldn't connect"},
      {ScriptedReply::securityError(60, "SSL certificate problem"), "F60", "SSL certificate problem"},
      {[] {
         ScriptedReply r = ScriptedReply::ok("x");
         r.status = std::nullopt;
         return r;
       }(),
       "H0", "HTT状态码0 completed:true"},
  };
  // Each round sends one request over the same transport, so the request of case i is also number
  // i in its list.
  for (std::size_t i = 0; i < cases.size(); ++i) {
    out = {};
    send();
    net.answer(i, cases[i].reply);
    net.poll();
    SCOPED_TRACE(cases[i].code);
    ASSERT_TRUE(out.error);
    EXPECT_EQ(out.calls, 1);
    EXPECT_EQ(out.error->errorCode, cases[i].code);
    // Whatever the kind of failure, the URL is added on a line of its own.
    EXPECT_EQ(out.error->internalMessage, cases[i].detail + "\nURL: " + kApi);
  }
}

TEST_F(Framing, TimeoutFiresOnTheFrameAfterItsDelayAndAbortsTheTransfer) {
  // There are 60 frames to the second and fractions are cut: 60,000 ms is 3600 frames, while 16 ms
  // is 0.96 of a frame and becomes 0.
  EXPECT_EQ(RemoteEventListenerManager::timeoutFrames(60000), 3600);
  EXPECT_EQ(RemoteEventListenerManager::timeoutFrames(16), 0);
  EXPECT_EQ(RemoteEventListenerManager::timeoutFrames(50), 3);  // 2.9999999... cut tolerantly
  send(kApi, 1, 60000);
  // The transport is not polled, since the request has no answer. After 3600 steps the delay has
  // run out, but the timeout still waits for the next one.
  for (int f = 1; f <= 3600; ++f) jp::tenu::util::Delay::step();
  EXPECT_EQ(out.calls, 0);
  jp::tenu::util::Delay::step();  // frame 3,601
  ASSERT_TRUE(out.error);
  EXPECT_EQ(out.error->errorCode, "R2");
  // The watcher must also stop the transfer. Otherwise a late answer could still reach a request
  // that was already reported as failed.
  EXPECT_EQ(net.abortedCount(), 1u);
  EXPECT_EQ(net.activeCount(), 0u);
}

TEST_F(Framing, DecodesByContentTypeAndRefusesGarbledBodies) {
  // MessagePack only for exactly "application/x-msgpack"; with parameters
  // the text is read as JSON.
  send();
  net.answer(0, signedAnswer(net.requests()[0], record(1)));
  net.poll();
  ASSERT_TRUE(out.response);
  EXPECT_EQ(out.response->member("data_headers")->member("result_code")->asInt(), 1);

  out = {};
  send();
  // The signature is correct here, so the error comes from the type alone: the Base64 text is
  // handed to the JSON reader, which cannot parse it.
  net.answer(1, signedAnswer(net.requests()[1], record(1), true, "application/x-msgpack; charset=utf-8"));
  net.poll();
  ASSERT_TRUE(out.error);
  EXPECT_EQ(out.error->errorCode, "R1");

  for (std::string garbled : {"%%%not base64%%%", "QUJD"}) {  // not Base64; Base64 of "ABC", not a record
    out = {};
    send();
    ScriptedReply r = ScriptedReply::ok(garbled, {{"Content-Type", "application/x-msgpack"}});
    // The answer is not signed, yet the code is R1 and not the A209 of a missing signature.
    // Decoding therefore comes first, and the hash is not looked at when it fails.
    net.answer(net.requests().size() - 1, r);
    net.poll();
    ASSERT_TRUE(out.error) << garbled;
    EXPECT_EQ(out.error->errorCode, "R1");
    // A garbled answer must not be offered for a retry.
    EXPECT_FALSE(out.error->shouldRetry());
  }
}

TEST_F(Framing, MessagePackAnswersArePaddedBase64) {
  // Worked out apart from the client: MessagePack of record(1, data) for
  // three data blocks whose byte lengths (45, 49, 50) need no, two and one
  // "=", each signed as the server signs it.
  using V = ValueTree;
  struct Case {
    std::string text;
    std::string digest;
    ValueTree data;  // none: refused as a parse error
    bool accepted = true;
  };
  // The text shared by the answers stops one character short of a full group of four. The next
  // character decides the data block: "A" completes the byte 80, an empty map, and "B" completes
  // 81, a map with one member.
  const std::string head = "gqxkYXRhX2hlYWRlcnOCq3Jlc3VsdF9jb2RlAal2aWV3ZXJfaWQqpGRhdGG";
  // In the second case "omFiAQ==" is a2 "ab" 01, the member "ab" with value 1, which brings the 45
  // bytes to 49. The refused cases need no digest, because they fail before it is compared.
  const std::vector<Case> cases{
      {head + "A", "75bf25138fe96c38529e0af20996b4deb3a932d3", V::object()},
      {head + "BomFiAQ==", "4a2b2d50e10008f7e6c02c2977aa0b0b0c16c73b", V::object({{"ab", V::integer(1)}})},
      {head + "Bo2FiYwE=", "23332288a31938ecb6b74c0780e9f166b3403ac1", V::object({{"abc", V::integer(1)}})},
      // The same answers without their padding, or with a wrong one.
      {head + "BomFiAQ", "", V(), false},
      {head + "Bo2FiYwE", "", V(), false},
      {head + "BomFiAQ=", "", V(), false},
      {head + "Bo2FiYwE==", "", V(), false},
      {head + "BomFiAQ===", "", V(), false},
      {head + "Bo2F=YwE", "", V(), false},
  };
  for (const auto& c : cases) {
    out = {};
    send();
    // The index is taken from the list's size, as the rounds share one transport and the request
    // just sent is the last.
    net.answer(net.requests().size() - 1,
               ScriptedReply::ok(c.text, {{"Content-Type", "application/x-msgpack"}, {"Param", c.digest}}));
    net.poll();
    SCOPED_TRACE(c.text);
    EXPECT_EQ(out.calls, 1);
    if (c.accepted) {
      ASSERT_TRUE(out.response);
      // The whole record is compared, so a byte lost or added at the padded end would show in the
      // data block.
      EXPECT_EQ(*out.response, record(1, c.data));
    } else {
      ASSERT_TRUE(out.error);
      EXPECT_EQ(out.error->errorCode, "R1");
      EXPECT_FALSE(out.error->shouldRetry());
    }
  }
}

TEST_F(Framing, DecryptTraceOnlyForMessagePackAnswers) {
  vztest::NoteCapture notes;
  jp::tenu::util::Note logger({vavuzav::NoteTag::Remote});
  // Counts over all lines captured so far, not per exchange. The expected number therefore stays
  // at 1 after the JSON exchanges instead of going back to 0.
  auto decryptLines = [&] {
    std::size_t n = 0;
    for (const auto& t : notes.texts()) n += t.find("[decrypt] ") != std::string::npos;
    return n;
  };
  // Runs one request and its signed answer. `format` sets how the request is sent and `type` how
  // the answer is encoded, so the two can be combined freely.
  auto exchange = [&](lang::Int format, std::string type) {
    out = {};
    HttpRequest r = RemoteUtil::getURLRequest(kApi, format, device);
    RemoteUtil::startRequest({&net, &clock, false}, r, ValueTree::object(),
                             [this](const ValueTree& v) { out.response = v, ++out.calls; },
                             [this](const RemoteErrorPtr& e) { out.error = e, ++out.calls; }, &logger, format, 1000);
    const ValueTree answer = record(1);
    const std::string body = type == "application/x-msgpack" ? WireBase64::encode(vavuzav::registry::toMessagePack(answer))
                                                             : vavuzav::registry::toJson(answer);
    // Taken from the URL as sent, since format 0 adds a slash to the path. No UDID header was set,
    // so the hash below starts with an empty text, followed by the answer's viewer id 42.
    const std::string path = RemoteUtil::urlPath(net.requests().back().url);
    net.answer(net.requests().size() - 1,
               ScriptedReply::ok(body, {{"Content-Type", type}, {"Param", RemoteUtil::requestHash("", "42", path, body)}}));
    net.poll();
    // A wrong signature would also leave no decrypt line, so each exchange has to succeed for the
    // count to mean anything.
    EXPECT_TRUE(out.response);
  };
  exchange(1, "application/x-msgpack");
  EXPECT_EQ(decryptLines(), 1u);
  // Sent as MessagePack but answered in JSON: the type of the answer decides on the trace, not the
  // format of the request.
  exchange(1, "application/json");
  exchange(0, "application/json");
  EXPECT_EQ(decryptLines(), 1u);
}

TEST(WireBase64, PaddedFormOfTheStandard) {
  // The test vectors of RFC 4648, section 10.
  const std::vector<std::pair<std::string, std::string>> vectors{
      {"", ""},         {"f", "Zg=="},         {"fo", "Zm8="},        {"foo", "Zm9v"},
      {"foob", "Zm9vYg=="}, {"fooba", "Zm9vYmE="}, {"foobar", "Zm9vYmFy"},
  };
  for (const auto& [plain, coded] : vectors) {
    const lang::Bytes bytes(plain.begin(), plain.end());
    EXPECT_EQ(WireBase64::encode(bytes), coded);
    EXPECT_EQ(WireBase64::decode(coded), std::optional<lang::Bytes>(bytes)) << coded;
  }
  // The bits of fb ff split into 62, 63 and 60, which are "+", "/" and "8". These are the two
  // characters in which the standard alphabet differs from the one for URLs.
  EXPECT_EQ(WireBase64::encode(lang::Bytes{0xfb, 0xff}), "+/8=");
  // Refused are padding that is missing, too long or in the wrong place, a blank or line end
  // within the text, and the "-" and "_" of the URL alphabet.
  for (const char* refused : {"Zg", "Zg=", "Zm8", "Zm9vYg", "Zg===", "Z===", "====", "Zm8==", "Z=g=", "=Zg=",
                              "Zm 9", "Zm9v\n", "Zm-_", "Zm9vY==="})
    EXPECT_FALSE(WireBase64::decode(refused)) << refused;
}

TEST_F(Framing, ResultCodeLadder) {
  using V = ValueTree;
  auto msg = [](const char* m) { return V::object({{"message", V::text(m)}}); };
  struct Case {
    // The letter A is followed by the result code itself, so the player's message can be traced
    // back to the server's answer.
    lang::Int code;
    ValueTree data;
    std::string errorCode;
    std::string message;  // the player message before the code line
  };
  // For 101 the server's message replaces the built-in text, and a null one counts as missing. For
  // 204 the fixed text is shown although a message was sent. Codes without a text of their own,
  // such as 4050 and 2, share the general one.
  const std::vector<Case> cases{
      {101, V::object(), "A101", "现在正在进行维护。\n请在后继再次启动。"},
      {101, msg("今晚维护"), "A101", "今晚维护"},
      {101, V::object({{"message", V()}}), "A101", "现在正在进行维护。\n请在后继再次启动。"},
      {9001, V::object(), "A9001", "部分功能现在正在维护中。\n\n请在时间结束之前稍等一会儿。\n\n“澜川”运营小组"},
      {9003, msg("个别"), "A9003", "个别"},
      {203, msg("封禁"), "A203", "封禁"},
      {203, V::object(), "A203", "该账号已被禁止登录，申诉请联系客服人员。"},
      {20000, V::object(), "A20000", "注册功能未开放。"},
      {214, V::object(), "A214", "有新的资源。\n回到登录界面。"},
      {516, V::object(), "A516", "数据导入"},
      {223, V::object(), "A223", "您的账号已在其它设备登录。"},
      {319, V::object(), "A319", "当前有未完成的订单，请稍后再试。"},
      {4050, V::object(), "A4050", "发生意想不到的错误\n回到登录界面"},
      {2, V::object(), "A2", "发生意想不到的错误\n回到登录界面"},
      {204, V::object({{"message", V::text("请更新")}, {"url", V::text("https://store.example/app")}}), "A204",
       "有新版本更新\n请前往商店安装新版本"},
      {9002, V::object({{"available_asset_version", V::text("1.0.3")}, {"message", V::text("即将开服")}}), "A9002",
       "即将开服"},
      {217, V::object({{"required_terms_version", V::integer(3)}, {"terms_text", V()}}), "A217",
       "同意版本更新\n回到登录界面"},
  };
  for (const auto& c : cases) {
    out = {};
    send();
    // Failures are not signed: the check applies to successes only.
    net.answer(net.requests().size() - 1, signedAnswer(net.requests().back(), record(c.code, c.data), false));
    net.poll();
    SCOPED_TRACE(c.errorCode);
    ASSERT_TRUE(out.error);
    EXPECT_EQ(out.error->errorCode, c.errorCode);
    // The description goes on with a code line after the message, so just its beginning is
    // compared.
    EXPECT_EQ(out.error->description.substr(0, c.message.size()), c.message);
  }
  // Reads the error of the last case, 217, which is still in `out` after the loop. A case added to
  // the list must therefore go before it.
  const auto& agreement = out.error->kind.as<K::AgreementVersionError>().value;
  EXPECT_EQ(agreement.required_terms_version, lang::Some(lang::Int{3}));
  // agreed_terms_version was not sent and terms_text was sent as null; both end up as none.
  EXPECT_TRUE(agreement.agreed_terms_version.isNone());
  EXPECT_TRUE(agreement.terms_text.isNone());
}

TEST_F(Framing, ErrorPayloadsOfTheWrongTypeThrowAndCallNeither) {
  struct Case {
    lang::Int code;
    ValueTree data;
    lang::Int error;
    std::string message;
  };
  // A url missing for 204 is shown as "null" in the message. For 101 a missing or null message
  // falls back to the built-in text, but a number in its place is an error. Code 8702 stands for
  // an expected String, 8700 for an expected Int.
  const std::vector<Case> cases{
      {204, ValueTree::object({{"message", ValueTree::text("m")}}), 8702, "data.url:null该数据已接收，但数据类型应为String。"},
      {217, ValueTree::object({{"agreed_terms_version", ValueTree::number(1.5)}}), 8700,
       "data.agreed_terms_version:1.5该数据已接收，但数据类型应为Int。"},
      {101, ValueTree::object({{"message", ValueTree::integer(5)}}), 8702, "data.message:5该数据已接收，但数据类型应为String。"},
  };
  for (const auto& c : cases) {
    out = {};
    send();
    net.answer(net.requests().size() - 1, signedAnswer(net.requests().back(), record(c.code, c.data), false));
    try {
      // The answer is decoded while the transport is polled, so the exception comes out of poll()
      // and not through the error callback.
      net.poll();
      ADD_FAILURE() << c.code;
    } catch (const vavuzav::error::ClientError& e) {
      EXPECT_EQ(e.code(), c.error);
      EXPECT_EQ(e.messageText(), c.message);
    }
    // Neither callback has run: whoever started the request hears nothing from it, and the error
    // has to be handled where the transport is polled.
    EXPECT_EQ(out.calls, 0);
  }
}

TEST_F(Framing, ResponseHashCheck) {
  const ValueTree ok = record(1);
  struct Case {
    std::string url;
    // Changes a correctly signed answer in place before it is delivered, so each case differs from
    // the accepted one in a single point.
    std::function<void(ScriptedReply&)> tamper;
    bool accepted;
  };
  auto renameParam = [](const std::string& name) {
    return [name](ScriptedReply& r) { r.headers.back().name = name; };
  };
  // The header's name is matched in any case, its value exactly: the same digest in capitals is
  // refused. A missing digest or one changed digit is refused too, while the signup address is
  // accepted without a signature.
  const std::vector<Case> cases{
      {kApi, [](ScriptedReply&) {}, true},
      {kApi, renameParam("PARAM"), true},
      {kApi, renameParam("param"), true},
      {kApi, [](ScriptedReply& r) {
         // The cast to unsigned char is needed because std::toupper is undefined for negative
         // values other than EOF.
         for (auto& ch : r.headers.back().value) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
       }, false},
      {kApi, [](ScriptedReply& r) { r.headers.pop_back(); }, false},
      {kApi, [](ScriptedReply& r) { r.headers.back().value[0] = r.headers.back().value[0] == '0' ? '1' : '0'; }, false},
      {"https://api.example/api/index.php/user/signup", [](ScriptedReply& r) { r.headers.pop_back(); }, true},
  };
  for (const auto& c : cases) {
    out = {};
    send(c.url);
    // Signed with the path of the request just sent, so the signup case differs by its missing
    // header and not by a wrong path.
    ScriptedReply r = signedAnswer(net.requests().back(), ok);
    c.tamper(r);
    net.answer(net.requests().size() - 1, r);
    net.poll();
    SCOPED_TRACE(net.requests().size());
    EXPECT_EQ(out.calls, 1);
    if (c.accepted) {
      EXPECT_TRUE(out.response);
    } else {
      ASSERT_TRUE(out.error);
      // A failed check arrives as an ordinary error with code A209, although the record itself
      // says success.
      EXPECT_EQ(out.error->errorCode, "A209");
    }
  }
}

// A transport that goes away with a request in flight (a restart of the
// client, the end of the run) lets go of it: the watcher, the loader and the
// callables are freed, and the watcher's timeout, still booked with the
// frame scheduler, neither fires nor reaches the transport that is gone.
TEST(RemoteUtil, ATransportThatGoesAwayFreesTheRequestItHeld) {
  using platform::http::HttpTransport;
  // Factories and not finished transports, because each round has to create its transport and
  // destroy it at a chosen moment.
  const std::vector<std::pair<const char*, std::function<std::unique_ptr<HttpTransport>()>>> transports = {
      {"scripted", [] { return std::make_unique<ScriptedTransport>(); }},
      {"offline", [] { return std::make_unique<platform::http::OfflineTransport>(); }},
      {"curl", [] { return std::make_unique<platform::http::CurlTransport>(); }},
  };
  for (const auto& [name, make] : transports) {
    SCOPED_TRACE(name);
    // Clears the timeout the previous round left booked, so that the steps below concern this
    // round's request alone.
    jp::tenu::util::Delay::resetForTesting();
    lang::VirtualClock clock{1.7e12, 0};
    FakeDevice device;
    std::unique_ptr<HttpTransport> transport = make();
    // Both callbacks hold a copy of this token and the test keeps a weak reference. That reference
    // expires when the last copy is gone, which proves that both callables were freed.
    auto token = std::make_shared<int>(0);
    const std::weak_ptr<int> held = token;
    int calls = 0;
    // A timeout of 50 ms is 3 frames, short enough to come due within the steps below.
    RemoteUtil::startRequest({transport.get(), &clock, false},
                             RemoteUtil::getURLRequest("http://127.0.0.1:9/api/index.php/user/home", 1, device),
                             ValueTree::object({}), [token, &calls](const ValueTree&) { ++calls; },
                             [token, &calls](const RemoteErrorPtr&) { ++calls; }, nullptr, 1, 50);
    // Gives up the test's own copy. From here on the copies inside the callbacks alone keep the
    // token alive, so the check below shows that the request in flight still holds them.
    token.reset();
    EXPECT_FALSE(held.expired()) << "in flight";
    EXPECT_EQ(transport->activeCount(), 1u);
    // Destroys the transport without polling it, so the request has neither completed nor failed
    // when it is released.
    transport.reset();
    EXPECT_TRUE(held.expired());
    // The timeout would fire on the 4th step. Ten steps go well past it and would reach the
    // destroyed transport if the watcher were still alive.
    for (int f = 0; f < 10; ++f) jp::tenu::util::Delay::step();  // past the timeout's 3 frames
    EXPECT_EQ(calls, 0);
  }
  jp::tenu::util::Delay::resetForTesting();
}

}  // namespace
