// Cost of one save of a large misc record, as every change of it costs on
// the frame thread: the record's compact JSON text (about 60 KB, grown by
// per-quest party choices), its merge with the members the record does not
// know, compression, the temporary file and the rename, on the machine's
// own file system. The anchor is zlib compressing the same text alone; the
// goal is a save within 2x of it. The ratio is printed at the end.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/file/LocalFileSystem.hpp"
#include "vavuzav/StaticInit.hpp"
#include "vavuzav/context/localStore/LocalStoreFiles.hpp"
#include "vavuzav/registry/Registry.hpp"
#include "vavuzav/registry/TypedSerializer.hpp"
#include "vavuzav/remote/util/CompressUtil.hpp"

namespace {

namespace ls = vavuzav::common::data::localStore;
using vavuzav::context::localStore::LocalStoreFiles;

// A record whose text is just under 60 KB.
ls::StoredMiscData largeRecord() {
  auto record = LocalStoreFiles::defaultMiscData();
  for (int i = 0; i < 900; ++i) {
    ls::SelectedPartyForEachQuest e;
    e.questCategory = {1 + i % 20};
    e.questId = {100000 + i * 7};
    e.playKind = {i % 2};
    e.partyId = {1 + i % 10};
    record.selectedParty.partyForEachQuest.push_back(e);
  }
  return record;
}

std::string textOf(const ls::StoredMiscData& record) {
  const auto* d = vavuzav::registry::SerializedTypeRegistry::lookup(ls::StoredMiscData::kTypeName);
  return vavuzav::registry::TypedSerializer().toJsonText(*d, record);
}

struct Directory {
  std::filesystem::path path =
      std::filesystem::temp_directory_path() / ("vz-localstore-bench-" + std::to_string(::getpid()));
  Directory() { std::filesystem::create_directories(path); }
  ~Directory() { std::filesystem::remove_all(path); }
};

void SaveOfALargeMiscRecord(benchmark::State& state) {
  vavuzav::runStaticInit();
  Directory dir;
  auto fs = std::make_shared<platform::file::LocalFileSystem>(nullptr, dir.path.string(), dir.path.string(),
                                                              dir.path.string());
  LocalStoreFiles files(fs, dir.path.string(), 0.7);
  const auto record = largeRecord();
  state.counters["text_bytes"] = static_cast<double>(textOf(record).size());
  for (auto _ : state) files.saveMiscData(record);
}

// The anchor.
void CompressionOfTheSameTextAlone(benchmark::State& state) {
  vavuzav::runStaticInit();
  const std::string text = textOf(largeRecord());
  state.counters["text_bytes"] = static_cast<double>(text.size());
  for (auto _ : state) benchmark::DoNotOptimize(vavuzav::remote::util::CompressUtil::compressString(text));
}

BENCHMARK(SaveOfALargeMiscRecord)->Unit(benchmark::kMicrosecond);
BENCHMARK(CompressionOfTheSameTextAlone)->Unit(benchmark::kMicrosecond);

// The ratio of the pair, measured in one run, printed after the table.
class RatioReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const auto& r : runs) times_[r.benchmark_name()] = r.GetAdjustedRealTime();
  }
  void Finalize() override {
    ConsoleReporter::Finalize();
    const std::string a = "SaveOfALargeMiscRecord", b = "CompressionOfTheSameTextAlone";
    if (times_.count(a) && times_.count(b) && times_[b] > 0)
      std::printf("%s / %s = %.2fx (goal: at most 2x)\n", a.c_str(), b.c_str(), times_[a] / times_[b]);
  }

 private:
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
