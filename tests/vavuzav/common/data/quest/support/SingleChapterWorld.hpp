#pragma once
// Main and ex chapters laid out by hand: chapter, stage-node, position and
// quest rows put into the tables by their keys, story quests by default (a
// story quest is completed once cleared), the quest model's repository
// over them, and a player whose progress is set quest by quest.
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "vavuzav/common/data/ability/support/AbilityAssets.hpp"
#include "vavuzav/common/data/quest/common/QuestCategoryTools.hpp"
#include "vavuzav/common/data/quest/id/QuestIdGroupKindTools.hpp"
#include "vavuzav/common/data/quest/normal/single/SingleQuestTables.hpp"
#include "vavuzav/common/data/quest/repository/model/QuestModelRepository.hpp"
#include "vavuzav/common/data/quest/support/PlayerPeekStub.hpp"
#include "vavuzav/common/data/save/LoadedData.hpp"

namespace vztest {

struct ProgressPlayer final : PlayerPeekStub {
  using Progress = vavuzav::common::data::save::QuestProgress;
  using ByQuest = std::map<vavuzav::common::data::quest::AnyQuestId, Progress>;
  lang::Option<ByQuest> getQuestProgressByCategory(
      vavuzav::common::data::quest::common::QuestCategory c) const override {
    const auto it = progress.find(c.value);
    if (it == progress.end()) return lang::None;
    return lang::Some(it->second);
  }
  lang::Option<Progress> getQuestProgress(const vavuzav::common::data::quest::id::QuestIdGroupKind& id) const override {
    const auto category =
        progress.find(vavuzav::common::data::quest::common::QuestCategoryTools::fromQuestIdGroupKind(id));
    if (category == progress.end()) return lang::None;
    const auto quest =
        category->second.find({vavuzav::common::data::quest::id::QuestIdGroupKindTools::toAnyQuestId(id)});
    if (quest == category->second.end()) return lang::None;
    return lang::Some(quest->second);
  }
  bool hasCharacter(vavuzav::master::generated::CharacterId) const override { return false; }
  lang::Int get_rank() const override { return 1; }

  // Category 1 main, 4 ex.
  void clear(lang::Int category, lang::Int questId, double highScore = 0) {
    progress[category][{questId}] = Progress{lang::Some(highScore), true, lang::None};
  }
  void play(lang::Int category, lang::Int questId) {
    progress[category][{questId}] = Progress{lang::None, false, lang::None};
  }
  std::map<lang::Int, ByQuest> progress;
};

class SingleChapterWorld {
 public:
  using MainQuestValues = vavuzav::common::data::quest::normal::single::MainQuestValues;
  using ExQuestValues = vavuzav::common::data::quest::normal::single::ExQuestValues;
  using Need = vavuzav::common::data::quest::stageNode::NeedStageNodeValues;

  template <class Row>
  static Row quest(double start = 0, lang::Option<double> end = lang::None) {
    Row v;
    v.kind = vavuzav::common::data::quest::common::NormalQuestKind::Story{{}};
    v.start_time = vavuzav::common::time::AppTime::make(start);
    if (end.isSome()) v.end_time = lang::Some(vavuzav::common::time::AppTime::make(end.get()));
    v.name = "Quest";
    return v;
  }
  template <class Row>
  static Row chapter(const std::string& name) {
    Row v;
    v.name = name;
    v.stage_node_unreleased_vignette_image_small = "small";
    v.stage_node_unreleased_vignette_image_medium = "medium";
    v.stage_node_unreleased_vignette_image_large = "large";
    return v;
  }
  template <class Row>
  static Row node(const std::string& name, lang::Option<Need> need = lang::None) {
    Row v;
    v.name = name;
    v.need_stage_node = need;
    v.quest_select_background_style = vavuzav::common::data::quest::stageNode::QuestSelectBackgroundStyle::StageNode{};
    return v;
  }

  // Rows under their keys, in the order given (the tables keep it). Defined
  // once, in SingleChapterWorld.cpp, for the chapter, stage-node, position
  // and quest tables of the main, ex and boss-battle chapters and the event
  // quest tables: each table's row writer is compiled there, not in every
  // test that puts rows (a table missing there fails at the link).
  template <class Table, class Row>
  void put(const std::vector<std::string>& keyNames, const std::vector<std::pair<std::vector<lang::Int>, Row>>& rows);
  template <class Table, class Row>
  void putChapters(const std::vector<std::pair<std::vector<lang::Int>, Row>>& rows) {
    put<Table>({"#chapter"}, rows);
  }
  template <class Table, class Row>
  void putNodes(const std::vector<std::pair<std::vector<lang::Int>, Row>>& rows) {
    put<Table>({"#chapter", "#stage"}, rows);
  }
  template <class Table, class Row>
  void putQuests(const std::vector<std::pair<std::vector<lang::Int>, Row>>& rows) {
    put<Table>({"#chapter", "#stage", "#quest"}, rows);
  }

  std::shared_ptr<AbilityAssets> assets = std::make_shared<AbilityAssets>();
  vavuzav::common::data::save::LoadedData saveData;
  std::shared_ptr<vavuzav::common::data::quest::repository::model::QuestModelRepository> repository =
      vavuzav::common::data::quest::repository::model::QuestModelRepository::create(saveData, assets);
  ProgressPlayer player;

  // As the repository's owner must: the kept chapter lists hold the
  // repository back.
  ~SingleChapterWorld() {
    if (repository) repository->clearChapterCaches();
  }
};

}  // namespace vztest
