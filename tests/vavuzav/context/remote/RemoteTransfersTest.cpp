// General requests, downloads and uploads over a scripted transport: the
// answer read in each format, a bad answer as ParseError, a file download
// renamed into place only when complete (a failure or a timeout half way
// leaves the old file and no partial one), progress on every piece, the
// upload's PUT and its failures, the HTTPS rule, and traces without secrets.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "jp/tenu/util/Delay.hpp"
#include "lang/Clock.hpp"
#include "platform/http/ScriptedTransport.hpp"
#include "support/NoteCapture.hpp"
#include "vavuzav/NoteTag.hpp"
#include "vavuzav/context/remote/RemoteTransfers.hpp"
#include "vavuzav/error/ClientError.hpp"
#include "vavuzav/registry/TypedSerializer.hpp"

namespace {

namespace fs = std::filesystem;
using namespace vavuzav::context::remote;
using platform::http::HttpRequest;
using platform::http::ScriptedReply;
using platform::http::ScriptedTransport;
using vavuzav::registry::ValueTree;

// Opens in binary mode so that the bytes compare exactly as written. A file that cannot be opened
// gives an empty string, so the tests check a file's presence separately with fs::exists.
std::string slurp(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

HttpRequest get(std::string url) {
  HttpRequest r;
  r.method = "GET";
  r.url = std::move(url);
  return r;
}

// The transfer keeps pointers to the transport and the clock, so all three live in the fixture
// together. The callbacks append to `events`, whose order shows both what was called and when.
// With `false` as the last setting, the plain http URLs used here are accepted.
struct Transfers : ::testing::Test {
  ScriptedTransport net;
  lang::VirtualClock clock{1.7e12, 1000};
  RemoteTransfer transfer{&net, &clock, false};
  std::vector<std::string> events;
  fs::path dir;

  void SetUp() override {
    // The frame scheduler is shared by the whole process. Timeouts booked by another test would
    // otherwise be stepped along with this one's, so it is emptied before and after each test.
    jp::tenu::util::Delay::resetForTesting();
    // The directory carries the running test's name, so two tests never share files. It is removed
    // first because an interrupted run may have left a file there, which would upset the checks
    // for absent files.
    dir = fs::temp_directory_path() /
          ("vz-transfers-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    fs::remove_all(dir);
    fs::create_directories(dir);
  }
  void TearDown() override {
    fs::remove_all(dir);
    jp::tenu::util::Delay::resetForTesting();
  }
  RemoteTransfers::Failure failure() {
    return [this](const RemoteErrorPtr& e) { events.push_back("fail " + e->errorCode); };
  }
  // One pass stands for one frame. The transport is polled before the scheduler steps, so an
  // answer that is due in the same frame as a timeout gets in first.
  void frames(int n) {
    for (int i = 0; i < n; ++i) {
      net.poll();
      jp::tenu::util::Delay::step();
    }
  }
};

TEST_F(Transfers, GeneralAnswerInEachFormat) {
  // The last answer holds a zero byte, so its length is given as 3; built from the bare literal,
  // the string would end after "t". The "/bin" and "/txt" requests both receive it.
  net.respondWith([](const HttpRequest& r) -> std::optional<ScriptedReply> {
    if (r.url.ends_with("/json")) return ScriptedReply::ok(R"({"a":[1,"x"]})");
    // Covers the odd forms at once: "%20" and "+" both become a blank, the empty pair between "&&"
    // is dropped, and "flag" without "=" gets an empty value.
    if (r.url.ends_with("/vars")) return ScriptedReply::ok("a=1&b=x%20y+z&&flag");
    return ScriptedReply::ok(std::string("t\0b", 3));
  });
  std::vector<GeneralAnswer> got;
  auto keep = [&](const GeneralAnswer& a) { got.push_back(a); };
  RemoteTransfers::startGeneralRequest(transfer, get("http://h/json"), RemoteDataFormat::JsonData, keep, failure(), nullptr, 1000);
  RemoteTransfers::startGeneralRequest(transfer, get("http://h/vars"), RemoteDataFormat::UrlVariables, keep, failure(), nullptr, 1000);
  RemoteTransfers::startGeneralRequest(transfer, get("http://h/bin"), RemoteDataFormat::Binary, keep, failure(), nullptr, 1000);
  RemoteTransfers::startGeneralRequest(transfer, get("http://h/txt"), RemoteDataFormat::Text, keep, failure(), nullptr, 1000);
  // All four requests are in flight by now and this one poll completes them in the order they were
  // started, which is why got[0] to got[3] can be matched to the formats below.
  net.poll();
  ASSERT_EQ(got.size(), 4u);
  // std::get throws when the variant holds another alternative, so each of these lines checks the
  // kind of the answer as well as its content.
  EXPECT_EQ(vavuzav::registry::toJson(std::get<ValueTree>(got[0])), R"({"a":[1,"x"]})");
  EXPECT_EQ(std::get<platform::http::UrlVariables>(got[1]),
            (platform::http::UrlVariables{{"a", "1"}, {"b", "x y z"}, {"flag", ""}}));
  EXPECT_EQ(std::get<lang::Bytes>(got[2]), (lang::Bytes{'t', 0, 'b'}));
  EXPECT_EQ(std::get<std::string>(got[3]), std::string("t\0b", 3));
  EXPECT_TRUE(events.empty());
  EXPECT_EQ(net.requests()[0].method, "GET");
}

TEST_F(Transfers, AnswerThatIsNotJsonIsAParseErrorAndBinaryTracesItsSizeOnly) {
  vztest::NoteCapture notes;
  jp::tenu::util::Note logger({vavuzav::NoteTag::Remote});
  // The binary body is 17 characters long, the number looked for in the trace below. Its text is
  // distinctive, so finding it in a line means the body itself was traced.
  net.respondWith([](const HttpRequest& r) -> std::optional<ScriptedReply> {
    return ScriptedReply::ok(r.url.ends_with("/bin") ? "BYTES-IN-THE-BODY" : "{not json");
  });
  bool succeeded = false;
  RemoteTransfers::startGeneralRequest(transfer, get("http://h/json"), RemoteDataFormat::JsonData,
                                       [&](const GeneralAnswer&) { succeeded = true; }, failure(), &logger, 1000);
  RemoteTransfers::startGeneralRequest(transfer, get("http://h/bin"), RemoteDataFormat::Binary,
                                       [&](const GeneralAnswer&) { events.push_back("ok bin"); }, failure(), &logger, 1000);
  net.poll();
  EXPECT_FALSE(succeeded);
  // R1 is the code of a parse error. The failed first request does not stop the second, which
  // completes in the same poll.
  EXPECT_EQ(events, (std::vector<std::string>{"fail R1", "ok bin"}));
  bool sizeLine = false;
  for (const auto& line : notes.texts()) {
    EXPECT_EQ(line.find("BYTES-IN-THE-BODY"), std::string::npos) << line;
    sizeLine = sizeLine || line.find("大小:17") != std::string::npos;
  }
  EXPECT_TRUE(sizeLine);
}

TEST_F(Transfers, FileDownloadIsRenamedIntoPlaceWhenCompleteWithProgressOnEveryPiece) {
  const fs::path file = dir / "asset.bin";
  ScriptedReply reply = ScriptedReply::ok("gh");
  // The body arrives as 3, 0 and 3 bytes in pieces and the closing 2 bytes "gh", which together
  // make the total of 8.
  reply.chunks = {"abc", "", "def"};
  reply.bytesTotal = 8;
  net.respondWith([&](const HttpRequest&) { return reply; });
  std::vector<double> progress;
  RemoteTransfers::startDownload(transfer, get("http://h/asset.bin"), file, [&] { events.push_back("done"); },
                                 failure(), [&](double f) { progress.push_back(f); }, 60000, nullptr);
  // The partial file is opened when the download starts, before the first poll, while the final
  // name stays unused until the end.
  EXPECT_TRUE(fs::exists(dir / "asset.bin.part"));
  EXPECT_FALSE(fs::exists(file));
  net.poll();
  EXPECT_EQ(events, (std::vector<std::string>{"done"}));
  // The empty piece reports as well, repeating 3/8. The closing "gh" brings no report, so the last
  // value is 6/8 and completion is told by the "done" callback, not by a progress of 1.
  EXPECT_EQ(progress, (std::vector<double>{3.0 / 8, 3.0 / 8, 6.0 / 8}));
  EXPECT_EQ(slurp(file), "abcdefgh");
  EXPECT_FALSE(fs::exists(dir / "asset.bin.part"));
}

TEST_F(Transfers, AFailedDownloadLeavesTheOldFileAndNoPartialOne) {
  struct Case {
    const char* name;
    ScriptedReply reply;
    int frames;
    const char* expected;
  };
  // Holding after the piece keeps the transfer open with "half" already written, so the timeout is
  // what ends it.
  ScriptedReply stalled = ScriptedReply::ok("");
  stalled.chunks = {"half"};
  stalled.holdAfterChunks = true;
  // The status 200 came in before the connection broke. The transport's own code 56 is therefore
  // reported as F56, not as an HTTP status.
  ScriptedReply broken = ScriptedReply::ioError(56, "Failure when receiving data from the peer", 200);
  broken.chunks = {"half"};
  // This answer completes normally and has a body, which must not be taken for the file.
  ScriptedReply missing = ScriptedReply::withStatus(404, "not here");
  const Case cases[] = {
      {"timeout half way", stalled, 62, "fail R2"},
      {"transport failure half way", broken, 1, "fail F56"},
      {"status 404", missing, 1, "fail H404"},
  };
  for (const auto& c : cases) {
    // Each round writes "old" anew, in a block of its own so that the stream is flushed and closed
    // before the download starts.
    const fs::path file = dir / "kept.bin";
    { std::ofstream(file, std::ios::binary) << "old"; }
    events.clear();
    net.respondWith([&](const HttpRequest&) { return c.reply; });
    RemoteTransfers::startDownload(transfer, get("http://h/kept.bin"), file, [&] { events.push_back("done"); },
                                   failure(), nullptr, 1000, nullptr);
    // A timeout of 1000 ms is 60 frames and fires on the step after them, the 61st, so 62 frames
    // go past it. The other two cases end in the first poll.
    frames(c.frames);
    EXPECT_EQ(events, (std::vector<std::string>{c.expected})) << c.name;
    EXPECT_EQ(slurp(file), "old") << c.name;
    EXPECT_FALSE(fs::exists(dir / "kept.bin.part")) << c.name;
  }
  EXPECT_EQ(net.activeCount(), 0u);  // the stalled transfer was aborted
}

TEST_F(Transfers, InMemoryDownloadGivesTheWholeBody) {
  ScriptedReply reply = ScriptedReply::ok("3");
  // The piece "12" comes before the closing "3", so the expected bytes show that pieces are
  // gathered in order and the final body is appended.
  reply.chunks = {"12"};
  net.respondWith([&](const HttpRequest&) { return reply; });
  lang::Bytes got;
  RemoteTransfers::startDownloadInMemory(transfer, get("http://h/x"), [&](const lang::Bytes& b) { got = b; }, failure(),
                                         nullptr, nullptr, 1000);
  net.poll();
  EXPECT_EQ(got, (lang::Bytes{'1', '2', '3'}));
}

TEST_F(Transfers, UploadPutsTheZipAndReportsFailuresAndItsTimeout) {
  // The replies are handed out in the order of the requests: the first upload succeeds, the second
  // is refused, and the third gets nothing and runs into its timeout.
  std::vector<ScriptedReply> replies = {ScriptedReply::ok("ignored"), ScriptedReply::withStatus(403)};
  std::size_t next = 0;
  net.respondWith([&](const HttpRequest&) -> std::optional<ScriptedReply> {
    if (next < replies.size()) return replies[next++];
    return std::nullopt;  // the third one never answers
  });
  const std::string url = "http://bucket.local/log.zip?X-Amz-Signature=SIG";
  for (int i = 0; i < 3; ++i)
    RemoteTransfers::startAwsPresignBytesUpload(transfer, url, lang::Bytes{'P', 'K'}, [&] { events.push_back("uploaded"); },
                                                failure(), nullptr, 1000);
  frames(62);
  // The two answers arrive in the first poll, the timeout's R2 on the 61st step.
  EXPECT_EQ(events, (std::vector<std::string>{"uploaded", "fail H403", "fail R2"}));
  const auto& sent = net.requests()[0];
  EXPECT_EQ(sent.method, "PUT");
  EXPECT_EQ(sent.data, "PK");
  // The exact count matters: the device headers of an API request must not appear on an upload.
  ASSERT_EQ(sent.headers.size(), 1u);
  EXPECT_EQ(sent.headers[0].name, "Content-Type");
  EXPECT_EQ(sent.headers[0].value, "application/zip");

  events.clear();
  RemoteTransfers::startAwsPresignFileUpload(transfer, url, dir / "absent.zip", [&] { events.push_back("uploaded"); },
                                             failure(), nullptr, 1000);
  // No frame has run since the call, so an unreadable file is reported from within the start call
  // itself, through the failure callback and not by an exception.
  EXPECT_EQ(events, (std::vector<std::string>{"fail F-1"}));
  EXPECT_EQ(net.requests().size(), 3u);  // nothing sent
}

TEST_F(Transfers, InsecureUrlIsRefusedBeforeAnythingIsSentOrWritten) {
  transfer.strictRemote = true;
  const fs::path file = dir / "x.bin";
  // True just for a ClientError with code 5120. Another ClientError code or a normal return gives
  // false, and an exception of another type leaves the helper and fails the test.
  auto refused = [](const std::function<void()>& start) {
    try {
      start();
    } catch (const vavuzav::error::ClientError& e) {
      return e.code() == 5120;
    }
    return false;
  };
  EXPECT_TRUE(refused([&] {
    RemoteTransfers::startDownload(transfer, get("http://h/x.bin"), file, [] {}, failure(), nullptr, 1000, nullptr);
  }));
  EXPECT_TRUE(refused([&] {
    RemoteTransfers::startGeneralRequest(transfer, get("http://h/x"), RemoteDataFormat::Text, [](const GeneralAnswer&) {},
                                         failure(), nullptr, 1000);
  }));
  EXPECT_TRUE(refused([&] {
    RemoteTransfers::startAwsPresignBytesUpload(transfer, "http://h/u", {}, [] {}, failure(), nullptr, 1000);
  }));
  // The URL check comes before the transport is used and before the partial file is opened, so a
  // refused download leaves no trace on disk.
  EXPECT_TRUE(net.requests().empty());
  EXPECT_FALSE(fs::exists(file));
  EXPECT_FALSE(fs::exists(dir / "x.bin.part"));
}

TEST_F(Transfers, TracesMaskSignedUrlsAndSecretHeaders) {
  vztest::NoteCapture notes;
  jp::tenu::util::Note logger({vavuzav::NoteTag::Remote});
  // Four different markers are placed in the answer body, the URL's query, a header and the
  // request body, so a failing line names the place that was not masked.
  net.respondWith([](const HttpRequest&) { return ScriptedReply::ok(R"({"token":"ANSWER-SECRET"})"); });
  HttpRequest r = get("http://h/x?X-Amz-Signature=URL-SECRET");
  r.headers = {{"UDID", "UDID-SECRET"}};
  r.data = R"({"password":"PASSWORD-SECRET"})";
  RemoteTransfers::startGeneralRequest(transfer, r, RemoteDataFormat::JsonData, [](const GeneralAnswer&) {}, failure(),
                                       &logger, 1000);
  net.poll();
  // Without this the loop below would pass on an empty capture. At least two lines must have been
  // traced for the masking to be tested.
  ASSERT_GE(notes.lines.size(), 2u);
  for (const auto& line : notes.texts())
    for (const char* secret : {"URL-SECRET", "UDID-SECRET", "PASSWORD-SECRET", "ANSWER-SECRET"})
      EXPECT_EQ(line.find(secret), std::string::npos) << secret << " in: " << line;
}

}  // namespace
