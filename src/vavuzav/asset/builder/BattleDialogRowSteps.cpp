/*
 * Carries out the row steps that cannot be written as literal paths, one switch case for each
 * code. A typical case unpacks the payload of `kind` for its group, looks records up through
 * `globalLogic` and adds the paths they give to the builder in `result`. A few cases put another
 * builder in `result` instead, so a caller has to read `result` again after `run`. One object
 * serves all the steps of a row, because `boxGacha` carries a record from one step to a later one.
 */
#include "vavuzav/asset/builder/BattleDialogRowSteps.hpp"

#include <memory>
#include <string>
#include <vector>

#include "vavuzav/asset/AssetResolver.hpp"
#include "vavuzav/asset/builder/BattleAssetPathCollectionBuilder.hpp"
#include "vavuzav/asset/builder/GachaMovieAssetPathCollectionBuilder.hpp"
#include "vavuzav/asset/builder/MasterRecords.hpp"
#include "vavuzav/asset/group/AssetPathCollectionBuilder.hpp"
#include "vavuzav/asset/path/IntermediateDownloadFileListPath.hpp"
#include "vavuzav/asset/path/SpriteSheetPathTools.hpp"
#include "vavuzav/common/data/bonus/LoginBonusLogic.hpp"
#include "vavuzav/common/data/bonus/LoginBonusRepository.hpp"
#include "vavuzav/common/data/boxGacha/BoxGachaLogic.hpp"
#include "vavuzav/common/data/boxGacha/BoxGachaRepository.hpp"
#include "vavuzav/common/data/boxGacha/BoxLogic.hpp"
#include "vavuzav/common/data/character/GeneralCharacterPeek.hpp"
#include "vavuzav/common/data/character/joinMovie/CharacterGachaSoundTable.hpp"
#include "vavuzav/common/data/gacha/GachaLogic.hpp"
#include "vavuzav/common/data/gacha/GachaRepository.hpp"
#include "vavuzav/common/data/player/PlayerLogic.hpp"
#include "vavuzav/common/data/quest/common/MultiQuestLogic.hpp"
#include "vavuzav/common/data/quest/id/MultiQuestIdKindTools.hpp"
#include "vavuzav/common/data/quest/id/StageNodeMultipliedIdTools.hpp"
#include "vavuzav/common/data/quest/normal/single/MainStageNodeLogic.hpp"
#include "vavuzav/common/data/quest/normal/single/SingleQuestTables.hpp"
#include "vavuzav/common/data/quest/repository/QuestRepositoryPeek.hpp"
#include "vavuzav/common/data/quest/repository/model/QuestModelRepository.hpp"
#include "vavuzav/common/data/quest/stageNode/StageNodeLogic.hpp"
#include "vavuzav/common/data/tutorial/TutorialLightJoinCharacterSource.hpp"
#include "vavuzav/config/core/DevConfig.hpp"
#include "vavuzav/context/global/GlobalLogicForAssetResolver.hpp"
#include "vavuzav/error/ClientError.hpp"
#include "vavuzav/master/generated/TextTables.hpp"

