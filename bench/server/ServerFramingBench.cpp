// The cost of framing one API request (MessagePack, Base64 and the SHA-1
// integrity hash) and of checking one 1 MB response (Base64 and MessagePack
// decoding, the result code and the response hash), each against OpenSSL's
// SHA-1 alone over the same bytes, measured in the same run. The ratios are
// printed at the end.
#include <benchmark/benchmark.h>
#include <openssl/sha.h>

#include <chrono>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "vavuzav/context/remote/RemoteUtil.hpp"
#include "vavuzav/registry/Base64.hpp"
#include "vavuzav/registry/TypedSerializer.hpp"

namespace {

using vavuzav::context::remote::RemoteUtil;
using vavuzav::context::remote::ResponseInfo;
using vavuzav::registry::ValueTree;

// Nothing is sent to this address. Its path goes into the hash when the answer is signed and again
// when it is checked, so both must use the same one.
const std::string kUrl = "https://api.example/api/index.php/quest/finish";

ValueTree requestBody() {
  ValueTree::Array log;
  for (int i = 0; i < 64; ++i) log.push_back(ValueTree::object({{"f", ValueTree::integer(i * 60)}, {"x", ValueTree::number(i * 1.25)}}));
  return ValueTree::object({{"quest_id", ValueTree::integer(100201)},
                            {"party_id", ValueTree::integer(3)},
                            {"score", ValueTree::number(123456.5)},
                            {"log", ValueTree::array(std::move(log))},
                            {"api_count", ValueTree::integer(42)},
                            {"viewer_id", ValueTree::number(700001)}});
}

// A signed answer whose Base64 text is about 1 MB.
struct Response {
  std::string raw;
  ResponseInfo info;
  platform::http::HttpRequest request;
};

const Response& response() {
  static const Response r = [] {
    ValueTree::Array items;
    for (int i = 0; items.size() < 9000; ++i) {
      items.push_back(ValueTree::object({{"id", ValueTree::integer(i)},
                                         {"name", ValueTree::text("character_" + std::to_string(i))},
                                         {"exp", ValueTree::number(i * 10.5)},
                                         {"skills", ValueTree::array({ValueTree::integer(i), ValueTree::integer(i + 1)})}}));
    }
    const ValueTree record = ValueTree::object(
        {{"data_headers", ValueTree::object({{"result_code", ValueTree::integer(1)}, {"viewer_id", ValueTree::integer(700001)}})},
         {"data", ValueTree::object({{"character_list", ValueTree::array(std::move(items))}})}});
    Response out;
    // raw must be final before the param header is made below, because the hash covers this Base64
    // text and not the bytes it encodes.
    out.raw = vavuzav::registry::base64Encode(vavuzav::registry::toMessagePack(record));
    out.request.url = kUrl;
    out.request.headers.push_back({"UDID", "udid-bench"});
    out.info.httpStatus = 200;
    // The hash is made from the UDID, the viewer id, the URL path and raw. The first two must
    // match the UDID that check passes and the viewer_id in data_headers; a change to just one
    // side makes check return false.
    out.info.responseHeaders = {{"Content-Type", "application/x-msgpack"},
                                {"param", RemoteUtil::requestHash("udid-bench", "700001", RemoteUtil::urlPath(kUrl), out.raw)}};
    return out;
  }();
  return r;
}

std::string frame(const ValueTree& body) {
  std::string data = RemoteUtil::encodeMessagePackBody(body);
  // Hashes the encoded text, so the encoding has to come first; the hash is then appended to that
  // text to form one string.
  std::string param = RemoteUtil::requestHash("udid-bench", "700001", RemoteUtil::urlPath(kUrl), data);
  return data + param;
}

// What completing the answer costs: decode, result code, hash check.
bool check(const Response& r) {
  // Relies on an answer built by response(): the decoded bytes and the members are used without a
  // test for a missing value.
  auto bytes = vavuzav::registry::base64Decode(r.raw);
  const ValueTree tree = vavuzav::registry::parseMessagePack(*bytes);
  const ValueTree* code = tree.member("data_headers")->member("result_code");
  // The && stops at a result code other than 1; the hash would then not be computed and the time
  // would be too low. response() writes 1, so both parts are measured.
  return code->asInt() == 1 &&
         RemoteUtil::isValidHash(r.request, r.raw, "udid-bench", RemoteUtil::viewerIdText(*tree.member("data_headers")), r.info);
}

// Takes the bytes already joined, so the anchor's time holds the hashing but no encoding or string
// building.
void sha1Only(const std::string& bytes, benchmark::State& state) {
  unsigned char d[SHA_DIGEST_LENGTH];
  for (auto _ : state) {
    SHA1(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(), d);
    benchmark::DoNotOptimize(d);
  }
}

void BM_FrameRequest(benchmark::State& state) {
  const ValueTree body = requestBody();
  for (auto _ : state) benchmark::DoNotOptimize(frame(body));
}
void BM_FrameRequest_Sha1Anchor(benchmark::State& state) {
  const ValueTree body = requestBody();
  const std::string data = RemoteUtil::encodeMessagePackBody(body);
  // Joins the same four parts in the order requestHash takes them: the literal is the UDID
  // followed by the viewer id.
  sha1Only("udid-bench700001" + RemoteUtil::urlPath(kUrl) + data, state);
}
void BM_CheckResponse1MB(benchmark::State& state) {
  const Response& r = response();
  for (auto _ : state) benchmark::DoNotOptimize(check(r));
  // Counts the Base64 text alone, here and in the anchor, so the two throughput figures can be
  // compared.
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(r.raw.size()));
}
void BM_CheckResponse1MB_Sha1Anchor(benchmark::State& state) {
  const Response& r = response();
  sha1Only("udid-bench700001" + RemoteUtil::urlPath(kUrl) + r.raw, state);
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(r.raw.size()));
}

BENCHMARK(BM_FrameRequest);
BENCHMARK(BM_FrameRequest_Sha1Anchor);
BENCHMARK(BM_CheckResponse1MB)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CheckResponse1MB_Sha1Anchor)->Unit(benchmark::kMillisecond);

// The ratios: each measured pair in one run, printed after the table.
class RatioReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    // GetAdjustedRealTime gives the time per pass in the unit the benchmark was registered with,
    // so the two of a pair must share a unit; milliseconds against nanoseconds would put the ratio
    // off by a factor of a million.
    for (const auto& r : runs) times_[r.benchmark_name()] = r.GetAdjustedRealTime();
  }
  void Finalize() override {
    ConsoleReporter::Finalize();
    ratio("BM_FrameRequest", "BM_FrameRequest_Sha1Anchor");
    ratio("BM_CheckResponse1MB", "BM_CheckResponse1MB_Sha1Anchor");
  }

 private:
  void ratio(const std::string& a, const std::string& b) {
    // The counts are tested first so that operator[] never adds an entry; a pair with a missing or
    // zero time prints nothing.
    if (times_.count(a) && times_.count(b) && times_[b] > 0)
      std::printf("%s / %s = %.2fx\n", a.c_str(), b.c_str(), times_[a] / times_[b]);
  }
  std::map<std::string, double> times_;
};

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  return 0;
}
