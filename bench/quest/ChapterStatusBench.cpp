// The statuses of the main and ex chapters at fixture scale (20 main and
// 20 ex chapters of 10 stage nodes of 5 story quests, each node waiting
// for the one before, the first half of every main chapter cleared) over
// the quest model's repository and its tables: every composite chapter's
// status with every node's status, and one refresh of every chapter's
// viewable nodes with their quests' statuses. The rules build their nodes
// and quests anew on every question, so a node's Next asks its chapter to
// build and test every node again. The anchor walks the quest table's keys
// once. Goal: under 2 ms a call each.
#include <benchmark/benchmark.h>

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "lang/TextError.hpp"
#include "vavuzav/StaticInit.hpp"
#include "vavuzav/common/data/ability/support/AbilityAssets.hpp"
#include "vavuzav/common/data/player/PlayerPeek.hpp"
#include "vavuzav/common/data/quest/common/QuestCategoryTools.hpp"
#include "vavuzav/common/data/quest/id/QuestIdGroupKindTools.hpp"
#include "vavuzav/common/data/quest/normal/single/CompositeChapterLogic.hpp"
#include "vavuzav/common/data/quest/normal/single/SingleQuestTables.hpp"
#include "vavuzav/common/data/quest/repository/model/QuestModelRepository.hpp"
#include "vavuzav/common/data/save/LoadedData.hpp"