namespace vavuzav::asset::builder {

namespace {

using G = AssetGroupKind;
using group::AssetPathCollectionBuilder;

// The sounds of a character's join movie, position by position.
void addGachaSounds(AssetPathCollectionBuilder& b, const common::data::character::joinMovie::CharacterGachaSounds& sounds) {
  // Only the number of keys is used: the rows are fetched by position, so the sounds are added in
  // positional order.
  const auto keys = sounds.keys();
  for (std::size_t i = 0; i < keys.size(); ++i) {
    const auto rows = sounds.getByIndex(static_cast<lang::Int>(i));
    // A position may give no value or a null pointer inside the value; both are passed over, since
    // the loop below dereferences twice.
    if (rows.isNone() || !rows.get()) continue;
    for (const auto& row : *rows.get()) b.addSoundEffect(row.sound);
  }
}

}  // namespace

// Runs a single step and returns from inside its case. Each `kind.as<...>()` names one group, so
// the code must come from the row of the group that `kind` holds.
void BattleDialogRowSteps::run(BattleDialogGroupRows::Code code) {
  using Code = BattleDialogGroupRows::Code;
  // Bound to the builder `result` points to on entry, which must not be null. Once a case has
  // assigned `result`, `b` still names the earlier builder, which may be gone by then.
  AssetPathCollectionBuilder& b = *result;
  const auto& gl = globalLogic;
  switch (code) {
    // --- Battles and gacha.
    case Code::SingleBattleBuilder: {
      // A single battle's permits are its quest's family's.
      const auto& battle = kind.as<G::SingleBattle>();
      // Filled through a local and handed to `result` last. Nothing is carried over from the
      // builder `result` held before, so paths added to that one are not in the new one.
      auto builder = BattleAssetPathCollectionBuilder::forSingleBattle(gl, battle.p1, battle.p2);
      builder->addBattleAssets(battle.p1, battle.p2, battle.p4);
      builder->addSingleQuest(battle.p3);
      result = builder;
      return;
    }
    case Code::MultiBattleBuilder: {
      // Every co-op battle has the co-op permits, whatever its quest.
      const auto& battle = kind.as<G::MultiBattle>();
      // The payload is numbered one lower than that of a single battle: p0 to p3 stand here where
      // p1 to p4 stand above. Code copied between the two cases must shift the fields.
      auto builder = BattleAssetPathCollectionBuilder::forMultiBattle(gl, battle.p0, battle.p1);
      builder->addBattleAssets(battle.p0, battle.p1, battle.p3);
      builder->addMultiQuest(battle.p2);
      result = builder;
      return;
    }
    case Code::SkillPreviewReplayLog:
      b.addBattleReplayLog(kind.as<G::SkillPreview>().value.value);
      return;
    case Code::GachaReleaseCharacterPages: {
      const auto gachas = gl->getGachaRepositoryLogic();
      for (const auto& id : kind.as<G::GachaReleaseCharacterList>().value) {
        // Each gacha adds its own paths to the shared builder, by the same call the draw movie's
        // builder makes on itself. An empty list adds nothing.
        gachas->getGachaLogic(id)->resolveAssetPathCollection(b);
      }
      return;
    }
    case Code::GachaMovieBuilder: {
      const auto& movie = kind.as<G::GachaMovie>();
      // Exactly one character makes a single draw; 10 characters, and also 0, take the other
      // branch. The id is wrapped in Some, so the movie's builder goes through its gacha part as
      // well.
      result = std::make_shared<GachaMovieAssetPathCollectionBuilder>(lang::Some(movie.p0),
                                                                      movie.p1.characters.size() == 1, gl);
      return;
    }
    case Code::GachaResultFullShot: {
      const auto& characters = kind.as<G::GachaResult>().value.characters;
      // A result of one character shows its full shot; a result of ten adds no image here. The
      // test also guards the access to element 0.
      if (characters.size() == 1) {
        b.addImage(gl->getGeneralCharacter(characters[0].characterId.value)->getFullShotImagePathOfEvolutionLevel(0));
      }
      return;
    }
    case Code::BoxGachaRead:
      // Adds no path. The record is kept in the member because BoxGachaContents runs in a separate
      // call.
      boxGacha = gl->getBoxGachaRepository()->getBoxGachaLogic(kind.as<G::BoxGacha>().value.value);
      return;
    // Needs BoxGachaRead to have run on this same object: `boxGacha` starts as null and is
    // dereferenced at once.
    case Code::BoxGachaContents: {
      if (boxGacha->changeBgm.isSome()) b.addBgm(boxGacha->changeBgm.get());
      for (const auto& box : boxGacha->getBoxesAll()) {
        for (const auto& image : box->getAllRequiredImageAssets()) b.addImage(image);
      }
      // One value gives two entries: the sheet's path is derived from `backgroundAnimation`, while
      // the layout takes it unchanged.
      b.addSpriteSheet(path::SpriteSheetPathTools::getSpriteSheetPath(boxGacha->backgroundAnimation));
      b.addAnimationLayout(boxGacha->backgroundAnimation);
      return;
    }
    case Code::CharacterGetCharacter: {
      const auto& get = kind.as<G::CharacterGetCharacter>();
      const auto character = gl->getGeneralCharacter(get.p0.value);
      if (get.p1) b.addImage(character->getFullShotImagePathOfEvolutionLevel(0));
      b.addAnimationLayout(character->getPixelArtAnimationPath());
      // The special layout comes on top of the ordinary one: rarity 3 gets one layout, rarity 4
      // gets both.
      if (character->get_rarity() >= 4) b.addAnimationLayout(character->getSpecialPixelArtAnimationPath());
      using common::data::character::joinMovie::CharacterGachaSoundTable;
      // An optional lookup, because a character without a row in the sound table is a normal case
      // and just gets no sounds.
      const auto entry =
          gl->getLogicAssets()->getMasterTable<CharacterGachaSoundTable>()->get_data().getOption(get.p0.value);
      if (entry.isSome()) addGachaSounds(b, *entry.get());
      return;
    }
    case Code::CharacterGetTutorialLight: {
      // Reads nothing from `kind`: the source supplies the character's images, sheet, layout and
      // sounds, so there is neither a rarity test nor a sound lookup by character id.
      const common::data::tutorial::TutorialLightJoinCharacterSource source(gl->getLogicAssets());
      b.addImage(source.getFullShotImagePath());
      b.addSpriteSheet(source.getSpriteSheet());
      b.addAnimationLayout(source.getPixelArtAnimationPath());
      addGachaSounds(b, *source.get_soundTable());
      return;
    }

    // --- Rooms, exchanges and dialogs.
    case Code::MultiBattleRoomThumbnail: {
      // A room's category must name a co-op quest (2203 otherwise).
      const auto& room = kind.as<G::MultiBattleRoom>().value;
      // The repository takes a single co-op quest id, so the room's category and quest id are
      // joined first.
      const auto id =
          common::data::quest::id::MultiQuestIdKindTools::fromCategoryAndId(room.questCategory.value, room.questId.value);
      const auto quest = gl->getQuestRepository()->getMultiQuest(id);
      b.addImage(quest->getThumbnailId(*gl->getPlayerLogic()));
      return;
    }
    case Code::HtmlPath:
      b.html().add(kind.as<G::Html>().value.value);
      return;
    case Code::TakeOverCollection:
      result = AssetResolver::getAssetLoadTakeOverPathCollection();
      // Goes through `result` and not `b`, which still names the builder from before the
      // assignment. The bundled style is added when the payload is false; when it is true the
      // collection stays as it came.
      if (!kind.as<G::TakeOver>().value) result->css().add("rich_text/style_bundled");
      return;
    case Code::LimitedLoginBonusImagesAndVoices: {
      const auto bonuses = gl->getLoginBonusRepository();
      std::vector<common::data::bonus::LoginBonusLogic> days;
      // Looked up once and kept in key order, since the backgrounds and the voices are gathered in
      // separate passes.
      for (const auto& key : kind.as<G::LimitedLoginBonus>().value) days.push_back(bonuses->getByKey(key));
      // Every background is known before the first is added: a day without
      // one leaves the group's images untouched.
      std::vector<std::string> backgrounds;
      for (const auto& day : days) {
        // With three days of which the second has no background, the error leaves here on the
        // second pass and not even the first day's image has been added.
        if (day.get_backgroundImageAssetPath().isNone()) {
          throw error::ClientError(AssetResolver::LIMITED_LOGIN_BONUS_BACKGROUND_MISSING,
                                   "期間限定ログインボーナスに背景画像が設定されていません");
        }
        backgrounds.push_back(day.get_backgroundImageAssetPath().get());
      }
      for (const auto& image : backgrounds) b.addImage(image);
      for (const auto& day : days) {
        // A voice is optional, so a day without one is skipped where a missing background throws.
        if (day.get_voice().isSome()) b.addSoundEffect(day.get_voice().get().path);
      }
      return;
    }

    // --- Downloads, developer screens and the sound test.
    case Code::CharacterVoiceFileList:
      // The file lists go by the character's string id, so the id in `kind` is first resolved to a
      // character.
      b.addIntermediateDownloadFileLists(path::IntermediateDownloadFileListPath::ofCharacerBattleVoice(
          gl->getGeneralCharacter(kind.as<G::IntermediateDownloadCharacterVoice>().value.value)->get_stringId()));
      return;
    case Code::DebugStoryThumbnails: {
      // The story quests of the main chapters that have stage nodes, in the
      // chapter table's order.
      namespace single = common::data::quest::normal::single;
      const auto assets = gl->getLogicAssets();
      const auto& nodes = assets->getMasterTable<single::MainStageNodeTable>()->get_data();
      // The repository through its read view; the stage node is the logic,
      // whose quests the view does not list.
      const std::shared_ptr<common::data::quest::repository::QuestRepositoryPeek> quests = gl->getQuestRepository();
      const auto player = gl->getPlayerLogic();
      for (const lang::Int chapter : assets->getMasterTable<single::MainChapterTable>()->get_data().rawKeys()) {
        // The node table is keyed by chapter and then by node; a chapter it lacks is skipped
        // before `get` is asked for it.
        if (!nodes.exists(chapter)) continue;
        for (const lang::Int node : nodes.get(chapter)->rawKeys()) {
          // The two table keys are folded into the one id by which the repository finds a stage
          // node.
          const auto stageNode =
              quests->getMainStageNode(common::data::quest::id::StageNodeMultipliedIdTools::create(chapter, node));
          for (const auto& quest : stageNode->getQuests()) {
            // The player is passed along because the choice of thumbnail takes the player's state
            // as an input; quests that are not stories add nothing.
            if (quest->isStory()) b.addImage(quest->getThumbnailId(*player));
          }
        }
      }
      return;
    }
    case Code::SoundTestContents: {
      const auto& bgms = gl->getLogicAssets()->getMasterTable<::vavuzav::master::generated::BgmAssetTable>()->get_data();
      for (const std::string& key : bgms.rawKeys()) b.addBgm(key);
      // These two are added whether or not the table lists them; no check for duplicates is made
      // here.
      b.addBgm("bgm/common/silent");
      b.addBgm("bgm/common/vantorel_title");
      for (const auto& scenario : gl->getQuestRepository()->getAllScenarios()) {
        // Each scenario becomes a master entry whose key and only file are the same path.
        b.addMaster(MasterRecords::oneFile(scenario.value));
      }
      // Voices join the sound test only with this setting on, and then for every character, with
      // the same lists CharacterVoiceFileList adds for one.
      if (gl->getDevConfig().isIntermediateDownload()) {
        for (const auto& character : gl->getAllCharacters()) {
          b.addIntermediateDownloadFileLists(
              path::IntermediateDownloadFileListPath::ofCharacerBattleVoice(character->get_stringId()));
        }
      }
      return;
    }
  }
}

}  // namespace vavuzav::asset::builder
