// Decoding a master file set against the physical limit: inflating the same
// compressed bytes with zlib alone.
//
// The set (VZ_BENCH_MASTER_MB megabytes of files, 50 by default) is made by
// the encoder: tables keyed by integer id over one-row leaves, tables with
// two key levels over leaves of several rows, and whole-table leaves, with
// varied cells. "Decode" reads every map and every row of every file as a
// table reader does; "RawInflate" inflates every zlib stream of the same
// files into buffers of the known size. The ratio of the two is printed at
// the end.
#include <benchmark/benchmark.h>
#include <zlib.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <iostream>
#include <map>
#include <string>
#include <vector>

#include "vavuzav/asset/master/IMasterBinary.hpp"
#include "vavuzav/asset/master/MasterFileEncoder.hpp"
#include "vavuzav/asset/master/SeekableDataInput.hpp"
#include "vavuzav/asset/master/Zlib.hpp"

namespace {

using namespace vavuzav::asset::master;

// Offset and length locate one compressed stream inside files[file]. The inflated size stays 0
// until fileSet has measured it.
struct Stream {
  std::size_t file;
  std::int64_t offset;
  std::int64_t length;
  std::size_t inflated;
};

struct FileSet {
  std::vector<std::vector<std::uint8_t>> files;
  std::vector<int> shapes;  // 0 id -> row, 1 id -> id -> rows, 2 one leaf
  std::vector<Stream> streams;
  // Sum of the encoded file sizes, so both benchmarks report their rate over compressed bytes.
  std::size_t bytes = 0;
};

// A xorshift generator with a fixed start, so each run draws from the same sequence. The state
// must never be zero, since shifts and xors of zero give zero again.
struct Rng {
  std::uint64_t s = 0x9E3779B97F4A7C15ull;
  std::uint32_t next() {
    s ^= s << 13;
    s ^= s >> 7;
    s ^= s << 17;
    return static_cast<std::uint32_t>(s);
  }
  // Draws from 0 to n - 1; n must not be zero.
  std::uint32_t below(std::uint32_t n) { return next() % n; }
};

// Builds ten cells that mix what a table may hold: plain numbers, a word with a suffix, a decimal,
// a list or call, and text that is empty about one time in three or else has a comma and quotes.
Row makeRow(Rng& rng, lang::Int id) {
  static const char* words[] = {"slime", "golem", "knight", "archer", "fire", "water", "wind", "light", "dark"};
  Row r;
  r.push_back(std::to_string(id));
  r.push_back(std::string(words[rng.below(9)]) + "_" + std::to_string(rng.below(100000)));
  for (int i = 0; i < 5; ++i) r.push_back(std::to_string(rng.below(1000000)));
  r.push_back(std::to_string(rng.below(1000)) + "." + std::to_string(rng.below(1000)));
  r.push_back(rng.below(4) == 0 ? "[1,2,3]" : "Buff(Attack," + std::to_string(rng.below(50)) + ")");
  r.push_back(rng.below(3) == 0 ? "" : "note, with \"quotes\"");
  return r;
}

// Walks the index levels down to the leaves and notes where each zlib stream lies. Depth counts
// the keyed levels already passed, so shape 0 has its leaves at depth 1, shape 1 at depth 2, and
// shape 2 is a leaf at the root. A leaf slice is one stream from end to end.
void recordStreams(FileSet& set, std::size_t file, const MasterBinarySlice& s, int shape, int depth) {
  if ((shape == 0 && depth == 1) || (shape == 1 && depth == 2) || shape == 2) {
    set.streams.push_back({file, s.offset, s.length, 0});
    return;
  }
  KeyedIndex index = s.readIndex();
  std::int64_t n = 0;
  // An index slice begins with the four-byte length of its compressed index, and the stream
  // follows it, hence the + 4 below. The position is set explicitly because the slices of a file
  // share one input.
  s.stream->setPosition(s.offset);
  n = s.stream->readInt();
  set.streams.push_back({file, s.offset + 4, n, 0});
  for (const auto& c : index.children) recordStreams(set, file, s.child(index, c), shape, depth + 1);
}

// The set is built on the first call and then shared by both benchmarks and the reporter. The
// benchmarks fetch it before their loops, which keeps encoding out of the measured time.
const FileSet& fileSet() {
  static FileSet set = [] {
    FileSet out;
    const char* env = std::getenv("VZ_BENCH_MASTER_MB");
    // Megabytes to bytes: 50 becomes 52,428,800. Text that is not a number reads as 0 and gives an
    // empty set.
    std::size_t target = static_cast<std::size_t>(env ? std::atol(env) : 50) << 20;
    Rng rng;
    // Whole files are added until the target is reached, so the last one may overshoot it.
    while (out.bytes < target) {
      // Of every ten files the first seven get shape 0, the next two shape 1 and the last shape 2;
      // file 17, for instance, has remainder 7 and so shape 1.
      int shape = static_cast<int>(out.files.size() % 10 < 7 ? 0 : out.files.size() % 10 < 9 ? 1 : 2);
      MasterNode root = shape == 2 ? MasterNode::leaf({}) : MasterNode::keyed();
      if (shape == 0) {
        for (lang::Int id = 1; id <= 20000; ++id) root.add(id, MasterNode::leaf({makeRow(rng, id)}));
      } else if (shape == 1) {
        // 400 ids of 10 levels of 5 rows make 20,000 rows, as many as a shape 0 file has, but in
        // 4,000 leaves instead of 20,000.
        for (lang::Int id = 1; id <= 400; ++id) {
          auto levels = MasterNode::keyed();
          for (lang::Int lv = 1; lv <= 10; ++lv) {
            Table rows;
            for (int k = 0; k < 5; ++k) rows.push_back(makeRow(rng, lv));
            levels.add(lv, MasterNode::leaf(rows));
          }
          root.add(id, std::move(levels));
        }
      } else {
        Table rows;
        for (lang::Int id = 1; id <= 30000; ++id) rows.push_back(makeRow(rng, id));
        root = MasterNode::leaf(rows);
      }
      out.files.push_back(encodeMasterFile(root));
      out.shapes.push_back(shape);
      out.bytes += out.files.back().size();
    }
    for (std::size_t f = 0; f < out.files.size(); ++f) {
      auto in = SeekableDataInput::fromBytes(out.files[f]);
      recordStreams(out, f, MasterBinarySlice{in, 0, static_cast<lang::Int>(out.files[f].size()), "bench"},
                    out.shapes[f], 0);
    }
    // Each stream is inflated once here to learn its size, so that RawInflate can hand zlib a
    // buffer of exactly the right length.
    for (auto& s : out.streams) {
      const auto& file = out.files[s.file];
      s.inflated = inflateZlib(file.data() + s.offset, static_cast<std::size_t>(s.length), kMaxInflatedBytes, "").size();
    }
    return out;
  }();
  return set;
}

// Input and root are built anew on each call, so opening the file is part of the measured time.
// Summing the cell counts gives every row read a use.
std::size_t decodeFile(const std::vector<std::uint8_t>& bytes, int shape) {
  auto in = SeekableDataInput::fromBytes(bytes);
  MasterBinary root(MasterBinarySlice{in, 0, static_cast<lang::Int>(bytes.size()), "bench"});
  std::size_t cells = 0;
  if (shape == 2) {
    for (const auto& r : root.getTable()) cells += r.size();
    return cells;
  }
  auto ids = root.getIntMap();
  for (lang::Int i = 0; i < ids->length(); ++i) {
    auto child = ids->getByIndex(i);
    if (shape == 0) {
      cells += child->getRow().size();
    } else {
      auto levels = child->getIntMap();
      for (lang::Int j = 0; j < levels->length(); ++j)
        for (const auto& r : levels->getByIndex(j)->getTable()) cells += r.size();
    }
  }
  return cells;
}

void Decode(benchmark::State& state) {
  const FileSet& set = fileSet();
  for (auto _ : state) {
    std::size_t cells = 0;
    for (std::size_t f = 0; f < set.files.size(); ++f) cells += decodeFile(set.files[f], set.shapes[f]);
    benchmark::DoNotOptimize(cells);
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * set.bytes));
}

