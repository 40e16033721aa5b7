/*
 * Runs the steps of an asset group's row that depend on the game state. The ids carried by kind
 * lead through globalLogic to quests, events, characters and gachas, whose images, animations,
 * sheets and music are then booked. Codes come in two sorts: some add to the builder already in
 * result, others put a different builder in its place. holds answers a row's conditions from the
 * same kind and leaves result alone. A step that can't be served throws, and what earlier steps
 * booked stays in the builder.
 */
#include "vavuzav/asset/builder/StartRowSteps.hpp"

#include <cstdint>
#include <string>
#include <vector>

#include "lang/TextError.hpp"

#include "vavuzav/asset/AssetResolver.hpp"
#include "vavuzav/asset/builder/GlobalAssetPathCollectionBuilder.hpp"
#include "vavuzav/asset/builder/HomeAssetPathCollectionBuilder.hpp"
#include "vavuzav/asset/builder/StoryQuestAssetPathCollectionBuilder.hpp"
#include "vavuzav/asset/builder/TownAssetPathCollectionBuilder.hpp"
#include "vavuzav/asset/builder/TutorialGachaMovieAssetPathCollectionBuilder.hpp"
#include "vavuzav/asset/group/AssetPathCollectionBuilder.hpp"
#include "vavuzav/asset/path/SpriteSheetPathTools.hpp"
#include "vavuzav/common/data/character/BattleCharacterLogic.hpp"
#include "vavuzav/common/data/character/GeneralCharacterPeek.hpp"
#include "vavuzav/common/data/event/EventRepository.hpp"
#include "vavuzav/common/data/gacha/GachaRepository.hpp"
#include "vavuzav/common/data/general/ElementKindTools.hpp"
#include "vavuzav/common/data/item/GeneralEquipmentPeek.hpp"
#include "vavuzav/common/data/item/OrbDetailPeek.hpp"
#include "vavuzav/common/data/party/BattlePartyLogic.hpp"
#include "vavuzav/common/data/quest/battle/BattleQuestLogic.hpp"
#include "vavuzav/common/data/quest/common/QuestLogic.hpp"
#include "vavuzav/common/data/quest/event/AdventEventLogic.hpp"
#include "vavuzav/common/data/quest/event/ExpertSingleEventLogic.hpp"
#include "vavuzav/common/data/quest/event/ExpertSingleEventQuestFolderLogic.hpp"
#include "vavuzav/common/data/quest/event/RankingEventLogic.hpp"
#include "vavuzav/common/data/quest/event/TowerDungeonEventLogic.hpp"
#include "vavuzav/common/data/quest/event/WorldStoryEventLogic.hpp"
#include "vavuzav/common/data/quest/normal/single/SingleChapterBase.hpp"
#include "vavuzav/common/data/quest/repository/model/QuestModelRepository.hpp"
#include "vavuzav/common/data/quest/reward/AdditionalRewardLogic.hpp"
#include "vavuzav/common/data/quest/reward/CommonScoreRewardLogic.hpp"
#include "vavuzav/common/data/quest/reward/QuestClearRewardLogic.hpp"
#include "vavuzav/common/data/quest/reward/QuestRewardKindTools.hpp"
#include "vavuzav/common/data/quest/reward/RareScoreRewardLogic.hpp"
#include "vavuzav/common/data/quest/story/ScenarioCommandSource.hpp"
#include "vavuzav/common/data/quest/story/StoryQuestLogic.hpp"
#include "vavuzav/context/global/GlobalLogicForAssetResolver.hpp"
#include "vavuzav/error/ClientError.hpp"

