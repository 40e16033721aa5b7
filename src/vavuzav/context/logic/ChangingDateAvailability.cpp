/*
 * Answers whether a day change may be shown by looking the scene kind up in a table computed at
 * compile time. Two lists of constructor names fill the table, and a scene in neither list gets
 * kChangeNow. The tutorial and main loop conditions are tested first and override the table.
 */
#include "vavuzav/context/logic/ChangingDateAvailability.hpp"

#include <algorithm>
#include <array>
#include <string_view>

#include "vavuzav/common/data/scene/SceneKind.hpp"

namespace vavuzav::context::logic {

namespace {

using common::data::scene::SceneKind;

// The scenes a day change must wait for: the result screens that show it
// themselves, then those where a dialog would cut into a flow (start,
// tutorial, draws and their films, battle, account transfer).
constexpr std::array<std::string_view, 2> kLater = {"QuestResult", "BoxGacha"};
constexpr std::array<std::string_view, 34> kNotNow = {
    "CompanyLogo",
    "Title",
    "LimitedLoginBonus",
    "TutorialTitleMovie",
    "TutorialLightBallMovie",
    "PlayerNameInput",
    "TutorialGachaFocus",
    "TutorialGacha",
    "TutorialGachaBallMovie",
    "TutorialGachaResult",
    "TutorialGachaForPresent",
    "ShortPrologue",
    "LoseBattleQuestResult",
    "StoryQuest",
    "StoryQuestResult",
    "MultiBattleRoom",
    "GachaBallMovie",
    "GachaResult",
    "CharacterGetJoinMovie",
    "GachaEquipmentSearchingMovie",
    "GachaEquipmentUnsealingMovie",
    "GachaEquipmentResult",
    "Battle",
    "TakeOver",
    "TakeOverChooseAccountMethod",
    "TakeOverChoosePasswordMethod",
    "TakeOverInputPassword",
    "TakeOverConfirmPassword",
    "TakeOverSetPassword",
    "TakeOverRegisterSocialAccount",
    "TakeOverDisableSocialAccount",
    "TakeOverShowSocialAccount",
    "TakeOverConfirmSocialAccount",
    "AssetLoadMinigame",
};

template <std::size_t N>
constexpr bool allAreScenes(const std::array<std::string_view, N>& names) {
  // A linear search per name costs nothing at run time, as the static_assert below runs it in the
  // compiler.
  for (auto n : names)
    if (std::find(SceneKind::kConstructors.begin(), SceneKind::kConstructors.end(), n) == SceneKind::kConstructors.end())
      return false;
  return true;
}
// Without this check a misspelled or renamed scene would match no constructor, and the scene meant
// would silently fall through to kChangeNow.
static_assert(allAreScenes(kLater) && allAreScenes(kNotNow), "every listed name is a constructor of SceneKind");

// The availability of each constructor, by index.
constexpr auto kByIndex = [] {
  std::array<lang::Int, SceneKind::kConstructors.size()> out{};
  for (std::size_t i = 0; i < out.size(); ++i) {
    const auto n = SceneKind::kConstructors[i];
    // kLater is searched first, so a name put in both lists would count as kChangeLater.
    if (std::find(kLater.begin(), kLater.end(), n) != kLater.end()) {
      out[i] = ChangingDateAvailability::kChangeLater;
    } else if (std::find(kNotNow.begin(), kNotNow.end(), n) != kNotNow.end()) {
      out[i] = ChangingDateAvailability::kNotNow;
    } else {
      // A constructor newly added to SceneKind lands here until it is listed above.
      out[i] = ChangingDateAvailability::kChangeNow;
    }
  }
  return out;
}();

}  // namespace

// Relies on index() counting in the order of kConstructors, the order the table was filled in.
lang::Int ChangingDateAvailability::ofScene(const SceneKind& scene) { return kByIndex[scene.index()]; }

// In the main loop outside the tutorial, Battle gives 1 and QuestResult 3; during the tutorial
// both give 1. The null test must stay ahead of the dereference.
lang::Int ChangingDateAvailability::of(bool duringTutorial, bool mainLoop, const SceneKind* scene) {
  if (duringTutorial || !mainLoop) return kNotNow;
  if (scene == nullptr) return kNotNow;
  return ofScene(*scene);
}

}  // namespace vavuzav::context::logic
