// Every constructor of the scene vocabulary, by name and by index, through
// the serializer. The constructor lists are the generated ones; the pins
// below are the stored indexes that logs and master data already hold.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <variant>

#include "vavuzav/common/data/battle/BattleSceneKind.hpp"
#include "vavuzav/common/data/battle/restore/BattleRestoreHeaderValues.hpp"
#include "vavuzav/common/data/character/evolution/EvolutionSceneParameter.hpp"
#include "vavuzav/common/data/quest/transition/QuestSceneTransitionSource.hpp"
#include "vavuzav/common/data/scene/ChangeSceneBackKind.hpp"
#include "vavuzav/common/data/scene/ChangeSceneOrLoading.hpp"
#include "vavuzav/common/data/scene/LoadingTaskKind.hpp"
#include "vavuzav/common/data/scene/SceneKind.hpp"
#include "vavuzav/common/data/scene/SceneReference.hpp"
#include "vavuzav/common/data/scene/TransitionKind.hpp"
#include "vavuzav/common/data/scene/TransitionRouterResult.hpp"
#include "vavuzav/loading/quest/QuestAbortLoadingTaskTransitionSource.hpp"
#include "vavuzav/master/generated/GachaId.hpp"
#include "vavuzav/master/generated/RankingEventId.hpp"
#include "vavuzav/registry/Registry.hpp"
#include "vavuzav/registry/SerialError.hpp"
#include "vavuzav/registry/TypedSerializer.hpp"
#include "vavuzav/scene/characterGet/CharacterGetKind.hpp"
#include "vavuzav/scene/storyQuest/ScenarioLoadingKind.hpp"
#include "vavuzav/scene/storyQuest/ScenarioSourceKind.hpp"
#include "vavuzav/view/ViewDialogKind.hpp"
#include "vavuzav/view/ViewSceneKind.hpp"

