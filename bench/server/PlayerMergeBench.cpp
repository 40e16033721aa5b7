// The cost of merging a large common block into the player's record: 1,000
// characters (new to the record, so each is added first), 500 items and 200
// equipment, checked whole and then written, against decoding the same
// reply's JSON into the typed CommonResponse and against one frame at 60 Hz
// (16.7 ms), measured in the same run. The ratios are printed at the end.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "vavuzav/common/data/player/PlayerLogic.hpp"
#include "vavuzav/common/data/save/PlayerSaveData.hpp"
#include "vavuzav/common/time/AppTimeProvider.hpp"
#include "vavuzav/context/remote/real/CommonResponseReader.hpp"
#include "vavuzav/registry/TypedSerializer.hpp"

namespace {

using vavuzav::context::remote::real::CommonResponseReader;
using vavuzav::registry::ValueTree;
namespace time = vavuzav::common::time;

constexpr double kFrameMs = 1000.0 / 60.0;

// Gives the merge the same time on each pass, so that no run depends on the real clock.
class FixedClock final : public time::AppTimeProvider {
 public:
  time::AppTime getTime() override { return time::AppTime::make(1.7e12); }
  lang::Option<time::AppTime> getOptionTime() override { return lang::Some(getTime()); }
  double getElapsedTime() override { return 0; }
};

const std::string& reply() {
  static const std::string text = [] {
    ValueTree::Array characters;
    for (int i = 0; i < 1000; ++i) {
      // The ids run from 100000 to 100999 with no repeats, which the count of 1,000 after the
      // merge relies on. entry_count is i % 5 + 1, so it goes from 1 to 5 and is never zero.
      characters.push_back(ValueTree::object({
          {"ability_soul_slot_1", ValueTree::integer(i % 7)},
          {"bond_token_list", ValueTree::array({ValueTree::object({{"mana_board_index", ValueTree::integer(1)},
                                                                  {"status", ValueTree::integer(2)}})})},
          {"character_id", ValueTree::integer(100000 + i)},
          {"create_time", ValueTree::text("2026-12-01 10:00:00")},
          {"entry_count", ValueTree::integer(i % 5 + 1)},
          {"episode_learn_count", ValueTree::integer(3)},
          {"evolution_level", ValueTree::integer(1)},
          {"exp", ValueTree::integer(i * 120)},
          {"mana_board_index", ValueTree::integer(2)},
          {"over_limit_step", ValueTree::integer(i % 4)},
          {"protection", ValueTree::boolean(i % 2 == 0)},
          {"stack", ValueTree::integer(i % 3)},
          {"update_time", ValueTree::text("2026-12-27 02:00:00")},
      }));
    }
    ValueTree::Object items;
    for (int i = 0; i < 500; ++i) items.emplace_back(std::to_string(5000 + i), ValueTree::integer(i % 99 + 1));
    ValueTree::Array equipment;
    for (int i = 0; i < 200; ++i) {
      // The 200 ids are distinct, level cycles from 1 to 50 (i = 49 gives 50, i = 50 gives 1), and
      // one piece in three is protected, starting with the first.
      equipment.push_back(ValueTree::object({{"equipment_id", ValueTree::integer(700000 + i)},
                                             {"level", ValueTree::integer(i % 50 + 1)},
                                             {"protection", ValueTree::boolean(i % 3 == 0)},
                                             {"stack", ValueTree::integer(i % 4)}}));
    }
    const ValueTree record = ValueTree::object(
        {{"data_headers", ValueTree::object({{"result_code", ValueTree::integer(1)}, {"servertime", ValueTree::number(1.7e9)}})},
         {"data", ValueTree::object({{"character_list", ValueTree::array(std::move(characters))},
                                     {"item_list", ValueTree::object(std::move(items))},
                                     {"equipment_list", ValueTree::array(std::move(equipment))}})}});
    return vavuzav::registry::toJson(record);
  }();
  return text;
}

// Decodes through the same two steps as the anchor. The merge benchmark calls it once before its
// loop, so its own figure holds no parsing.
vavuzav::remote::common::CommonResponse decoded() {
  const ValueTree tree = vavuzav::registry::parseJson(reply());
  return CommonResponseReader::read(*tree.member("data"));
}

void BM_MergeCommonResponse(benchmark::State& state) {
  const auto response = decoded();
  const auto clock = std::make_shared<FixedClock>();
  for (auto _ : state) {
    // A new record each time, so every character is added.
    auto save = std::make_shared<vavuzav::common::data::save::PlayerSaveData>();
    // Building the record and the logic is part of the timed pass, and so is freeing them. The
    // benchmark keeps its own pointer to save, so it can look at the record after the merge.
    const auto player =
        std::make_shared<vavuzav::common::data::player::PlayerLogic>(save, nullptr, clock, nullptr, nullptr, nullptr);
    benchmark::DoNotOptimize(player->applyCommonResponse(response));
    // Guards the figure: a merge that left out characters would do less work and look like a good
    // result.
    if (save->characters.size() != 1000) state.SkipWithError("not merged");
  }
}

void BM_MergeCommonResponse_DecodeAnchor(benchmark::State& state) {
  // Fetched before the loop, so that building the text on a first call is not timed.
  const std::string& text = reply();
  for (auto _ : state) {
    const ValueTree tree = vavuzav::registry::parseJson(text);
    auto common = CommonResponseReader::read(*tree.member("data"));
    benchmark::DoNotOptimize(common);
  }
}

BENCHMARK(BM_MergeCommonResponse)->Unit(benchmark::kMillisecond);
// The unit changes the printed table only; the reporter works from accumulated seconds.
BENCHMARK(BM_MergeCommonResponse_DecodeAnchor)->Unit(benchmark::kMillisecond);

class RatioReporter : public benchmark::ConsoleReporter {
 public:
  // The base class prints the table rows; the times are then kept for the ratios, which need both
  // benchmarks to have run.
  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    // real_accumulated_time is the sum over all passes, in seconds, so it is divided by the pass
    // count. A later run of the same name replaces the earlier one.
    for (const auto& r : runs) seconds_[r.benchmark_name()] = r.real_accumulated_time / static_cast<double>(r.iterations);
  }
  void Finalize() override {
    ConsoleReporter::Finalize();
    const std::string a = "BM_MergeCommonResponse", b = "BM_MergeCommonResponse_DecodeAnchor";
    if (!seconds_.count(a) || !seconds_.count(b)) return;
    std::printf("%s / %s = %.2fx\n", a.c_str(), b.c_str(), seconds_[a] / seconds_[b]);
    // A pass of 0.005 s is 5 ms, and 5 / 16.667 prints as 0.300, that is 30% of a frame.
    std::printf("%s / one frame (%.1f ms) = %.3f\n", a.c_str(), kFrameMs, seconds_[a] * 1000.0 / kFrameMs);
  }

 private:
  std::map<std::string, double> seconds_;
};

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  return 0;
}
