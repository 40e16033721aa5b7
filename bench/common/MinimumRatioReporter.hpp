#pragma once
// The console reporter of the benchmarks that print ratios against an
// anchor measured in the same run: a ratio is taken between the fastest
// repetitions of the two (the least CPU time per iteration of each, so
// that a neighbour's load on a shared machine in one repetition does not
// decide it), not between whichever repetitions came last. Where only
// aggregates are reported (--benchmark_report_aggregates_only), a "min"
// aggregate of a benchmark stands for its repetitions. A benchmark is named
// without its repetition count ("BM_X/7", not "BM_X/7/repeats:9"), however
// many repetitions it registers or the command line asks for.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

namespace bench {

class MinimumRatioReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& r : runs) {
      if (r.error_occurred) continue;
      const bool minimum = r.run_type == Run::RT_Aggregate && r.aggregate_name == "min";
      if (r.run_type != Run::RT_Iteration && !minimum) continue;
      const double seconds = r.GetAdjustedCPUTime();
      benchmark::BenchmarkName name = r.run_name;
      name.repetitions.clear();
      const auto [at, added] = least_.emplace(name.str(), seconds);
      if (!added) at->second = std::min(at->second, seconds);
    }
  }
  // The fastest repetition of a, or a negative value when it did not run.
  double least(const std::string& a) const {
    const auto x = least_.find(a);
    return x == least_.end() ? -1 : x->second;
  }
  void printRatio(const char* what, const char* a, const char* b, double goal) const {
    const double x = least(a);
    const double y = least(b);
    if (x < 0 || y <= 0) return;
    std::printf("%s: %.2f (%s / %s, fastest repetitions; goal at most %.1f)\n", what, x / y, a, b, goal);
  }

 private:
  std::map<std::string, double> least_;
};

}  // namespace bench
