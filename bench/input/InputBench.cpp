// The input path's two steady costs, each reported with its ratio to an
// anchor measured in the same run:
// - the gateway's per-frame flush over 1,000 providers with a dispatcher
//   each and nothing booked, against the bare handler list walking 1,000
//   empty update steps (what any per-frame list of that size costs);
// - the record log's append rate: instant inputs encoded by the typed
//   serializer and appended as stored-log lines to a file sink, against
//   appending the same, already encoded line to the same sink.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "jp/tenu/kabo/core/GearHolderImpl.hpp"
#include "jp/tenu/kabo/core/handler/GenericGearDispatcher.hpp"
#include "jp/tenu/kabo/reproduce/LogwayKind.hpp"
#include "jp/tenu/kabo/reproduce/OperationHookForReproduce.hpp"
#include "jp/tenu/util/Note.hpp"
#include "platform/file/LocalFileSystem.hpp"
#include "vavuzav/NoteTag.hpp"
#include "vavuzav/StaticInit.hpp"
#include "vavuzav/TopDiffuseKey.hpp"
#include "vavuzav/config/core/DevConfig.hpp"
#include "vavuzav/context/Hook.hpp"
#include "vavuzav/context/SectionCommand.hpp"
#include "vavuzav/context/input/HookDispatcher.hpp"
#include "vavuzav/context/reproduce/AdvancedReproduce.hpp"
#include "vavuzav/context/reproduce/FileReproduceLogSink.hpp"
#include "vavuzav/context/reproduce/LogPartStruct.hpp"
#include "vavuzav/context/reproduce/LogPartStructCodec.hpp"
#include "vavuzav/context/reproduce/ReproduceLogWriter.hpp"

