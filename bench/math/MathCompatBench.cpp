// Cost of the software math against the platform's libm on the argument
// ranges the physics engines use. Each "Ratio" benchmark times both over the
// same inputs in one run and reports compat_ns, libm_ns (per call) and
// ratio = compat / libm as counters.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <cstdint>
#include <vector>

#include "vavuzav/StaticInit.hpp"
#include "vavuzav/common/math/MathCompat.hpp"

namespace {

using vavuzav::common::math::MathCompat;

// Fills the vector from a xorshift sequence, so a given seed yields the same inputs each time; the
// seed must not be zero. The top 53 bits divided by 2^53 give a fraction below 1, which is then
// spread from lo to hi.
std::vector<double> makeInputs(double lo, double hi, std::uint64_t seed) {
  // The call count in ratio assumes this length and must change with it.
  std::vector<double> v(4096);
  for (auto& x : v) {
    seed ^= seed << 13;
    seed ^= seed >> 7;
    seed ^= seed << 17;
    x = lo + (hi - lo) * (static_cast<double>(seed >> 11) / 9007199254740992.0);
  }
  return v;
}

const std::vector<double>& angles() {
  static const std::vector<double> v = makeInputs(-10, 10, 1);
  return v;
}
// Has its own seed so that atan2 gets a second argument unrelated to the first, with both signs on
// both sides.
const std::vector<double>& others() {
  static const std::vector<double> v = makeInputs(-10, 10, 2);
  return v;
}
const std::vector<double>& magnitudes() {
  static const std::vector<double> v = makeInputs(0, 1e4, 3);
  return v;
}

// Adding up the results makes each call's value count, so that none can be dropped as unused.
template <class F>
double sumOver(const std::vector<double>& in, F f) {
  double s = 0;
  for (double x : in) s += f(x);
  return s;
}

// Pairs the inputs by index; b must be at least as long as a.
template <class F>
double sumOver2(const std::vector<double>& a, const std::vector<double>& b, F f) {
  double s = 0;
  for (std::size_t i = 0; i < a.size(); ++i) s += f(a[i], b[i]);
  return s;
}

// Times one pass of `compat` and one of `libm` per iteration.
template <class C, class L>
void ratio(benchmark::State& state, C compat, L libm) {
  using Clock = std::chrono::steady_clock;
  Clock::duration tc{}, tl{};
  std::int64_t calls = 0;
  for (auto _ : state) {
    // The two passes run back to back in every iteration, so a slow change in machine load weighs
    // on both. The framework's own time covers the pair together; only the counters tell them
    // apart.
    auto t0 = Clock::now();
    benchmark::DoNotOptimize(compat());
    auto t1 = Clock::now();
    benchmark::DoNotOptimize(libm());
    auto t2 = Clock::now();
    tc += t1 - t0;
    tl += t2 - t1;
    calls += 4096;
  }
  // Ten iterations make 40,960 calls, so 819,200 ns in total comes out as 20 ns per call.
  const double compatNs = std::chrono::duration<double, std::nano>(tc).count() / static_cast<double>(calls);
  const double libmNs = std::chrono::duration<double, std::nano>(tl).count() / static_cast<double>(calls);
  state.counters["compat_ns"] = compatNs;
  state.counters["libm_ns"] = libmNs;
  state.counters["ratio"] = compatNs / libmNs;
}

void BM_Ratio_sin(benchmark::State& s) {
  ratio(
      s, [] { return sumOver(angles(), MathCompat::sin); },
      [] { return sumOver(angles(), [](double x) { return std::sin(x); }); });
}
void BM_Ratio_cos(benchmark::State& s) {
  ratio(
      s, [] { return sumOver(angles(), MathCompat::cos); },
      [] { return sumOver(angles(), [](double x) { return std::cos(x); }); });
}
void BM_Ratio_atan2(benchmark::State& s) {
  ratio(
      s, [] { return sumOver2(angles(), others(), MathCompat::atan2); },
      [] { return sumOver2(angles(), others(), [](double y, double x) { return std::atan2(y, x); }); });
}
void BM_Ratio_sqrt(benchmark::State& s) {
  ratio(
      s, [] { return sumOver(magnitudes(), MathCompat::sqrt); },
      [] { return sumOver(magnitudes(), [](double x) { return std::sqrt(x); }); });
}

BENCHMARK(BM_Ratio_sin);
BENCHMARK(BM_Ratio_cos);
BENCHMARK(BM_Ratio_atan2);
BENCHMARK(BM_Ratio_sqrt);

}  // namespace

int main(int argc, char** argv) {
  vavuzav::runStaticInit();
  benchmark::Initialize(&argc, argv);
  // A mistyped flag ends the program here, before anything is timed.
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
