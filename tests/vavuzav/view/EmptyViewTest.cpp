// The headless view: complete progress at once, fresh no-op orders of the
// right class, no inputs.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <typeinfo>

#include "support/DynamicType.hpp"
#include "vavuzav/view/ViewDialogKind.hpp"
#include "vavuzav/view/ViewSceneKind.hpp"
#include "vavuzav/view/ViewTransitionKind.hpp"
#include "vavuzav/view/empty/EmptySceneViewOrder.hpp"
#include "vavuzav/view/empty/EmptyView.hpp"
#include "vavuzav/view/empty/EmptyViewDialogOrder.hpp"
#include "vavuzav/view/empty/EmptyViewTransitionOrder.hpp"

namespace {

using namespace vavuzav::view;
using namespace vavuzav::view::empty;

// Drives the headless view through its scene, dialog, transition, loading and frame calls and
// checks what comes back. The classOf helpers cast an order to its empty base and read its class
// name, which the first test uses both to count distinct classes over the kinds and to pin down
// single pairings. The later tests compare pointers to show that answers are not shared, and pass
// in a counting entrance to show that nothing is sent. The names are returned as views after the
// order may be gone, so className() has to refer to text that outlives the order.
std::string_view classOf(const ViewSceneOrderPtr& order) {
  return std::dynamic_pointer_cast<EmptySceneViewOrder>(order)->className();
}
// Precondition as for scenes: the order must derive from EmptyViewDialogOrder, since the cast
// result is dereferenced unchecked.
std::string_view classOf(const ViewDialogOrderPtr& order) {
  return std::dynamic_pointer_cast<EmptyViewDialogOrder>(order)->className();
}

// The index pack makes one call per variant alternative, each built with its default values. Equal
// names merge in the set, so its size is the number of distinct classes, not of calls.
template <std::size_t... I>
std::set<std::string_view> sceneClasses(EmptyView& view, std::index_sequence<I...>) {
  return {classOf(view.setupNextScene(ViewSceneKind{ViewSceneKind::Variant::Alternative<I>{}}))...};
}
template <std::size_t... I>
std::set<std::string_view> dialogClasses(EmptyView& view, std::index_sequence<I...>) {
  return {classOf(view.openDialog(ViewDialogKind{ViewDialogKind::Variant::Alternative<I>{}}, false, {}))...};
}

TEST(EmptyView, OrdersFollowTheirScenesAndDialogs) {
  auto view = std::make_shared<EmptyView>();
  // One class per view scene but MenuTop and OtherMenu; one per dialog but
  // the three quest-detail dialogs, and the plain order for the flipper one.
  EXPECT_EQ(sceneClasses(*view, std::make_index_sequence<119>{}).size(), 118u);
  // Three of the 54 kinds share one name, so 54 - 2 = 52; the plain order still counts as a name
  // of its own. The sequence length has to follow the variant: a shorter one would leave the last
  // kinds unvisited, and a longer one would not compile.
  EXPECT_EQ(dialogClasses(*view, std::make_index_sequence<54>{}).size(), 52u);

  struct SceneCase {
    ViewSceneKind scene;
    std::string_view order;
  };
  // MenuTop and OtherMenu expect the same name, which is why 119 scenes give 118 classes above.
  const SceneCase scenes[] = {
      {ViewSceneKind::Home{}, "EmptyHomeViewOrder"},
      {ViewSceneKind::Title{}, "EmptyTitleViewOrder"},
      {ViewSceneKind::Battle{}, "EmptyBattleSceneViewOrder"},
      {ViewSceneKind::BlankScene{}, "EmptyBlankViewOrder"},
      {ViewSceneKind::MenuTop{}, "EmptyMenuTopViewOrder"},
      {ViewSceneKind::OtherMenu{}, "EmptyMenuTopViewOrder"},
      {ViewSceneKind::HelpList{}, "EmptyUiSceneViewOrder"},
      {ViewSceneKind::FollowFollowerSearchTop{}, "EmptyUserSearchTopSceneViewOrder"},
  };
  for (const auto& c : scenes) EXPECT_EQ(classOf(view->setupNextScene(c.scene)), c.order);

  struct DialogCase {
    ViewDialogKind dialog;
    std::string_view order;
  };
  const DialogCase dialogs[] = {
      {ViewDialogKind::GeneralDialog{}, "EmptyGeneralDialogViewOrder"},
      {ViewDialogKind::NormalQuestDetailDialog{}, "EmptyQuestDetailDialogViewOrder"},
      {ViewDialogKind::MultiRoomQuestDetailDialog{}, "EmptyQuestDetailDialogViewOrder"},
      {ViewDialogKind::StaminaRecover{}, "EmptyStaminaRecoverDialogViewOrder"},
      {ViewDialogKind::PowerFlipFailureDialog{}, "EmptyViewDialogOrder"},
      {ViewDialogKind::UserPolicyDialog{}, "EmptyUserPolicyViewOrder"},
      {ViewDialogKind::ThanksIllust{}, "EmptyThanksIllustDialogView"},
  };
  // Opened with true and 7 here, but with false and an empty value in the count above: the class
  // follows the kind, not these arguments.
  for (const auto& c : dialogs) EXPECT_EQ(classOf(view->openDialog(c.dialog, true, 7)), c.order);
}

TEST(EmptyView, EveryAnswerIsNewAndComplete) {
  auto view = std::make_shared<EmptyView>();
  const ViewSceneKind home = ViewSceneKind::Home{};
  const auto first = view->setupNextScene(home);
  const auto second = view->setupNextScene(home);
  // Both orders are still held, so different pointers mean two objects and not one address used
  // again.
  EXPECT_NE(first, second);
  EXPECT_EQ(vztest::dynamicType(first), vztest::dynamicType(second));
  EXPECT_NE(view->openDialog(ViewDialogKind::GeneralDialog{}, false, {}),
            view->openDialog(ViewDialogKind::GeneralDialog{}, false, {}));
  const ViewTransitionKind blank = ViewTransitionKind::Blank{};
  const auto t1 = view->startTransition(blank);
  // getTransition is held to the same rule as startTransition: it makes a new order and does not
  // hand back the one just started.
  const auto t2 = view->getTransition(blank);
  EXPECT_NE(t1, t2);
  EXPECT_NE(std::dynamic_pointer_cast<EmptyViewTransitionOrder>(t2), nullptr);

  // Empty groups and a null argument are passed on purpose: the progress must be complete whatever
  // is asked for.
  const ViewForLoading::ProgressPtr loads[] = {view->startInitialize(), view->startInitialize(),
                                               view->changeAssetGroups({}, {}), view->addAssetGroups({}),
                                               view->addAssetToGroup({}, nullptr, {})};
  for (const auto& p : loads) {
    EXPECT_TRUE(p->get_completed());
    EXPECT_EQ(p->rate(), 1.0);
  }
  // The first two entries come from the same call, so this shows that a finished progress is not
  // shared between callers.
  EXPECT_NE(loads[0], loads[1]);

  // Keys are new on every call, and any key goes back, twice too.
  const auto k1 = first->lockInput();
  // k1 is still locked when k2 is taken, and it is not given back in this test; a second lock does
  // not wait for the first.
  const auto k2 = first->lockInput();
  EXPECT_NE(k1, k2);
  first->unlockInput(k2);
  first->unlockInput(k2);
  // This key was made here and not by any lockInput, and the transition order takes it as well.
  t1->unlockInput(std::make_shared<const vavuzav::common::lock::LockKey>());

  // Any order of calls is accepted, nothing open included.
  view->closeDialog();
  view->finishTransition();
  view->deactivatePreviousScene();
  view->setContext(nullptr);
  view->setContext(nullptr);
}

// Counts what reaches it.
class CountingEntrance final : public vavuzav::context::input::HookEntrance<vavuzav::loading::battle::BattleStartViewInput> {
 public:
  // One counter for all four ways of sending, so a single check at the end covers them.
  int inputs = 0;
  void ready(Input, lang::SourcePos) override { ++inputs; }
  void readyWithHandler(Input, Handler, lang::SourcePos) override { ++inputs; }
  void instant(Input, lang::SourcePos) override { ++inputs; }
  void instantWithHandler(Input, Handler, lang::SourcePos) override { ++inputs; }
};

TEST(EmptyView, SendsNoInput) {
  auto view = std::make_shared<EmptyView>();
  auto entrance = std::make_shared<CountingEntrance>();
  // The entrance is handed over first, so an input sent later from an update or a draw would be
  // counted too.
  view->startBattleTexturePacking(entrance, {});
  view->asyncUpdate();
  view->earlyUpdate();
  view->draw(1);
  view->debugDraw(1);
  EXPECT_EQ(entrance->inputs, 0);
}

}  // namespace