namespace {

using vavuzav::context::SectionCommand;
using vavuzav::context::input::HookDispatcherProvider;

// Sizes both the provider tree and the anchor's handler list, so their times divide like for like.
// The label printed in main spells out 1,000 and has to follow a change here.
constexpr int kProviders = 1000;

// Needs both bases: Tree books it as a child, which takes a gear holder, and also diffuses it as
// the LogicForHook. Its empty overrides keep the logic's own work out of the flush time.
class NullLogic : public jp::tenu::kabo::core::GearHolderImpl, public vavuzav::context::LogicForHook {
 public:
  void notifyEvent(const vavuzav::context::SectionCommandRecord&, const lang::SourcePos&) override {}
  void setSnapshot(const vavuzav::context::reproduce::SnapshotImpl&, const lang::SourcePos&) override {}
};
class NullOverlay : public jp::tenu::kabo::reproduce::OperationHookForReproduce {
 public:
  void notifyReproduceEvent(const jp::tenu::kabo::reproduce::ReproduceEvent&) override {}
  void finishReproduceReplay() override {}
};
// Errors passed in are dropped, so getServerError answers null whatever was saved before.
class NullCrash : public vavuzav::context::crash::CrashUtil {
 public:
  void saveServerError(std::shared_ptr<const vavuzav::common::error::DisplayableError>) override {}
  std::shared_ptr<const vavuzav::common::error::DisplayableError> getServerError() const override { return nullptr; }
  vavuzav::context::crash::FormattedError formatError(const vavuzav::common::error::DisplayableError&) const override {
    return {};
  }
  void writeLog(const std::string&, const std::string&, const std::string&, const std::string&, lang::Int) override {}
  void reportToServer() override {}
};

// A part of the tree with its own provider and one dispatcher.
class Scene : public jp::tenu::kabo::core::GearHolderImpl {
 public:
  // The provider is booked and diffused before the dispatcher it creates is booked, and every
  // Scene repeats this with a provider of its own. One Scene therefore adds exactly one provider
  // and one dispatcher to the tree.
  Scene() {
    gear.addPreparationHandler([](jp::tenu::kabo::core::GearPreparationTool& tool) {
      auto provider = tool.bookChild(std::make_shared<HookDispatcherProvider>());
      tool.diffuse<HookDispatcherProvider>(provider);
      tool.bookChild(provider->createHookDispatcher<SectionCommand::BackButton>(nullptr));
    });
  }
};

// The gateway in a tree with 1,000 providers, each with one dispatcher.
class Tree : public jp::tenu::kabo::core::GearHolderImpl {
 public:
  // The handlers only capture this; the shared pointers they read are member initializers, which
  // have run before this constructor's body.
  Tree() {
    gear.addPreparationHandler([this](jp::tenu::kabo::core::GearPreparationTool& tool) {
      tool.diffuseWithKey<vavuzav::context::reproduce::AdvancedReproduce>(reproduce,
                                                                          vavuzav::TopDiffuseKey::ReproduceKey);
      // The same hook object is diffused twice, here as HookForReproduce and below as
      // HookForDispatcher, so both lookups lead to the one gateway whose flush is timed.
      tool.diffuse<jp::tenu::kabo::reproduce::HookForReproduce>(hook);
      tool.diffuse<jp::tenu::kabo::reproduce::OperationHookForReproduce>(std::make_shared<NullOverlay>());
      tool.diffuse<vavuzav::context::LogicForHook>(logic);
      tool.diffuse<vavuzav::config::core::DevConfig>(std::make_shared<vavuzav::config::core::DevConfig>());
      tool.diffuse<vavuzav::context::crash::CrashUtil>(std::make_shared<NullCrash>());
      tool.diffuse<vavuzav::context::HookForDispatcher>(hook);
      tool.bookChild(reproduce);
      tool.bookChild(logic);
      tool.bookChild(hook);
    });
    // The scenes are added from the run handler, not booked during preparation, so they come after
    // the services above have been diffused. The reproduce calls follow the loop, when all the
    // scenes have been added.
    gear.addRunHandler([this] {
      for (int i = 0; i < kProviders; ++i) gear.addChild(std::make_shared<Scene>());
      reproduce->startOutFramePhase();
      reproduce->clear();
    });
  }
  std::shared_ptr<vavuzav::context::reproduce::AdvancedReproduce> reproduce =
      std::make_shared<vavuzav::context::reproduce::AdvancedReproduce>(false);
  std::shared_ptr<vavuzav::context::Hook> hook = std::make_shared<vavuzav::context::Hook>();
  std::shared_ptr<NullLogic> logic = std::make_shared<NullLogic>();
};

// Building and disposing the tree lie outside the loop, so only asyncUpdate is timed. An item here
// is one whole flush over all providers, not one provider.
void BM_GatewayFlush(benchmark::State& state) {
  auto tree = std::make_shared<Tree>();
  tree->gearOutside().initializeTop();
  for (auto _ : state) tree->hook->asyncUpdate();
  state.SetItemsProcessed(state.iterations());
  tree->gearOutside().disposeTop();
}

void BM_HandlerListAnchor(benchmark::State& state) {
  jp::tenu::kabo::core::handler::GenericGearDispatcher<> list;
  int calls = 0;
  // DoNotOptimize on the counter keeps the compiler from dropping the otherwise unused increments,
  // which would leave the anchor with less than one real call per handler.
  for (int i = 0; i < kProviders; ++i) list.add([&calls] { benchmark::DoNotOptimize(++calls); });
  for (auto _ : state) list.execute();
  state.SetItemsProcessed(state.iterations());
}

std::string logPath() { return (std::filesystem::temp_directory_path() / "vz-bench-input.log").string(); }

// The frame number also picks the input's value through frame % 2: frame 7 gives 1 and frame 8
// gives 0, so successive entries differ in both fields.
vavuzav::context::reproduce::LogPartStruct sampleEntry(lang::Int frame) {
  vavuzav::context::reproduce::LogPartStruct e{};
  e.f = frame;
  e.k = jp::tenu::kabo::reproduce::LogwayKind::Instant{vavuzav::context::SectionCommandRecord{
      SectionCommand::BackButton{vavuzav::context::BackButtonInput{frame % 2}}, vavuzav::context::HookDispatcherIndex{-1}}};
  return e;
}

// Both variants share the sink, the writer and the loop, and differ only in whether encoding
// happens inside the timed part. The branch is chosen at compile time and adds no test per entry.
template <bool kEncode>
void appendEntries(benchmark::State& state) {
  auto fs = std::make_shared<platform::file::LocalFileSystem>();
  auto sink = std::make_shared<vavuzav::context::reproduce::FileReproduceLogSink>(fs, logPath());
  vavuzav::context::reproduce::ReproduceLogWriter writer(sink);
  writer.begin();
  const std::string encoded = vavuzav::context::reproduce::LogPartStructCodec::encode(sampleEntry(1));
  lang::Int frame = 0;
  for (auto _ : state) {
    // Bounds the log during long runs by starting it anew with the clock stopped. This counts on
    // begin() setting the entry count back; otherwise every later pass would pause the timer.
    if (writer.entryCount() >= 200000) {
      state.PauseTiming();
      writer.begin();
      state.ResumeTiming();
    }
    if constexpr (kEncode) {
      writer.append(vavuzav::context::reproduce::LogPartStructCodec::encode(sampleEntry(++frame)));
    } else {
      writer.append(encoded);
    }
  }
  state.SetItemsProcessed(state.iterations());
  // The sink is closed before its file is removed, and the next variant uses the same path again.
  sink->close();
  std::filesystem::remove(logPath());
}
void BM_RecordLogAppend(benchmark::State& state) { appendEntries<true>(state); }
void BM_FileAppendAnchor(benchmark::State& state) { appendEntries<false>(state); }

// The reporter looks results up by these function names, and printRate needs the default
// nanosecond unit, so renaming a case or giving it a Unit affects the printed figures.
BENCHMARK(BM_GatewayFlush);
BENCHMARK(BM_HandlerListAnchor);
BENCHMARK(BM_RecordLogAppend);
BENCHMARK(BM_FileAppendAnchor);

class RatioReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& r : runs) {
      // Aggregates and failed runs are skipped. With repetitions, each run overwrites the one
      // before, so the last one counts.
      if (r.run_type == Run::RT_Iteration && !r.error_occurred) {
        seconds_[r.run_name.function_name] = r.GetAdjustedCPUTime();
      }
    }
  }
  void printRatio(const char* what, const char* a, const char* b) const {
    const auto x = seconds_.find(a);
    const auto y = seconds_.find(b);
    // A case left out by a benchmark filter has no entry, and then no line is printed. Otherwise,
    // 3,000 ns against 1,500 ns prints 2.00.
    if (x == seconds_.end() || y == seconds_.end() || y->second <= 0) return;
    std::printf("%s: %.2f (%s / %s)\n", what, x->second / y->second, a, b);
  }
  // Turns time per entry into a rate: 2,000 ns per append gives 1e9 / 2,000 = 500,000 entries per
  // second.
  void printRate() const {
    const auto x = seconds_.find("BM_RecordLogAppend");
    if (x == seconds_.end() || x->second <= 0) return;
    // Times are in the runs' unit, nanoseconds.
    std::printf("record-log append rate: %.0f entries per second\n", 1e9 / x->second);
  }

 private:
  std::map<std::string, double> seconds_;
};

}  // namespace

int main(int argc, char** argv) {
  vavuzav::runStaticInit();
  jp::tenu::util::Note::setTags({}, {vavuzav::NoteTag::CancelInput});
  benchmark::Initialize(&argc, argv);
  // Initialize has already taken the benchmark library's own flags out of argv, so whatever is
  // left is unknown and ends the program before anything runs.
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  // The ratios can only be printed after RunSpecifiedBenchmarks returns, since the reporter fills
  // its map while the cases run.
  reporter.printRatio("gateway flush of 1,000 providers against the bare handler list", "BM_GatewayFlush",
                      "BM_HandlerListAnchor");
  reporter.printRatio("record-log append through the serializer against appending the encoded line",
                      "BM_RecordLogAppend", "BM_FileAppendAnchor");
  reporter.printRate();
  benchmark::Shutdown();
  return 0;
}
