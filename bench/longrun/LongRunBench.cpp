// A long session against the fake server: the booted client logged in at
// the title, then 10,000 developer requests (the stamina set, alternately
// to two values, so that every answer changes the player and its common
// block goes over the fake server's wire), one at a time, each answered
// before the next is sent. The counters give the resident memory before
// and after the requests and its growth per request (the resident size of
// the second run starts where the first left it: run it alone with
// --benchmark_filter for its own), and the growth of the heap in use; the
// record/replay log the client keeps of every input (each request's
// command and the answer's inputs, held in memory as their records) is
// measured beside it, in text bytes and entries, as the one thing
// expected to grow. The first 200 requests come before the first
// measurement: they make the pools and caches a first request fills.
// The second run is the same session logged in again at the title after
// every 1,000 requests: the home screen's snapshot after the login starts
// the log anew, so what still grows there is not the log's.
//
//   build/release/bench/longrun/bench_long_run
#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>
#include <string>

#include <malloc.h>
#include <unistd.h>

#include "jp/tenu/util/Delay.hpp"
#include "platform/runtime/HeadlessRuntime.hpp"
#include "vavuzav/Boot.hpp"
#include "vavuzav/StaticInit.hpp"
#include "vavuzav/VavuzavClientMain.hpp"
#include "vavuzav/context/Hook.hpp"
#include "vavuzav/context/Logic.hpp"
#include "vavuzav/context/Top.hpp"
#include "vavuzav/context/logic/ILogicScene.hpp"
#include "vavuzav/context/remote/dummy/DummyRemote.hpp"
#include "vavuzav/context/reproduce/AdvancedReproduce.hpp"
#include "vavuzav/context/reproduce/ReproduceLogEntryTools.hpp"
#include "vavuzav/mainrun/MainRunScript.hpp"

namespace {

using vavuzav::mainrun::MainRunScript;
using vavuzav::mainrun::ScriptedInput;

constexpr long long kRequests = 10'000;
constexpr long long kWarmUp = 200;

// Resident set size in bytes, from /proc/self/statm (0 where unreadable).
double residentBytes() {
  std::FILE* f = std::fopen("/proc/self/statm", "r");
  if (!f) return 0;
  long long size = 0;
  long long resident = 0;
  const int read = std::fscanf(f, "%lld %lld", &size, &resident);
  std::fclose(f);
  return read == 2 ? static_cast<double>(resident) * static_cast<double>(::sysconf(_SC_PAGESIZE)) : 0;
}

// The bytes the allocator has handed out and not had back: unlike the
// resident size, not held up by what an earlier run freed.
double heapInUse() {
  const struct mallinfo2 m = ::mallinfo2();
  return static_cast<double>(m.uordblks + m.hblkhd);
}

void TenThousandRequestsAgainstTheFakeServer(benchmark::State& state) {
  vavuzav::runStaticInit();
  jp::tenu::util::Delay::resetForTesting();
  platform::runtime::HeadlessRuntime runtime;
  vavuzav::Boot boot(runtime);
  const auto title = MainRunScript::parse("1 send [\"GlobalDebug\",[\"ChangeScene\",[\"Title\"]]]\n");
  const bool snapshots = state.range(0) == 1;
  const auto requests = MainRunScript::parse(
      "1 send [\"GlobalDebug\",[\"UserManipulate\",[\"SetStamina\",50]]]\n"
      "1 send [\"GlobalDebug\",[\"UserManipulate\",[\"SetStamina\",60]]]\n");
  runtime.runFrames(5);
  const auto& top = vavuzav::VavuzavClientMain::top();
  auto* fake = top ? dynamic_cast<vavuzav::context::remote::dummy::DummyRemote*>(top->remote()) : nullptr;
  if (!fake) {
    state.SkipWithError("the client did not start on the fake server");
    return;
  }
  long long answered = 0;
  long long failed = 0;
  std::string firstFailure;
  fake->setAnswerListener([&](const std::string& operation, const std::string& outcome) {
    ++answered;
    // The invitation check's "NotReceive" and the like are answers too.
    if (outcome.rfind("failed", 0) != 0) return;
    if (failed++ == 0) firstFailure = operation + " " + outcome;
  });
  MainRunScript::send(title[0], *top->hook().dispatcher());
  for (int i = 0; i < 120 && !(top->logic().state() && top->logic().state()->sceneName() == "Home"); ++i) runtime.runFrame();
  if (!top->logic().state() || top->logic().state()->sceneName() != "Home") {
    state.SkipWithError("the title did not log in");
    return;
  }
  // One request, and frames until its answer arrived (a lost one ends
  // the run).
  long long sent = 0;
  auto request = [&] {
    if (snapshots && sent > 0 && sent % 1000 == 0) {
      MainRunScript::send(title[0], *top->hook().dispatcher());
      for (int i = 0; i < 10; ++i) runtime.runFrame();
      for (int i = 0; i < 120 && top->logic().state()->sceneName() != "Home"; ++i) runtime.runFrame();
    }
    const long long before = answered;
    MainRunScript::send(requests[static_cast<std::size_t>(sent++ % 2)], *top->hook().dispatcher());
    for (int i = 0; i < 30 && answered == before; ++i) runtime.runFrame();
    return answered > before;
  };
  for (long long i = 0; i < kWarmUp; ++i) {
    if (!request()) {
      state.SkipWithError("a request was not answered");
      return;
    }
  }
  const double rssBefore = residentBytes();
  const double heapBefore = heapInUse();
  const auto logEntries = [&] {
    return static_cast<double>(
        vavuzav::context::reproduce::ReproduceLogEntryTools::parseText(top->reproduce().getDataString()).log->getLength());
  };
  const double logBefore = static_cast<double>(top->reproduce().getDataString().size());
  const double entriesBefore = logEntries();
  for (auto _ : state) {
    if (!request()) {
      state.SkipWithError("a request was not answered");
      break;
    }
  }
  const double rssAfter = residentBytes();
  const double heapAfter = heapInUse();
  const double logAfter = static_cast<double>(top->reproduce().getDataString().size());
  const double entriesAfter = logEntries();
  const double n = static_cast<double>(state.iterations());
  state.counters["rss_before_MiB"] = rssBefore / (1024 * 1024);
  state.counters["rss_after_MiB"] = rssAfter / (1024 * 1024);
  state.counters["rss_growth_B_per_req"] = n > 0 ? (rssAfter - rssBefore) / n : 0;
  state.counters["heap_growth_B_per_req"] = n > 0 ? (heapAfter - heapBefore) / n : 0;
  state.counters["log_growth_B_per_req"] = n > 0 ? (logAfter - logBefore) / n : 0;
  state.counters["log_entries_per_req"] = n > 0 ? (entriesAfter - entriesBefore) / n : 0;
  state.counters["failed"] = static_cast<double>(failed);
  if (failed > 0) state.SetLabel("first failed answer: " + firstFailure);
  vavuzav::VavuzavClientMain::shutdown();
}

}  // namespace

// Argument 0: one login throughout; 1: a login again after every 1,000
// requests.
BENCHMARK(TenThousandRequestsAgainstTheFakeServer)
    ->ArgName("snapshots")
    ->Arg(0)
    ->Arg(1)
    ->Iterations(kRequests)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();
