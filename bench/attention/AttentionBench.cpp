// What the co-op invitation system adds to the root logic's step: one
// simulated hour (216,000 logic steps at 60 Hz, three a frame) of the booted
// client at home, the system polling the offline fake server once a second
// with an invitation offered at every check (from a pool of 1,000 rooms),
// the log store held at its cap of 1,000 entries, and the logic status
// written as a stored snapshot every simulated minute; against the same run
// with the system switched off (`enableAttention`). Goal: at most 5 % more.
// Compare the minima of the repetitions (min aggregate).
//
// For a profiler (callgrind runs the hour about fifty times slower):
// `--attention_minutes=N` shortens the run to N simulated minutes and
// `--attention_repetitions=N` sets the repetitions; without them the
// figures are the hour's and its fifteen repetitions.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "attention/AttentionBenchSnapshots.hpp"
#include "jp/tenu/util/Delay.hpp"
#include "lang/Int.hpp"
#include "platform/EventQueue.hpp"
#include "platform/display/DisplayContainer.hpp"
#include "vavuzav/StaticInit.hpp"
#include "vavuzav/config/core/DevConfig.hpp"
#include "vavuzav/config/kind/RemoteKind.hpp"
#include "vavuzav/context/Hook.hpp"
#include "vavuzav/context/Logic.hpp"
#include "vavuzav/context/SectionCommand_/ApplyCommonConfig.hpp"
#include "vavuzav/context/Top.hpp"
#include "vavuzav/context/input/RootSend.hpp"
#include "vavuzav/context/remote/dummy/DummyRemote.hpp"
#include "vavuzav/context/remote/dummy/DummyRemoteConfig.hpp"
#include "vavuzav/remote/common/config/CommonResponseConfigInfo.hpp"