namespace {

using namespace vavuzav::common::data::scene;
using vavuzav::registry::SerialError;
using vavuzav::registry::SerializedTypeRegistry;
using vavuzav::registry::SerializerSettings;
using vavuzav::registry::TypedSerializer;

TypedSerializer vocabularySerializer(bool byIndex) {
  SerializerSettings s;
  s.enumByIndex = byIndex;
  return TypedSerializer(s);
}

// The JSON head of an enumeration value: its constructor by name or index.
std::string head(const std::string& json) { return json.substr(1, json.find_first_of(",]") - 1); }

template <class E, std::size_t I>
E blankOf() {
  if constexpr (lang::PlainEnum<E>) {
    return static_cast<E>(I);
  } else {
    return E{typename E::Variant::template Alternative<I>{}};
  }
}

// What one constructor did: written and read back in both modes, or refused
// because a parameter's type is not described yet.
struct Outcome {
  bool roundTrip = false;
  std::string refusal;
};

// One body per enumeration, not per constructor: the constructor's blank
// value comes from a table, so that the checks below are compiled five
// times rather than once for each of some 450 constructors.
template <class E>
Outcome check(const vavuzav::registry::TypeDescriptor& d, bool comparesByValue, std::size_t index, const E& value) {
  const std::string name(lang::constructorName(value));
  Outcome out;
  try {
    for (bool byIndex : {false, true}) {
      const auto s = vocabularySerializer(byIndex);
      const std::string json = s.toJsonText(d, value);
      EXPECT_EQ(head(json), byIndex ? std::to_string(index) : "\"" + name + "\"") << json;
      const E back = s.template fromJsonText<E>(d, json);
      EXPECT_EQ(lang::constructorName(back), name);
      if (comparesByValue) {
        EXPECT_TRUE(back == value) << name;
      }
      // Peeks are compared by identity: compare what they write instead.
      EXPECT_EQ(s.toJsonText(d, back), json) << name;
    }
    out.roundTrip = true;
  } catch (const SerialError& e) {
    out.refusal = e.what();
  }
  return out;
}

template <class E, std::size_t... I>
void checkEvery(std::string_view key, bool comparesByValue, std::index_sequence<I...>) {
  const auto* d = SerializedTypeRegistry::lookup(key);
  ASSERT_NE(d, nullptr) << key;
  static constexpr E (*blanks[])() = {&blankOf<E, I>...};
  std::size_t i = 0;
  for (const auto blank : blanks) {
    const Outcome o = check<E>(*d, comparesByValue, i, blank());
    // A constructor may only fail while one of its parameter types is a
    // placeholder; it must then fail as such, never half-written.
    if (!o.roundTrip) {
      EXPECT_NE(o.refusal.find("type not registered"), std::string::npos) << key << " " << i << ": " << o.refusal;
    }
    ++i;
  }
}

template <class E>
std::size_t constructorCount() {
  if constexpr (lang::PlainEnum<E>) {
    return lang::EnumInfo<E>::kConstructors.size();
  } else {
    return E::kConstructors.size();
  }
}

TEST(SceneVocabularyForm, EveryConstructorRoundTripsByNameAndIndex) {
  checkEvery<SceneKind>("vavuzav.common.data.scene.SceneKind", true, std::make_index_sequence<127>{});
  checkEvery<LoadingTaskKind>("vavuzav.common.data.scene.LoadingTaskKind", true, std::make_index_sequence<30>{});
  checkEvery<SceneReference>("vavuzav.common.data.scene.SceneReference", true, std::make_index_sequence<119>{});
  checkEvery<vavuzav::view::ViewSceneKind>("vavuzav.view.ViewSceneKind", false, std::make_index_sequence<119>{});
  checkEvery<vavuzav::view::ViewDialogKind>("vavuzav.view.ViewDialogKind", false, std::make_index_sequence<54>{});
  EXPECT_EQ(constructorCount<SceneKind>(), 127u);
  EXPECT_EQ(constructorCount<LoadingTaskKind>(), 30u);
  EXPECT_EQ(constructorCount<SceneReference>(), 119u);
  EXPECT_EQ(constructorCount<vavuzav::view::ViewSceneKind>(), 119u);
  EXPECT_EQ(constructorCount<vavuzav::view::ViewDialogKind>(), 54u);
}

TEST(SceneVocabularyForm, StoredIndexesStayPut) {
  const std::pair<SceneKind, std::size_t> scenes[] = {
      {SceneKind::CompanyLogo{true}, 0},       {SceneKind::Home{}, 2},
      {SceneKind::Character{}, 15},            {SceneKind::Battle{}, 68},
      {SceneKind::RecuritMedalExchange{}, 89}, {SceneKind::AwakingCrystalExchange{}, 91},
      {SceneKind::MultiBattleMeetUp{}, 123},   {SceneKind::DebugEventNextSelect{}, 126},
  };
  for (const auto& [scene, index] : scenes) EXPECT_EQ(scene.index(), index) << lang::constructorName(scene);
  EXPECT_EQ(LoadingTaskKind(LoadingTaskKind::EnterCooprationRoom{}).index(), 5u);
  EXPECT_EQ(LoadingTaskKind(LoadingTaskKind::DegreeSelect{}).index(), 29u);
  EXPECT_EQ(lang::constructorIndex(SceneReference::CompanyLogo), 0u);
  EXPECT_EQ(lang::constructorIndex(SceneReference::Home), 3u);
  EXPECT_EQ(lang::constructorIndex(SceneReference::TreasureShop), 79u);
  EXPECT_EQ(lang::constructorIndex(SceneReference::DegreeSelect), 118u);
  EXPECT_EQ(vavuzav::view::ViewSceneKind(vavuzav::view::ViewSceneKind::Home{}).index(), 62u);
  EXPECT_EQ(vavuzav::view::ViewSceneKind(vavuzav::view::ViewSceneKind::MenuTop{}).index(), 67u);
  EXPECT_EQ(vavuzav::view::ViewSceneKind(vavuzav::view::ViewSceneKind::OtherMenu{}).index(), 68u);
  EXPECT_EQ(vavuzav::view::ViewSceneKind(vavuzav::view::ViewSceneKind::MultiBattleMeetUp{}).index(), 116u);
}

TEST(SceneVocabularyForm, LoadingTasksHaveTheSharedTextForm) {
  using vavuzav::master::generated::GachaId;
  using vavuzav::master::generated::RankingEventId;
  const std::pair<LoadingTaskKind, std::string> cases[] = {
      {LoadingTaskKind::TakeOver{}, "TakeOver"},
      {LoadingTaskKind::AssetSufficiencyCheckLoading{"ab"}, "AssetSufficiencyCheckLoading(ab)"},
      {LoadingTaskKind::RankingEventQuestSelect{RankingEventId{7}}, "RankingEventQuestSelect(7)"},
      {LoadingTaskKind::Gacha{GachaId{3}, {1}, {2}}, "Gacha(3,1,2)"},
  };
  for (const auto& [task, text] : cases) EXPECT_EQ(task.toString(), text);
}

TEST(SceneVocabularyForm, StoredTextsOfNestedValues) {
  const auto* scene = SerializedTypeRegistry::lookup("vavuzav.common.data.scene.SceneKind");
  const auto* transition = SerializedTypeRegistry::lookup("vavuzav.common.data.scene.TransitionKind");
  const auto* back = SerializedTypeRegistry::lookup("vavuzav.common.data.scene.ChangeSceneBackKind");
  ASSERT_TRUE(scene && transition && back);
  const auto byName = vocabularySerializer(false);
  const auto byIndex = vocabularySerializer(true);
  const SceneKind homeMain = SceneKind::Home{lang::Option<vavuzav::scene::home::HomeSceneState>::some(
      vavuzav::scene::home::HomeSceneState::Main{})};

  struct Case {
    const vavuzav::registry::TypeDescriptor* d;
    std::string name, index;
  };
  // Home(None) and Home(Some(Main)) differ; the scene comes first in Slide
  // and last after the two integers of BlackOutWithDelay.
  EXPECT_EQ(byName.toJsonText(*scene, SceneKind(SceneKind::Home{})), R"(["Home",["None"]])");
  EXPECT_EQ(byName.toJsonText(*scene, homeMain), R"(["Home",["Some",["Main"]]])");
  EXPECT_EQ(byIndex.toJsonText(*scene, homeMain), R"([2,[0,[0]]])");
  const TransitionKind slide = TransitionKind::Slide{SceneKind{SceneKind::EventTop{}}, vavuzav::transition::slide::SlideDirection::LeftToRight};
  EXPECT_EQ(byName.toJsonText(*transition, slide), R"(["Slide",["EventTop"],["LeftToRight"]])");
  const TransitionKind delayed = TransitionKind::BlackOutWithDelay{3, 4, SceneKind{SceneKind::Title{false}}};
  EXPECT_EQ(byIndex.toJsonText(*transition, delayed), R"([3,3,4,[1,false]])");
  // Replace with an empty list is a value of its own, distinct from Empty.
  const ChangeSceneBackKind replaceNone = ChangeSceneBackKind::Replace{};
  EXPECT_EQ(byName.toJsonText(*back, replaceNone), R"(["Replace",[]])");
  EXPECT_FALSE(byName.fromJsonText<ChangeSceneBackKind>(*back, R"(["Replace",[]])") == ChangeSceneBackKind(ChangeSceneBackKind::Empty{}));

  // Scenes nest: a loading task inside a route inside a scene reads back equal.
  const SceneKind nested = SceneKind::LimitedLoginBonus{
      {}, {}, lang::Option<SceneKind>::some(SceneKind::Home{lang::None})};
  for (const auto* s : {&byName, &byIndex}) {
    EXPECT_TRUE(s->fromJsonText<SceneKind>(*scene, s->toJsonText(*scene, nested)) == nested);
    EXPECT_TRUE(s->fromJsonText<SceneKind>(*scene, s->toJsonText(*scene, homeMain)) == homeMain);
  }
  EXPECT_THROW((void)byIndex.fromJsonText<SceneKind>(*scene, "[127]"), SerialError);
}

TEST(SceneVocabularyForm, TakeOverCredentialsAreMaskedAndMarkedForAnEmptyWrite) {
  // The take-over id and password the confirmation scene carries: shown as
  // the mask, and marked in the descriptor, which makes the writer put ""
  // in their place (stored logs and snapshots never hold them).
  SceneKind::TakeOverConfirmPassword confirm{};
  confirm.p2 = "takeover-id-4821";
  confirm.p3 = "pass-word-77";
  const SceneKind scene = confirm;
  const std::string text = lang::show(scene);
  EXPECT_EQ(text.find("takeover-id-"), std::string::npos) << text;
  EXPECT_EQ(text.find("pass-word-"), std::string::npos) << text;
  EXPECT_TRUE(text.ends_with(",(secret),(secret))")) << text;

  const auto* d = SerializedTypeRegistry::lookup("vavuzav.common.data.scene.SceneKind");
  ASSERT_NE(d, nullptr);
  const auto& e = d->as<vavuzav::registry::TypeDescriptor::Enumeration>();
  const std::size_t i = scene.index();
  ASSERT_LT(i, e.secretParameters.size());
  EXPECT_EQ(e.secretParameters[i], 0b1100u);
  // No other scene carries a credential.
  for (std::size_t j = 0; j < e.secretParameters.size(); ++j) {
    if (j != i) {
      EXPECT_EQ(e.secretParameters[j], 0u) << e.constructors[j];
    }
  }
}

}  // namespace
