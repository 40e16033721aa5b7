// The repository's making and the quests it hands out by identity; the
// chapters and stage nodes, the other tables and the scenario list are each
// in a source of their own (QuestModelRepositoryChapters.cpp,
// QuestModelRepositoryTables.cpp, QuestModelRepositoryScenarios.cpp), so no
// one file instantiates the readers of every quest table.
#include "vavuzav/common/data/quest/repository/model/QuestModelRepository.hpp"

#include <memory>
#include <string>
#include <utility>

#include "lang/Show.hpp"
#include "vavuzav/common/data/quest/common/QuestCategoryTools.hpp"
#include "vavuzav/common/data/quest/event/quests/AdventEventQuestLogic.hpp"
#include "vavuzav/common/data/quest/event/quests/ChallengeDungeonEventQuestLogic.hpp"
#include "vavuzav/common/data/quest/event/quests/DailyExpManaEventQuestLogic.hpp"
#include "vavuzav/common/data/quest/event/quests/DailyWeekEventQuestLogic.hpp"
#include "vavuzav/common/data/quest/event/quests/ExpertSingleEventQuestLogic.hpp"
#include "vavuzav/common/data/quest/event/quests/RankingEventSingleQuestLogic.hpp"
#include "vavuzav/common/data/quest/event/quests/StoryEventSingleQuestLogic.hpp"
#include "vavuzav/common/data/quest/event/quests/TowerDungeonEventQuestLogic.hpp"
#include "vavuzav/common/data/quest/event/quests/WorldStoryEventBossBattleQuestLogic.hpp"
#include "vavuzav/common/data/quest/event/quests/WorldStoryEventSingleQuestLogic.hpp"
#include "vavuzav/common/data/quest/id/QuestIdGroupKindTools.hpp"
#include "vavuzav/common/data/quest/normal/bossBattle/BossBattleQuestLogic.hpp"
#include "vavuzav/common/data/quest/normal/character/CharacterQuestLogicImpl.hpp"
#include "vavuzav/common/data/quest/practice/PracticeQuestLogic.hpp"
#include "vavuzav/common/data/quest/repository/model/QuestModelUnavailable.hpp"
#include "vavuzav/common/data/quest/skillPreview/SkillPreviewQuestLogic.hpp"
#include "vavuzav/common/data/save/LoadedData.hpp"
#include "vavuzav/common/data/tutorial/TutorialQuestLogic.hpp"
#include "vavuzav/master/runtime/ILogicAssetContainer.hpp"

