// The asset groups of each scene: their base, their order, the duplicates
// dropped at their first place, and the town content the menus need.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "lang/Show.hpp"
#include "vavuzav/asset/AssetGroupResolver.hpp"
#include "vavuzav/asset/builder/support/PracticeBattle.hpp"
#include "vavuzav/common/data/battle/BattleSceneKind.hpp"
#include "vavuzav/common/data/battle/restore/BattleContinuationData.hpp"
#include "vavuzav/common/data/battle/restore/MultiBattleSceneValues.hpp"
#include "vavuzav/common/data/battle/restore/SingleBattleSceneSource.hpp"
#include "vavuzav/common/data/battle/restore/SingleBattleSceneValues.hpp"
#include "vavuzav/common/data/character/evolution/EvolutionSceneParameter.hpp"
#include "vavuzav/common/data/quest/id/QuestIdGroupKind.hpp"
#include "vavuzav/common/data/quest/transition/QuestSceneTransitionSource.hpp"
#include "vavuzav/common/data/scene/SceneKind.hpp"
#include "vavuzav/common/data/scene/TransitionRouterResult.hpp"
#include "vavuzav/config/core/DevConfig.hpp"
#include "vavuzav/context/reproduce/LogicStatusFwd.hpp"
#include "vavuzav/error/ClientError.hpp"

namespace vavuzav::asset {
namespace assetGroupResolverTest {
namespace {

using G = AssetGroupKind;
using S = common::data::scene::SceneKind;
using Groups = std::vector<AssetGroupKind>;
using common::data::quest::id::SingleQuestIdKind;

// Gives each test its own status holding town content 7 and a default config. Tests change either
// one before resolving to reach the other branches.
class AssetGroupResolverTest : public ::testing::Test {
 protected:
  AssetGroupResolverTest() {
    vztest::setTownContent(*status, lang::Some(::vavuzav::master::generated::TownContentId{7}));
  }

  Groups resolve(const S& scene, bool before = false) {
    return AssetGroupResolver::resolveAssetGroups(scene, before, *status, config);
  }
  static std::vector<std::string> names(const Groups& groups) {
    std::vector<std::string> out;
    // The group's variant index selects its constructor name, so long lists can be compared by
    // kind alone. Values inside a group, such as the flag of Global, need their own checks.
    for (const auto& g : groups) out.emplace_back(AssetGroupKind::kConstructors[g.index()]);
    return out;
  }
  // The resident and common groups, for the flag false.
  static Groups base() {
    // Resident groups come first, then the common ones. The expected lists are built from the
    // resolver's own parts, so these tests check what a scene adds and where, not what the base
    // contains.
    Groups g = AssetGroupResolver::getResidentGroups(false);
    const Groups c = AssetGroupResolver::getCommonGroups(false);
    g.insert(g.end(), c.begin(), c.end());
    return g;
  }
  // Takes the list by value, so the caller's groups stay as they were. It drops no duplicates: an
  // expected list must already be free of them.
  static Groups plus(Groups g, std::initializer_list<AssetGroupKind> more) {
    g.insert(g.end(), more.begin(), more.end());
    return g;
  }

