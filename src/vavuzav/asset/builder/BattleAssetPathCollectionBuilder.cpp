/*
 * Collects the asset paths a battle needs, in two rounds. The static factories look up the quest
 * battle, settle the feature permits and fix both in a new builder; the add methods then list
 * paths at once, many of them gated by those permits. What must wait for the leading logic is left
 * to handlers that addFieldAssets and addParty put on the leading dispatcher; they add the rest of
 * the floor and of each party to this same builder. The handlers hold a plain pointer to the
 * builder, so it must still exist when they run.
 */
#include "vavuzav/asset/builder/BattleAssetPathCollectionBuilder.hpp"

#include <cstddef>
#include <span>
#include <utility>

#include "vavuzav/asset/builder/GroupContentRows.hpp"
#include "vavuzav/asset/generated/battle_common/GroupRows.hpp"
#include "vavuzav/asset/logic/FollowingLogicAssetCache.hpp"
#include "vavuzav/asset/path/SpriteSheetPathTools.hpp"
#include "vavuzav/asset/view/BattleDynamicTextureKind.hpp"
#include "vavuzav/common/data/battle/BattleFeaturePermitTools.hpp"
#include "vavuzav/common/data/battle/MultiBattleSource.hpp"
#include "vavuzav/common/data/character/BattleCharacterLogic.hpp"
#include "vavuzav/common/data/party/BattlePartyLogic.hpp"
#include "vavuzav/common/data/party/BattlePartyPeek.hpp"
#include "vavuzav/common/data/player/PlayerLogic.hpp"
#include "vavuzav/common/data/quest/battle/BattleQuestLogic.hpp"
#include "vavuzav/common/data/quest/common/QuestLogic.hpp"
#include "vavuzav/common/data/quest/id/QuestIdGroupKindTools.hpp"
#include "vavuzav/common/data/quest/repository/model/QuestModelRepository.hpp"
#include "vavuzav/common/data/quest/reward/AdditionalRewardContext.hpp"
#include "vavuzav/common/data/quest/reward/AdditionalRewardRepository.hpp"
#include "vavuzav/common/data/quest/reward/QuestClearRewardLogic.hpp"
#include "vavuzav/common/data/quest/reward/QuestRewardKindTools.hpp"
#include "vavuzav/config/core/DevConfig.hpp"
#include "vavuzav/context/global/GlobalLogicForAssetResolver.hpp"

