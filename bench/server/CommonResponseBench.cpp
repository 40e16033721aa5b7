// The cost of reading a large common block: a reply's JSON text carrying
// 1,000 characters and 2,000 items, parsed into the value tree and read into
// the typed CommonResponse with every type check (what the early handler
// does before the logic merges it), against simdjson's DOM parse of the
// same text and against one frame at 60 Hz (16.7 ms), measured in the same
// run. The ratios are printed at the end.
#include <benchmark/benchmark.h>
#include <simdjson.h>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "vavuzav/context/remote/real/CommonResponseReader.hpp"
#include "vavuzav/registry/TypedSerializer.hpp"

namespace {

using vavuzav::context::remote::real::CommonResponseReader;
using vavuzav::registry::ValueTree;

constexpr double kFrameMs = 1000.0 / 60.0;

// The lambda builds the text on the first call and the static keeps it, so both benchmarks read
// the same bytes. Each calls this before its timing loop, which keeps the building out of the
// measured time.
const std::string& reply() {
  static const std::string text = [] {
    ValueTree::Array characters;
    for (int i = 0; i < 1000; ++i) {
      // The remainders vary the digits from one character to the next: i = 8 gives slot 1,
      // entry_count 3, over_limit_step 0, stack 2 and exp 960.
      characters.push_back(ValueTree::object({
          {"ability_soul_slot_1", ValueTree::integer(i % 7)},
          {"bond_token_list", ValueTree::array({ValueTree::object({{"mana_board_index", ValueTree::integer(1)},
                                                                  {"status", ValueTree::integer(2)}})})},
          {"character_id", ValueTree::integer(100000 + i)},
          {"create_time", ValueTree::text("2026-12-01 10:00:00")},
          {"entry_count", ValueTree::integer(i % 5)},
          {"episode_learn_count", ValueTree::integer(3)},
          {"evolution_level", ValueTree::integer(1)},
          {"exp", ValueTree::integer(i * 120)},
          {"mana_board_index", ValueTree::integer(2)},
          {"over_limit_step", ValueTree::integer(i % 4)},
          {"protection", ValueTree::boolean(i % 2 == 0)},
          {"stack", ValueTree::integer(i % 3)},
          {"update_time", ValueTree::text("2026-12-27 02:00:00")},
      }));
    }
    ValueTree::Object items;
    // The items are an object, not an array: the keys run from 5000 to 6999 and the values cycle
    // through 1 to 99, so i = 98 gives 99 and i = 99 gives 1.
    for (int i = 0; i < 2000; ++i) items.emplace_back(std::to_string(5000 + i), ValueTree::integer(i % 99 + 1));
    const ValueTree record = ValueTree::object(
        {{"data_headers", ValueTree::object({{"result_code", ValueTree::integer(1)}, {"servertime", ValueTree::number(1.7e9)}})},
         {"data", ValueTree::object({{"character_list", ValueTree::array(std::move(characters))},
                                     {"item_list", ValueTree::object(std::move(items))},
                                     {"user_info", ValueTree::object({{"stamina", ValueTree::integer(120)},
                                                                      {"free_mana", ValueTree::integer(99999)}})}})}});
    return vavuzav::registry::toJson(record);
  }();
  return text;
}

void BM_ReadCommonResponse(benchmark::State& state) {
  const std::string& text = reply();
  for (auto _ : state) {
    // The tree is built anew on each pass, and freeing it and the typed result is timed too. The
    // pointer from member is used without a test, so the reply must keep its data key.
    const ValueTree tree = vavuzav::registry::parseJson(text);
    auto common = CommonResponseReader::read(*tree.member("data"));
    benchmark::DoNotOptimize(common);
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(text.size()));
}

void BM_ReadCommonResponse_SimdjsonDomAnchor(benchmark::State& state) {
  const std::string& text = reply();
  simdjson::dom::parser parser;
  // simdjson may read past the end of its input, so the text is copied once into a padded buffer.
  // That copy and the parser, whose memory is reused from pass to pass, stay outside the loop.
  const simdjson::padded_string padded(text);
  for (auto _ : state) {
    simdjson::dom::element doc;
    if (parser.parse(padded).get(doc) != simdjson::SUCCESS) state.SkipWithError("parse failed");
    benchmark::DoNotOptimize(doc);
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(text.size()));
}

BENCHMARK(BM_ReadCommonResponse)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadCommonResponse_SimdjsonDomAnchor)->Unit(benchmark::kMillisecond);

class RatioReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    // Total seconds become seconds per pass: 0.7 s over 50 passes is stored as 0.014. The key must
    // equal the names in Finalize; registering with a fixed iteration count would add a suffix to
    // it and the ratios would no longer print.
    for (const auto& r : runs) seconds_[r.benchmark_name()] = r.real_accumulated_time / static_cast<double>(r.iterations);
  }
  void Finalize() override {
    ConsoleReporter::Finalize();
    const std::string a = "BM_ReadCommonResponse", b = "BM_ReadCommonResponse_SimdjsonDomAnchor";
    // A filter on the command line can leave out one of the two. Without this test operator[]
    // would insert a zero for it and the division would use that.
    if (!seconds_.count(a) || !seconds_.count(b)) return;
    std::printf("%s / %s = %.2fx\n", a.c_str(), b.c_str(), seconds_[a] / seconds_[b]);
    std::printf("%s / one frame (%.1f ms) = %.3f\n", a.c_str(), kFrameMs, seconds_[a] * 1000.0 / kFrameMs);
  }

 private:
  std::map<std::string, double> seconds_;
};

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  return 0;
}
