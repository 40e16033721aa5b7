#pragma once
// The view section as the top object holds it: the logic's and the loading
// section's faces, its node of the component tree, and the per-frame calls
// (see ViewFrame for their order). Exactly one exists per top object, the
// drawing view or the headless EmptyView as the configuration's view kind
// says.
#include <memory>
#include <string_view>

#include "jp/tenu/kabo/core/GearHolderImpl.hpp"
#include "lang/Int.hpp"
#include "platform/display/DisplayNode.hpp"
#include "vavuzav/view/ViewForLoading.hpp"
#include "vavuzav/view/ViewForLogic.hpp"

namespace vavuzav::view {

class View : public ViewForLoading, public ViewForLogic, public jp::tenu::kabo::core::GearHolderImpl {
 public:
  static constexpr std::string_view kTypeName = "vavuzav.view.View";

  // Declared by both faces; one implementation serves both.
  void resetAssets(const std::vector<asset::AssetGroupKind>& keep) override = 0;

  // The display layer the view draws into (the top object lays it on the
  // display root). Setting the same one again changes nothing.
  virtual void setContext(const std::shared_ptr<platform::display::DisplayNode>& container) = 0;
  // Per-frame work outside the logic steps, first in the frame.
  virtual void asyncUpdate() = 0;
  // At the start of every logic step the record/replay log lets run.
  virtual void earlyUpdate() = 0;
  // Draws the frame after its steps; `steps` is at least 1.
  virtual void draw(lang::Int steps) = 0;
  // The frame's debug drawing, every active frame; `steps` may be 0.
  virtual void debugDraw(lang::Int steps) = 0;
  // An order object for the transition, as startTransition gives.
  virtual ViewTransitionOrderPtr getTransition(const ViewTransitionKind& transition) = 0;

 protected:
  View() = default;
};

}  // namespace vavuzav::view
