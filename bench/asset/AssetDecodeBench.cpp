// Decoding a data set of about 20 MB as the two read kinds store it: AMF3
// after raw DEFLATE against the raw inflation alone, and the same content as
// JSON text read into the value tree against the JSON library's own DOM
// parse. Each ratio is printed at the end.
#include <benchmark/benchmark.h>

#include <simdjson.h>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "vavuzav/asset/file/RawDeflate.hpp"
#include "vavuzav/registry/Amf3.hpp"
#include "vavuzav/registry/TypedSerializer.hpp"
#include "vavuzav/registry/ValueTree.hpp"

namespace {

using vavuzav::asset::file::RawDeflate;
using vavuzav::registry::Amf3;
using vavuzav::registry::ValueTree;

// Rows as UI layouts and action programs hold them: records of the same
// members, numbers, short texts that repeat, nested lists.
const ValueTree& dataSet() {
  // Built on the first call and kept for the life of the process, so all the benchmarks decode
  // encodings of one and the same tree.
  static const ValueTree tree = [] {
    ValueTree::Array rows;
    const char* kinds[] = {"image", "text", "button", "list", "gauge"};
    // Values follow from the row number alone, so the data is the same in each run. Row 7, for
    // example, has kind "button" (7 % 5 = 2), name "part_7", x 10.5, y -7, visible true (7 % 3 =
    // 1) and points 1.75, 2.75, 3.75, 4.75. Kinds repeat after 5 rows and names after 997, while
    // each label is unique.
    for (int i = 0; i < 245000; ++i) {
      ValueTree::Array points;
      for (int k = 0; k < 4; ++k) points.push_back(ValueTree::number(i * 0.25 + k));
      rows.push_back(ValueTree::object({
          {"id", ValueTree::integer(i)},
          {"kind", ValueTree::text(kinds[i % 5])},
          {"name", ValueTree::text("part_" + std::to_string(i % 997))},
          {"x", ValueTree::number(i * 1.5)},
          {"y", ValueTree::integer(-i)},
          {"visible", ValueTree::boolean(i % 3 != 0)},
          {"points", ValueTree::array(std::move(points))},
          {"label", ValueTree::text("label text of row " + std::to_string(i))},
      }));
    }
    return ValueTree::object({{"rows", ValueTree::array(std::move(rows))}});
  }();
  return tree;
}

// Each encoding is made once from the step before it: tree to AMF3, AMF3 to DEFLATE. Later calls
// hand back the kept bytes, which is why the timed loops can call these functions directly.
const std::vector<std::uint8_t>& amf3() {
  static const auto bytes = Amf3::write(dataSet());
  return bytes;
}
const std::vector<std::uint8_t>& deflated() {
  static const auto bytes = RawDeflate::deflate(amf3());
  return bytes;
}
const std::string& json() {
  static const std::string text = vavuzav::registry::toJson(dataSet());
  return text;
}

// The inflated buffer and the parsed tree are temporaries, so freeing them is part of the measured
// time.
void BM_Amf3AfterInflate(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(Amf3::parse(RawDeflate::inflate(deflated())));
  // The rate counts inflated AMF3 bytes, not the deflated input, so it can be read beside the
  // anchor's rate.
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(amf3().size()));
}

// The same inflation without the parse. A ratio of 1.50 would mean that parsing adds half of the
// inflation's time on top.
void BM_InflateAnchor(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(RawDeflate::inflate(deflated()));
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(amf3().size()));
}

void BM_JsonToTree(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(vavuzav::registry::parseJson(json()));
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(json().size()));
}

void BM_JsonDomAnchor(benchmark::State& state) {
  // Parser and padded copy are made once, outside the loop: simdjson reads past the end of the
  // text and needs the padding, and a reused parser keeps its buffers between iterations. The root
  // points into the parser's memory and holds until the next parse.
  simdjson::dom::parser parser;
  const simdjson::padded_string padded(json());
  for (auto _ : state) {
    simdjson::dom::element root;
    // A nonzero error code marks the run as failed. The reporter then stores no time for it and
    // the JSON ratio is not printed.
    if (parser.parse(padded).get(root)) state.SkipWithError("parse failed");
    benchmark::DoNotOptimize(root);
  }
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(json().size()));
}

// The function names double as the keys that main gives to printRatio, so a renamed benchmark
// needs its string there changed too.
BENCHMARK(BM_Amf3AfterInflate)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_InflateAnchor)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_JsonToTree)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_JsonDomAnchor)->Unit(benchmark::kMillisecond);

class RatioReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& r : runs) {
      // Aggregates such as mean and median are passed over, and with repetitions the last one
      // stays. The value is CPU time per iteration in the benchmark's own unit, so a ratio holds
      // only between benchmarks registered with the same unit.
      if (r.run_type == Run::RT_Iteration && !r.error_occurred) seconds_[r.run_name.function_name] = r.GetAdjustedCPUTime();
    }
  }
  void printRatio(const char* what, const char* a, const char* b) const {
    const auto x = seconds_.find(a);
    const auto y = seconds_.find(b);
    // Prints nothing when either side has no time, for instance because a filter left it out, or
    // when the divisor is zero.
    if (x == seconds_.end() || y == seconds_.end() || y->second <= 0) return;
    std::printf("%s: %.2f (%s / %s)\n", what, x->second / y->second, a, b);
  }

 private:
  std::map<std::string, double> seconds_;
};

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  // Besides printing the sizes, this line builds the tree and all the encodings before the first
  // benchmark starts, which keeps that work out of the timings.
  std::printf("data set: %zu bytes of AMF3 (%zu deflated), %zu bytes of JSON\n", amf3().size(), deflated().size(),
              json().size());
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  reporter.printRatio("AMF3 + raw DEFLATE decode against raw inflate alone", "BM_Amf3AfterInflate", "BM_InflateAnchor");
  reporter.printRatio("JSON into the value tree against the JSON library's DOM parse", "BM_JsonToTree",
                      "BM_JsonDomAnchor");
  benchmark::Shutdown();
  return 0;
}