namespace {

namespace q = vavuzav::common::data::quest;
namespace s = q::normal::single;
using vavuzav::common::time::AppTime;

// Answers only what these benchmarks ask of a player: a rank of 1, no character owned, and the
// progress of the quests in cleared. The other overrides go through asked, which throws, so a rule
// that starts to read stamina or items ends the run with the getter's name instead of being timed
// on an invented answer. To support a new question, give its override a real value here.
class Player final : public vavuzav::common::data::player::PlayerPeek {
 public:
  using ByQuest = std::map<q::AnyQuestId, vavuzav::common::data::save::QuestProgress>;
  using ViewerId = vavuzav::common::data::player::ViewerId;
  using AppTime = vavuzav::common::time::AppTime;
  ViewerId get_viewerId() const override { return asked<ViewerId>("get_viewerId"); }
  std::string get_name() const override { return asked<std::string>("get_name"); }
  std::string get_comment() const override { return asked<std::string>("get_comment"); }
  lang::Int get_degreeId() const override { return asked<lang::Int>("get_degreeId"); }
  lang::Int get_virtualMoney() const override { return asked<lang::Int>("get_virtualMoney"); }
  lang::Int get_paidVirtualMoney() const override { return asked<lang::Int>("get_paidVirtualMoney"); }
  lang::Int get_freeVirtualMoney() const override { return asked<lang::Int>("get_freeVirtualMoney"); }
  lang::Int get_mana() const override { return asked<lang::Int>("get_mana"); }
  lang::Int get_paidMana() const override { return asked<lang::Int>("get_paidMana"); }
  lang::Int get_freeMana() const override { return asked<lang::Int>("get_freeMana"); }
  lang::Int get_boostPoint() const override { return asked<lang::Int>("get_boostPoint"); }
  lang::Int get_bondToken() const override { return asked<lang::Int>("get_bondToken"); }
  AppTime get_lastPooledExpGainTime() const override { return asked<AppTime>("get_lastPooledExpGainTime"); }
  lang::Int get_currentPooledExp() const override { return asked<lang::Int>("get_currentPooledExp"); }
  lang::Int get_rank() const override { return 1; }
  lang::Int get_rankPoint() const override { return asked<lang::Int>("get_rankPoint"); }
  lang::Option<lang::Int> get_nextRankPoint() const override {
    return asked<lang::Option<lang::Int>>("get_nextRankPoint");
  }
  lang::Int get_currentRankPoint() const override { return asked<lang::Int>("get_currentRankPoint"); }
  lang::Int get_maxStamina() const override { return asked<lang::Int>("get_maxStamina"); }
  lang::Int get_currentStamina() const override { return asked<lang::Int>("get_currentStamina"); }
  AppTime get_staminaHealTime() const override { return asked<AppTime>("get_staminaHealTime"); }
  double get_maxStaminaRestTime() const override { return asked<double>("get_maxStaminaRestTime"); }
  lang::Int getItemNumber(vavuzav::master::generated::ItemId) const override {
    return asked<lang::Int>("getItemNumber");
  }
  lang::Int getEquipmentNumber(vavuzav::master::generated::EquipmentId) const override {
    return asked<lang::Int>("getEquipmentNumber");
  }
  bool hasEquipment(vavuzav::master::generated::EquipmentId) const override { return asked<bool>("hasEquipment"); }
  bool canGetMana(lang::Int) const override { return asked<bool>("canGetMana"); }
  bool canGetItem(vavuzav::master::generated::ItemId, lang::Int) const override { return asked<bool>("canGetItem"); }
  bool canGetEquipment(vavuzav::master::generated::EquipmentId, lang::Int) const override {
    return asked<bool>("canGetEquipment");
  }
  bool hasCharacter(vavuzav::master::generated::CharacterId) const override { return false; }
  lang::Option<lang::Int> getLearnedEpisodeNodeCount(vavuzav::master::generated::CharacterId) const override {
    return asked<lang::Option<lang::Int>>("getLearnedEpisodeNodeCount");
  }
  std::shared_ptr<vavuzav::common::data::item::OwnedEquipmentLogic> getOwnedEquipment(
      vavuzav::master::generated::EquipmentId) const override {
    return asked<std::shared_ptr<vavuzav::common::data::item::OwnedEquipmentLogic>>("getOwnedEquipment");
  }
  std::shared_ptr<vavuzav::common::data::character::OwnedCharacterLogic> getOwnedCharacter(
      vavuzav::master::generated::CharacterId) const override {
    return asked<std::shared_ptr<vavuzav::common::data::character::OwnedCharacterLogic>>("getOwnedCharacter");
  }
  std::shared_ptr<vavuzav::common::data::party::PartyLogic> getCurrentParty() const override {
    return asked<std::shared_ptr<vavuzav::common::data::party::PartyLogic>>("getCurrentParty");
  }
  lang::Option<lang::Int> get_currentStageNodeId() const override {
    return asked<lang::Option<lang::Int>>("get_currentStageNodeId");
  }
  // Category 1 is the one World fills cleared for. Other categories get an empty Option rather
  // than an empty map, so the caller sees that there is no progress record at all. The answer is
  // the whole map of 500 entries, not one quest's entry.
  lang::Option<ByQuest> getQuestProgressByCategory(
      vavuzav::common::data::quest::common::QuestCategory c) const override {
    return c.value == 1 ? lang::Some(cleared) : lang::Option<ByQuest>{};
  }
  lang::Option<vavuzav::common::data::save::QuestProgress> getQuestProgress(
      const vavuzav::common::data::quest::id::QuestIdGroupKind& id) const override {
    // cleared is keyed by the plain quest id, so the group kind is first reduced to that id. The
    // id does not carry the category, which is why the category is tested separately below.
    const auto it = cleared.find({vavuzav::common::data::quest::id::QuestIdGroupKindTools::toAnyQuestId(id)});
    // Both table families are laid out with the same chapter, stage and quest keys, so an ex quest
    // can share its number with a cleared main quest. Without the category test it would read as
    // cleared too. The end test also guards the dereference of the iterator in the last return.
    if (it == cleared.end() ||
        vavuzav::common::data::quest::common::QuestCategoryTools::fromQuestIdGroupKind(id) != 1) {
      return lang::None;
    }
    return lang::Some(it->second);
  }

  // Progress by joined quest id. It starts empty and is filled by World's constructor before any
  // status is asked for; a quest without an entry counts as having no progress.
  ByQuest cleared;