namespace vavuzav::asset::builder {

namespace {

using G = AssetGroupKind;
using group::AssetPathCollectionBuilder;
namespace reward = common::data::quest::reward;

// The animation with the sheet derived from its path, whatever its first
// segment; the sheet first.
void addBackground(AssetPathCollectionBuilder& b, const std::string& animation) {
  // Callers pass just the animation path. Working out the sheet's path here keeps the two from
  // drifting apart.
  b.addSpriteSheet(path::SpriteSheetPathTools::getSpriteSheetPath(animation));
  b.addAnimationLayout(animation);
}

// Turns the typed movie path into a plain string, so that a triggered scenario can use the same
// builder constructor as a story quest. None stays None and isn't an error.
lang::Option<std::string> textOf(const lang::Option<asset::path::MovieAssetPath>& movie) {
  if (movie.isNone()) return lang::None;
  return lang::Some(movie.get().value);
}

// Marked noreturn because callers go on to read the logo straight after their None check, with no
// else branch.
[[noreturn]] void expertSingleLogoMissing() {
  throw error::ClientError(AssetResolver::EXPERT_SINGLE_LOGO_MISSING, "ExpertSingle需要标志图象");
}

// A quest result's animations of its last floor's field, its party's pixel
// art and level-up cards, and the paths of every reward kind it lists.
void lastFloorField(AssetPathCollectionBuilder& b, const common::data::quest::battle::BattleQuestLogic& detail) {
  // Floors are asked for by an index that starts at 0, so a quest of 3 floors reads floor 2. The
  // quest needs at least one floor, as a count of 0 would ask for floor -1.
  const auto field = detail.getFieldValues(detail.get_numFloors() - 1);
  b.addAnimationLayout(field.background_animation);
  // The background is required, while each foreground layer may be None and is then skipped. The
  // list holds pointers so that the Options aren't copied, and its order is the booking order.
  for (const auto* foreground : {&field.foreground_animation, &field.foreground_added_animation,
                                 &field.foreground_fixed_animation, &field.foreground_tiled_animation,
                                 &field.foreground_multiply_animation, &field.foreground_overlay_animation}) {
    if (foreground->isSome()) b.addAnimationLayout(foreground->get());
  }
}

}  // namespace

// Must be asked with a kind of the group that the condition belongs to, since the case reads that
// group's alternative of kind.
bool StartRowSteps::holds(StartGroupRows::Condition condition) const {
  switch (condition) {
    case StartGroupRows::Condition::NotTutorialQuest: {
      using Q = common::data::quest::id::QuestIdGroupKind;
      // A quest id outside the Single group gives null here and meets the condition. Among single
      // quests only the Tutorial kind fails it.
      const auto* single = kind.as<G::QuestResult>().value.questId.getIf<Q::Single>();
      return single == nullptr || !single->value.is<common::data::quest::id::SingleQuestIdKind::Tutorial>();
    }
  }
  // Reached only by a value that has no case above, which counts as holding.
  return true;
}

// The code must come from the row of the group that kind names, because the cases read that
// group's alternative of kind. A case that replaces result drops this object's share in the former
// builder, so a caller has to take result after the run and not keep an earlier copy of the
// pointer.
void StartRowSteps::run(StartGroupRows::Code code) {
  using Code = StartGroupRows::Code;
  // Bound before the switch, so it goes on naming the former builder once a case assigns result.
  // That builder may be gone by then, which is why the replacing cases return without touching b.
  AssetPathCollectionBuilder& b = *result;
  const auto& gl = globalLogic;
  // There is no default, so a compiler that checks enum switches can point out a new code without
  // a case.
  switch (code) {
    // --- Rows that are a builder or collection of their own.
    case Code::LoadingCollection: result = AssetResolver::getLoadingPathCollection(gl); return;
    case Code::TitleCollection: result = AssetResolver::getTitlePathCollection(); return;
    case Code::AssetLoadMinigameCollection: result = AssetResolver::getAssetLoadMinigamePathCollection(); return;
    // The new builder gets the kind's own value along with the global logic. Anything booked in
    // the former builder isn't carried over, so a replacing step has to come before the steps that
    // add to the row.
    case Code::GlobalBuilder:
      result = std::make_shared<GlobalAssetPathCollectionBuilder>(gl, kind.as<G::Global>().value);
      return;
    case Code::HomeBuilder: result = std::make_shared<HomeAssetPathCollectionBuilder>(gl); return;
    case Code::TownBuilder:
      result = std::make_shared<TownAssetPathCollectionBuilder>(gl, kind.as<G::Town>().value.value);
      return;
    case Code::TutorialGachaMovieBuilder:
      result = std::make_shared<TutorialGachaMovieAssetPathCollectionBuilder>(kind.as<G::TutorialGachaMovie>().p0, gl);
      return;
    case Code::TriggeredScenarioBuilder: {
      const auto& values = kind.as<G::TriggeredScenario>().value;
      // A triggered scenario has no quest to ask, so its command source is made here from the
      // scenario path in kind. The builder then shares ownership of it.
      auto source = std::make_shared<common::data::quest::story::ScenarioCommandSource>(values.story_scenario_path,
                                                                                         gl->getLogicAssets());
      result = std::make_shared<StoryQuestAssetPathCollectionBuilder>(std::move(source), textOf(values.story_movie_path),
                                                                      textOf(values.story_movie_ui_scale_path));
      return;
    }
    case Code::StoryQuestBuilder: {
      // The id must name a quest with a story detail, which is used as it stands. Unlike the
      // triggered scenario, the story already has its command source and its movie paths as
      // Options of strings.
      const auto story = gl->getQuestRepository()->getSingleQuest(kind.as<G::StoryQuest>().value)->getStoryDetail();
      result = std::make_shared<StoryQuestAssetPathCollectionBuilder>(
          story->get_scenarioCommandSource(), story->get_moviePath(), story->get_movieUiScalePath());
      return;
    }

    // --- Menus and growth.
    case Code::GachaTrialReading:
      // The gacha repository does the booking itself, straight into b, with the current time as an
      // input.
      gl->getGachaRepositoryLogic()->resolveAssetPathCollectionForTrialReading(b, gl->getTime());
      return;
    case Code::FullShotLevel0:
      // The level is fixed at 0 here and isn't read from kind.
      b.addImage(gl->getGeneralCharacter(kind.as<G::TutorialGachaResult>().value.value)
                     ->getFullShotImagePathOfEvolutionLevel(0));
      return;
    case Code::SkillCutinLevel0:
      b.addImage(gl->getGeneralCharacter(kind.as<G::CharacterQuestSelect>().value.value)
                     ->getSkillCutinImagePathOfEvolutionLevel(0));
      return;
    case Code::OrbDetailImages: {
      // Only equipment that has an orb detail fits this step, and all three of its image sizes are
      // booked.
      const auto orb = gl->getGeneralEquipment(kind.as<G::OrbDetail>().value.value)->getOrbDetail();
      b.addImage(orb->thumbnail());
      b.addImage(orb->fullSize());
      b.addImage(orb->fullSizeSmall());
      return;
    }
    case Code::EvolutionFullShots: {
      const auto& evolution = kind.as<G::Evolution>();
      // Exact, so that the lowest level is refused rather than wrapping to
      // the highest.
      const std::int64_t before = std::int64_t{evolution.p1.value} - 1;
      // A target level of 0 gives -1 and is refused before the character is looked up, so nothing
      // is booked. A target of 1 gives 0, and the full shots of levels 0 and 1 are booked, the
      // earlier level first.
      if (before < 0) {
        throw error::ClientError(AssetResolver::EVOLUTION_LEVEL_BELOW_ZERO,
                                 "角色进化等级必须在0以上 value:" + std::to_string(before));
      }
      const auto character = gl->getGeneralCharacter(evolution.p0.value);
      b.addImage(character->getFullShotImagePathOfEvolutionLevel(static_cast<lang::Int>(before)));
      b.addImage(character->getFullShotImagePathOfEvolutionLevel(evolution.p1.value));
      return;
    }

    // --- Quests.
    case Code::ChapterBackgroundAndBgm: {
      const auto chapter = gl->getQuestRepository()->getSingleChapter(kind.as<G::StageSelect>().value);
      addBackground(b, chapter->get_stageNodeBackgroundPath());
      b.addBgm(chapter->get_bgmPath());
      return;
    }
    case Code::LastFloorField: {
      const auto quest = gl->getQuestRepository()->getQuest(kind.as<G::QuestResult>().value.questId);
      // The quest must have a battle detail, since it is dereferenced without a check.
      lastFloorField(b, *quest->getBattleDetail());
      return;
    }
    case Code::PartyPixelArt: {
      const auto assets = gl->getLogicAssets();
      // The party is rebuilt from the quest result's own data, so the art matches the members who
      // played and not a party changed since.
      const common::data::party::BattlePartyLogic party(kind.as<G::QuestResult>().value.party, assets);
      // The order of get_allCharacters: the main slots, then the unison slots.
      std::vector<common::data::party::BattlePartyLogic::Member> members;
      for (const auto& m : party.get_mainCharacters()) members.push_back(m);
      for (const auto& m : party.get_unisonCharacters()) members.push_back(m);
      for (const auto& character : members) {
        // A slot may be empty, and its null entry is skipped.
        if (!character) continue;
        b.addAnimationLayout(character->getPixelArtAnimationPath());
        // Rarity 3 books one animation and the card. Rarity 4 and up books the special animation
        // as well.
        if (character->get_rarity() >= 4) b.addAnimationLayout(character->getSpecialPixelArtAnimationPath());
        b.addImage(character->getLevelUpCardImagePath());
      }
      return;
    }
    case Code::Rewards: {
      const auto& context = kind.as<G::QuestResult>().value;
      const auto quest = gl->getQuestRepository()->getQuest(context.questId);
      const auto detail = quest->getBattleDetail();
      // The quest states the element it recommends, while the reward tables are asked with the
      // enemy's, so it is converted once and used for all three kinds of score and additional
      // rewards.
      const lang::Int element =
          common::data::general::ElementKindTools::convertElementRecommendToEnemy(detail->get_recommendedElement()).value;
      const auto assets = gl->getLogicAssets();
      // Every reward's kind is gathered before the first path is booked, so an exception while a
      // reward is being looked up leaves b without a part of the list. Equal kinds aren't merged
      // and are resolved once for each entry.
      std::vector<reward::QuestRewardKind> kinds;
      for (const auto& r : context.dropCommonScoreRewards) {
        kinds.push_back(reward::CommonScoreRewardLogic({r.group_id, r.index_}, element, *assets).get_kind());
      }
      for (const auto& r : context.dropRareScoreRewards) {
        kinds.push_back(reward::RareScoreRewardLogic({r.group_id, r.index_}, element, *assets).get_kind());
      }
      for (const auto& r : context.dropAdditionalRewards) {
        kinds.push_back(reward::AdditionalRewardLogic({r.group_id, r.index_}, element, *assets).get_kind());
      }
      // Both clear rewards are optional. They are listed whenever the quest defines them, with no
      // look at whether this result earned them.
      if (const auto first = quest->get_firstTimeClearReward(); first.isSome()) kinds.push_back(first.get()->get_kind());
      if (const auto ss = detail->get_rankSSClearReward(); ss.isSome()) kinds.push_back(ss.get().get_kind());
      for (const auto& k : kinds) reward::QuestRewardKindTools::resolvePathCollection(k, b);
      return;
    }

    // --- Events.
    case Code::TowerDungeonBgm: {
      const auto event = gl->getEventRepositoryLogic()->getTowerDungeonEvent(
          kind.as<G::TowerDungeonEventQuestSelect>().value.value);
      // An event without music of its own books nothing here, and that isn't an error.
      if (const auto bgm = event->getBgm(); bgm.isSome()) b.addBgm(bgm.get());
      return;
    }
    case Code::ExpertSingleBossAssets: {
      const auto event =
          gl->getEventRepositoryLogic()->getExpertSingleEvent(kind.as<G::ExpertSingleEventBossSelect>().value.value);
      if (const auto bgm = event->get_bgmPath(); bgm.isSome()) b.addBgm(bgm.get());
      addBackground(b, event->get_backgroundAnimation());
      const auto logo = event->get_logoImage();
      // This event can't do without its logo. The check has to come before logo.get(), and by then
      // the music and background are already booked.
      if (logo.isNone()) expertSingleLogoMissing();
      b.addImage(logo.get());
      return;
    }
    case Code::ExpertSingleFolderAssets: {
      const auto& group = kind.as<G::ExpertSingleEventQuestSelect>();
      const auto events = gl->getEventRepositoryLogic();
      const auto event = events->getExpertSingleEvent(group.p0.value);
      // The folder lookup needs the event repository as well as the folder's id, so the repository
      // is kept in a local for both calls.
      const auto folder = event->getQuestFolder(group.p1.value, events);
      if (const auto bgm = event->get_bgmPath(); bgm.isSome()) b.addBgm(bgm.get());
      addBackground(b, folder->get_backgroundAnimation());
      b.addImage(folder->get_bossLogoImage());
      // The event's own logo is only checked for and isn't booked in this step. The image that
      // follows is the event's folder logo.
      if (event->get_logoImage().isNone()) expertSingleLogoMissing();
      b.addImage(event->get_folderLogoImage());
      return;
    }
    case Code::RankingEventAssets: {
      const auto event =
          gl->getEventRepositoryLogic()->getRankingEvent(kind.as<G::RankingEventQuestSelect>().value.value);
      // A ranking event may lack a logo or music, but its background, blurred background and
      // result dialog image are required.
      if (const auto logo = event->get_logoImage(); logo.isSome()) b.addImage(logo.get());
      addBackground(b, event->get_backgroundAnimation());
      b.addImage(event->get_backgroundBlurImage());
      b.addImage(event->get_resultDialogBackgroundImage());
      if (const auto bgm = event->get_bgmPath(); bgm.isSome()) b.addBgm(bgm.get());
      return;
    }
    case Code::AdventEventBgm: {
      const auto event =
          gl->getEventRepositoryLogic()->getAdventEvent(kind.as<G::AdventEventQuestSelect>().value.value);
      if (const auto bgm = event->getBgm(); bgm.isSome()) b.addBgm(bgm.get());
      return;
    }
    case Code::WorldStoryEventAssets: {
      const auto event =
          gl->getEventRepositoryLogic()->getWorldStoryEventLogic(kind.as<G::WorldStoryEventQuestSelect>().value.value);
      // Music is required for a world story event, so there is no Option to test as in the other
      // event steps. Its logo may be None.
      b.addBgm(event->get_bgmPath());
      addBackground(b, event->get_backgroundAnimation());
      if (const auto logo = event->get_logoImage(); logo.isSome()) b.addImage(logo.get());
      return;
    }

    // --- Steps of the fixed collections, which no group row holds.
    case Code::UiStringMaster:
    // These codes have cases only so that a misplaced one fails loudly and isn't passed over in
    // silence.
    case Code::TitleKeyVisuals:
      throw lang::TextError("a fixed collection's step in a group row");
  }
}

}  // namespace vavuzav::asset::builder