void RawInflate(benchmark::State& state) {
  const FileSet& set = fileSet();
  // Kept outside the loop so that its capacity is reused from stream to stream.
  std::vector<std::uint8_t> out;
  for (auto _ : state) {
    std::size_t total = 0;
    for (const auto& s : set.streams) {
      out.resize(s.inflated);
      // Goes in as the room available and comes back as the number of bytes written.
      uLongf n = static_cast<uLongf>(s.inflated);
      int rc = uncompress(out.data(), &n, set.files[s.file].data() + s.offset, static_cast<uLong>(s.length));
      // A run marked this way is left out of the ratio by ReportRuns.
      if (rc != Z_OK) state.SkipWithError("inflate failed");
      total += n;
    }
    benchmark::DoNotOptimize(total);
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * set.bytes));
}

BENCHMARK(Decode)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(RawInflate)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// The ratio of the two benchmarks' median times: under repetitions, the
// median aggregate of each (or the median of its repetitions where no
// aggregate is reported); a single run stands for itself.
class RatioReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const auto& r : runs) {
      if (r.error_occurred) continue;
      // Results may arrive over several calls, so they are gathered by function name until
      // Finalize. The name carries no option suffix, which lets the plain lookups there match.
      Times& t = times_[r.run_name.function_name];
      if (r.run_type == Run::RT_Iteration) {
        t.runs.push_back(r.GetAdjustedRealTime());
      } else if (r.aggregate_name == "median") {
        t.median = r.GetAdjustedRealTime();
      }
    }
    ConsoleReporter::ReportRuns(runs);
  }
  void Finalize() override {
    ConsoleReporter::Finalize();
    const double decode = median("Decode");
    const double inflate = median("RawInflate");
    // A benchmark that was filtered out or failed has a negative median; then no ratio is printed
    // and the set is not built just for the report.
    if (decode > 0 && inflate > 0) {
      std::cout << "master set: " << fileSet().files.size() << " files, " << (fileSet().bytes >> 20) << " MB, "
                << fileSet().streams.size() << " zlib streams\n"
                << "decode / raw inflate: " << decode / inflate << " (median times)\n";
    }
  }

 private:
  struct Times {
    std::vector<double> runs;
    double median = -1;
  };
  // The median time of a benchmark; negative when it did not run.
  double median(const std::string& name) {
    const auto at = times_.find(name);
    if (at == times_.end()) return -1;
    Times& t = at->second;
    if (t.median >= 0) return t.median;
    if (t.runs.empty()) return -1;
    std::sort(t.runs.begin(), t.runs.end());
    const std::size_t n = t.runs.size();
    // Runs of 5, 7 and 9 give 7; runs of 4, 6, 8 and 10 give the mean of the middle two, also 7.
    return n % 2 == 1 ? t.runs[n / 2] : (t.runs[n / 2 - 1] + t.runs[n / 2]) / 2;
  }
  std::map<std::string, Times> times_;
};

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  return 0;
}
