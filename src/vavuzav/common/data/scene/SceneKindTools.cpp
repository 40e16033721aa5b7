/*
 * Answers questions about a scene from a constant table indexed by the scene's constructor. For
 * the reference, footer, quest flag and status bar, factsOf copies the base row and lets matching
 * refinement rows overwrite single fields. The invitation answer takes another path: it reads the
 * base row directly and settles the conditional cases itself, sharing holds() with the
 * refinements. The relation between two scenes is derived from their refined footer positions.
 */
#include "vavuzav/common/data/scene/SceneKindTools.hpp"

#include <array>
#include <optional>
#include <string_view>

#include "vavuzav/common/data/battle/BattleSceneKind.hpp"
#include "vavuzav/common/data/scene/SceneKind.hpp"

namespace vavuzav::common::data::scene {
namespace {

// Whether an invitation may be received: yes, no, or a condition on the
// scene's parameters decided below.
enum class SceneAttention { Yes, No, HomeMainOrTown, CharacterMenu, ExChapter, SingleBattle };

struct SceneFactRow {
  SceneReference reference;
  lang::Int footer;
  bool quest;
  StatusBarStyle statusBar;
  SceneAttention attention;
  std::string_view scene;
};

// The parameters a refinement row may test; each is decided below.
enum class SceneCondition { CharacterMenu, ExChapter, HomeChapterSelect };

// An empty optional leaves the value found so far as it is. The status bar has no field here, so
// it depends on the constructor alone.
struct SceneFactRefinement {
  std::size_t scene;
  SceneCondition condition;
  std::optional<SceneReference> reference;
  std::optional<lang::Int> footer;
  std::optional<bool> quest;
};

#include "vavuzav/common/data/scene/SceneFactsTable.inc"

// Rows are found by index alone, so a row out of order would hand one scene the facts of another.
constexpr bool sceneFactsFollowTheSchema() {
  if (std::size(kSceneFacts) != SceneKind::kConstructors.size()) return false;
  for (std::size_t i = 0; i < std::size(kSceneFacts); ++i) {
    if (kSceneFacts[i].scene != SceneKind::kConstructors[i]) return false;
  }
  return true;
}
static_assert(sceneFactsFollowTheSchema(), "data/scene_facts.txt rows must follow SceneKind's constructors");

// A scene of a different constructor than the condition is about gives false, so any pairing may
// be asked.
bool holds(SceneCondition condition, const SceneKind& scene) {
  switch (condition) {
    case SceneCondition::CharacterMenu:
      // The character scene's menu page is the character-menu footer root.
      if (const auto* c = scene.getIf<SceneKind::Character>()) return c->state.is<character::CharacterSceneState::Menu>();
      return false;
    case SceneCondition::ExChapter:
      if (const auto* s = scene.getIf<SceneKind::StageSelect>()) return s->chapter.is<quest::id::SingleChapterIdKind::Ex>();
      return false;
    case SceneCondition::HomeChapterSelect:
      if (const auto* h = scene.getIf<SceneKind::Home>()) {
        return h->state.isSome() && h->state.get().is<vavuzav::scene::home::HomeSceneState::ChapterSelect>();
      }
      return false;
  }
  return false;
}

// The row of the scene's constructor with every refinement that holds
// applied in table order.
struct Facts {
  SceneReference reference;
  lang::Int footer;
  bool quest;
  StatusBarStyle statusBar;
};

// Later refinements win where two set the same field. With base footer 3, a first match setting
// footer 1 and a second setting only the quest flag, the result has footer 1 and the new flag.
Facts factsOf(const SceneKind& scene) {
  const auto& row = kSceneFacts[scene.index()];
  Facts f{row.reference, row.footer, row.quest, row.statusBar};
  for (const auto& r : kSceneFactRefinements) {
    if (r.scene != scene.index() || !holds(r.condition, scene)) continue;
    if (r.reference) f.reference = *r.reference;
    if (r.footer) f.footer = *r.footer;
    if (r.quest) f.quest = *r.quest;
  }
  return f;
}

bool isHomeMainOrTown(const SceneKind& scene) {
  const auto* h = scene.getIf<SceneKind::Home>();
  if (h == nullptr) return false;
  // Must come before the get() calls below, which need a state to be there.
  if (h->state.isNone()) return true;
  using State = vavuzav::scene::home::HomeSceneState;
  return h->state.get().is<State::Main>() || h->state.get().is<State::Town>();
}

}  // namespace

SceneAttentionReceipt SceneKindTools::getAttentionReceipt(const SceneKind& scene) {
  constexpr auto kYes = SceneAttentionReceipt::Receivable;
  constexpr auto kNo = SceneAttentionReceipt::Refused;
  switch (kSceneFacts[scene.index()].attention) {
    case SceneAttention::Yes:
      return kYes;
    case SceneAttention::No:
      return kNo;
    case SceneAttention::HomeMainOrTown:
      return isHomeMainOrTown(scene) ? kYes : kNo;
    case SceneAttention::CharacterMenu:
      return holds(SceneCondition::CharacterMenu, scene) ? kYes : kNo;
    case SceneAttention::ExChapter:
      return holds(SceneCondition::ExChapter, scene) ? kYes : kNo;
    case SceneAttention::SingleBattle:
      if (const auto* b = scene.getIf<SceneKind::Battle>()) {
        // Only a single-play battle is left to its quest category; other battles fall through to
        // the refusal.
        if (b->value->is<data::battle::BattleSceneKind::Single>()) return SceneAttentionReceipt::ByQuestCategory;
      }
      return kNo;
  }
  return kNo;
}

SceneReference SceneKindTools::toSceneReference(const SceneKind& scene) { return factsOf(scene).reference; }

lang::Int SceneKindTools::getPositionInFooter(const SceneKind& scene) { return factsOf(scene).footer; }

ChangeSceneRelationKind SceneKindTools::getChangeSceneRelationKind(const SceneKind& first, const SceneKind& second) {
  const lang::Int p1 = getPositionInFooter(first);
  const lang::Int p2 = getPositionInFooter(second);
  // The -1 of kNoFooter has to be ruled out before the comparison, or a change from no button to
  // button 2 would count as a rightward move. Past this line, 1 to 3 is rightward and 3 to 1
  // leftward.
  if (p1 == kNoFooter || p2 == kNoFooter || p1 == p2) return ChangeSceneRelationKind::Normal;
  return p1 < p2 ? ChangeSceneRelationKind::RootToRootRightward : ChangeSceneRelationKind::RootToRootLeftward;
}

bool SceneKindTools::isQuestRelationScene(const SceneKind& scene) { return factsOf(scene).quest; }

StatusBarStyle SceneKindTools::howShowsPlatformStatusBar(const SceneKind& scene) { return factsOf(scene).statusBar; }

}  // namespace vavuzav::common::data::scene
