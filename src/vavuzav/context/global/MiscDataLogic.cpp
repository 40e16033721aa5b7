#include "vavuzav/context/global/MiscDataLogic.hpp"

#include <algorithm>

#include "vavuzav/common/data/quest/id/QuestIdGroupKindTools.hpp"
#include "vavuzav/common/data/quest/id/SingleChapterIdKindTools.hpp"

namespace vavuzav::context::global {

void MiscDataLogic::setTowerDungeonResetData(
    const std::vector<common::data::localStore::StoredTowerDungeonEventResetData>& list) {
  auto& event = record_.event;
  bool changed = false;
  for (const auto& reset : list) {
    std::erase(event.towerDungeonPlayedFirstProgressAnimation, reset.eventId);
    auto it = std::find_if(event.towerDungeonEventReset.begin(), event.towerDungeonEventReset.end(),
                           [&](const auto& r) { return r.eventId == reset.eventId; });
    if (it == event.towerDungeonEventReset.end()) {
      event.towerDungeonEventReset.push_back(reset);
      changed = true;
    } else if (it->resetMonth != reset.resetMonth || !(it->resetStatus == reset.resetStatus)) {
      it->resetMonth = reset.resetMonth;
      it->resetStatus = reset.resetStatus;
      changed = true;
    }
  }
  if (changed) save();
}

lang::Int MiscDataLogic::getAutoSpeedLevel(const std::string& questKey) const {
  const auto& quests = record_.quest.quests;
  if (!quests.has_value()) return 1;
  auto it = quests->find(questKey);
  return it == quests->end() ? 1 : it->second.auto_.value;
}

lang::Int MiscDataLogic::getAutoSpeedLevel(const common::data::quest::id::QuestIdGroupKind& quest) const {
  return getAutoSpeedLevel(common::data::quest::id::QuestIdGroupKindTools::toKey(quest));
}

void MiscDataLogic::setAutoSpeedLevel(const common::data::quest::id::QuestIdGroupKind& quest, lang::Int level) {
  const std::string key = common::data::quest::id::QuestIdGroupKindTools::toKey(quest);
  if (getAutoSpeedLevel(key) == level) return;
  auto& quests = record_.quest.quests;
  if (!quests.has_value()) quests.emplace();
  (*quests)[key].auto_ = {level};
  save();
}

lang::Option<common::data::quest::id::SingleChapterIdKind> MiscDataLogic::getLastAccessedChapterId() const {
  const auto& stored = record_.quest.lastAccessedChapterId;
  if (!stored.has_value()) return lang::None;
  return lang::Some(common::data::quest::id::SingleChapterIdKindTools::fromInt(*stored));
}

void MiscDataLogic::setLastAccessedChapterId(const common::data::quest::id::SingleChapterIdKind& chapter) {
  record_.quest.lastAccessedChapterId = common::data::quest::id::SingleChapterIdKindTools::toInt(chapter);
  save();
}

void MiscDataLogic::save() {
  if (store_ != nullptr) store_->saveMiscData(record_);
}

}  // namespace vavuzav::context::global
