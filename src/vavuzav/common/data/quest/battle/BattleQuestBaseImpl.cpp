/*
 * Brings the differing master rows of battle quests into one common set of values, and answers
 * questions about floors, zones, rewards and clear state from it. The constructor copies the
 * columns of the kind at hand, puts the overrides on top and builds the floor list once; zones and
 * terrain groups are read again at each call. Reward and rank questions go through a result logic
 * chosen by kind, and a kind without one gets an empty answer or the top rank. Questions about the
 * player join that logic with the progress read through the quest given to the constructor.
 */
#include "vavuzav/common/data/quest/battle/BattleQuestBaseImpl.hpp"

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "lang/IntSaturate.hpp"
#include "lang/TextError.hpp"
#include "vavuzav/common/data/battle/BattleFeaturePermitTools.hpp"
#include "vavuzav/common/data/battle/asset/BattleBgmGroupTable.hpp"
#include "vavuzav/common/data/battle/terrain/TerrainParseTools.hpp"
#include "vavuzav/common/data/battle/terrain/YakumonoParser.hpp"
#include "vavuzav/common/data/battle/terrain/ZoneParser.hpp"
#include "vavuzav/common/data/battle/yakumono/YakumonoTmxSourceKind.hpp"
#include "vavuzav/common/data/battle/zone/ZoneObjective.hpp"
#include "vavuzav/common/data/general/ElementKindTools.hpp"
#include "vavuzav/common/data/quest/battle/BattleFixedResultLogic.hpp"
#include "vavuzav/common/data/quest/battle/BattleFloorTables.hpp"
#include "vavuzav/common/data/quest/battle/BattleNoClearRankResultLogic.hpp"
#include "vavuzav/common/data/quest/battle/BattleNormalResultLogic.hpp"
#include "vavuzav/common/data/quest/battle/BattlePhaseResultLogic.hpp"
#include "vavuzav/common/data/quest/battle/BattleQuestValues.hpp"
#include "vavuzav/error/ClientError.hpp"
#include "vavuzav/common/data/quest/battle/assist/AssistCharacterFactoryStandIn.hpp"
#include "vavuzav/common/data/quest/common/QuestLogic.hpp"
#include "vavuzav/common/data/quest/event/DailyEventQuestOddsValues.hpp"
#include "vavuzav/common/data/quest/score/ScoreTools.hpp"
#include "vavuzav/common/data/skill_preview/SkillPreviewQuestBattleRecord.hpp"
#include "vavuzav/common/data/tutorial/TutorialBattleQuestValues.hpp"
#include "vavuzav/common/data/tutorial/TutorialBattleResultKind.hpp"
#include "vavuzav/common/math/Rounding.hpp"
#include "vavuzav/master/runtime/ILogicAssetContainer.hpp"
#include "vavuzav/registry/ValueTree.hpp"

