// A record log of 100,000 entries (back-key inputs and ready inputs,
// enumerations by index) encoded and decoded by the typed serializer, in JSON
// and in MessagePack, against parsing the same JSON into simdjson's own DOM:
// once one document a line, as the log stores them, and once as one array.
// The direct readers are measured against the general reader over a value
// stream too; the run ends with each decode's time over its anchor's (the
// fastest repetitions of each, so that every repetition counts, not the last).
//
// The anchors: both parsers find the document's structure with the
// processor's best kernel, picked at run time (AVX2 or AVX-512); only the
// on-demand walk over it (values, numbers, strings) is compiled for the
// build's target (plain x86-64: the portable "fallback" kernel). The DOM
// anchors are measured twice: on the run-time kernel (the fair one), and
// wholly on the build target's kernel (`simdjson::builtin_implementation()`,
// set as the active one while the parser is made), which is slower in both
// passes and so flatters the typed readers.
#include <benchmark/benchmark.h>

#include <simdjson.h>

#include <cstdio>
#include <utility>
#include <string>
#include <string_view>
#include <vector>

#include "common/MinimumRatioReporter.hpp"
#include "jp/tenu/kabo/reproduce/LogwayKind.hpp"
#include "vavuzav/StaticInit.hpp"
#include "vavuzav/context/SectionCommandRecord.hpp"
#include "vavuzav/context/reproduce/LogPartStruct.hpp"
#include "vavuzav/registry/Glue.hpp"
#include "vavuzav/registry/Registry.hpp"
#include "vavuzav/registry/TypedSerializer.hpp"

namespace {

using jp::tenu::kabo::reproduce::LogwayKind;
using vavuzav::context::SectionCommand;
using vavuzav::context::SectionCommandRecord;
using vavuzav::context::reproduce::LogPartStruct;
using vavuzav::registry::TypedSerializer;

constexpr int kEntries = 100000;

const vavuzav::registry::TypeDescriptor& entryType() {
  vavuzav::runStaticInit();
  return *vavuzav::registry::SerializedTypeRegistry::lookup("vavuzav.context.reproduce.LogPartStruct");
}

TypedSerializer logSerializer() {
  vavuzav::registry::SerializerSettings s;
  s.enumByIndex = true;
  return TypedSerializer(s);
}

const std::vector<LogPartStruct>& entries() {
  static const std::vector<LogPartStruct> log = [] {
    std::vector<LogPartStruct> out;
    out.reserve(kEntries);
    for (int i = 0; i < kEntries; ++i) {
      LogPartStruct e;
      e.f = i / 3;
      e.p = {i % 2};
      if (i % 5 == 4)
        e.k = LogwayKind::Ready{SectionCommandRecord{SectionCommand::LogicReady{}, {-1}}};
      else
        e.k = LogwayKind::Instant{SectionCommandRecord{SectionCommand::BackButton{{i % 2}}, {i % 7 - 1}}};
      out.push_back(e);
    }
    return out;
  }();
  return log;
}

const std::vector<std::string>& jsonLines() {
  static const std::vector<std::string> lines = [] {
    const auto s = logSerializer();
    std::vector<std::string> out;
    for (const auto& e : entries()) out.push_back(s.toJsonText(entryType(), e));
    return out;
  }();
  return lines;
}

std::int64_t jsonBytes() {
  std::int64_t n = 0;
  for (const auto& l : jsonLines()) n += static_cast<std::int64_t>(l.size());
  return n;
}

void EncodeJson(benchmark::State& state) {
  const auto s = logSerializer();
  const auto& d = entryType();
  for (auto _ : state)
    for (const auto& e : entries()) benchmark::DoNotOptimize(s.toJsonText(d, e));
  state.SetBytesProcessed(state.iterations() * jsonBytes());
}

// The lines as a log's reader holds them: each followed by memory the
// parser may read (the record-log reader's lines by the lines after them in
// the log's text, the anchor's by its padded strings' room), so that the
// text is read where it is.
void DecodeJson(benchmark::State& state) {
  const auto s = logSerializer();
  const auto& d = entryType();
  std::vector<std::string> padded;
  for (const auto& l : jsonLines()) padded.push_back(l + std::string(TypedSerializer::kJsonPadding, ' '));
  for (auto _ : state)
    for (const auto& l : padded) {
      const std::string_view text(l.data(), l.size() - TypedSerializer::kJsonPadding);
      benchmark::DoNotOptimize(s.fromJsonText<LogPartStruct>(d, text, l.size()));
    }
  state.SetBytesProcessed(state.iterations() * jsonBytes());
}

// The same lines from texts without room after them: each copied into the
// parser's buffer first.
void DecodeJsonCopied(benchmark::State& state) {
  const auto s = logSerializer();
  const auto& d = entryType();
  for (auto _ : state)
    for (const auto& l : jsonLines()) benchmark::DoNotOptimize(s.fromJsonText<LogPartStruct>(d, l));
  state.SetBytesProcessed(state.iterations() * jsonBytes());
}

void DecodeJsonReference(benchmark::State& state) {
  const auto s = logSerializer();
  const auto& d = entryType();
  for (auto _ : state)
    for (const auto& l : jsonLines()) {
      LogPartStruct e;
      s.readJsonReference(d, &e, l);
      benchmark::DoNotOptimize(e);
    }
  state.SetBytesProcessed(state.iterations() * jsonBytes());
}

// The DOM parser on the kernel the on-demand reader was compiled for, while
// it lives (the DOM picks its kernel when it first allocates).
class SameKernel {
 public:
  SameKernel() : before_(simdjson::get_active_implementation()) {
    simdjson::get_active_implementation() = simdjson::builtin_implementation();
  }
  ~SameKernel() { simdjson::get_active_implementation() = before_; }
  SameKernel(const SameKernel&) = delete;
  SameKernel& operator=(const SameKernel&) = delete;

