#include "vavuzav/common/data/quest/repository/model/QuestModelRepository.hpp"

#include <map>
#include <utility>

#include "lang/Show.hpp"
#include "lang/TextError.hpp"
#include "vavuzav/common/data/quest/common/QuestCategoryTools.hpp"
#include "vavuzav/common/data/quest/common/QuestFilterFunctions.hpp"
#include "vavuzav/common/data/quest/id/QuestIdGroupKindTools.hpp"
#include "vavuzav/common/data/quest/normal/character/CharacterQuestLogicImpl.hpp"
#include "vavuzav/common/data/quest/normal/character/CharacterQuestTables.hpp"
#include "vavuzav/common/data/quest/practice/PracticeQuestLogic.hpp"
#include "vavuzav/common/data/quest/practice/PracticeQuestTables.hpp"
#include "vavuzav/common/data/quest/skillPreview/SkillPreviewQuestLogic.hpp"
#include "vavuzav/common/data/save/LoadedData.hpp"
#include "vavuzav/error/ClientError.hpp"
#include "vavuzav/master/runtime/ILogicAssetContainer.hpp"

namespace vavuzav::common::data::quest::repository::model {

namespace {

// Until their logic lands, a kind fails by name rather than answer wrongly.
[[noreturn]] void notAvailable(std::string_view what) {
  throw lang::TextError("quest repository: " + std::string(what) + " is not available in this client yet");
}

bool names(const normal::character::CharacterQuestValues& row, master::generated::CharacterId character) {
  return row.character_1 == character || (row.character_2.isSome() && row.character_2.get() == character) ||
         (row.character_3.isSome() && row.character_3.get() == character);
}

}  // namespace

QuestModelRepository::QuestModelRepository(save::LoadedData& saveData_,
                                           std::shared_ptr<const master::runtime::ILogicAssetContainer> logicAssets_)
    : saveData(saveData_), logicAssets(std::move(logicAssets_)) {}

std::shared_ptr<QuestModelRepository> QuestModelRepository::create(
    save::LoadedData& saveData, std::shared_ptr<const master::runtime::ILogicAssetContainer> logicAssets) {
  return std::shared_ptr<QuestModelRepository>(new QuestModelRepository(saveData, std::move(logicAssets)));
}

std::shared_ptr<QuestRepository> QuestModelRepository::self() { return shared_from_this(); }

std::shared_ptr<common::QuestLogic> QuestModelRepository::getQuest(const id::QuestIdGroupKind& id) {
  if (const auto* single = id.getIf<id::QuestIdGroupKind::Single>()) return getSingleQuest(single->value);
  return getMultiQuest(id.as<id::QuestIdGroupKind::Multi>().value);
}

std::shared_ptr<common::QuestLogic> QuestModelRepository::getSingleQuest(const id::SingleQuestIdKind& id) {
  using S = id::SingleQuestIdKind;
  if (const auto* c = id.getIf<S::Character>()) return getCharacterQuestByCharacterQuestId(c->value);
  if (const auto* p = id.getIf<S::Practice>()) {
    return std::make_shared<practice::PracticeQuestLogic>(p->value.value, self(), logicAssets);
  }
  // The gacha's preview is the same quest with the gacha flag on.
  if (const auto* p = id.getIf<S::SkillPreview>()) {
    return std::make_shared<skillPreview::SkillPreviewQuestLogic>(p->p1, p->p0.value, self(), false, logicAssets);
  }
  if (const auto* p = id.getIf<S::GachaSkillPreview>()) {
    return std::make_shared<skillPreview::SkillPreviewQuestLogic>(p->p1, p->p0.value, self(), true, logicAssets);
  }
  notAvailable("the quest " + lang::show(id));
}

std::shared_ptr<common::MultiQuestLogic> QuestModelRepository::getMultiQuest(const id::MultiQuestIdKind& id) {
  notAvailable("the co-op quest " + lang::show(id));
}

std::shared_ptr<character::CharacterQuestLogic> QuestModelRepository::getCharacterQuestByCharacterQuestId(
    master::generated::CharacterQuestId id) {
  return std::make_shared<normal::character::CharacterQuestLogicImpl>(id, false, self(), logicAssets);
}

std::shared_ptr<character::CharacterQuestLogic>
QuestModelRepository::getCharacterQuestByCharacterQuestIdForTrialReading(master::generated::CharacterQuestId id) {
  return std::make_shared<normal::character::CharacterQuestLogicImpl>(id, true, self(), logicAssets);
}

std::shared_ptr<battle::BattleQuestLogic> QuestModelRepository::getBattleQuest(const id::QuestIdGroupKind& id) {
  return getQuest(id)->getBattleDetail();
}

std::vector<lang::Int> QuestModelRepository::get_mainQuestIds() { notAvailable("the main quest list"); }
std::vector<lang::Int> QuestModelRepository::get_exQuestIds() { notAvailable("the ex quest list"); }
std::vector<lang::Int> QuestModelRepository::get_bossBattleQuestIds() { notAvailable("the boss-battle quest list"); }

std::vector<lang::Int> QuestModelRepository::get_practiveQuestIds() {
  return logicAssets->getMasterTable<practice::PracticeQuestTable>()->get_data().keys();
}

std::string QuestModelRepository::getQuestRankNameByEnemyLevel(lang::Int level) {
  notAvailable("the quest rank of enemy level " + lang::show(level));
}

std::vector<std::shared_ptr<common::QuestLogic>> QuestModelRepository::getPracticeQuests() {
  std::vector<std::shared_ptr<common::QuestLogic>> out;
  for (const lang::Int id : get_practiveQuestIds()) {
    out.push_back(std::make_shared<practice::PracticeQuestLogic>(id, self(), logicAssets));
  }
  return out;
}

std::vector<std::shared_ptr<common::QuestLogic>> QuestModelRepository::getViewablePracticeQuests(
    const player::PlayerPeek& player, time::AppTime time) {
  std::vector<std::shared_ptr<common::QuestLogic>> out;
  for (auto& quest : getPracticeQuests()) {
    if (common::QuestFilterFunctions::isViewable(player, time, *quest)) out.push_back(std::move(quest));
  }
  return out;
}

character::CharacterQuestGroup QuestModelRepository::getCharacterQuestGroup(
    master::generated::CharacterId characterId) {
  const auto& rows = logicAssets->getMasterTable<normal::character::CharacterQuestTable>()->get_data();
  std::vector<character::CharacterQuestGroup::Quest> quests;
  for (const lang::Int id : rows.rawKeys()) {
    if (names(*rows.get(id), characterId)) quests.push_back(getCharacterQuestByCharacterQuestId({id}));
  }
  return character::CharacterQuestGroup(characterId.value, std::move(quests));
}

std::vector<character::CharacterQuestGroup> QuestModelRepository::getOwnedCharacterQuestGroups(
    const std::vector<master::generated::CharacterId>& characterIds) {
  const auto& rows = logicAssets->getMasterTable<normal::character::CharacterQuestTable>()->get_data();
  std::map<master::generated::CharacterId, std::vector<character::CharacterQuestGroup::Quest>> byCharacter;
  for (const auto& c : characterIds) byCharacter.try_emplace(c);
  for (const lang::Int id : rows.rawKeys()) {
    const auto& row = *rows.get(id);
    std::vector<master::generated::CharacterId> named{row.character_1};
    if (row.character_2.isSome()) named.push_back(row.character_2.get());
    if (row.character_3.isSome()) named.push_back(row.character_3.get());
    std::shared_ptr<character::CharacterQuestLogic> quest;
    for (const auto& c : named) {
      const auto it = byCharacter.find(c);
      if (it == byCharacter.end()) continue;
      if (!quest) quest = getCharacterQuestByCharacterQuestId({id});
      // A row naming one character twice is still one quest of its group.
      if (it->second.empty() || it->second.back() != quest) it->second.push_back(quest);
    }
  }
  std::vector<character::CharacterQuestGroup> out;
  for (const auto& c : characterIds) {
    auto it = byCharacter.find(c);
    if (it == byCharacter.end() || it->second.empty()) continue;
    out.emplace_back(c.value, std::move(it->second));
    byCharacter.erase(it);
  }
  return out;
}

std::shared_ptr<character::CharacterQuestLogic> QuestModelRepository::getCharacterQuestForTrialReading(
    master::generated::CharacterId characterId) {
  const auto& rows = logicAssets->getMasterTable<normal::character::CharacterQuestTable>()->get_data();
  for (const lang::Int id : rows.rawKeys()) {
    const auto& row = *rows.get(id);
    if (row.character_1 == characterId && row.character_2.isNone() && row.character_3.isNone() &&
        row.selectable_need_character_quest_id_1.isNone() && row.selectable_need_character_quest_id_2.isNone()) {
      return getCharacterQuestByCharacterQuestIdForTrialReading({id});
    }
  }
  throw error::ClientError(2344, "无法确定角色ID“" + lang::show(characterId.value) + "”用于试读的角色关卡");
}

void QuestModelRepository::updateDrawnQuest(const lang::Option<remote::quest::DrawnQuest>& drawn) {
  if (drawn.isNone()) return;
  const auto& d = drawn.get();
  saveData.drawnQuestList[d.category_id][d.quest_id] = d.odds_id;
}

lang::Option<AnyQuestOddsId> QuestModelRepository::getDrawnQuest(const id::QuestIdGroupKind& id) const {
  const auto category = saveData.drawnQuestList.find({common::QuestCategoryTools::fromQuestIdGroupKind(id)});
  if (category == saveData.drawnQuestList.end()) return lang::None;
  const auto quest = category->second.find({id::QuestIdGroupKindTools::toAnyQuestId(id)});
  if (quest == category->second.end()) return lang::None;
  return lang::Some(quest->second);
}

}  // namespace vavuzav::common::data::quest::repository::model
