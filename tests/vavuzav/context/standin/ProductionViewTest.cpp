// The drawing view's stand-in: its loads and resets go to its asset layer
// (booked below it), the headless view's orders otherwise, and the trace a
// person follows a run without a display by.
#include "vavuzav/context/standin/ProductionView.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "jp/tenu/kabo/core/Gear.hpp"
#include "jp/tenu/kabo/core/GearHolderImpl.hpp"
#include "support/NoteCapture.hpp"
#include "vavuzav/common/progress/ProgressManager.hpp"
#include "vavuzav/transition/slide/SlideDirection.hpp"
#include "vavuzav/view/ViewDialogKind.hpp"
#include "vavuzav/view/ViewSceneKind.hpp"
#include "vavuzav/view/ViewTransitionKind.hpp"
#include "vavuzav/view/empty/EmptySceneViewOrder.hpp"

namespace vztest::productionview {

using vavuzav::context::standin::ProductionView;
using vavuzav::view::ViewDialogKind;
using vavuzav::view::ViewSceneKind;
using vavuzav::view::ViewTransitionKind;
using Kinds = std::vector<vavuzav::asset::AssetGroupKind>;
using Groups = std::vector<vavuzav::asset::group::AssetGroup>;

// Records what reaches it; each load answers its own progress.
class RecordingLayer final : public vavuzav::view::ViewAssetLayer {
 public:
  std::vector<std::string> calls;
  // All three loads hand back this one object, so comparing pointers shows that the view passes on
  // the layer's progress itself and not a copy or a wrapper.
  ProgressPtr progress = vavuzav::common::progress::ProgressManager::createEmpty();

  ProgressPtr changeGroups(const Kinds&, const Groups&) override { return record("changeGroups"); }
  ProgressPtr addGroups(const Groups&) override { return record("addGroups"); }
  ProgressPtr addToGroup(const vavuzav::asset::AssetGroupKind&,
                         const std::shared_ptr<vavuzav::asset::group::AssetPathCollectionBuilder>&,
                         const Kinds&) override {
    return record("addToGroup");
  }
  void reset(const Kinds&) override { calls.push_back("reset"); }
  void reserveReset(const Kinds&) override { calls.push_back("reserveReset"); }
  // A fixed count, whatever the groups, that differs from the 0 a view without a layer answers.
  // Being const, it leaves no entry in calls.
  std::size_t loaded(const Groups&) const override { return 7; }

 private:
  ProgressPtr record(std::string call) {
    calls.push_back(std::move(call));
    return progress;
  }
};

class Root final : public jp::tenu::kabo::core::GearHolderImpl {};

// The root is started before the view is added, so the view joins a running tree and its layer
// must have a parent as soon as addChild returns.
TEST(ProductionView, LoadsAndResetsGoToItsAssetLayerBookedBelowIt) {
  auto layer = std::make_shared<RecordingLayer>();
  auto root = std::make_shared<Root>();
  auto view = std::make_shared<ProductionView>(ProductionView::Trace::Off, layer);
  root->gearOutside().initializeTop();
  root->gearOutside().getImplement().addChild(view);
  // Compares addresses: the parent has to be the view's own gear, not the root's.
  EXPECT_EQ(layer->gearOutside().getImplement().parent(), &view->gearOutside().getImplement());

  // Empty arguments are enough here, because the layer ignores them and records names alone.
  EXPECT_EQ(view->changeAssetGroups({}, {}), layer->progress);
  EXPECT_EQ(view->addAssetGroups({}), layer->progress);
  EXPECT_EQ(view->addAssetToGroup({}, nullptr, {}), layer->progress);
  view->resetAssets({});
  view->reserveResetAssets({});
  EXPECT_EQ(view->loadedAssets({}), 7u);
  // Six calls reached the layer but five names are expected, since loaded is not recorded.
  EXPECT_EQ(layer->calls, (std::vector<std::string>{"changeGroups", "addGroups", "addToGroup", "reset", "reserveReset"}));

  // Without a layer every load completes at once and nothing is held.
  ProductionView bare;
  // This view is never added to the root and still answers.
  EXPECT_TRUE(bare.changeAssetGroups({}, {})->get_completed());
  EXPECT_EQ(bare.loadedAssets({}), 0u);
  root->gearOutside().disposeTop();
}

TEST(ProductionView, TraceIsOneLinePerSceneDialogAndTransition) {
  vztest::NoteCapture capture;
  jp::tenu::util::Note::setTags({}, {});
  {
    // Built without a trace argument, so this also pins that tracing is off unless asked for.
    ProductionView silent;
    silent.setupNextScene(ViewSceneKind::Home{});
    silent.openDialog(ViewDialogKind::GeneralDialog{}, false, {});
  }
  EXPECT_TRUE(capture.texts().empty());

  ProductionView view(ProductionView::Trace::On);
  const auto order = view.setupNextScene(ViewSceneKind::OtherMenu{});
  // The order's class name is the same text the trace line shows after its arrow.
  EXPECT_EQ(std::dynamic_pointer_cast<vavuzav::view::empty::EmptySceneViewOrder>(order)->className(),
            "EmptyMenuTopViewOrder");
  view.openDialog(ViewDialogKind::MultiAttentionQuestDetailDialog{}, false, {});
  view.closeDialog();
  view.startTransition(
      ViewTransitionKind::Slide{0, 0.5, 1, 1, vavuzav::transition::slide::SlideDirection::LeftToRight});
  view.finishTransition();
  // The frame calls must leave no line: eight calls are made on this view and five lines are
  // expected.
  view.asyncUpdate();
  view.earlyUpdate();
  view.debugDraw(0);
  const std::vector<std::string> expected = {
      "[ProductionView] setupNextScene OtherMenu -> EmptyMenuTopViewOrder",
      "[ProductionView] openDialog MultiAttentionQuestDetailDialog -> EmptyQuestDetailDialogViewOrder",
      "[ProductionView] closeDialog",
      "[ProductionView] startTransition Slide(0,0.5,1,1,LeftToRight)",
      "[ProductionView] finishTransition",
  };
  // Has to be an ASSERT, as the loop below indexes the captured lines by the expected count and
  // would read past the end of a shorter list.
  ASSERT_EQ(capture.lines.size(), expected.size()) << ::testing::PrintToString(capture.texts());
  for (std::size_t i = 0; i < expected.size(); ++i) {
    // Searches within the line, so other text may stand around the expected part, while the order
    // of the lines stays fixed by the index.
    EXPECT_NE(capture.lines[i].text.find(expected[i]), std::string::npos) << capture.lines[i].text;
    EXPECT_NE(capture.lines[i].text.find("<Scene>"), std::string::npos) << capture.lines[i].text;
  }
}

}  // namespace vztest::productionview