 private:
  const simdjson::implementation* before_;
};

// The anchor: the same lines into the JSON library's DOM, nothing typed.
void ParseJsonDom(benchmark::State& state) {
  simdjson::dom::parser parser;
  std::vector<simdjson::padded_string> padded;
  for (const auto& l : jsonLines()) padded.emplace_back(l);
  for (auto _ : state)
    for (const auto& p : padded) {
      simdjson::dom::element root;
      if (parser.parse(p).get(root)) state.SkipWithError("parse failed");
      benchmark::DoNotOptimize(root);
    }
  state.SetBytesProcessed(state.iterations() * jsonBytes());
}

void ParseJsonDomSameKernel(benchmark::State& state) {
  const SameKernel kernel;
  ParseJsonDom(state);
}

void EncodeMessagePack(benchmark::State& state) {
  const auto s = logSerializer();
  const auto& d = entryType();
  for (auto _ : state)
    for (const auto& e : entries()) benchmark::DoNotOptimize(s.toMessagePack(d, e));
}

void DecodeMessagePack(benchmark::State& state) {
  const auto s = logSerializer();
  const auto& d = entryType();
  std::vector<lang::Bytes> packed;
  for (const auto& e : entries()) packed.push_back(s.toMessagePack(d, e));
  for (auto _ : state)
    for (const auto& p : packed) benchmark::DoNotOptimize(s.fromMessagePack<LogPartStruct>(d, p));
}

void DecodeMessagePackReference(benchmark::State& state) {
  const auto s = logSerializer();
  const auto& d = entryType();
  std::vector<lang::Bytes> packed;
  for (const auto& e : entries()) packed.push_back(s.toMessagePack(d, e));
  for (auto _ : state)
    for (const auto& p : packed) {
      LogPartStruct e;
      s.readMessagePackReference(d, &e, p);
      benchmark::DoNotOptimize(e);
    }
}

// The whole log as one array, through a descriptor made here for it.
const vavuzav::registry::TypeDescriptor& logType() {
  using Log = std::vector<LogPartStruct>;
  static constexpr auto ops = vavuzav::registry::glue::sequenceOps<Log>();
  static const vavuzav::registry::TypeDescriptor d(
      vavuzav::registry::TypeDescriptor::Collection{{entryType().key, entryType().index},
                                                    vavuzav::registry::CollectionFlavour::Array},
      "Array<vavuzav.context.reproduce.LogPartStruct>", vavuzav::registry::kUnregistered, &ops,
      vavuzav::registry::typeTag<Log>());
  return d;
}

const std::string& jsonDocument() {
  static const std::string doc = logSerializer().toJsonText(logType(), entries());
  return doc;
}

void EncodeJsonDocument(benchmark::State& state) {
  const auto s = logSerializer();
  for (auto _ : state) benchmark::DoNotOptimize(s.toJsonText(logType(), entries()));
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(jsonDocument().size()));
}

void DecodeJsonDocument(benchmark::State& state) {
  const auto s = logSerializer();
  for (auto _ : state) benchmark::DoNotOptimize(s.fromJsonText<std::vector<LogPartStruct>>(logType(), jsonDocument()));
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(jsonDocument().size()));
}

