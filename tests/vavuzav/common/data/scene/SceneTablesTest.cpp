// The per-scene facts and the back-stack rules, each as one table of cases.
#include <gtest/gtest.h>

#include <vector>

#include "vavuzav/common/data/battle/BattleSceneKind.hpp"
#include "vavuzav/common/data/scene/ChangeSceneBackKind.hpp"
#include "vavuzav/common/data/scene/ChangeSceneBackKindTools.hpp"
#include "vavuzav/common/data/scene/ChangeSceneNextKind.hpp"
#include "vavuzav/common/data/scene/ChangeSceneOrLoading.hpp"
#include "vavuzav/common/data/scene/ChangeSceneOrLoadingTools.hpp"
#include "vavuzav/common/data/scene/LoadingTaskKind.hpp"
#include "vavuzav/common/data/scene/SceneKind.hpp"
#include "vavuzav/common/data/scene/SceneKindTools.hpp"
#include "vavuzav/common/data/scene/TransitionRouterResult.hpp"
#include "vavuzav/common/data/scene/TransitionRouterResultTools.hpp"
#include "vavuzav/common/data/scene/character/CharacterSceneRestore.hpp"
#include "vavuzav/common/data/scene/character/CharacterSceneRestoreTools.hpp"
#include "vavuzav/scene/characterGet/CharacterGetKind.hpp"