namespace {

using namespace vavuzav::context;
using vavuzav::common::data::scene::SceneKind;

constexpr int kStepsPerFrame = 3;
constexpr int kStepsPerMinute = 3'600;
int minutes = 60;
int repetitions = 15;
constexpr std::size_t kStoredLogs = 1'000;

// A check a second from the first tick on; logs are due only after the
// hour, so the store stays at its cap.
vavuzav::remote::common::config::CommonResponseConfigInfo settings() {
  vavuzav::remote::common::config::CommonResponseConfigInfo b;
  b.polling_delay_normal_seconds_range_min = 0;
  b.polling_delay_normal_seconds_range_max = 0;
  b.polling_delay_battle_seconds_range_min = 0;
  b.polling_delay_battle_seconds_range_max = 0;
  b.attention_polling_interval_seconds_normal = 1;
  b.attention_polling_interval_seconds_battle = 1;
  b.multi_attention_lifetime_seconds = 30;
  b.attention_animation_time_seconds = 1;
  b.attention_log_interval_seconds = 7200;
  b.contribution_score_rate_to_parasite = 0.1;
  b.disable_finish_duration_seconds = 1;
  b.disable_decline_count_seconds = 600;
  b.disable_decline_count_limit = 3;
  b.disable_decline_duration_seconds = 1;
  b.disable_expire_count_limit = 1000000;
  b.disable_expire_duration_seconds = 1;
  b.disable_intent_disconnect_duration_seconds = 1;
  b.disable_unintent_disconnect_duration_seconds = 1;
  b.disable_remote_error_duration_seconds = 1;
  b.attention_recruitment_interval_seconds = 60;
  b.attention_recruitment_redeliver_limit = 3;
  return b;
}

void OneHourAtHome(benchmark::State& state, bool enableAttention) {
  vavuzav::runStaticInit();
  jp::tenu::util::Delay::resetForTesting();
  auto fake = std::make_shared<remote::dummy::DummyRemoteConfig>(vavuzav::online::socket::SocketConfig("127.0.0.1", 9090));
  fake->attentionActionWeights.set(remote::dummy::DummyAttentionRandomizerAction::ReceiveMulti, 1);
  fake->attentionActionWeights.set(remote::dummy::DummyAttentionRandomizerAction::NotReceive, 0);
  fake->attentionRoomPool = 1000;
  auto config = std::make_shared<vavuzav::config::core::DevConfig>();
  config->remote = vavuzav::config::kind::RemoteKind::DummyRemote{fake};
  config->enableAttention = enableAttention;

  auto root = std::make_shared<platform::display::HeadlessDisplayContainer>();
  platform::EventQueue events;
  double now = 0;
  auto top = std::make_shared<Top>(TopPlatform{root, [&now] { return now; }, &events}, config,
                                   attentionBench::homeWithFullLogStore(kStoredLogs));
  top->initialize();
  const auto frame = [&](double ms) {
    now += ms;
    root->dispatchEnterFrame();
    jp::tenu::util::Delay::step();
    events.pump();
  };
  // The settings go in once the logic has prepared its snapshot: until
  // then it drops every other input, and the offline master row (a log
  // batch a minute) would stand in for them.
  for (int i = 0; i < 3 || attentionBench::preparingSnapshot(top->logic()); ++i) {
    if (i == 600) {
      state.SkipWithError("the snapshot was not prepared in ten seconds");
      return;
    }
    frame(1000.0 / 60);
  }
  input::RootSend::instant(*top->hook().dispatcher(), SectionCommand_::ApplyCommonConfig{settings()});
  frame(1000.0 / 60);
  long checks = 0;
  dynamic_cast<remote::dummy::DummyRemote&>(*top->remote()).setAnswerListener([&checks](const std::string& operation, const std::string&) {
    if (operation == "attentionCheck") ++checks;
  });
  const auto& status = top->logic().logicStatus();
  std::size_t snapshotBytes = 0;
  lang::Int steps = 0;

  for (auto _ : state) {
    const lang::Int start = top->logic().steps();
    lang::Int nextSnapshot = start + kStepsPerMinute;
    while (top->logic().steps() - start < lang::Int{minutes} * kStepsPerMinute) {
      frame(kStepsPerFrame * 1000.0 / 60);
      if (top->logic().steps() >= nextSnapshot) {
        nextSnapshot += kStepsPerMinute;
        snapshotBytes += attentionBench::storedSnapshotBytes(status);
      }
    }
    steps += top->logic().steps() - start;
  }
  // The store stays at its cap when the settings hold (logs due only after
  // the hour).
  if (attentionBench::storedLogs(*status) != kStoredLogs) state.SkipWithError("the invitation log store left its cap");
  state.counters["per_step"] =
      benchmark::Counter(static_cast<double>(steps), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
  state.counters["stored_logs"] = static_cast<double>(attentionBench::storedLogs(*status));
  state.counters["snapshot_kb"] = static_cast<double>(snapshotBytes) / 1024 / 60;
  state.counters["checks"] = static_cast<double>(checks);
  top->dispose();
}

double minimum(const std::vector<double>& v) { return *std::min_element(v.begin(), v.end()); }

// The anchor.
void WithoutTheInvitationSystem(benchmark::State& state) { OneHourAtHome(state, false); }
void WithTheInvitationSystemPolling(benchmark::State& state) { OneHourAtHome(state, true); }

}  // namespace

// The run's own arguments are taken out before the library reads the rest.
int main(int argc, char** argv) {
  int kept = 1;
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    const auto number = [&](std::string_view name, int& into) {
      if (!arg.starts_with(name)) return false;
      into = std::max(1, std::atoi(argv[i] + name.size()));
      return true;
    };
    if (number("--attention_minutes=", minutes) || number("--attention_repetitions=", repetitions)) continue;
    argv[kept++] = argv[i];
  }
  argc = kept;
  benchmark::RegisterBenchmark("WithoutTheInvitationSystem", WithoutTheInvitationSystem)
      ->Iterations(1)
      ->Repetitions(repetitions)
      ->ComputeStatistics("min", minimum)
      ->Unit(benchmark::kMillisecond);
  benchmark::RegisterBenchmark("WithTheInvitationSystemPolling", WithTheInvitationSystemPolling)
      ->Iterations(1)
      ->Repetitions(repetitions)
      ->ComputeStatistics("min", minimum)
      ->Unit(benchmark::kMillisecond);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