namespace vavuzav::common::data::quest::repository::model {

namespace {

// Unwraps an optional odds id to the plain number the daily quests' constructors take. As a
// template it accepts any id type with a value member.
template <class OddsCompositeId>
lang::Option<lang::Int> oddsOf(const lang::Option<OddsCompositeId>& odds) {
  // None stays None, so a quest can tell an identity without odds from one that carries an odds
  // number.
  if (odds.isNone()) return lang::None;
  return lang::Some(odds.get().value);
}

}  // namespace

// Builds no quest and reads no table; both arguments are only kept for later calls.
QuestModelRepository::QuestModelRepository(save::LoadedData& saveData_,
                                           std::shared_ptr<const master::runtime::ILogicAssetContainer> logicAssets_)
    : saveData(saveData_), logicAssets(std::move(logicAssets_)) {}

// The shared_ptr made here is what lets self() work: shared_from_this needs an owning shared_ptr
// to exist already, and throws std::bad_weak_ptr without one. Make the repository through this
// function, never on the stack.
std::shared_ptr<QuestModelRepository> QuestModelRepository::create(
    save::LoadedData& saveData, std::shared_ptr<const master::runtime::ILogicAssetContainer> logicAssets) {
  return std::shared_ptr<QuestModelRepository>(new QuestModelRepository(saveData, std::move(logicAssets)));
}

// Shares ownership with the pointer create returned. Wrapping this in a fresh shared_ptr instead
// would start a second count and delete the repository twice.
std::shared_ptr<QuestRepository> QuestModelRepository::self() { return shared_from_this(); }

// Sends a single identity to getSingleQuest and treats any other as Multi. The co-operative quest
// comes back as its QuestLogic base.
std::shared_ptr<common::QuestLogic> QuestModelRepository::getQuest(const id::QuestIdGroupKind& id) {
  if (const auto* single = id.getIf<id::QuestIdGroupKind::Single>()) return getSingleQuest(single->value);
  return getMultiQuest(id.as<id::QuestIdGroupKind::Multi>().value);
}

// An identity holds one case at a time, so at most one branch matches and their order does not
// affect the result. A new case needs its own branch here, or it falls through to the failure at
// the end.
std::shared_ptr<common::QuestLogic> QuestModelRepository::getSingleQuest(const id::SingleQuestIdKind& id) {
  using S = id::SingleQuestIdKind;
  if (const auto* m = id.getIf<S::Normal>()) return getMainQuest(m->value.value);
  if (const auto* e = id.getIf<S::Ex>()) return getExQuest(e->value.value);
  // Goes through the public getter so that the trial reading flag is set to false in one place.
  if (const auto* c = id.getIf<S::Character>()) return getCharacterQuestByCharacterQuestId(c->value);
  if (const auto* t = id.getIf<S::Tutorial>()) {
    return std::make_shared<tutorial::TutorialQuestLogic>(t->value.value, self(), logicAssets);
  }
  // The practice quest's constructor reads its row at once, so an id without a row already fails
  // here with 8601.
  if (const auto* p = id.getIf<S::Practice>()) {
    return std::make_shared<practice::PracticeQuestLogic>(p->value.value, self(), logicAssets);
  }
  // The gacha's preview is the same quest with the gacha flag on.
  if (const auto* p = id.getIf<S::SkillPreview>()) {
    // The constructor takes the identity's parts in reverse: p1 first, then the number inside p0.
    return std::make_shared<skillPreview::SkillPreviewQuestLogic>(p->p1, p->p0.value, self(), false, logicAssets);
  }
  if (const auto* p = id.getIf<S::GachaSkillPreview>()) {
    return std::make_shared<skillPreview::SkillPreviewQuestLogic>(p->p1, p->p0.value, self(), true, logicAssets);
  }
  // Built with the same class and arguments as the Normal case of getMultiQuest, so nothing passed
  // in tells the quest whether it was asked for as single or co-operative.
  if (const auto* b = id.getIf<S::BossBattle>()) {
    return std::make_shared<normal::bossBattle::BossBattleQuestLogic>(b->value.value, self(), logicAssets);
  }
  namespace eq = event::quests;
  // The advent event quest is likewise shared with getMultiQuest.
  if (const auto* e = id.getIf<S::AdventEvent>()) {
    return std::make_shared<eq::AdventEventQuestLogic>(e->value.value, self(), logicAssets);
  }
  // Asked for by its identity, a ranking quest carries no event.
  if (const auto* e = id.getIf<S::RankingEvent>()) {
    return std::make_shared<eq::RankingEventSingleQuestLogic>(e->value.value, self(), lang::None, logicAssets);
  }
  if (const auto* e = id.getIf<S::StoryEvent>()) {
    return std::make_shared<eq::StoryEventSingleQuestLogic>(e->value.value, self(), logicAssets);
  }
  // A daily quest asked for by its identity plays the odds the identity
  // carries, so it plays what it played when the identity was taken.
  if (const auto* e = id.getIf<S::DailyWeekEvent>()) {
    return std::make_shared<eq::DailyWeekEventQuestLogic>(e->p0.value, oddsOf(e->p1), self(), logicAssets);
  }
  // The odds follow the same rule as for the weekly quest above: they come from the identity, and
  // getDrawnQuest is not asked here.
  if (const auto* e = id.getIf<S::DailyExpManaEvent>()) {
    return std::make_shared<eq::DailyExpManaEventQuestLogic>(e->p0.value, oddsOf(e->p1), self(), logicAssets);
  }
  if (const auto* e = id.getIf<S::ChallengeDungeonEvent>()) {
    return std::make_shared<eq::ChallengeDungeonEventQuestLogic>(e->value.value, self(), logicAssets);
  }
  if (const auto* e = id.getIf<S::WorldStoryEvent>()) {
    return std::make_shared<eq::WorldStoryEventSingleQuestLogic>(e->value.value, self(), logicAssets);
  }
  // Kept apart from the WorldStoryEvent case because the boss battles have a logic class of their
  // own, which getMultiQuest also builds.
  if (const auto* e = id.getIf<S::WorldStoryEventBossBattle>()) {
    return std::make_shared<eq::WorldStoryEventBossBattleQuestLogic>(e->value.value, self(), logicAssets);
  }
  if (const auto* e = id.getIf<S::TowerDungeonEvent>()) {
    return std::make_shared<eq::TowerDungeonEventQuestLogic>(e->value.value, self(), logicAssets);
  }
  if (const auto* e = id.getIf<S::ExpertSingleEvent>()) {
    return std::make_shared<eq::ExpertSingleEventQuestLogic>(e->value.value, self(), logicAssets);
  }
  // No return follows, so notAvailable must not come back; the message names the identity through
  // lang::show.
  notAvailable("the quest " + lang::show(id));
}

// Tests two cases and takes the third for granted, so a case added to MultiQuestIdKind would reach
// the final as and needs a branch before it.
std::shared_ptr<common::MultiQuestLogic> QuestModelRepository::getMultiQuest(const id::MultiQuestIdKind& id) {
  if (const auto* b = id.getIf<id::MultiQuestIdKind::Normal>()) {
    return std::make_shared<normal::bossBattle::BossBattleQuestLogic>(b->value.value, self(), logicAssets);
  }
  if (const auto* e = id.getIf<id::MultiQuestIdKind::AdventEvent>()) {
    return std::make_shared<event::quests::AdventEventQuestLogic>(e->value.value, self(), logicAssets);
  }
  return std::make_shared<event::quests::WorldStoryEventBossBattleQuestLogic>(
      id.as<id::MultiQuestIdKind::WorldStoryEventBossBattle>().value.value, self(), logicAssets);
}

// The false marks a normal reading.
std::shared_ptr<character::CharacterQuestLogic> QuestModelRepository::getCharacterQuestByCharacterQuestId(
    master::generated::CharacterQuestId id) {
  return std::make_shared<normal::character::CharacterQuestLogicImpl>(id, false, self(), logicAssets);
}

// Differs from the getter above only in the flag, which is true for a trial reading.
std::shared_ptr<character::CharacterQuestLogic>
QuestModelRepository::getCharacterQuestByCharacterQuestIdForTrialReading(master::generated::CharacterQuestId id) {
  return std::make_shared<normal::character::CharacterQuestLogicImpl>(id, true, self(), logicAssets);
}

std::shared_ptr<battle::BattleQuestLogic> QuestModelRepository::getBattleQuest(const id::QuestIdGroupKind& id) {
  // The definition reads the quest's progress through the quest, so the
  // quest lives as long as the definition handed out.
  struct QuestAndBattle {
    // Declared before battle on purpose: members are destroyed in reverse order, so battle is
    // released first and can still reach the quest while it goes.
    std::shared_ptr<common::QuestLogic> quest;
    std::shared_ptr<battle::BattleQuestLogic> battle;
  };
  auto quest = getQuest(id);
  // Must run before the next line, which moves quest away and leaves the local pointer empty.
  auto battle = quest->getBattleDetail();
  auto both = std::make_shared<QuestAndBattle>(QuestAndBattle{std::move(quest), std::move(battle)});
  // The plain pointer owns nothing; the pair keeps its target alive.
  battle::BattleQuestLogic* const definition = both->battle.get();
  // The aliasing constructor returns a pointer to the definition that counts references on the
  // pair. Callers see only the battle, and when their last copy goes, both the battle and the
  // quest are released. Returning battle alone would let the quest die at the end of this
  // function.
  return std::shared_ptr<battle::BattleQuestLogic>(std::move(both), definition);
}

// Without a draw the stored ones stay as they are; None does not clear them.
void QuestModelRepository::updateDrawnQuest(const lang::Option<remote::quest::DrawnQuest>& drawn) {
  if (drawn.isNone()) return;
  const auto& d = drawn.get();
  // Indexing creates the category's map on its first draw and overwrites an earlier draw of the
  // same quest: odds 7 and then 9 for one quest leave 9.
  saveData.drawnQuestList[d.category_id][d.quest_id] = d.odds_id;
}

// Looks up the category first, then the quest within it. After a draw of odds 7 for quest 3 in
// category 5, that quest yields 7, quest 4 of the category fails the second lookup and a quest of
// category 6 the first, both giving None.
lang::Option<AnyQuestOddsId> QuestModelRepository::getDrawnQuest(const id::QuestIdGroupKind& id) const {
  // Uses find because indexing would insert an empty category, which a const read cannot do. The
  // braces wrap the plain category in the map's key type.
  const auto category = saveData.drawnQuestList.find({common::QuestCategoryTools::fromQuestIdGroupKind(id)});
  if (category == saveData.drawnQuestList.end()) return lang::None;
  // The key must be the same quest number updateDrawnQuest stored as quest_id, or the draw is not
  // found.
  const auto quest = category->second.find({id::QuestIdGroupKindTools::toAnyQuestId(id)});
  if (quest == category->second.end()) return lang::None;
  return lang::Some(quest->second);
}

}  // namespace vavuzav::common::data::quest::repository::model
