// Unpacking a synthetic archive of about 150 MB of contents (thousands of
// deflated files of mixed sizes, written by the ZIP library):
// - into memory: the in-memory reader's unzip of every entry against the
//   ZIP library's own extraction loop over the same buffer (both bound by
//   inflation; goal: within 1.1x);
// - into a directory: the updater's extraction with ten writes in flight
//   against the library's loop writing each file as it goes (goal: within
//   1.2x).
// Each ratio is printed at the end.
#include <benchmark/benchmark.h>
#include <minizip/unzip.h>
#include <minizip/zip.h>
#include <stdlib.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/EventQueue.hpp"
#include "platform/file/LocalFileSystem.hpp"
#include "update/ZipExtrator.hpp"
#include "update/ZipFileReaderBytes.hpp"
#include "vavuzav/asset/file/MemoryZipIo.hpp"

namespace {

using vavuzav::asset::file::MemoryZipBuffer;
using vavuzav::asset::file::memoryZipIo;

// Text-like contents: words from a small vocabulary with numbers, so that
// deflate finds matches but not runs.
std::string contents(std::size_t size, unsigned seed) {
  static const char* words[] = {"asset ", "frame ", "parts ", "vavuzav ", "timeline ", "ability ", "0x3f ", "mana "};
  std::string out;
  // The last turn can overshoot: it starts at least one short of size and adds up to 9 characters
  // of word and 6 of number and newline, so 16 spare are enough to avoid a reallocation.
  out.reserve(size + 16);
  unsigned x = seed * 2654435761u + 1;
  while (out.size() < size) {
    x = x * 1103515245u + 12345u;
    // Picks by the higher bits, since the low bits of such a generator repeat in short cycles.
    // Seed 0 starts with x = 1; the first step gives 1103527590, which shifted is 16838 and leaves
    // 6 modulo 8, so the text begins with "0x3f ".
    out += words[(x >> 16) % 8];
    if ((x >> 8) % 5 == 0) out += std::to_string(x % 100000) + "\n";
  }
  out.resize(size);
  return out;
}

const std::vector<std::uint8_t>& archive() {
  static const std::vector<std::uint8_t> bytes = [] {
    MemoryZipBuffer buffer;
    zlib_filefunc64_def io = memoryZipIo(buffer);
    zipFile zf = zipOpen2_64("memory", APPEND_STATUS_CREATE, nullptr, &io);
    std::size_t total = 0;
    // total counts the contents before compression, up to 150 * 2^20 = 157286400 bytes. The sizes
    // follow from i alone: 1048576 for i = 0, 8943 for i = 1, 1050426 for i = 50.
    for (unsigned i = 0; total < 150u << 20; ++i) {
      // Mostly small files, some large ones.
      const std::size_t size = i % 50 == 0 ? (1u << 20) + i * 37 % 65536 : 1024 + (i * 7919) % 60000;
      const std::string data = contents(size, i);
      const std::string name = "dir" + std::to_string(i % 40) + "/file" + std::to_string(i) + ".bin";
      zip_fileinfo info{};
      zipOpenNewFileInZip64(zf, name.c_str(), &info, nullptr, 0, nullptr, 0, nullptr, Z_DEFLATED, Z_DEFAULT_COMPRESSION, 0);
      zipWriteInFileInZip(zf, data.data(), static_cast<unsigned>(data.size()));
      zipCloseFileInZip(zf);
      total += size;
    }
    zipClose(zf, nullptr);
    // zipClose has to come first, as it writes the central directory that readers find the entries
    // by. bytes is a member of a local, which a plain return would copy, so the move is spelled
    // out.
    return std::move(buffer.bytes);
  }();
  return bytes;
}

std::size_t entryCount() {
  update::ZipFileReaderBytes reader;
  reader.open(archive());
  return reader.getEntries().size();
}

// Opening the reader is timed, as opening is in libraryLoop. out already sums all passes, so it is
// not multiplied by the iteration count.
void BM_ReaderUnzipEveryEntry(benchmark::State& state) {
  std::int64_t out = 0;
  for (auto _ : state) {
    update::ZipFileReaderBytes reader;
    reader.open(archive());
    for (const auto& e : reader.getEntries()) {
      auto bytes = reader.unzip(e);
      out += static_cast<std::int64_t>(bytes.size());
      benchmark::DoNotOptimize(bytes.data());
    }
  }
  state.SetBytesProcessed(out);
}

// The library's loop over the same buffer through its memory hooks.
template <class Sink>
std::int64_t libraryLoop(Sink&& sink) {
  // One copy of the archive for the hooks, made once: reading only moves
  // its position.
  static MemoryZipBuffer buffer{archive(), 0};
  // The buffer is static and keeps the position where the last call stopped, so it is set back
  // before the hooks use it.
  buffer.position = 0;
  zlib_filefunc64_def io = memoryZipIo(buffer);
  unzFile uf = unzOpen2_64("memory", &io);
  std::int64_t out = 0;
  std::vector<char> data;
  for (int rc = unzGoToFirstFile(uf); rc == UNZ_OK; rc = unzGoToNextFile(uf)) {
    unz_file_info64 info;
    char name[512];
    unzGetCurrentFileInfo64(uf, &info, name, sizeof name, nullptr, 0, nullptr, 0);
    // Knowing the full size lets one read take the whole entry. data is reused, so its memory
    // grows to the largest entry and then stays.
    data.resize(info.uncompressed_size);
    unzOpenCurrentFile(uf);
    const int n = unzReadCurrentFile(uf, data.data(), static_cast<unsigned>(data.size()));
    unzCloseCurrentFile(uf);
    out += n;
    // name and data are overwritten on the next turn, so a sink must finish with them before it
    // returns.
    sink(name, data);
  }
  unzClose(uf);
  return out;
}

void BM_LibraryUnzipEveryEntry(benchmark::State& state) {
  std::int64_t out = 0;
  for (auto _ : state) out += libraryLoop([](const char*, const std::vector<char>& d) { benchmark::DoNotOptimize(d.data()); });
  state.SetBytesProcessed(out);
}

std::string freshDirectory() {
  std::string pattern = (std::filesystem::temp_directory_path() / "vz-bench-update-XXXXXX").string();
  if (!mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
  return pattern;
}

void BM_ExtratorIntoDirectory(benchmark::State& state) {
  const std::string dir = freshDirectory();
  auto events = std::make_shared<platform::EventQueue>();
  auto fs = std::make_shared<platform::file::LocalFileSystem>(events, dir, dir, dir);
  for (auto _ : state) {
    // Deleting the last output and copying the archive are kept out of the time; on the first pass
    // there is nothing to delete.
    state.PauseTiming();
    std::filesystem::remove_all(dir + "/out");
    std::vector<std::uint8_t> bytes = archive();
    bool done = false;
    state.ResumeTiming();
    // Both callbacks set done; if the failing one did not, the pump loop below would never end.
    // They hold a reference to done, so the extraction must finish within this pass.
    update::ZipExtrator x({nullptr, nullptr, fs}, "bench", [&](const std::string&) { done = true; },
                          [&](const std::string&, const std::string& m) { state.SkipWithError(m.c_str()); done = true; });
    x.startExtra(dir + "/out", bytes);
    while (!done) events->pump();
    events->drain();
  }
  std::filesystem::remove_all(dir);
}

void BM_LibraryIntoDirectory(benchmark::State& state) {
  const std::string dir = freshDirectory();
  for (auto _ : state) {
    state.PauseTiming();
    std::filesystem::remove_all(dir + "/out");
    state.ResumeTiming();
    libraryLoop([&](const char* name, const std::vector<char>& d) {
      const std::filesystem::path target = std::filesystem::path(dir) / "out" / name;
      std::filesystem::create_directories(target.parent_path());
      // The stream is a temporary, so the file is closed at the end of this statement, before the
      // next entry is inflated.
      std::ofstream(target, std::ios::binary).write(d.data(), static_cast<std::streamsize>(d.size()));
    });
  }
  std::filesystem::remove_all(dir);
}

// A fixed pass count adds a suffix to the benchmark's full name, so the reporter has to key on
// function_name for the lookups in main to match.
BENCHMARK(BM_ReaderUnzipEveryEntry)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_LibraryUnzipEveryEntry)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_ExtratorIntoDirectory)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(BM_LibraryIntoDirectory)->Unit(benchmark::kMillisecond)->Iterations(2);

class RatioReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& r : runs) {
      // Aggregate rows and failed runs are left out. The value is in the registered unit,
      // milliseconds for all four, which cancels in the ratio.
      if (r.run_type == Run::RT_Iteration && !r.error_occurred) seconds_[r.run_name.function_name] = r.GetAdjustedRealTime();
    }
  }
  void printRatio(const char* what, const char* a, const char* b) const {
    const auto x = seconds_.find(a);
    const auto y = seconds_.find(b);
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
  // The first call to archive() builds it, here and outside the measured loops; otherwise a
  // benchmark could pay for it in its first pass.
  std::printf("archive: %zu bytes, %zu entries\n", archive().size(), entryCount());
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  // 220 ms against 200 ms would print 1.10, just on the goal. If either benchmark was filtered
  // out, the line is not printed.
  reporter.printRatio("in memory: the reader's unzip of every entry against the library's loop (goal 1.1)",
                      "BM_ReaderUnzipEveryEntry", "BM_LibraryUnzipEveryEntry");
  reporter.printRatio("into a directory: the updater's extraction against the library's loop (goal 1.2)",
                      "BM_ExtratorIntoDirectory", "BM_LibraryIntoDirectory");
  benchmark::Shutdown();
  return 0;
}