 private:
  // T appears only in the return type and cannot be deduced, so each caller names it. No value is
  // ever made: the throw is the only way out, which lets one helper serve return types as
  // different as bool, double and shared_ptr.
  template <class T>
  static T asked(const char* what) {
    throw lang::TextError(std::string("not part of the benchmark: ") + what);
  }
};

// For each of the two families these sizes give 20 chapters, 20 × 10 = 200 nodes and 200 × 5 =
// 1,000 quests. Node and quest numbers must stay below 1,000, because World joins them into one id
// with three decimal digits for each.
constexpr lang::Int kChapters = 20;
constexpr lang::Int kNodes = 10;
constexpr lang::Int kQuests = 5;

// Turns typed rows into the table's CSV source. The column names are the key columns followed by
// the row type's own field names, and each numeric key becomes decimal text: a node row keyed {3,
// 2} under "#chapter" and "#stage" gets the key texts "3" and "2". Keep the names in keys in the
// same order as the numbers in each row's key. Table must be named by the caller, while Row
// follows from rows.
template <class Table, class Row>
void put(vztest::AbilityAssets& assets, const std::vector<std::string>& keys,
         const std::vector<std::pair<std::vector<lang::Int>, Row>>& rows) {
  std::vector<std::string> names = keys;
  for (const auto name : Row::kFieldNames) names.emplace_back(name);
  std::vector<std::pair<std::vector<std::string>, Row>> keyed;
  for (const auto& [k, row] : rows) {
    std::vector<std::string> texts;
    for (const lang::Int v : k) texts.push_back(std::to_string(v));
    keyed.push_back({texts, row});
  }
  assets.put<Table>(vztest::csvSource<Row>(names, keyed));
}

// Builds one family of chapter, node and quest tables. The same code serves main and ex, since
// both row families have the fields set here. None of the six types can be deduced from the
// argument, so a call lists all of them, the three tables first and then their rows in the same
// order.
template <class ChapterTable, class NodeTable, class QuestTable, class ChapterRow, class NodeRow, class QuestRow>
void layOut(vztest::AbilityAssets& assets) {
  std::vector<std::pair<std::vector<lang::Int>, ChapterRow>> chapters;
  std::vector<std::pair<std::vector<lang::Int>, NodeRow>> nodes;
  std::vector<std::pair<std::vector<lang::Int>, QuestRow>> quests;
  for (lang::Int c = 1; c <= kChapters; ++c) {
    ChapterRow chapter;
    chapter.name = "Chapter";
    chapters.push_back({{c}, chapter});
    for (lang::Int n = 1; n <= kNodes; ++n) {
      NodeRow node;
      node.name = "Node";
      // Chains the nodes inside one chapter: node 4 of chapter 3 needs {3, 3}, while node 1 needs
      // nothing and so opens the chain. No link crosses from one chapter to another.
      if (n > 1) node.need_stage_node = lang::Some(q::stageNode::NeedStageNodeValues{c, n - 1});
      node.quest_select_background_style = q::stageNode::QuestSelectBackgroundStyle::StageNode{};
      nodes.push_back({{c, n}, node});
      for (lang::Int k = 1; k <= kQuests; ++k) {
        QuestRow quest;
        quest.kind = q::common::NormalQuestKind::Story{{}};
        // Earlier than World's now of 1,000, so the start time does not hold a quest back.
        quest.start_time = AppTime::make(0);
        quest.name = "Quest";
        quests.push_back({{c, n, k}, quest});
      }
    }
  }
  // Each level adds one key column to the level above, matching the one, two and three numbers
  // pushed as keys in the loops.
  put<ChapterTable>(assets, {"#chapter"}, chapters);
  put<NodeTable>(assets, {"#chapter", "#stage"}, nodes);
  put<QuestTable>(assets, {"#chapter", "#stage", "#quest"}, quests);
}

// Everything one benchmark needs, built once before its timed loop. Member order matters:
// initializers run in declaration order, and create is given saveData and assets, so both must be
// declared before repository. They are also destroyed after it.
struct World {
  // The body runs after all member initializers, so the repository already exists when the tables
  // are put into the assets it was given. Both families must be in place before the first question
  // to the repository.
  World() {
    layOut<s::MainChapterTable, s::MainStageNodeTable, s::MainQuestTable, s::MainChapterValues, s::MainStageNodeValues,
           s::MainQuestValues>(*assets);
    layOut<s::ExChapterTable, s::ExStageNodeTable, s::ExQuestTable, s::ExChapterValues, s::ExStageNodeValues,
           s::ExQuestValues>(*assets);
    for (lang::Int c = 1; c <= kChapters; ++c) {
      // Clears nodes 1 to 5 of each main chapter with all their quests, 20 × 5 × 5 = 500 entries.
      // Node 6 is then the first uncleared one, and its required node is cleared; nodes 7 to 10
      // wait for uncleared ones.
      for (lang::Int n = 1; n <= kNodes / 2; ++n) {
        for (lang::Int k = 1; k <= kQuests; ++k) {
          // The id joins chapter, node and quest: chapter 2, node 3, quest 4 gives (2 × 1000 + 3)
          // × 1000 + 4 = 2003004.
          player.cleared[{(c * 1000 + n) * 1000 + k}] = {lang::Some(0.0), true, lang::None};
        }
      }
    }
  }
  std::shared_ptr<vztest::AbilityAssets> assets = std::make_shared<vztest::AbilityAssets>();
  vavuzav::common::data::save::LoadedData saveData;
  std::shared_ptr<q::repository::model::QuestModelRepository> repository =
      q::repository::model::QuestModelRepository::create(saveData, assets);
  Player player;
  AppTime now = AppTime::make(1'000);
};

// One iteration asks each composite chapter for its status and then each node of its main chapter
// for its own. Ex nodes are not asked directly here. The statuses are summed into marks, so no
// call's result goes unused.
void BM_ChapterAndNodeStatuses(benchmark::State& state) {
  World world;
  for (auto _ : state) {
    int marks = 0;
    for (const auto& chapter : world.repository->getCompositeChapters()) {
      marks += static_cast<int>(chapter.getStatus(world.player, world.now));
      for (const auto& node : chapter.mainChapter->getStageNodes()) {
        marks += static_cast<int>(node->getStatus(world.player, world.now));
      }
    }
    benchmark::DoNotOptimize(marks);
  }
  // Outside the timed loop and only once, so whatever the repository caches in one iteration
  // remains for the next ones.
  world.repository->clearChapterCaches();
}
BENCHMARK(BM_ChapterAndNodeStatuses)->Unit(benchmark::kMicrosecond);

// One iteration follows the path of a quest list: main chapters, the nodes viewable for this
// player at this time, then each such node's quests. The number of quest statuses asked for
// therefore depends on what the viewing rules let through, not on the table size alone.
void BM_QuestListRefresh(benchmark::State& state) {
  World world;
  for (auto _ : state) {
    int marks = 0;
    for (const auto& chapter : world.repository->getMainChapters()) {
      for (const auto& node : chapter->getViewableStageNodes(world.player, world.now)) {
        for (const auto& quest : node->getQuests())
          marks += static_cast<int>(quest->getStatus(world.player, world.now));
      }
    }
    benchmark::DoNotOptimize(marks);
  }
  world.repository->clearChapterCaches();
}
BENCHMARK(BM_QuestListRefresh)->Unit(benchmark::kMicrosecond);

// The tables' keys alone.
void BM_QuestTableKeysAnchor(benchmark::State& state) {
  World world;
  for (auto _ : state) {
    auto ids = world.repository->get_mainQuestIds();
    // Handing over the data pointer keeps the compiler from dropping the otherwise unused list.
    benchmark::DoNotOptimize(ids.data());
  }
}
BENCHMARK(BM_QuestTableKeysAnchor)->Unit(benchmark::kMicrosecond);

}  // namespace

// Written out instead of using BENCHMARK_MAIN so that the static initialization runs first, before
// any benchmark builds its World.
int main(int argc, char** argv) {
  vavuzav::runStaticInit();
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