  // Made and filled in the support source: the status's definition is
  // large and the resolver only reads its town content.
  std::shared_ptr<context::reproduce::LogicStatus> status = vztest::newLogicStatus();
  config::core::DevConfig config;
};

TEST_F(AssetGroupResolverTest, HomeGivesTheMenuGroupsInOrderForEitherFlag) {
  // Item stands before Home because it is among the earlier groups when the flag is false. Its
  // later place, between Event and CharacterLevelUpThumbnail, is then dropped as a duplicate.
  const std::vector<std::string> after{
      "Loading", "Global", "CharacterFaceThumbnail", "QuestThumbnail", "ItemThumbnail", "Toast", "Item", "Home",
      "PixelArtCharacterAnimation", "DelayLoadSoundAsset", "FeatureBanner", "SpecialFeatureBanner",
      "PartyCharacterThumbnail", "GeneralUi", "PartySelect", "Event", "CharacterLevelUpThumbnail", "GachaBanner", "Shop",
      "BossBattle", "SpecialExchangeCampaign", "CharacterInformation", "Town"};
  const auto groups = resolve(S::Home{});
  EXPECT_EQ(names(groups), after);
  EXPECT_EQ(groups[1], G{G::Global{false}});
  EXPECT_EQ(groups.back(), G{G::Town{{7}}});

  // With the flag true, Toast is absent and Item is not among the early groups, so it appears at
  // its menu place after Event.
  const std::vector<std::string> before{
      "Loading", "Global", "CharacterFaceThumbnail", "QuestThumbnail", "ItemThumbnail", "Home",
      "PixelArtCharacterAnimation", "DelayLoadSoundAsset", "FeatureBanner", "SpecialFeatureBanner",
      "PartyCharacterThumbnail", "GeneralUi", "PartySelect", "Event", "Item", "CharacterLevelUpThumbnail", "GachaBanner",
      "Shop", "BossBattle", "SpecialExchangeCampaign", "CharacterInformation", "Town"};
  const auto early = resolve(S::Home{}, true);
  EXPECT_EQ(names(early), before);
  EXPECT_EQ(early[1], G{G::Global{true}});
}

TEST_F(AssetGroupResolverTest, StartScreensAndTakeOverStartFromTheLoadingGroupAlone) {
  // These start scenes give the same two groups for either flag, without the rest of the base.
  for (bool before : {false, true}) {
    EXPECT_EQ(resolve(S::Title{}, before), (Groups{G::Loading{}, G::Title{}}));
    EXPECT_EQ(resolve(S::CompanyLogo{}, before), (Groups{G::Loading{}, G::Title{}}));
    EXPECT_EQ(resolve(S::AssetLoadMinigame{}, before), (Groups{G::Loading{}, G::AssetLoadMinigame{}}));
  }
  EXPECT_EQ(resolve(S::Minigame{}), plus(base(), {G::AssetLoadMinigame{}}));

  EXPECT_EQ(resolve(S::TakeOver{}), (Groups{G::Loading{}, G::TakeOver{true}}));
  EXPECT_EQ(resolve(S::TakeOverConfirmPassword{}), (Groups{G::Loading{}, G::TakeOver{true}}));
  // The presence of a setting decides the case, even a default one: the scene then starts from the
  // full base and the group's flag turns from true to false.
  S::TakeOver withSetting;
  withSetting.value = lang::Some(remote::takeOverRegister::getTakeOverSetting::TakeOverRegisterGetTakeOverSettingResponse{});
  EXPECT_EQ(resolve(withSetting), plus(base(), {G::TakeOver{false}}));
}

TEST_F(AssetGroupResolverTest, BattlesNameTheirFloorAndPreviewAfterTheCommonGroupsOnce) {
  using B = common::data::battle::BattleSceneKind;
  using common::data::battle::restore::SingleBattleSceneSource;
  using common::data::battle::restore::SingleBattleSceneValues;
  SingleBattleSceneValues values;
  values.questId = SingleQuestIdKind::Tutorial{};
  const auto single = [](const SingleBattleSceneValues& v) {
    SingleBattleSceneSource source;
    source.values = v;
    return S::Battle{B{B::Single{source}}};
  };
  // Captures values by reference, so each call builds the expected group from the quest id and
  // other fields as they stand at that moment. Only the floor is passed in.
  const auto battleGroup = [&values](lang::Int floor) {
    return G::SingleBattle{values.playId, common::data::quest::id::QuestIdGroupKind::Single{values.questId}, floor,
                           values.source.party, values.startTime};
  };
  // Without continuation data the floor is 0.
  EXPECT_EQ(resolve(single(values)), plus(base(), {battleGroup(0)}));

  values.continuationData = lang::Some(common::data::battle::restore::BattleContinuationData{});
  // The floor is taken from the terrain index of the continuation, so 2 here must appear as floor
  // 2 in the group.
  values.continuationData.get().terrainIndex = 2;
  EXPECT_EQ(resolve(single(values)), plus(base(), {battleGroup(2)}));

  common::data::battle::restore::SkillPreviewBattleValues preview;
  preview.log.value = "battle/replay/preview";
  // Cleared so that the preview case is back at floor 0 and differs from the first case only in
  // its quest.
  values.continuationData = lang::None;
  values.questId = SingleQuestIdKind::SkillPreview{{}, lang::Some(preview)};
  const auto withPreview = resolve(single(values));
  EXPECT_EQ(withPreview, plus(base(), {battleGroup(0), G::SkillPreview{preview.log}}));

  common::data::battle::restore::MultiBattleSceneValues multi;
  const auto coop = resolve(S::Battle{B{B::Cooperative{multi, {}}}});
  // A cooperative battle takes its quest id and entry time from the config, and adds the delayed
  // sound group after its battle group.
  EXPECT_EQ(coop, plus(base(), {G::MultiBattle{common::data::quest::id::QuestIdGroupKind::Multi{multi.config.questId}, 0,
                                               multi.source, multi.config.hostEntryTime},
                                G::BattleDelayLoadSoundAsset{}}));
}

TEST_F(AssetGroupResolverTest, DrawnAndJoinedCharactersAreListedOncePerEntry) {
  common::data::gacha::GachaResult result;
  // Five draws of two characters. The first entry alone gets the flag true and the others false,
  // so the raw list is 11 true, 11 false twice and 12 false twice. Dropping repeats leaves three
  // groups.
  for (lang::Int id : {11, 11, 11, 12, 12}) {
    result.characters.emplace_back();
    result.characters.back().characterId = {id};
  }
  const ::vavuzav::master::generated::GachaId gacha{5};
  const auto groups = resolve(S::GachaResult{gacha, {}, result});
  // DelayLoadSoundAsset closes the draw list but is a menu group already.
  const Groups tail(groups.end() - 6, groups.end());
  // Character 11 rightly appears twice, since groups with different flags are not equal and so are
  // not duplicates.
  EXPECT_EQ(tail, (Groups{G::CharacterGetCharacter{{11}, true}, G::CharacterGetCharacter{{11}, false},
                          G::CharacterGetCharacter{{12}, false}, G::GachaMovie{gacha, result}, G::GachaResult{result},
                          G::CharacterGetBase{}}));
  EXPECT_EQ(std::count(groups.begin(), groups.end(), G{G::DelayLoadSoundAsset{}}), 1);

  common::data::quest::battle::QuestResultContext context;
  // With no joined characters, none of the character groups are added, not even CharacterGetBase.
  const auto plain = resolve(S::QuestResult{context, {}, {}, {}, {}});
  EXPECT_EQ(plain, plus(base(), {G::QuestResult{context}, G::PixelArtCharacterAnimation{},
                                 G::CharacterLevelUpThumbnail{}, G::Degree{}}));
  context.joinedCharacterIds = {{3}, {4}};
  const auto joined = resolve(S::QuestResult{context, {}, {}, {}, {}});
  // The joined characters come before the result group, and again only the first has the flag
  // true. DelayLoadSoundAsset stays in the list here, because the base does not hold it already.
  EXPECT_EQ(joined, plus(base(), {G::CharacterGetCharacter{{3}, true}, G::CharacterGetCharacter{{4}, false},
                                  G::CharacterGetBase{}, G::DelayLoadSoundAsset{}, G::QuestResult{context},
                                  G::PixelArtCharacterAnimation{}, G::CharacterLevelUpThumbnail{}, G::Degree{}}));
}

TEST_F(AssetGroupResolverTest, CarriedGroupsKeepTheirPlaceAndQuestsAddTheirSelectGroup) {
  using common::data::quest::id::SingleChapterIdKind;
  const G chapter12 = G::StageSelect{SingleChapterIdKind::Main{{12}}};
  // The id works out as 12345006. Dividing by 1000 gives 12345, and doing so again gives 12, the
  // chapter expected from this quest.
  const SingleQuestIdKind main12 = SingleQuestIdKind::Normal{{(12 * 1000 + 345) * 1000 + 6}};
  // The base followed by the menu groups it does not already hold, which repeats the rule that the
  // first place wins.
  const auto ui = [] {
    Groups g = base();
    for (const auto& u : AssetGroupResolver::uiSceneGroups()) {
      if (std::find(g.begin(), g.end(), u) == g.end()) g.push_back(u);
    }
    return g;
  };
  EXPECT_EQ(resolve(S::PartySelect{main12, {}, {}, {}}), plus(ui(), {chapter12}));
  // The carried copy stays first; a carried menu group is dropped.
  const G carried = G::OrbDetail{{9}};
  // The quest would add chapter 12 at the end, but the carried copy comes earlier and keeps its
  // place after the carried orb group. Home is already among the menu groups, so its carried copy
  // disappears.
  EXPECT_EQ(resolve(S::PartySelect{main12, {}, {carried, chapter12, G::Home{}}, {}}), plus(ui(), {carried, chapter12}));
  const SingleQuestIdKind dungeon = SingleQuestIdKind::ChallengeDungeonEvent{{4001}};
  // A challenge dungeon quest adds no select group of its own, so only the carried group follows.
  EXPECT_EQ(resolve(S::PartySelect{dungeon, {}, {carried}, {}}), plus(ui(), {carried}));
  // ⌊n/1000⌋ by the tolerant floor, negative ids included.
  EXPECT_EQ(resolve(S::QuestSelect{{12999}}).back(), chapter12);
  // The floor of -0.001 is -1, where truncating division would give 0. Likewise -1001 must give -2
  // and not -1.
  EXPECT_EQ(resolve(S::QuestSelect{{-1}}).back(), (G{G::StageSelect{SingleChapterIdKind::Main{{-1}}}}));
  EXPECT_EQ(resolve(S::ExQuestSelect{{-1001}}).back(), (G{G::StageSelect{SingleChapterIdKind::Ex{{-2}}}}));
}

TEST_F(AssetGroupResolverTest, VoiceAddsTheCharactersDownloadOnlyForIntermediateDownloads) {
  const S::Voice voice{{21}, {}};
  const G town = G::Town{{7}};
  const G download = G::IntermediateDownloadCharacterVoice{{21}};
  config.assetReadKind = 2;
  // With read kind 2 nothing follows the town group. With 3 the voice download for character 21 is
  // added after it.
  EXPECT_EQ(resolve(voice).back(), town);
  config.assetReadKind = 3;
  const auto groups = resolve(voice);
  // Guards the size() - 2 index below, which would wrap around on a shorter list.
  ASSERT_GE(groups.size(), 2u);
  EXPECT_EQ(groups[groups.size() - 2], town);
  EXPECT_EQ(groups.back(), download);
}

TEST_F(AssetGroupResolverTest, OnlyTheRowsHoldingTheTownNeedATownContent) {
  vztest::setTownContent(*status, lang::None);
  try {
    resolve(S::Home{});
    // Ends the test if no error was thrown, because the code and message can only be checked on a
    // caught one.
    FAIL() << "resolved without a town content";
  } catch (const error::ClientError& e) {
    EXPECT_EQ(e.code(), AssetGroupResolver::TOWN_CONTENT_REQUIRED);
    EXPECT_EQ(e.internalMessage().get(), "必要なAssetGroupを特定するために、タウンコンテンツIDが必要です");
  }
  EXPECT_THROW(resolve(S::MenuTop{}), error::ClientError);
  EXPECT_THROW(resolve(S::Evolution{}), error::ClientError);
  const ::vavuzav::master::generated::GachaId gacha{1};
  // Scenes whose lists hold no town group. Default values are enough for them, as the test asks
  // only that resolving does not throw.
  const std::vector<S> withoutTown{
      S::StageSelect{}, S::QuestSelect{}, S::ExQuestSelect{}, S::GachaReleaseCharacterList{},
      S::GachaBallMovie{}, S::GachaResult{gacha, {}, {}}, S::GachaEquipmentSearchingMovie{}, S::GachaEquipmentResult{},
      S::BoxGacha{}, S::CollectItemEvent{}, S::TutorialGachaBallMovie{}, S::TutorialGachaResult{},
      S::TutorialGachaForPresent{}, S::ShortPrologue{}, S::Title{}};
  for (const auto& scene : withoutTown) {
    // Names the scene in the failure text, since the loop would otherwise not show which one
    // threw.
    EXPECT_NO_THROW(resolve(scene)) << S::kConstructors[scene.index()];
  }
}

}  // namespace
}  // namespace assetGroupResolverTest
}  // namespace vavuzav::asset
