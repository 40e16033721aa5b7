/*
 * Builds the back stack for a scene change by running one row of a constant table: start scenes
 * first, then the body, then the last scene. The row says which steps to take, and the rule object
 * supplies the values some of those steps copy in. Both are joined by the rule's constructor
 * index, so compile-time checks hold the rows to the constructors' order and parameters. The
 * parameter check is also what lets the resolver dereference the pointers in RuleParts without
 * testing them.
 */
#include "vavuzav/common/data/scene/ChangeSceneBackKindTools.hpp"

#include <array>
#include <string_view>
#include <utility>
#include <variant>

#include "vavuzav/common/data/scene/ChangeSceneBackKind.hpp"
#include "vavuzav/common/data/scene/SceneKind.hpp"

namespace vavuzav::common::data::scene {
namespace {

using vavuzav::scene::home::HomeSceneState;

// A rule builds the stack as fixed start scenes, then a body, then a last
// scene (data/back_stack_rules.txt).
enum class StartScene { Title, Home, HomeWithState };
enum class BackBody { Nothing, PresentStack, RuleScenes };
enum class BackLast { Nothing, CurrentScene, RuleScene };

struct BackStackRule {
  std::array<StartScene, 2> start;
  // Both loops over `start` stop here, so a slot at or past this count has no effect; it must not
  // exceed the array's 2.
  std::size_t startCount;
  BackBody body;
  BackLast last;
  // The constructor's name, compared at compile time; the lookup itself goes by index.
  std::string_view rule;
};

#include "vavuzav/common/data/scene/BackStackRulesTable.inc"

constexpr bool rowsFollowTheSchema() {
  // The sizes are compared first so that the loop cannot index past the end of kConstructors.
  if (std::size(kBackStackRules) != ChangeSceneBackKind::kConstructors.size()) return false;
  for (std::size_t i = 0; i < std::size(kBackStackRules); ++i) {
    if (kBackStackRules[i].rule != ChangeSceneBackKind::kConstructors[i]) return false;
  }
  return true;
}
static_assert(rowsFollowTheSchema(), "data/back_stack_rules.txt rows must follow ChangeSceneBackKind's constructors");

// A row may only use the parameters its rule's constructor has.
template <std::size_t I>
constexpr bool rowFitsItsRule() {
  using P = ChangeSceneBackKind::Variant::Alternative<I>;
  const BackStackRule& r = kBackStackRules[I];
  bool usesState = false;
  for (std::size_t i = 0; i < r.startCount; ++i) usesState = usesState || r.start[i] == StartScene::HomeWithState;
  // Each clause reads as "not used by the row, or present in the constructor".
  return (r.body != BackBody::RuleScenes || requires(const P& p) { p.scenes; }) &&
         (!usesState || requires(const P& p) { p.state; }) &&
         (r.last != BackLast::RuleScene || requires(const P& p) { p.scene; });
}
template <std::size_t... I>
constexpr bool rowsFitTheirRules(std::index_sequence<I...>) {
  return (rowFitsItsRule<I>() && ...);
}
static_assert(rowsFitTheirRules(std::make_index_sequence<std::size(kBackStackRules)>{}),
              "a data/back_stack_rules.txt row uses a parameter its rule does not have");

// The rule's own parameters, where its constructor has them.
struct RuleParts {
  const std::vector<SceneKind>* scenes = nullptr;
  const HomeSceneState* state = nullptr;
  const SceneKind* scene = nullptr;
};

// A parameter that holds a scene again is boxed; the others are plain.
template <class T>
const T* addressOf(const T& value) {
  return &value;
}
template <class T>
const T* addressOf(const lang::Box<T>& value) {
  return &*value;
}

// The pointers lead into `rule`, so the result must not outlive it. A parameter the constructor
// lacks stays null.
RuleParts partsOf(const ChangeSceneBackKind& rule) {
  return rule.visit([](const auto& p) {
    RuleParts parts;
    if constexpr (requires { p.scenes; }) parts.scenes = addressOf(p.scenes);
    if constexpr (requires { p.state; }) parts.state = addressOf(p.state);
    if constexpr (requires { p.scene; }) parts.scene = addressOf(p.scene);
    return parts;
  });
}

}  // namespace

// For example, a row with start Title and Home, body PresentStack and last CurrentScene turns
// stack [A] and current B into [Title, Home, A, B]; without a current scene the result ends at A.
std::vector<SceneKind> ChangeSceneBackKindTools::resolveBackSceneKinds(const ChangeSceneBackKind& rule,
                                                                       const lang::Option<SceneKind>& current,
                                                                       const std::vector<SceneKind>& stack) {
  const BackStackRule& row = kBackStackRules[rule.index()];
  const RuleParts parts = partsOf(rule);
  std::vector<SceneKind> out;
  for (std::size_t i = 0; i < row.startCount; ++i) {
    switch (row.start[i]) {
      case StartScene::Title:
        out.push_back(SceneKind::Title{false});
        break;
      case StartScene::Home:
        out.push_back(SceneKind::Home{lang::None});
        break;
      case StartScene::HomeWithState:
        out.push_back(SceneKind::Home{lang::Option<HomeSceneState>::some(*parts.state)});
        break;
    }
  }
  switch (row.body) {
    case BackBody::Nothing:
      break;
    case BackBody::PresentStack:
      out.insert(out.end(), stack.begin(), stack.end());
      break;
    case BackBody::RuleScenes:
      out.insert(out.end(), parts.scenes->begin(), parts.scenes->end());
      break;
  }
  switch (row.last) {
    case BackLast::Nothing:
      break;
    case BackLast::CurrentScene:
      // Having no current scene is allowed and simply adds nothing.
      if (current.isSome()) out.push_back(current.get());
      break;
    case BackLast::RuleScene:
      out.push_back(*parts.scene);
      break;
  }
  return out;
}

}  // namespace vavuzav::common::data::scene