void ParseJsonDocumentDom(benchmark::State& state) {
  simdjson::dom::parser parser;
  const simdjson::padded_string padded(jsonDocument());
  for (auto _ : state) {
    simdjson::dom::element root;
    if (parser.parse(padded).get(root)) state.SkipWithError("parse failed");
    benchmark::DoNotOptimize(root);
  }
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(jsonDocument().size()));
}

void ParseJsonDocumentDomSameKernel(benchmark::State& state) {
  const SameKernel kernel;
  ParseJsonDocumentDom(state);
}

void DecodeJsonDocumentReference(benchmark::State& state) {
  const auto s = logSerializer();
  for (auto _ : state) {
    std::vector<LogPartStruct> log;
    s.readJsonReference(logType(), &log, jsonDocument());
    benchmark::DoNotOptimize(log);
  }
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(jsonDocument().size()));
}

void DecodeMessagePackDocument(benchmark::State& state) {
  const auto s = logSerializer();
  const auto packed = s.toMessagePack(logType(), entries());
  for (auto _ : state) benchmark::DoNotOptimize(s.fromMessagePack<std::vector<LogPartStruct>>(logType(), packed));
}

void DecodeMessagePackDocumentReference(benchmark::State& state) {
  const auto s = logSerializer();
  const auto packed = s.toMessagePack(logType(), entries());
  for (auto _ : state) {
    std::vector<LogPartStruct> log;
    s.readMessagePackReference(logType(), &log, packed);
    benchmark::DoNotOptimize(log);
  }
}

BENCHMARK(EncodeJson)->Unit(benchmark::kMillisecond);
BENCHMARK(DecodeJson)->Unit(benchmark::kMillisecond);
BENCHMARK(DecodeJsonCopied)->Unit(benchmark::kMillisecond);
BENCHMARK(DecodeJsonReference)->Unit(benchmark::kMillisecond);
BENCHMARK(ParseJsonDom)->Unit(benchmark::kMillisecond);
BENCHMARK(ParseJsonDomSameKernel)->Unit(benchmark::kMillisecond);
BENCHMARK(EncodeMessagePack)->Unit(benchmark::kMillisecond);
BENCHMARK(DecodeMessagePack)->Unit(benchmark::kMillisecond);
BENCHMARK(DecodeMessagePackReference)->Unit(benchmark::kMillisecond);
BENCHMARK(EncodeJsonDocument)->Unit(benchmark::kMillisecond);
BENCHMARK(DecodeJsonDocument)->Unit(benchmark::kMillisecond);
BENCHMARK(DecodeJsonDocumentReference)->Unit(benchmark::kMillisecond);
BENCHMARK(ParseJsonDocumentDom)->Unit(benchmark::kMillisecond);
BENCHMARK(ParseJsonDocumentDomSameKernel)->Unit(benchmark::kMillisecond);
BENCHMARK(DecodeMessagePackDocument)->Unit(benchmark::kMillisecond);
BENCHMARK(DecodeMessagePackDocumentReference)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  bench::MinimumRatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  // Typed decode over the DOM parse of the same text (goal: at most 1.0),
  // against the DOM on its run-time kernel and on the on-demand reader's.
  std::printf("on-demand kernel: %s; DOM run-time kernel: %s\n",
              std::string(simdjson::builtin_implementation()->name()).c_str(),
              std::string(simdjson::get_active_implementation()->name()).c_str());
  const std::pair<const char*, const char*> ratios[] = {
      {"DecodeJson", "ParseJsonDom"},
      {"DecodeJsonCopied", "ParseJsonDom"},
      {"DecodeJsonReference", "ParseJsonDom"},
      {"DecodeMessagePack", "ParseJsonDom"},
      {"DecodeMessagePackReference", "ParseJsonDom"},
      {"DecodeJsonDocument", "ParseJsonDocumentDom"},
      {"DecodeJsonDocumentReference", "ParseJsonDocumentDom"},
      {"DecodeMessagePackDocument", "ParseJsonDocumentDom"},
      {"DecodeMessagePackDocumentReference", "ParseJsonDocumentDom"},
  };
  for (const auto& [what, anchor] : ratios) {
    const double a = reporter.least(what);
    if (a < 0) continue;
    std::printf("%-36s", what);
    for (const std::string& b : {std::string(anchor), std::string(anchor) + "SameKernel"}) {
      const double x = reporter.least(b);
      if (x > 0) std::printf("   / %-32s %6.2fx", b.c_str(), a / x);
    }
    std::printf("\n");
  }
  benchmark::Shutdown();
  return 0;
}