namespace vavuzav::asset::builder {

namespace {

namespace gen = generated::battle_common;
using Condition = gen::Condition;
using common::data::character::BattleCharacterOwner;
using QuestRewardKindTools = common::data::quest::reward::QuestRewardKindTools;

constexpr GroupContentTable kTable{gen::kPaths, gen::kSteps};

// The paths of a one-step collection (the skill-chain lists).
std::span<const std::string_view> listOf(gen::Collection collection) {
  // Only the row's first step is read, so a collection with more steps would lose the paths of the
  // others. The result is a view into the generated path table, and callers index it by position:
  // by element, or by chain length less 4 for the cut-ins.
  const auto& row = gen::kCollections[static_cast<std::size_t>(collection)];
  const auto& step = gen::kSteps[row.firstStep];
  return std::span<const std::string_view>(gen::kPaths).subspan(step.first, step.count);
}

// Tells whether this battle meets the condition of a generated step. The permits decide every case
// but WeightSavingOff, which reads the mode passed in.
bool holds(Condition c, const scene::battle::battle::BattleFeaturePermitData& p, lang::Int weightSavingMode) {
  switch (c) {
    case Condition::PlaysSoundEffect: return p.playsSoundEffect;
    case Condition::DisplaysPause: return p.displaysPause;
    case Condition::PauseOutsideTutorial: return p.displaysPause && !p.displaysTutorial;
    case Condition::PauseOutsideTutorialWithSound: return p.displaysPause && !p.displaysTutorial && p.playsSoundEffect;
    case Condition::CanGameover: return p.canGameover;
    case Condition::DisplaysCombo: return p.displaysCombo;
    case Condition::DisplaysZoneObjective: return p.displaysZoneObjective;
    case Condition::ZoneObjectiveOutsideBossRush: return p.displaysZoneObjective && !p.displaysBossRush;
    case Condition::BossRushOrFloorChecker: return p.displaysBossRush || p.displaysFloorChecker;
    case Condition::DisplaysBossRush: return p.displaysBossRush;
    case Condition::DisplaysFloorChecker: return p.displaysFloorChecker;
    case Condition::DisplaysBoss: return p.displaysBoss;
    case Condition::DisplaysJoiningAssistCharacterCutin: return p.displaysJoiningAssistCharacterCutin;
    // The two endings exclude each other, and a questClearKind other than 0 or 1 gives neither.
    case Condition::QuestClearEnding: return p.questClearKind == 0;
    case Condition::NextFloorEnding: return p.questClearKind == 1;
    case Condition::DashEnabled: return p.dashEnabled;
    // False only for a battle that starts by itself and cannot end in a gameover; an automatic
    // battle with canGameover set still counts.
    case Condition::LaunchedByHand: return !p.autoStart || p.canGameover;
    case Condition::DisplaysCooperative: return p.displaysCooperative;
    case Condition::FeverGaugeEnabled: return p.feverGaugeEnabled;
    case Condition::DisplaysControlBoard: return p.displaysControlBoard;
    case Condition::DisplaysSkillReady: return p.displaysSkillReady;
    case Condition::DisplaysTapIndicator: return p.displaysTapIndicator;
    case Condition::TapInstructionOrTutorial: return p.displaysTapInstruction || p.displaysTutorial;
    case Condition::WeightSavingOff: return weightSavingMode == 0;
    case Condition::DisplaysAbility: return p.displaysAbility;
    case Condition::MemberStatusOrBoss: return p.displaysMemberStatus || p.displaysBoss;
    case Condition::DisplaysMemberStatus: return p.displaysMemberStatus;
    case Condition::OutsideTutorial: return !p.displaysTutorial;
  }
  // Reached only by a value that no case names, which is possible because addCommonAssets casts a
  // raw byte; the condition then counts as not met.
  return false;
}

// The elements of the occupied slots.
void appendElements(std::vector<BattleAssetPathCollectionBuilder::SlotElement>& out,
                    const common::data::party::BattlePartyPeek::UnitedCharacterPeeks& members) {
  // Appends without clearing, so addMultiQuest can gather several parties in one list. Empty slots
  // are dropped here, hence the result holds no none entries.
  for (const auto& m : members) {
    if (m) out.push_back(lang::Some(m->get_element().value));
  }
}

}  // namespace

// The permits and the boss flag are const members: what is listed now and what the handlers list
// later follow the same settings.
BattleAssetPathCollectionBuilder::BattleAssetPathCollectionBuilder(
    GlobalLogic globalLogic, Permits featuresPermit, std::optional<logic::ActionDslContext> actionDslContext,
    bool singlePlayerBossBattle)
    : AssetPathCollectionBuilder(actionDslContext),
      globalLogic(std::move(globalLogic)),
      featuresPermit(featuresPermit),
      singlePlayerBossBattle(singlePlayerBossBattle) {}

namespace {

using Tools = common::data::battle::BattleFeaturePermitTools;
using PermitKind = common::data::battle::BattleFeaturePermitKind;

// Common end of the three factories, which differ in the permits they pass. Enemy level,
// recommended element and boss flag are taken from the quest whichever permits apply, so a preview
// gets them as a normal battle does.
std::shared_ptr<BattleAssetPathCollectionBuilder> battleBuilder(
    const BattleAssetPathCollectionBuilder::GlobalLogic& globalLogic,
    const common::data::quest::battle::BattleQuestLogic& battle,
    const common::data::quest::id::QuestIdGroupKind& questId, const BattleAssetPathCollectionBuilder::Permits& permits) {
  return std::make_shared<BattleAssetPathCollectionBuilder>(
      globalLogic, permits,
      std::optional<logic::ActionDslContext>(
          logic::ActionDslContext(battle.get_enemyLevel(), battle.get_recommendedElement().value)),
      common::data::quest::id::QuestIdGroupKindTools::isSinglePlayBossBattle(questId));
}

}  // namespace

std::shared_ptr<BattleAssetPathCollectionBuilder> BattleAssetPathCollectionBuilder::forSingleBattle(
    const GlobalLogic& globalLogic, const common::data::quest::id::QuestIdGroupKind& questId, lang::Int floorIndex) {
  const auto battle = globalLogic->getQuestRepository()->getBattleQuest(questId);
  // The permit kind follows from the quest id here, while forMultiBattle uses MultiBattle for
  // whatever quest it is given.
  return battleBuilder(globalLogic, *battle, questId,
                       Tools::createLoadPermitData(Tools::questIdGroupKind2BattleFeaturePermitKind(questId),
                                                   battle->getFeatureValues(floorIndex)));
}

std::shared_ptr<BattleAssetPathCollectionBuilder> BattleAssetPathCollectionBuilder::forMultiBattle(
    const GlobalLogic& globalLogic, const common::data::quest::id::QuestIdGroupKind& questId, lang::Int floorIndex) {
  const auto battle = globalLogic->getQuestRepository()->getBattleQuest(questId);
  return battleBuilder(globalLogic, *battle, questId,
                       Tools::createLoadPermitData(PermitKind::MultiBattle, battle->getFeatureValues(floorIndex)));
}

std::shared_ptr<BattleAssetPathCollectionBuilder> BattleAssetPathCollectionBuilder::forGachaSkillPreview(
    const GlobalLogic& globalLogic, const common::data::quest::id::QuestIdGroupKind& questId) {
  // No floor is chosen for a preview: the quest battle gives only the level and the element, and
  // the features come from a fixed set.
  const auto battle = globalLogic->getQuestRepository()->getBattleQuest(questId);
  return battleBuilder(globalLogic, *battle, questId, gachaSkillPreviewPermits());
}

BattleAssetPathCollectionBuilder::Permits BattleAssetPathCollectionBuilder::gachaSkillPreviewPermits() {
  return Tools::createLoadPermitData(PermitKind::GachaSkillPreview, Tools::getGachaSkillPreviewFeatureData());
}

bool BattleAssetPathCollectionBuilder::usesIntermediateDownload() const {
  return globalLogic->getDevConfig().isIntermediateDownload();
}

void BattleAssetPathCollectionBuilder::addBattleAssets(const common::data::quest::id::QuestIdGroupKind& questId,
                                                       lang::Int floorIndex, common::time::AppTime rewardTime) {
  const auto quest = globalLogic->getQuestRepository()->getQuest(questId);
  if (featuresPermit.displaysPause) addImage(quest->getThumbnailId(*globalLogic->getPlayerLogic()));
  addCommonAssets();
  // A tutorial skips only this listing of all kinds; addFieldAssets still lists the rewards that
  // the quest itself gives.
  if (!globalLogic->isDuringTutorial()) QuestRewardKindTools::resolvePathCollectionAll(*this);
  if (common::data::quest::id::QuestIdGroupKindTools::isRankingEvent(questId)) {
    addAnimationLayout("battle/common/score_attack/quest_finish");
  }
  addFieldAssets(questId, floorIndex, rewardTime);
}

void BattleAssetPathCollectionBuilder::addCommonAssets() {
  const lang::Int weightSaving = globalLogic->getWeightSavingMode();
  // Kept in a local so that the pointer handed to the run stays valid until the last step.
  const auto assets = globalLogic->getLogicAssets();
  // Walks the generated Common collection against this builder. Each condition arrives as a raw
  // byte and is cast back, so the generated numbers and the Condition enum must agree. The int16
  // callback does nothing here.
  GroupContentRows::run(
      kTable, gen::kCollections[static_cast<std::size_t>(gen::Collection::Common)], *this, assets.get(),
      [](std::int16_t) {},
      [this, weightSaving](std::uint8_t c) { return holds(static_cast<Condition>(c), featuresPermit, weightSaving); });
}

void BattleAssetPathCollectionBuilder::addFieldAssets(const common::data::quest::id::QuestIdGroupKind& questId,
                                                      lang::Int floorIndex, common::time::AppTime rewardTime) {
  const auto quest = globalLogic->getQuestRepository()->getQuest(questId);
  std::shared_ptr<const common::data::quest::battle::BattleQuestLogic> battle = quest->getBattleDetail();
  // First half of the floor, listed right away; leadingLogicLoadedHandler lists the second half
  // for the same floorIndex.
  battle->leadingResolvePathCollection(*globalLogic->getPlayer(), *this, floorIndex);
  // The definition answers its progress questions through the quest, so
  // the handler keeps the quest alive until it runs.
  leadingLogicLoadedDispatcher().add([this, quest, battle, floorIndex](logic::LeadingLogicAssetCache& cache) {
    leadingLogicLoadedHandler(battle, floorIndex, cache);
  });
  // Score rewards, the first clear's, the SS rank's.
  const auto additional = globalLogic->getAdditionalRewardRepository();
  // Stays none when there is no repository of additional rewards. Otherwise it carries rewardTime
  // and a borrowed pointer to the repository, which the local above holds while the score rewards
  // are read.
  lang::Option<common::data::quest::reward::AdditionalRewardContext> context = lang::None;
  if (additional) context = lang::Some(common::data::quest::reward::AdditionalRewardContext{additional.get(), rewardTime});
  for (const auto& reward : battle->getAllScoreRewards(context)) {
    QuestRewardKindTools::resolvePathCollection(reward->get_kind(), *this);
  }
  const auto firstClear = quest->get_firstTimeClearReward();
  if (firstClear.isSome()) QuestRewardKindTools::resolvePathCollection(firstClear.get()->get_kind(), *this);
  const auto rankSS = battle->get_rankSSClearReward();
  if (rankSS.isSome()) QuestRewardKindTools::resolvePathCollection(rankSS.get().get_kind(), *this);
  // The label is built from the floor and the quest's number of floors, so it differs for each
  // floor and cannot come from the common list.
  if (featuresPermit.displaysFloorChecker) {
    addDynamicTexture(view::BattleDynamicTextureKind::FloorCheckerNumber{floorIndex, battle->get_numFloors()},
                      *globalLogic->getLogicAssets());
  }
}

// The owner tells the party whether it is the player's own or another participant's, and both
// rounds must pass the same one. The handler shares ownership of the party because addSingleQuest
// creates it on the spot and keeps no reference of its own.
void BattleAssetPathCollectionBuilder::addParty(const std::shared_ptr<common::data::party::BattlePartyLogic>& party,
                                                bool mine) {
  const auto owner = mine ? BattleCharacterOwner::Me : BattleCharacterOwner::Somebody;
  party->resolvePathCollection(*this, owner, featuresPermit, usesIntermediateDownload());
  leadingLogicLoadedDispatcher().add([this, party, owner](logic::LeadingLogicAssetCache&) {
    // The last argument is a plain false here, whereas the first round passes the result of
    // usesIntermediateDownload.
    party->resolveFollowingPathCollection(*this, owner, featuresPermit, false);
  });
}

void BattleAssetPathCollectionBuilder::addSingleQuest(const common::data::party::BattleParty& party) {
  addParty(std::make_shared<common::data::party::BattlePartyLogic>(party, globalLogic->getLogicAssets()), true);
}

void BattleAssetPathCollectionBuilder::addMultiQuest(const common::data::battle::MultiBattleSource& source) {
  const auto assets = globalLogic->getLogicAssets();
  const auto mine = source.myBattleSource.getPartyLogic(assets);
  addParty(mine, true);
  // Filled in the order of otherBattleSources, since the label loop below pairs the two by index.
  // Keeping the party objects also avoids asking each source for its party again.
  std::vector<std::shared_ptr<common::data::party::BattlePartyLogic>> others;
  for (const auto& other : source.otherBattleSources) {
    others.push_back(other.getPartyLogic(assets));
    addParty(others.back(), false);
  }
  // The player's own members go in first, then those of each other participant. Chains are worked
  // out over this combined list, so it must be complete before addSkillChains is called.
  std::vector<SlotElement> members;
  appendElements(members, mine->getUnitedCharacterPeeks());
  for (std::size_t i = 0; i < source.otherBattleSources.size(); ++i) {
    const auto& other = source.otherBattleSources[i];
    addDynamicTexture(view::BattleDynamicTextureKind::CoopUserName{other.username}, *assets);
    addDynamicTexture(view::BattleDynamicTextureKind::ToastAnnihilated{other.id.value, other.username}, *assets);
    addDynamicTexture(view::BattleDynamicTextureKind::ToastContinued{other.id.value, other.username}, *assets);
    appendElements(members, others[i]->getUnitedCharacterPeeks());
  }
  // Tied to the sound permit, like loadDynamicSoundEffect; the chain history layouts below are
  // listed with or without sound.
  if (featuresPermit.playsSoundEffect) bookSoundFromMaster(7, *assets);
  for (const auto path : listOf(gen::Collection::ChainHistory)) addAnimationLayout(std::string(path));
  addSkillChains(members);
}

// Counts the members by element, then works out for each element present the longest chain to
// prepare for, and lists the effects of every size up to it. Six-element and cut-in assets follow
// from the number of different elements and from the total. With no usable member nothing is
// added.
void BattleAssetPathCollectionBuilder::addSkillChains(const std::vector<SlotElement>& members) {
  std::array<lang::Int, 6> count{};
  lang::Int total = 0;
  for (const auto& m : members) {
    if (m.isNone()) continue;
    const lang::Int e = m.get();
    // Keeps the index inside the six counters. A member skipped here is missing from the total
    // too, so it does not lengthen the cut-ins either.
    if (e < 0 || e >= 6) continue;
    ++count[static_cast<std::size_t>(e)];
    ++total;
  }
  lang::Int kinds = 0;
  for (const auto n : count) kinds += n > 0 ? 1 : 0;
  const auto small = listOf(gen::Collection::ChainSmall);
  const auto medium = listOf(gen::Collection::ChainMedium);
  const auto large = listOf(gen::Collection::ChainLarge);
  const auto hit = listOf(gen::Collection::ChainHit);
  for (std::size_t e = 0; e < 6; ++e) {
    if (count[e] == 0) continue;
    lang::Int chain = 0;
    // Each element adds its own count, capped at the count of element e. With counts 3, 2, 1, 0,
    // 0, 0 the first element gets 3+2+1 = 6, the second 2+2+1 = 5 and the third 1+1+1 = 3.
    for (const auto n : count) chain += n < count[e] ? n : count[e];
    // With all six elements present the figure drops by one: counts 2, 2, 1, 1, 1, 1 give the
    // first element 8 - 1 = 7 and the third 6 - 1 = 5.
    if (kinds == 6) chain -= 1;
    const std::pair<lang::Int, std::span<const std::string_view>> sizes[] = {{4, small}, {6, medium}, {9, large}};
    // Thresholds rise, so the first one missed ends the search, and a long chain also lists the
    // smaller sizes. A chain of 6 takes small and medium, 5 takes small only, 3 takes nothing. The
    // hit layout is passed along with each size reached.
    for (const auto& [threshold, list] : sizes) {
      if (chain < threshold) break;
      addSkillChainSpriteSheet(std::string(list[e]));
      addAnimationLayout(std::string(hit[e]));
    }
  }
  // This list is read by role, not by element: entry 0 is the sheet and entry 1 the layout.
  if (kinds == 6) {
    const auto all = listOf(gen::Collection::ChainAll);
    addSkillChainSpriteSheet(std::string(all[0]));
    addAnimationLayout(std::string(all[1]));
  }
  const auto cutins = listOf(gen::Collection::ChainCutins);
  // One cut-in for each length from 4 up to the total, ending at 9. A total of 6 takes entries 0
  // to 2, a total of 12 takes all six, and below 4 the loop does not start.
  for (std::size_t k = 4; k <= 9 && total >= static_cast<lang::Int>(k); ++k) {
    addSkillChainSpriteSheet(std::string(cutins[k - 4]));
  }
}

// The path is converted only for the sheet; the layout takes it as it stands. A read kind outside
// 0 to 3 adds nothing and raises no error.
void BattleAssetPathCollectionBuilder::addSkillChainSpriteSheet(const std::string& path) {
  switch (globalLogic->getDevConfig().assetReadKind) {
    case 0:
    case 1:
    case 2: addSpriteSheet(path::SpriteSheetPathTools::getSpriteSheetPath(path)); return;
    case 3: addAnimationLayout(path); return;
    default: return;
  }
}

void BattleAssetPathCollectionBuilder::leadingLogicLoadedHandler(
    const std::shared_ptr<const common::data::quest::battle::BattleQuestLogic>& battle, lang::Int floorIndex,
    logic::LeadingLogicAssetCache&) {
  // The player is fetched when the handler runs, not when it was registered, so the second half of
  // the floor is resolved against the player of that moment.
  battle->resolvePathCollection(*globalLogic->getPlayer(), *this, floorIndex, singlePlayerBossBattle);
}

void BattleAssetPathCollectionBuilder::loadDynamicSoundEffect(logic::FollowingLogicAssetCache& cache) {
  // Returning here skips the base class's work altogether, so a battle without the sound permit
  // adds no sounds from the loaded cache through this call.
  if (!featuresPermit.playsSoundEffect) return;
  AssetPathCollectionBuilder::loadDynamicSoundEffect(cache);
}

}  // namespace vavuzav::asset::builder
