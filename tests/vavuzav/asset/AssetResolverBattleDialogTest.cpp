// The contents of the gacha, character-get, dialog and developer groups:
// the empty rows, the rows that read the draw, the take-over flag, the
// limited login bonus's background rule, and the sound test's music.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "vavuzav/asset/AssetResolver.hpp"
#include "vavuzav/asset/builder/support/ResolverGlobalLogic.hpp"
#include "vavuzav/asset/group/AssetPathCollectionBuilder.hpp"
#include "vavuzav/common/data/bonus/LoginBonusTables.hpp"
#include "vavuzav/common/data/boxGacha/BoxGachaTables.hpp"
#include "vavuzav/common/data/character/joinMovie/CharacterGachaSoundTable.hpp"
#include "vavuzav/common/data/character/support/CharacterAssets.hpp"
#include "vavuzav/common/data/cooperation/Room.hpp"
#include "vavuzav/common/data/gacha/GachaLogic.hpp"
#include "vavuzav/common/data/gacha/GachaRepository.hpp"
#include "vavuzav/common/data/gacha/support/GachaFixture.hpp"
#include "vavuzav/error/ClientError.hpp"
#include "vavuzav/master/generated/MultiballActionValues.hpp"
#include "vavuzav/master/generated/TextTables.hpp"

namespace vavuzav::asset {
namespace assetResolverBattleDialogTest {
namespace {

using G = AssetGroupKind;
using Paths = std::vector<std::string>;
using group::AssetPathCollectionBuilder;
namespace bonus = common::data::bonus;

// The result is compared as a vector, so the expectations below check the order of the paths as
// well as their presence.
Paths list(const AssetPathCollectionBuilder::PathSet& set) { return set.toArray(); }

// Builds all four outputs and tests their fields one by one, so a field added to an output must be
// added here too or it goes unchecked. intermediateDownloadFileLists is optional and has to be
// unset; a list that is set but empty would fail.
bool allEmpty(AssetPathCollectionBuilder& b) {
  const auto leading = b.buildForLeadingLogic();
  const auto following = b.buildForFollowingLogic();
  const auto view = b.buildForView();
  const auto sound = b.buildForSound();
  return leading.master.empty() && leading.terrain.empty() && leading.action.empty() &&
         leading.actionWithoutView.empty() && !leading.intermediateDownloadFileLists && following.ui.empty() &&
         following.movie.empty() && following.timeline.empty() && following.gachaConfig.empty() &&
         following.battleReplayLog.empty() && following.battleBallLog.empty() && view.image.empty() &&
         view.html.empty() && view.css.empty() && view.bitmapFont.empty() && view.spriteSheet.empty() &&
         view.animationLayout.empty() && view.characters.isEmpty() && sound.soundEffect.empty() && sound.bgm.empty();
}

// Makes one draw entry per id, in order and with repeats kept, so the number of ids is the number
// of draws. Only the character id is filled in.
common::data::gacha::GachaResult drawOf(std::vector<lang::Int> characters) {
  common::data::gacha::GachaResult result;
  for (lang::Int id : characters) result.characters.push_back({.characterId = {id}});
  return result;
}

// The tests place tables in global->assets, or swap the whole store, and then call build. Rows
// that are missing or incomplete make build itself throw, so the tables must be in place before
// it.
class AssetResolverBattleDialogTest : public ::testing::Test {
 protected:
  std::shared_ptr<vztest::ResolverGlobalLogic> global = std::make_shared<vztest::ResolverGlobalLogic>();
  AssetResolver::Builder build(const G& kind) { return AssetResolver::getBuilder(kind, global); }