namespace {

using namespace vavuzav::common::data::scene;
using character::CharacterSceneState;
using vavuzav::common::data::quest::id::SingleChapterIdKind;
using vavuzav::scene::home::HomeSceneState;
using Stack = std::vector<SceneKind>;
using Rel = ChangeSceneRelationKind;

// Builds a Character scene from its state alone, leaving the other fields as default construction
// sets them. The state is what the tables below vary: Menu and Top give different scene references
// and footer positions.
SceneKind character(CharacterSceneState state) {
  SceneKind::Character c;
  c.state = std::move(state);
  return c;
}
// Takes the option itself, so that a Home with no state can be told from a Home that names one;
// homeIn wraps a given state in some.
SceneKind home(lang::Option<HomeSceneState> state) { return SceneKind::Home{std::move(state)}; }
SceneKind homeIn(HomeSceneState state) { return home(lang::Option<HomeSceneState>::some(std::move(state))); }
// The chapter is the payload that matters here: Main and Ex chapters lead to different scene
// references for the same constructor.
SceneKind stageSelect(SingleChapterIdKind chapter) { return SceneKind::StageSelect{std::move(chapter)}; }

// Each row pins four facts of one scene. Several constructors appear more than once because the
// answer depends on the payload: Home counts as a quest scene only in the ChapterSelect row, and
// Character has a footer position only in the Menu row. The mapping to references is not one to
// one either, as MultiBattleMeetUp and DebugEventNextSelect both give Debug.
TEST(SceneKindTools, FactsOfScenes) {
  struct Case {
    SceneKind scene;
    SceneReference reference;
    // Position in the footer, 0 to 4 in these rows, or -1 for a scene that has none.
    lang::Int footer;
    bool quest;
    StatusBarStyle bar;
  };
  const Case cases[] = {
      {SceneKind::CompanyLogo{false}, SceneReference::CompanyLogo, -1, false, StatusBarStyle::DarkText},
      {SceneKind::Title{false}, SceneReference::Title, -1, false, StatusBarStyle::BrightText},
      {home(lang::None), SceneReference::Home, 0, false, StatusBarStyle::DarkText},
      {homeIn(HomeSceneState::Main{}), SceneReference::Home, 0, false, StatusBarStyle::DarkText},
      {homeIn(HomeSceneState::Town{}), SceneReference::Home, 0, false, StatusBarStyle::DarkText},
      {homeIn(HomeSceneState::ChapterSelect{}), SceneReference::Home, 0, true, StatusBarStyle::DarkText},
      {character(CharacterSceneState::Menu{}), SceneReference::CharacterMenu, 1, false, StatusBarStyle::DarkText},
      {character(CharacterSceneState::Top{}), SceneReference::Character, -1, false, StatusBarStyle::DarkText},
      {character(CharacterSceneState::Detail{}), SceneReference::Character, -1, false, StatusBarStyle::DarkText},
      {stageSelect(SingleChapterIdKind::Main{}), SceneReference::StageSelect, -1, true, StatusBarStyle::DarkText},
      {stageSelect(SingleChapterIdKind::Ex{}), SceneReference::ExStageSelect, -1, true, StatusBarStyle::DarkText},
      {SceneKind::CharacterQuestSelect{}, SceneReference::CharacterEpisodeList, -1, true, StatusBarStyle::DarkText},
      {SceneKind::RankingEventQuestSelect{}, SceneReference::RankingEventQuestSelect, -1, true, StatusBarStyle::DarkText},
      {SceneKind::RankingEventQuestSelectLoading{}, SceneReference::RankingEventQuestSelect, -1, true,
       StatusBarStyle::DarkText},
      {SceneKind::CharacterGetJoinMovie{}, SceneReference::GachaJoinMovie, -1, false, StatusBarStyle::BrightText},
      {SceneKind::AssetLoadMinigame{}, SceneReference::AssetLoad, -1, false, StatusBarStyle::BrightText},
      {SceneKind::MultiBattleMeetUp{}, SceneReference::Debug, -1, false, StatusBarStyle::DarkText},
      {SceneKind::DebugEventNextSelect{}, SceneReference::Debug, -1, false, StatusBarStyle::DarkText},
      {SceneKind::Minigame{}, SceneReference::Minigame, -1, false, StatusBarStyle::BrightText},
      {SceneKind::Battle{}, SceneReference::Battle, -1, false, StatusBarStyle::BrightText},
      {SceneKind::ItemHowToGet{}, SceneReference::ItemHowToGet, -1, true, StatusBarStyle::DarkText},
      {SceneKind::EventTop{}, SceneReference::EventTop, -1, false, StatusBarStyle::DarkText},
      {SceneKind::SpecialExchangeCampaign{}, SceneReference::SpecialExchangeCampaign, 2, false, StatusBarStyle::DarkText},
      {SceneKind::Gacha{}, SceneReference::Gacha, 3, false, StatusBarStyle::DarkText},
      {SceneKind::MenuTop{}, SceneReference::MenuTop, 4, false, StatusBarStyle::DarkText},
      {SceneKind::TakeOverConfirmPassword{}, SceneReference::TakeOverConfirmPassword, -1, false, StatusBarStyle::DarkText},
  };
  for (const auto& c : cases) {
    // Names the constructor in the failure output, since the expectations below print only the
    // compared values. The payload is not part of the name, so all Home rows are traced as Home.
    SCOPED_TRACE(lang::constructorName(c.scene));
    EXPECT_EQ(SceneKindTools::toSceneReference(c.scene), c.reference);
    EXPECT_EQ(SceneKindTools::getPositionInFooter(c.scene), c.footer);
    EXPECT_EQ(SceneKindTools::isQuestRelationScene(c.scene), c.quest);
    EXPECT_EQ(SceneKindTools::howShowsPlatformStatusBar(c.scene), c.bar);
  }
}

// A move counts as root to root when both ends hold a footer position, and its direction follows
// the order of those positions. With Home at 0 and Gacha at 3, going from Home to Gacha is
// rightward and the way back leftward. Character shows that the state counts: from Menu, at 1, to
// MenuTop, at 4, is rightward, while from Top, at -1, the relation is Normal.
TEST(SceneKindTools, RelationOfFooterRoots) {
  struct Case {
    SceneKind first, second;
    Rel relation;
  };
  const Case cases[] = {
      {home(lang::None), SceneKind::Gacha{}, Rel::RootToRootRightward},
      {SceneKind::Gacha{}, home(lang::None), Rel::RootToRootLeftward},
      {SceneKind::ShopTop{}, SceneKind::TreasureShop{}, Rel::Normal},
      {home(lang::None), SceneKind::QuestSelect{}, Rel::Normal},
      {SceneKind::QuestSelect{}, home(lang::None), Rel::Normal},
      {character(CharacterSceneState::Menu{}), SceneKind::MenuTop{}, Rel::RootToRootRightward},
      {character(CharacterSceneState::Top{}), SceneKind::MenuTop{}, Rel::Normal},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(SceneKindTools::getChangeSceneRelationKind(c.first, c.second), c.relation)
        << lang::show(c.first) << " -> " << lang::show(c.second);
  }
}

// Each row gives a rule, the scene being left, if any, and the stack before the change, with the
// stack expected after it. Order matters, the last element being the newest: AddCurrent over {a,
// b} with current c gives {a, b, c}.
TEST(ChangeSceneBackKindTools, RulesAsATable) {
  // These two must equal, payload included, what the FromHome rules put at the bottom of the
  // stack. FromHomeWithState differs only in the Home entry, which then holds the given state.
  const SceneKind title = SceneKind::Title{false};
  const SceneKind homeNone = home(lang::None);
  // Three different constructors, so that a result shows which input each entry came from and in
  // what order.
  const SceneKind a = SceneKind::EventTop{};
  const SceneKind b = SceneKind::MenuTop{};
  const SceneKind c = SceneKind::ShopTop{};
  struct Case {
    ChangeSceneBackKind rule;
    lang::Option<SceneKind> current;
    Stack stack;
    Stack expected;
  };
  // Replace, the FromHome rules, FromTitle and Empty drop the old stack, while NotChange,
  // AddCurrent and Add keep it. Only AddCurrent uses the current scene, and with none it leaves
  // the stack as it was; the last Add row has a current scene c that stays out of the result.
  const Case cases[] = {
      {ChangeSceneBackKind::Replace{Stack{a, b}}, lang::Option<SceneKind>::some(c), {c}, {a, b}},
      {ChangeSceneBackKind::Replace{Stack{}}, lang::None, {a}, {}},
      {ChangeSceneBackKind::NotChange{}, lang::Option<SceneKind>::some(c), {a, b}, {a, b}},
      {ChangeSceneBackKind::FromHome{Stack{}}, lang::None, {a}, {title, homeNone}},
      {ChangeSceneBackKind::FromHome{Stack{a, b}}, lang::None, {c}, {title, homeNone, a, b}},
      {ChangeSceneBackKind::FromHomeWithState{HomeSceneState::Main{}, Stack{a}}, lang::None, {},
       {title, homeIn(HomeSceneState::Main{}), a}},
      {ChangeSceneBackKind::FromTitle{}, lang::Option<SceneKind>::some(c), {a, b}, {title}},
      {ChangeSceneBackKind::Empty{}, lang::Option<SceneKind>::some(c), {a, b}, {}},
      {ChangeSceneBackKind::AddCurrent{}, lang::None, {a, b}, {a, b}},
      {ChangeSceneBackKind::AddCurrent{}, lang::Option<SceneKind>::some(c), {a, b}, {a, b, c}},
      // No rule removes duplicates.
      {ChangeSceneBackKind::AddCurrent{}, lang::Option<SceneKind>::some(b), {a, b}, {a, b, b}},
      {ChangeSceneBackKind::Add{c}, lang::None, {}, {c}},
      {ChangeSceneBackKind::Add{a}, lang::Option<SceneKind>::some(c), {a}, {a, a}},
  };
  for (const auto& k : cases) {
    // EXPECT_TRUE reports no operands, so the rule and the old stack are streamed in. The current
    // scene is not, which makes the three AddCurrent rows over {a, b} print alike.
    EXPECT_TRUE(ChangeSceneBackKindTools::resolveBackSceneKinds(k.rule, k.current, k.stack) == k.expected)
        << lang::show(k.rule) << " over " << lang::show(k.stack);
  }
}

// Covers a result taken from the rule's list, one taken from the old stack and one that mixes new
// entries with the rule's list. Changing any of them must leave both the rule and the stack as
// they were.
TEST(ChangeSceneBackKindTools, ResultSharesNothingWithItsInputs) {
  const Stack list{SceneKind::EventTop{}};
  const ChangeSceneBackKind rules[] = {ChangeSceneBackKind::Replace{list}, ChangeSceneBackKind::NotChange{},
                                       ChangeSceneBackKind::FromHome{list}};
  for (const auto& rule : rules) {
    // Copied before the call, so the comparison at the end also notices a change made while
    // resolving.
    const ChangeSceneBackKind ruleBefore = rule;
    Stack stack{SceneKind::MenuTop{}};
    Stack out = ChangeSceneBackKindTools::resolveBackSceneKinds(rule, lang::None, stack);
    // Appending changes the length and the next line overwrites an element, so both kinds of
    // change are tried. For Replace the result goes from {EventTop} to {ShopTop, Gacha}. Appending
    // first also ensures that front() has an element to refer to.
    out.push_back(SceneKind::Gacha{});
    out.front() = SceneKind::ShopTop{};
    EXPECT_TRUE(stack == Stack{SceneKind::MenuTop{}});
    EXPECT_TRUE(rule == ruleBefore);
  }
}

// Follows both alternatives through the conversions: the next kind keeps the alternative and its
// payload, whereas asking for a scene gives none for a loading task.
TEST(SceneRoutes, ScenesAndLoadingTasks) {
  const SceneKind top = SceneKind::EventTop{};
  const ChangeSceneOrLoading toScene = ChangeSceneOrLoading::Scene{top};
  const ChangeSceneOrLoading toTask = ChangeSceneOrLoading::Loading{LoadingTaskKind(LoadingTaskKind::FollowList{})};
  EXPECT_TRUE(ChangeSceneOrLoadingTools::toChangeSceneNextKind(toScene) == ChangeSceneNextKind(ChangeSceneNextKind::Scene{top}));
  EXPECT_TRUE(ChangeSceneOrLoadingTools::toChangeSceneNextKind(toTask) ==
              ChangeSceneNextKind(ChangeSceneNextKind::Loading{LoadingTaskKind(LoadingTaskKind::FollowList{})}));
  EXPECT_TRUE(ChangeSceneOrLoadingTools::toSceneKind(toScene) == lang::Option<SceneKind>::some(top));
  EXPECT_TRUE(ChangeSceneOrLoadingTools::toSceneKind(toTask).isNone());

  TransitionRouterResult toCharacterMenu;
  // With the Menu state the expected reference is CharacterMenu and not Character, so the lookup
  // has to take the scene's state into account.
  toCharacterMenu.nextKind = ChangeSceneOrLoading(ChangeSceneOrLoading::Scene{character(CharacterSceneState::Menu{})});
  EXPECT_TRUE(TransitionRouterResultTools::getSceneReference(toCharacterMenu) ==
              lang::Option<SceneReference>::some(SceneReference::CharacterMenu));
  TransitionRouterResult toLoading;
  toLoading.nextKind = toTask;
  EXPECT_TRUE(TransitionRouterResultTools::getScene(toLoading).isNone());
  // A route to a loading task has no scene, and so no reference, rather than some default one.
  EXPECT_TRUE(TransitionRouterResultTools::getSceneReference(toLoading).isNone());
}

TEST(CharacterSceneRestoreTools, PartyEditOpensOnTheMenu) {
  // Before :: only namespaces, types and templates are looked up, so this is the namespace
  // character and not the helper function of that name above.
  auto first = character::CharacterSceneRestoreTools::createRestoreDataForPartyEdit();
  // ASSERT rather than EXPECT, because indexing an empty history on the next line would be
  // undefined.
  ASSERT_EQ(first.history.size(), 1u);
  EXPECT_TRUE(first.history[0].is<CharacterSceneState::Menu>());
  EXPECT_EQ(first.presentation.tableScrollX, 0.0);
  EXPECT_TRUE(first.presentation.previousPartyCharacterComparisonData.isNone());
  // Emptying the first result and asking again shows that each call builds its own history; a
  // shared one would now have size 0 instead of 1.
  first.history.clear();
  EXPECT_EQ(character::CharacterSceneRestoreTools::createRestoreDataForPartyEdit().history.size(), 1u);
}

}  // namespace
