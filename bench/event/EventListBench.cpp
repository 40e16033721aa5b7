// The playable events at fixture scale: 100 story events of 30 quests each,
// all listed, two in three within their period, over the event repository
// and its tables. Every call reads the event list, sorts it, builds every
// listed event (its row, its quest table entry and its banner) and tests
// its period and unlock, as the event top does once per opening. Goal: a
// median under 2 ms a call (run with --benchmark_repetitions to read it).
#include <benchmark/benchmark.h>

#include <cstddef>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "vavuzav/StaticInit.hpp"
#include "vavuzav/common/data/banner/BannerImageTable.hpp"
#include "vavuzav/common/data/event/EventListTable.hpp"
#include "vavuzav/common/data/event/EventRepository.hpp"
#include "vavuzav/common/data/quest/event/EventLogic.hpp"
#include "vavuzav/common/data/quest/event/EventTables.hpp"
#include "vavuzav/common/data/quest/event/quests/EventQuestTables.hpp"
#include "vavuzav/common/data/quest/event/support/EventAssets.hpp"
#include "vavuzav/common/data/quest/repository/model/QuestModelRepository.hpp"
#include "vavuzav/common/data/save/LoadedData.hpp"

namespace {

namespace q = vavuzav::common::data::quest;
namespace ev = q::event;
namespace eq = q::event::quests;
using vavuzav::common::data::event::EventListValues;
using vavuzav::common::data::event::EventRepository;
using vztest::serverAt;

constexpr lang::Int kEvents = 100;
constexpr lang::Int kQuests = 30;

struct World {
  World() {
    vavuzav::common::data::banner::BannerImageValues banner;
    banner.home_banner_path = "home";
    vztest::putKeyedRows<vavuzav::common::data::banner::BannerImageTable>(
        *global->assets,
        std::vector<std::pair<lang::Int, vavuzav::common::data::banner::BannerImageValues>>{{30, banner}});
    std::vector<std::pair<lang::Int, ev::StoryEventValues>> events;
    std::vector<std::pair<lang::Int, EventListValues>> list;
    std::vector<std::string> names{"#event", "#position"};
    for (const auto name : ev::StoryEventSingleQuestValues::kFieldNames) names.emplace_back(name);
    std::vector<std::pair<std::vector<std::string>, ev::StoryEventSingleQuestValues>> quests;
    for (lang::Int id = 1; id <= kEvents; ++id) {
      ev::StoryEventValues row;
      row.name = "Event " + std::to_string(id);
      // Every third event ended in April.
      row.start_time = serverAt(id % 3 == 0 ? "2024-04-01 10:00:00" : "2024-05-01 10:00:00");
      row.playable_end_time = lang::Some(serverAt(id % 3 == 0 ? "2024-04-20 10:00:00" : "2024-05-20 10:00:00"));
      row.banner_image_id = 30;
      events.push_back({id, row});
      list.push_back({id, EventListValues{ev::EventIdKind::StoryEvent{{id}}, id % 17, lang::None}});
      for (lang::Int position = 1; position <= kQuests; ++position) {
        quests.push_back({{std::to_string(id), std::to_string(position)}, ev::StoryEventSingleQuestValues{}});
      }
    }
    vztest::putKeyedRows<ev::StoryEventTable>(*global->assets, events);
    vztest::putKeyedRows<vavuzav::common::data::event::EventListTable>(*global->assets, list);
    global->assets->put<eq::StoryEventSingleQuestTable>(
        vztest::csvSource<ev::StoryEventSingleQuestValues>(names, quests));
  }
  EventRepository repository() const { return EventRepository({true, true, true, true}, global, quest, nullptr); }

  std::shared_ptr<vztest::EventGlobalLogic> global = std::make_shared<vztest::EventGlobalLogic>();
  vavuzav::common::data::save::LoadedData saveData;
  std::shared_ptr<q::repository::model::QuestModelRepository> quest =
      q::repository::model::QuestModelRepository::create(saveData, global->assets);
};

void BM_PlayableEventsOf100EventsOf30Quests(benchmark::State& state) {
  const World world;
  const auto now = serverAt("2024-05-05 10:00:00");
  std::size_t playable = 0;
  for (auto _ : state) {
    const auto events = world.repository().getPlayableEvents(now);
    playable = events.size();
    benchmark::DoNotOptimize(events.data());
  }
  state.counters["playable"] = static_cast<double>(playable);
}
BENCHMARK(BM_PlayableEventsOf100EventsOf30Quests)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  vavuzav::runStaticInit();
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