  // Limited login bonus days of group "L": index -> (background, voice).
  void putDays(const std::vector<std::pair<lang::Option<std::string>, lang::Option<std::string>>>& days) {
    // Each cell pairs the key columns, group and index, with one row of values.
    std::vector<std::pair<std::vector<std::string>, bonus::LoginBonusValues>> cells;
    // Day indices start at 1: the first pair passed in becomes "L", "1".
    lang::Int index = 1;
    for (const auto& [background, voice] : days) {
      bonus::LoginBonusValues v;
      v.bonus_group_type = 1;
      // None of the three slots carries a bonus; the tests here look only at the background and
      // the voice.
      v.bonus1_kind = bonus::LoginBonusKind::None{};
      v.bonus2_kind = bonus::LoginBonusKind::None{};
      v.bonus3_kind = bonus::LoginBonusKind::None{};
      v.background_image = background;
      // A day without a voice leaves the field at its default rather than holding a value with an
      // empty name.
      if (voice.isSome()) v.voice = lang::Some(::vavuzav::master::generated::MultiballActionValues{voice.get()});
      cells.push_back({{"L", std::to_string(index++)}, v});
    }
    // The two key columns come first, matching the two key strings of each cell, and the value
    // columns follow in the order of kFieldNames.
    std::vector<std::string> names{"#group", "#index"};
    for (const auto& f : bonus::LoginBonusValues::kFieldNames) names.emplace_back(f);
    global->assets->put<bonus::LoginBonusTable>(vztest::csvSource<bonus::LoginBonusValues>(names, cells));
  }
  // Selects days by their index within group "L", the group that putDays writes. {1, 3} asks for
  // the first and the third day.
  static G limited(std::vector<lang::Int> indices) {
    std::vector<bonus::LoginBonusKey> keys;
    for (lang::Int i : indices) keys.push_back(bonus::LoginBonusKey{{"L"}, {i}});
    return G::LimitedLoginBonus{keys};
  }
};

TEST_F(AssetResolverBattleDialogTest, EmptyRowsGiveFourEmptyOutputs) {
  // A kind listed here must leave every output empty; one that starts to list something has to
  // move out and get expectations of its own.
  for (const G& kind :
       {G{G::GachaFeatureMovie{}}, G{G::GachaSkillPreviewCommon{}}, G{G::GachaSkillPreviewPart{}}, G{G::GachaBanner{}},
        G{G::CharacterInformation{}}, G{G::BossBattle{}}, G{G::QuestThumbnail{}}, G{G::PartyCharacterThumbnail{}},
        G{G::CharacterFaceThumbnail{}}, G{G::CharacterLevelUpThumbnail{}}, G{G::PixelArtCharacterAnimation{}},
        G{G::DelayLoadSoundAsset{}}, G{G::BattleDelayLoadSoundAsset{}}, G{G::Degree{}}}) {
    EXPECT_TRUE(allEmpty(*build(kind))) << lang::show(kind);
  }
}

TEST_F(AssetResolverBattleDialogTest, LiteralAndParameterRows) {
  EXPECT_EQ(list(build(G::News{})->ui()),
            (Paths{"scene/common_ui/news_float_frame", "scene/news_list/news_list", "scene/news_list/news_detail"}));
  auto comic = build(G::ComicList{});
  EXPECT_EQ(list(comic->spriteSheet()), (Paths{"scene/comic/sprite_sheet", "scene/town/sprite_sheet"}));
  EXPECT_EQ(list(comic->bgm()), (Paths{"bgm/common/comic"}));
  auto fund = build(G::GrowthFund{});
  EXPECT_EQ(list(fund->html()), (Paths{"rich_text/help_growth_fund"}));
  // The path given as the parameter is listed unchanged, and the same holds for the battle log
  // below.
  EXPECT_EQ(list(build(G::Html{{"rich_text/help_x"}})->html()), (Paths{"rich_text/help_x"}));
  EXPECT_EQ(list(build(G::SkillPreview{{"battle_log/preview_1"}})->battleReplayLog()), (Paths{"battle_log/preview_1"}));
  auto equipment = build(G::GachaEquipmentMovie{{1}, {}});
  // Animations under "scene" bring no derived sheet.
  EXPECT_EQ(list(equipment->spriteSheet()), (Paths{"scene/gacha_equipment/sprite_sheet"}));
  EXPECT_EQ(list(equipment->animationLayout()).size(), 3u);
}

TEST_F(AssetResolverBattleDialogTest, DrawResultAddsTheFullShotOfASingleCharacterOnly) {
  // This replaces the whole store, so it has to come before the builds that look up character
  // 1001.
  global->assets = vztest::characterAssets();
  auto one = build(G::GachaResult{drawOf({1001})});
  EXPECT_EQ(list(one->spriteSheet()), (Paths{"scene/gacha_result/sprite_sheet"}));
  EXPECT_EQ(list(one->image()), (Paths{"character/hero/ui/full_shot_1440_1920_0"}));
  // The same character twice is still two draws: the rule counts entries, not distinct characters,
  // so the full shot is left out.
  auto two = build(G::GachaResult{drawOf({1001, 1001})});
  EXPECT_EQ(list(two->spriteSheet()), (Paths{"scene/gacha_result/sprite_sheet"}));
  EXPECT_TRUE(two->image().isEmpty());
}

TEST_F(AssetResolverBattleDialogTest, DrawMovieIsASingleDrawForExactlyOneCharacter) {
  vztest::putGachaRows(*global->assets, {{1, vztest::gachaRow(0, 1'000, vztest::characterPrize(false))}});
  // Builds the movie for gacha 1 with the given draw and returns its animation paths, so the two
  // cases below differ only in the number of characters.
  const auto layouts = [&](std::vector<lang::Int> drawn) {
    return list(build(G::GachaMovie{{1}, drawOf(std::move(drawn))})->animationLayout());
  };
  const Paths one = layouts({1001});
  EXPECT_EQ(std::count(one.begin(), one.end(), "scene/gacha_movie/entry_movie_once"), 1);
  const Paths two = layouts({1001, 1002});
  // Checked together with the next line: two characters must bring in the other entry movie and
  // also drop the single one.
  EXPECT_EQ(std::count(two.begin(), two.end(), "scene/gacha_movie/entry_movie_once"), 0);
  EXPECT_EQ(std::count(two.begin(), two.end(), "scene/gacha_movie/entry_movie_ten_0"), 1);
  // The release list: its UI, then each gacha's own pages.
  auto release = build(G::GachaReleaseCharacterList{{{1}}});
  EXPECT_EQ(list(release->ui()).front(), "scene/gacha_character/gacha_character_list");
  // The gacha writes its own pages into a fresh builder, which then serves as the reference for
  // what the release list has to contain.
  auto alone = std::make_shared<group::AssetPathCollectionBuilder>();
  global->getGachaRepositoryLogic()->getGachaLogic({1})->resolveAssetPathCollection(*alone);
  // With an empty reference the size comparison below could hold without proving anything.
  ASSERT_FALSE(alone->master().empty());
  EXPECT_EQ(release->master().size(), alone->master().size());
  EXPECT_EQ(list(release->html()), list(alone->html()));
}

TEST_F(AssetResolverBattleDialogTest, CharacterRowsReadTheCharacter) {
  global->assets = vztest::characterAssets();
  using common::data::character::joinMovie::CharacterGachaSoundTable;
  using common::data::character::joinMovie::CharacterGachaSoundValues;
  // Putting the table again replaces the earlier rows, which lets one test run with and without
  // sounds for the hero.
  const auto putSounds = [&](const std::vector<std::pair<std::vector<std::string>, CharacterGachaSoundValues>>& rows) {
    global->assets->put<CharacterGachaSoundTable>(
        vztest::csvSource<CharacterGachaSoundValues>({"#id", "#key", "sound"}, rows));
  };
  // The hero's entry by position, whatever its keys: key 2 came first.
  putSounds({{{"1001", "2"}, {"se/b"}}, {{"1001", "1"}, {"se/a"}}, {{"1001", "1"}, {"se/a2"}}, {{"2002", "0"}, {"se/x"}}});
  // The flag decides whether the full shot is listed: it appears here with true, and is missing
  // below with false.
  auto get = build(G::CharacterGetCharacter{{1001}, true});
  EXPECT_EQ(list(get->image()), (Paths{"character/hero/ui/full_shot_1440_1920_0"}));
  // Rarity 5: the special pixel art too.
  EXPECT_EQ(list(get->animationLayout()),
            (Paths{"scene/gacha_movie/gacha_log", "scene/gacha_movie/gacha_log_pick", "character/hero/pixelart/pixelart",
                   "character/hero/pixelart/special"}));
  // The sounds follow the order of the rows, not of their keys. Key 2 stays ahead of key 1, both
  // rows with key 1 are kept, and the row of character 2002 is left out.
  EXPECT_EQ(list(get->soundEffect()), (Paths{"se/b", "se/a", "se/a2"}));
  // Now only character 2002 has a row, so the hero's sound list is empty and no error is raised.
  putSounds({{{"2002", "0"}, {"se/x"}}});
  auto silent = build(G::CharacterGetCharacter{{1001}, false});
  EXPECT_TRUE(silent->image().isEmpty());
  EXPECT_TRUE(silent->soundEffect().isEmpty());
  auto voice = build(G::IntermediateDownloadCharacterVoice{{1001}});
  // The optional is set here, unlike in the rows that list nothing.
  EXPECT_EQ(voice->intermediateDownloadFileLists(), (std::optional<Paths>{Paths{"character/hero/voice/battle"}}));
}

TEST_F(AssetResolverBattleDialogTest, TakeOverHasTheStyleSheetOnlyWhenTheFlagIsClear) {
  EXPECT_TRUE(build(G::TakeOver{true})->css().isEmpty());
  EXPECT_EQ(list(build(G::TakeOver{false})->css()), (Paths{"rich_text/style_bundled"}));
  // With the flag set, the screens are the same ones that the static take-over collection gives
  // without any global logic.
  EXPECT_EQ(list(build(G::TakeOver{true})->ui()), list(AssetResolver::getAssetLoadTakeOverPathCollection()->ui()));
}

TEST_F(AssetResolverBattleDialogTest, LimitedLoginBonusNeedsEveryBackgroundBeforeAnyImage) {
  // Day 2 has neither background nor voice, and day 3 has only a background.
  putDays({{lang::Some(std::string("login_bonus/bg_1")), lang::Some(std::string("voice/v1"))},
           {lang::None, lang::None},
           {lang::Some(std::string("login_bonus/bg_3")), lang::None}});
  // Day 2 is not asked for, so its missing background does no harm: only the requested days are
  // checked.
  auto b = build(limited({1, 3}));
  EXPECT_EQ(list(b->spriteSheet()), (Paths{"scene/login_bonus/sprite_sheet"}));
  EXPECT_EQ(list(b->ui()), (Paths{"scene/login_bonus/limited_login_bonus"}));
  EXPECT_EQ(list(b->image()), (Paths{"login_bonus/bg_1", "login_bonus/bg_3"}));
  // Only the days with a voice.
  EXPECT_EQ(list(b->soundEffect()), (Paths{"voice/v1"}));
  try {
    // One requested day without a background fails the whole build, although days 1 and 3 have
    // theirs. The error comes from build, before any list can be read.
    build(limited({1, 2, 3}));
    FAIL() << "no error";
  } catch (const error::ClientError& e) {
    EXPECT_EQ(e.code(), AssetResolver::LIMITED_LOGIN_BONUS_BACKGROUND_MISSING);
    EXPECT_EQ(e.internalMessage().get(), "期間限定ログインボーナスに背景画像が設定されていません");
  }
}

TEST_F(AssetResolverBattleDialogTest, BoxGachaListsItsBoxesImagesAndBackground) {
  using namespace common::data::boxGacha;
  using common::time::AppTime;
  // One box gacha with id 12, which names a background animation and its own music.
  global->assets->put<BoxGachaTable>(vztest::csvSource<BoxGachaValues>(
      {"#id", "cost_kind", "cost_number", "start_time", "end_time", "background_animation", "change_bgm"},
      {{{"12"},
        {common::data::general::TradeCostKind::AnyStone{}, 300, AppTime::make(0), AppTime::make(9000),
         "box_gacha/bg/bg_12", lang::Some(std::string("bgm/box/b12"))}}}));
  // Derives the four picture paths from the name, so box("b1") has "b1/open", "b1/locked",
  // "b1/empty" and "b1/logo". Each path in the result can then be traced to its box and its field.
  const auto box = [](const std::string& name) {
    BoxValues v;
    v.name = name;
    v.thumbnail = name + "/open";
    v.locked_thumbnail = name + "/locked";
    v.empty_thumbnail = name + "/empty";
    v.logo_image = name + "/logo";
    v.reset_kind = BoxGachaResetKind::Unavailable;
    return v;
  };
  // Box 2 is written before box 1 on purpose of the order check: the images below must still start
  // with "b1".
  global->assets->put<BoxTable>(vztest::csvSource<BoxValues>(
      {"#gacha", "#box", "name", "short_name", "required_box_id", "thumbnail", "locked_thumbnail", "empty_thumbnail",
       "logo_image", "content_color", "gear_color", "advance_draw_number", "reset_kind", "reset_limit", "start_time",
       "end_time"},
      {{{"12", "2"}, box("b2")}, {{"12", "1"}, box("b1")}}));
  const BoxRewardValues reward{common::data::reward::GeneralRewardKind::Stone{}, 10, 1, 1, {0}};
  // Each of the two boxes gets one reward row, joined to it by the gacha and box columns.
  global->assets->put<BoxRewardTable>(vztest::csvSource<BoxRewardValues>(
      {"#gacha", "#box", "#reward", "reward_kind", "number_per_capsule", "capsule_number", "list_order",
       "feature_kind"},
      {{{"12", "1", "1"}, reward}, {{"12", "2", "1"}, reward}}));
  auto b = build(G::BoxGacha{{12}});
  // The background's sheet by the path rule, whatever its first segment.
  EXPECT_EQ(list(b->bgm()), (Paths{"bgm/box/b12"}));
  // The paths are grouped by box, and within a box they run open, locked, empty, logo.
  EXPECT_EQ(list(b->image()), (Paths{"b1/open", "b1/locked", "b1/empty", "b1/logo", "b2/open", "b2/locked",
                                     "b2/empty", "b2/logo"}));
  // The row's animation "box_gacha/bg/bg_12" gives the sheet "box_gacha/bg/bg", without the "_12"
  // at its end.
  EXPECT_EQ(list(b->spriteSheet()), (Paths{"scene/box_gacha/sprite_sheet", "box_gacha/bg/bg"}));
  EXPECT_EQ(list(b->animationLayout()).back(), "scene/box_gacha/reward_thumbnail_animation");
  EXPECT_EQ(list(b->soundEffect()).size(), 15u);
  // A box gacha without a row: nothing is listed.
  try {
    // No row has the id 13, so build raises 8601 instead of returning an empty builder.
    build(G::BoxGacha{{13}});
    FAIL() << "no error";
  } catch (const error::ClientError& e) {
    EXPECT_EQ(e.code(), 8601);
  }
}

TEST_F(AssetResolverBattleDialogTest, BattleAndRoomRowsReadTheirQuestFirst) {
  // The battle rows ask for the quest before listing anything.
  for (const G& kind : {G{G::SingleBattle{}}, G{G::MultiBattle{}}}) {
    try {
      build(kind);
      // Unlike FAIL, this does not leave the test, so the second kind is tried even when the first
      // one did not throw.
      ADD_FAILURE() << kind.toString();
    } catch (const lang::TextError& e) {
      EXPECT_NE(std::string(e.what()).find("getQuestRepository"), std::string::npos) << e.what();
    }
  }
  // A room whose category names no co-op quest fails before the quest is
  // asked for.
  common::data::cooperation::Room room;
  // Category 0 is the one that names no co-op quest here.
  room.questCategory.value = 0;
  room.questId.value = 0;
  try {
    build(G::MultiBattleRoom{room});
    FAIL() << "no error";
  } catch (const error::ClientError& e) {
    // Getting 2203, and not the getQuestRepository error seen above, shows that the category is
    // checked first.
    EXPECT_EQ(e.code(), 2203);
  }
}

}  // namespace
}  // namespace assetResolverBattleDialogTest
}  // namespace vavuzav::asset