namespace vavuzav::common::data::quest::battle {

namespace {

using Kind = common::BattleQuestKind;

// The columns every battle row names alike.
template <class Row>
void readBattleRow(BattleQuestBaseImpl& d, const Row& row) {
  d.enemyLevel = row.battle_enemy_level.value;
  d.initialFeverGaugeLimit = row.battle_initial_fever_gauge_limit;
  d.hpCorrections.battle_hp_correction_value_zako = row.battle_hp_correction_value_zako;
  d.hpCorrections.battle_hp_correction_value_funnel = row.battle_hp_correction_value_funnel;
  d.hpCorrections.battle_hp_correction_value_boss = row.battle_hp_correction_value_boss;
  d.questValues.battle_recommended_element = row.battle_recommended_element;
  d.questValues.battle_hide_recommended_element = row.battle_hide_recommended_element;
}

template <class Row>
void readStamina(BattleQuestBaseImpl& d, const Row& row, bool withContinueLimit) {
  // Tutorials and skill previews do not come here and keep the initial values of these fields.
  // Without withContinueLimit, as for LoseBattle, the continue limit is left empty rather than
  // read from the row.
  d._staminaCost = row.battle_stamina_cost;
  d._staminaReturnIfRetired = row.battle_stamina_return_if_retired;
  d.maxContinueCount = withContinueLimit ? row.battle_max_continue_count : lang::Option<lang::Int>();
}

// The row of the kinds that carry a BattleQuestValues.
const BattleQuestValues* battleValues(const Kind& kind) {
  // The result points into kind, so it must not be kept after the kind is changed or gone.
  // Tutorials, skill previews and daily events have rows of other types and give null.
  if (const auto* k = kind.getIf<Kind::Normal>()) return &k->value;
  if (const auto* k = kind.getIf<Kind::LoseBattle>()) return &k->value;
  if (const auto* k = kind.getIf<Kind::Tower>()) return &k->value;
  if (const auto* k = kind.getIf<Kind::TowerNoClearRank>()) return &k->value;
  if (const auto* k = kind.getIf<Kind::Ranking>()) return &k->value;
  return nullptr;
}

// The floor list of each kind.
std::vector<BattleQuestSafeFloorValues> floorsOf(const BattleQuestBaseImpl& d, const Kind& kind) {
  // The two tower kinds go first because battleValues matches them as well: further down they
  // would get the single floor of battle_field_data_id instead of the list under tower_floor_id.
  if (const auto* k = kind.getIf<Kind::Tower>()) return d.getTowerFloorValues(k->value);
  if (const auto* k = kind.getIf<Kind::TowerNoClearRank>()) return d.getTowerNoClearRankFloorValues(k->value);
  if (const BattleQuestValues* row = battleValues(kind)) return d.getSafeFloorValues(*row);
  if (const auto* k = kind.getIf<Kind::Tutorial>()) return d.getSafeFloorValues(k->value);
  if (const auto* k = kind.getIf<Kind::SkillPreview>()) return d.getSkillPreviewFloorValues(k->p0);
  // The constructor has refused a daily event without its odds row.
  return d.getSafeFloorValues(kind.as<Kind::DailyEvent>().p1.get());
}

// One stand-in serves every battle: it keeps nothing between calls.
std::shared_ptr<const assist::AssistCharacterFactory> standInAssistFactory() {
  // A local static is made once, on the first call, even when several threads call together.
  static const auto factory = std::make_shared<const assist::AssistCharacterFactoryStandIn>();
  return factory;
}

}  // namespace

// The quest is kept as a plain pointer in progressHolder, so it has to outlive this object, while
// logicAssets is shared and stays alive with it. The body reads the member questKind, as the
// parameter has been moved from.
BattleQuestBaseImpl::BattleQuestBaseImpl(const common::QuestLogic& quest, common::BattleQuestKind questKind_,
                                         std::shared_ptr<const master::runtime::ILogicAssetContainer> logicAssets_)
    : questId(quest.get_idGroup()),
      questKind(std::move(questKind_)),
      progressHolder(&quest),
      logicAssets(std::move(logicAssets_)),
      assistCharacterFactory(standInAssistFactory()) {
  if (const BattleQuestValues* row = battleValues(questKind)) {
    readBattleRow(*this, *row);
    questValues.battle_time_limit = row->battle_time_limit;
    readStamina(*this, *row, !questKind.is<Kind::LoseBattle>());
  } else if (const auto* tutorial = questKind.getIf<Kind::Tutorial>()) {
    readBattleRow(*this, tutorial->value);
    questValues.battle_time_limit = tutorial->value.battle_time_limit;
  } else if (const auto* preview = questKind.getIf<Kind::SkillPreview>()) {
    readBattleRow(*this, preview->p0);
    questValues.battle_time_limit = 0;
    skillPreviewFeatureValues = preview->p1;
  } else {
    const auto& daily = questKind.as<Kind::DailyEvent>();
    // Refusing the missing row here lets the other methods call p1.get() without a test of their
    // own.
    if (daily.p1.isNone()) throw lang::TextError("error");
    readBattleRow(*this, daily.p1.get());
    questValues.battle_time_limit = daily.p1.get().battle_time_limit;
    // A daily event is split over two rows: the battle columns come from the odds row in p1, the
    // stamina and continue columns from the quest row in p0.
    readStamina(*this, daily.p0, true);
  }
  // Overrides have to follow the rows, which would otherwise write over them: a row level of 30
  // with an override of 50 ends as 50. Zones and result logics take their level from this field.
  if (const auto level = logicAssets->getOverrideQuestLevel(); level.isSome()) enemyLevel = level.get();
  // Starts from the row and may then be replaced by an override. questValues keeps the row's own
  // element, so the two can differ, and the calculations here use recommendedElement.
  recommendedElement = questValues.battle_recommended_element;
  if (const auto element = logicAssets->getOverrideRecommendedElement(); element.isSome()) {
    recommendedElement = element.get();
  }
  // floorsOf calls back into this object while it is still being built, which works because
  // logicAssets and questKind are already set.
  floorValues = floorsOf(*this, questKind);
}

bool BattleQuestBaseImpl::isStartable(const player::PlayerPeek& player, const party::PartyPeek& party) const {
  const auto logic = getStartableLogic();
  // A battle without startable logic, which is a tutorial or a skill preview, can be started at
  // any time; the test on the left also guards the get() on the right.
  return logic.isNone() || logic.get()->isStartable(player, party);
}

lang::Option<std::shared_ptr<const BattleStartableLogic>> BattleQuestBaseImpl::getStartableLogic() const {
  if (const BattleQuestValues* row = battleValues(questKind))
    return lang::Some(std::shared_ptr<const BattleStartableLogic>(std::make_shared<BattleStartableLogic>(*row)));
  // A daily event's row carries no startable columns: it demands nothing.
  if (questKind.is<Kind::DailyEvent>())
    return lang::Some(std::shared_ptr<const BattleStartableLogic>(std::make_shared<BattleStartableLogic>()));
  return lang::None;
}

BattleQuestSafeFloorValues BattleQuestBaseImpl::createBattleQuestSafeFloorValues(
    const master::generated::FieldDataId& fieldDataId, lang::Option<master::generated::BattleBgmGroupId> bgmGroup,
    lang::Option<::vavuzav::asset::path::ImageAssetPath> thumbnail) const {
  const auto table = logicAssets->getMasterTable<FieldDataTable>();
  // Field, terrain and zone ids come from the field data row, while music and thumbnail are the
  // caller's, since their source differs from kind to kind.
  const auto& row = *table->get_data().get(fieldDataId.value);
  BattleQuestSafeFloorValues floor;
  floor.battleFieldId = row.field;
  floor.battleTerrain = row.terrain;
  floor.battleBgmGroupId = std::move(bgmGroup);
  floor.battleThumbnailImage = std::move(thumbnail);
  floor.zoneId = row.zone;
  return floor;
}

std::vector<BattleQuestSafeFloorValues> BattleQuestBaseImpl::getSafeFloorValues(const BattleQuestValues& row) const {
  // A battle of one floor is listed as a vector of one, so that the other methods can treat it
  // like a tower.
  return {createBattleQuestSafeFloorValues(row.battle_field_data_id, lang::Some(row.battle_bgm_prefix), lang::None)};
}

std::vector<BattleQuestSafeFloorValues> BattleQuestBaseImpl::getSafeFloorValues(
    const tutorial::TutorialBattleQuestValues& row) const {
  return {createBattleQuestSafeFloorValues(row.battle_field_data_id, lang::Some(row.battle_bgm_prefix), lang::None)};
}

std::vector<BattleQuestSafeFloorValues> BattleQuestBaseImpl::getSafeFloorValues(
    const event::DailyEventQuestOddsValues& row) const {
  return {createBattleQuestSafeFloorValues(row.battle_field_data_id, lang::Some(row.battle_bgm_prefix), lang::None)};
}

std::vector<BattleQuestSafeFloorValues> BattleQuestBaseImpl::getSkillPreviewFloorValues(
    const skill_preview::SkillPreviewQuestBattleRecord& row) const {
  // A skill preview names no music group, and getBgmGroup then answers with a logic built from
  // None.
  return {createBattleQuestSafeFloorValues(row.battle_field_data_id, lang::None, lang::None)};
}

std::vector<BattleQuestSafeFloorValues> BattleQuestBaseImpl::getTowerFloorValues(const BattleQuestValues& row) const {
  const auto table = logicAssets->getMasterTable<FloorTable>();
  // One id stands for a whole list of rows, and their order becomes the floor order: the first row
  // is floor 0.
  const auto& rows = *table->get_data().get(row.tower_floor_id);
  std::vector<BattleQuestSafeFloorValues> floors;
  floors.reserve(rows.size());
  for (const FloorValues& f : rows) {
    floors.push_back(createBattleQuestSafeFloorValues(f.battle_field_data_id, lang::Some(f.battle_bgm_prefix),
                                                      lang::Some(f.battle_thumbnail_image)));
  }
  return floors;
}

std::vector<BattleQuestSafeFloorValues> BattleQuestBaseImpl::getTowerNoClearRankFloorValues(
    const BattleQuestValues& row) const {
  return getTowerFloorValues(row);
}

FieldValues BattleQuestBaseImpl::getFieldValues(lang::Int floor) const {
  const auto table = logicAssets->getMasterTable<FieldTable>();
  return *table->get_data().get(floorAt(floor).battleFieldId);
}

data::battle::asset::BattleBgmGroupLogic BattleQuestBaseImpl::getBgmGroup(lang::Int floor) const {
  const auto& group = floorAt(floor).battleBgmGroupId;
  if (group.isNone()) return data::battle::asset::BattleBgmGroupLogic(lang::None);
  const auto table = logicAssets->getMasterTable<data::battle::asset::BattleBgmGroupTable>();
  return data::battle::asset::BattleBgmGroupLogic(lang::Some(*table->get_data().get(group.get().value)));
}

ZoneMapTools::ZoneMap BattleQuestBaseImpl::getZoneValues(bool keepMovieDialogs, lang::Int floor) const {
  return ZoneMapTools::createOrderedMapFromValues(floorAt(floor).zoneId, enemyLevel, recommendedElement,
                                                  keepMovieDialogs, *logicAssets);
}

std::map<lang::Int, data::battle::zone::ZoneSource> BattleQuestBaseImpl::getZoneMasterSources(
    const player::PlayerPeek& player, lang::Int floor, bool singlePlayerBossBattle) const {
  // Movie dialogs tell the story of a first play only.
  const auto zones = getZoneValues(!isCleared(player), floor);
  std::map<lang::Int, data::battle::zone::ZoneSource> sources;
  for (const lang::Int index : zones.rawKeys()) {
    sources.try_emplace(index, index, zones.get(index), hpCorrections, enemyLevel, initialFeverGaugeLimit,
                        recommendedElement, singlePlayerBossBattle, logicAssets);
  }
  return sources;
}

std::map<lang::Int, data::battle::terrain::ZoneTmxSource> BattleQuestBaseImpl::getZoneTmxSources(
    lang::Int floor) const {
  using data::battle::terrain::TerrainParseTools;
  const auto terrain = logicAssets->getTerrain(getTerrainId(floor));
  std::map<lang::Int, data::battle::terrain::ZoneTmxSource> zones;
  for (const registry::ValueTree* layer : TerrainParseTools::layers(*terrain)) {
    if (!TerrainParseTools::isObjectGroup(*layer)) continue;
    // A later group with the same zone number replaces an earlier one, so a duplicate number
    // leaves a single zone.
    zones.insert_or_assign(TerrainParseTools::zoneNumber(*layer),
                           data::battle::terrain::ZoneParser::parseObjectGroup(*layer));
  }
  return zones;
}

std::map<lang::Int, std::vector<data::battle::yakumono::YakumonoTmxSourceKind>>
BattleQuestBaseImpl::getYakumonoTmxSources(lang::Int floor) const {
  using data::battle::terrain::TerrainParseTools;
  const auto terrain = logicAssets->getTerrain(getTerrainId(floor));
  std::map<lang::Int, std::vector<data::battle::yakumono::YakumonoTmxSourceKind>> gimmicks;
  for (const registry::ValueTree* layer : TerrainParseTools::layers(*terrain)) {
    if (!TerrainParseTools::isObjectGroup(*layer)) continue;
    gimmicks.insert_or_assign(TerrainParseTools::zoneNumber(*layer),
                              data::battle::terrain::YakumonoParser::parseObjectGroup(*layer));
  }
  return gimmicks;
}

// Numbers a floor's zones within the whole battle by counting the groups of the floors before it.
// With 3 groups on floor 0 and 2 on floor 1, floor 2 starts at 5, and floor 0 starts at 0. The
// terrain of each earlier floor is opened for this, so those have to be available along with the
// floor's own.
lang::Int BattleQuestBaseImpl::getRootZoneIndex(lang::Int floor) const {
  lang::Int root = 0;
  for (lang::Int f = 0; f < floor; ++f) root += static_cast<lang::Int>(getYakumonoTmxSources(f).size());
  return root;
}

bool BattleQuestBaseImpl::get_isBossRush() const {
  // A battle of one floor is no boss rush, even when its zone asks for a boss. From two floors on,
  // a single zone with another objective is enough to say no.
  if (floorValues.size() <= 1) return false;
  for (lang::Int floor = 0; floor < get_numFloors(); ++floor) {
    const auto zones = getZoneValues(false, floor);
    for (const lang::Int index : zones.rawKeys()) {
      if (!zones.get(index).values.objective.is<data::battle::zone::ZoneObjective::BossClear>()) return false;
    }
  }
  return true;
}

data::battle::BattleFeatureInitialData BattleQuestBaseImpl::getFeatureValues(lang::Int floor) const {
  using Permit = data::battle::BattleFeaturePermitTools;
  // The floor may come from a stored record: one the battle lacks would
  // otherwise pass as a middle floor.
  if (floor < 0 || floor >= get_numFloors()) {
    // Floors count from 0: a battle of 3 floors takes 0 to 2 and refuses 3.
    throw error::ClientError(FLOOR_OUT_OF_RANGE, "楼层序号" + std::to_string(floor) + "超出关卡的楼层范围（共" +
                                                     std::to_string(get_numFloors()) + "层）");
  }
  data::battle::BattleFeatureInitialData initial;
  if (const auto* tutorial = questKind.getIf<Kind::Tutorial>()) {
    initial.values = tutorial->value.battle_feature;
  } else if (const auto* preview = questKind.getIf<Kind::SkillPreview>()) {
    initial.values = Permit::getSkillPreviewFeatureValues(preview->p2);
  } else if (questKind.is<Kind::LoseBattle>()) {
    initial.values = Permit::getStandardFeatureValues(false);
    // Set on top of the standard values, which are asked for with false whatever the floor, so the
    // last floor of such a battle is not treated as an ending either.
    initial.values.quest_clear_kind.value = Permit::kNoClearEffect;
  } else {
    // The flag is true on the last floor alone: in a tower of 3 floors for floor 2, in a battle of
    // one floor already for floor 0.
    initial.values = Permit::getStandardFeatureValues(floor == get_numFloors() - 1);
  }
  initial.isBossRush = get_isBossRush();
  initial.displaysFloorChecker = get_displaysFloorChecker();
  return initial;
}
// Derived from the element in force after overrides, so an override also moves the enemy's element
// and with it the element given to the result logics.
lang::Int BattleQuestBaseImpl::enemyElement() const {
  return general::ElementKindTools::convertElementRecommendToEnemy(recommendedElement).value;
}

bool BattleQuestBaseImpl::isWinVoicePlayed() const {
  // These two are settled first: battleValues would match LoseBattle and answer from its column,
  // and a skill preview would fall through to the last line, which presumes a daily event.
  if (questKind.is<Kind::LoseBattle>() || questKind.is<Kind::SkillPreview>()) return false;
  if (const BattleQuestValues* row = battleValues(questKind)) return row->battle_play_win_voice;
  if (const auto* tutorial = questKind.getIf<Kind::Tutorial>()) return tutorial->value.battle_play_win_voice;
  // A daily event's quest row, not its odds row.
  return questKind.as<Kind::DailyEvent>().p0.battle_play_win_voice;
}

// The limit is kept in frames, 60 to the second, and rounded to whole milliseconds: 5400 frames
// give 90000, and a single frame, about 16.67, gives 17.
lang::Int BattleQuestBaseImpl::get_timeLimitMillisecond() const {
  // In doubles: a 32-bit frames x 1000 would wrap for limits past about ten
  // hours of frames. A limit past the 32-bit range of milliseconds is held
  // there, never wrapped to a limit of the other sign.
  return lang::saturateReal(math::roundHalfUp(static_cast<double>(questValues.battle_time_limit) * 1000.0 / 60.0));
}

score::ScoreSource BattleQuestBaseImpl::getScoreSource() const { return score::ScoreSource(*logicAssets); }

// Element and level are those after overrides. The logic gets logicAssets by reference, and
// BattlePhaseResultLogic keeps a plain pointer to it, so a returned logic must not outlive the
// asset container. A skill preview matches no branch and ends at the final None.
lang::Option<std::shared_ptr<const BattleResultLogic>> BattleQuestBaseImpl::getResultLogicWithQuestId(
    const id::QuestIdGroupKind& id) const {
  const lang::Int element = enemyElement();
  if (questKind.is<Kind::Normal>() || questKind.is<Kind::LoseBattle>() || questKind.is<Kind::Tower>()) {
    // battleValues gives a row for each of the three kinds tested above, so the pointer is not
    // null; a kind added to the test has to be known there too.
    return lang::Some<std::shared_ptr<const BattleResultLogic>>(std::make_shared<const BattleNormalResultLogic>(
        *battleValues(questKind), element, enemyLevel, id, *logicAssets));
  }
  if (const auto* k = questKind.getIf<Kind::TowerNoClearRank>()) {
    return lang::Some<std::shared_ptr<const BattleResultLogic>>(std::make_shared<const BattleNoClearRankResultLogic>(
        BattleRewardColumns::of(k->value), element, enemyLevel, id, *logicAssets));
  }
  if (const auto* k = questKind.getIf<Kind::Ranking>()) {
    // No phase is passed, so by the rule of BattlePhaseResultLogic the row with the largest key is
    // taken.
    return lang::Some<std::shared_ptr<const BattleResultLogic>>(
        std::make_shared<const BattlePhaseResultLogic>(lang::None, k->value, element, enemyLevel, id, *logicAssets));
  }
  if (const auto* k = questKind.getIf<Kind::Tutorial>()) {
    if (const auto* fixed = k->value.battle_result_kind.getIf<tutorial::TutorialBattleResultKind::Fixed>()) {
      return lang::Some<std::shared_ptr<const BattleResultLogic>>(
          std::make_shared<const BattleFixedResultLogic>(fixed->value, element, enemyLevel, id, *logicAssets));
    }
    // A tutorial whose result is not Fixed has no result logic, so the reward methods below answer
    // empty for it.
    return lang::None;
  }
  if (const auto* k = questKind.getIf<Kind::DailyEvent>()) {
    // The rewards come from the quest row p0, although floors and enemy level were taken from the
    // odds row p1.
    return lang::Some<std::shared_ptr<const BattleResultLogic>>(std::make_shared<const BattleNoClearRankResultLogic>(
        BattleRewardColumns::of(k->p0), element, enemyLevel, id, *logicAssets));
  }
  return lang::None;
}

lang::Option<std::shared_ptr<const BattleResultPeek>> BattleQuestBaseImpl::getResultPeek() const {
  const auto logic = getResultLogic();
  if (logic.isNone()) return lang::None;
  return lang::Some<std::shared_ptr<const BattleResultPeek>>(logic.get());
}

lang::Option<save::QuestProgress> BattleQuestBaseImpl::getProgress(const player::PlayerPeek& player) const {
  return progressHolder->getProgress(player);
}

bool BattleQuestBaseImpl::isCleared(const player::PlayerPeek& player) const {
  const auto progress = getProgress(player);
  return progress.isSome() && progress.get().is_cleared;
}

lang::Option<::vavuzav::remote::quest::finish::rankingEvent::RankingEventRecord>
BattleQuestBaseImpl::getRankingEventBestRecord(const player::PlayerPeek& player) const {
  const auto progress = getProgress(player);
  if (progress.isNone()) return lang::None;
  return progress.get().ranking_event;
}

score::Score BattleQuestBaseImpl::getHighScore(const player::PlayerPeek& player) const {
  const auto progress = getProgress(player);
  // Missing progress and progress without a score both count as 0 and do not reach clamp.
  if (progress.isNone() || progress.get().high_score.isNone()) return score::Score{0};
  // A negative stored score fails as any negative score does (2375).
  return score::ScoreTools::clamp(progress.get().high_score.get());
}

lang::Option<score::BattleClearRank> BattleQuestBaseImpl::getClearRankByScore(double score) const {
  const auto logic = getResultLogic();
  // Without a result logic any score counts as 5, the SS rank, so a cleared skill preview passes
  // both isSSRank and isMaxRank. A logic that itself answers None is another case: there the
  // battle has no ranks.
  if (logic.isNone()) return lang::Some(score::BattleClearRank{5});
  return logic.get()->getClearRankByScore(score::Score{score});
}

BattleClearStatus BattleQuestBaseImpl::getClearStatus(const player::PlayerPeek& player) const {
  if (!isCleared(player)) return BattleClearStatus::NotCleared{};
  // The rank is not stored but worked out from the high score. The cleared test has to come first,
  // because a score of 0 also stands for a quest without progress.
  const auto rank = getClearRankByScore(getHighScore(player).value);
  if (rank.isNone()) return BattleClearStatus::ClearedWithoutRank{};
  return BattleClearStatus::Cleared{rank.get()};
}

bool BattleQuestBaseImpl::isSSRank(const player::PlayerPeek& player) const {
  const auto status = getClearStatus(player);
  const auto* cleared = status.getIf<BattleClearStatus::Cleared>();
  // A battle cleared without a rank is not SS here, though isMaxRank accepts it: a cleared ranking
  // battle gives false in this method and true in that one.
  return cleared != nullptr && cleared->value.value == 5;
}

bool BattleQuestBaseImpl::isMaxRank(const player::PlayerPeek& player) const {
  const auto status = getClearStatus(player);
  if (status.is<BattleClearStatus::ClearedWithoutRank>()) return true;
  const auto* cleared = status.getIf<BattleClearStatus::Cleared>();
  return cleared != nullptr && cleared->value.value == 5;
}

lang::Option<reward::QuestClearRewardLogic> BattleQuestBaseImpl::get_rankSSClearReward() const {
  const auto logic = getResultLogic();
  // A missing logic is answered with None here and with empty results in the methods below, so
  // callers cannot tell a battle without a result logic from one without rewards.
  if (logic.isNone()) return lang::None;
  return logic.get()->rankSSClearReward();
}

std::vector<reward::RareScoreRewardGroupLogic> BattleQuestBaseImpl::getRareScoreRewardGroups() const {
  const auto logic = getResultLogic();
  if (logic.isNone()) return {};
  return logic.get()->getRareScoreRewardGroups();
}

std::vector<reward::CommonScoreRewardLogic> BattleQuestBaseImpl::getCommonScoreRewards() const {
  const auto logic = getResultLogic();
  if (logic.isNone()) return {};
  return logic.get()->getCommonScoreRewards();
}

reward::ScoreRewardGroupLogic::Rewards BattleQuestBaseImpl::getAllScoreRewards(
    const lang::Option<reward::AdditionalRewardContext>& additional) const {
  const auto logic = getResultLogic();
  if (logic.isNone()) return {};
  return logic.get()->getAllScoreRewards(additional);
}

std::vector<reward::AdditionalRewardLogic> BattleQuestBaseImpl::getAdditionalScoreRewards(
    const lang::Option<reward::AdditionalRewardContext>& additional) const {
  const auto logic = getResultLogic();
  if (logic.isNone()) return {};
  // The context is handed on unread; BattleNormalResultLogic and BattlePhaseResultLogic pass it
  // further to their score reward group.
  return logic.get()->getAdditionalScoreRewards(additional);
}

}  // namespace vavuzav::common::data::quest::battle
