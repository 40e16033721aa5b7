#pragma once
// What a developer panel needs of the component tree, in a small tree of
// its own: a holder that offers a screen size of the test's choosing and a
// keyboard raised by hand, below which panels are added while it runs.
//
//   vztest::DebugPanelHost host;                     // a running root
//   auto panel = host.add(std::make_shared<DebugPanelContainer>(parent));
//   host.keys->dispatch(KeyEventKind::Down, 'A', true, true);
#include <memory>
#include <utility>

#include "jp/tenu/kabo/core/GearHolderImpl.hpp"
#include "platform/display/KeyboardEvents.hpp"
#include "vavuzav/context/screen/ScreenSizeForSection.hpp"

namespace vztest {

class FixedScreenSize final : public vavuzav::context::screen::ScreenSizeForSection {
 public:
  double orientX() const override { return offsetX; }
  double scale() const override { return pixelsPerUnit; }
  double safeAreaTopMargin() const override { return topMargin; }
  double safeAreaBottomMargin() const override { return bottomMargin; }
  double screenWidth() const override { return width; }
  double screenHeight() const override { return height; }
  vavuzav::context::screen::ImageScale imageScale() const override { return imageScaleValue; }

  double offsetX = 0;
  double pixelsPerUnit = 1;
  double topMargin = 0;
  double bottomMargin = 0;
  double width = 1080;
  double height = 1920;
  vavuzav::context::screen::ImageScale imageScaleValue = vavuzav::context::screen::ImageScale::Medium;
};

class DebugPanelHostNode final : public jp::tenu::kabo::core::GearHolderImpl {
 public:
  DebugPanelHostNode(std::shared_ptr<FixedScreenSize> screen, std::shared_ptr<platform::display::HeadlessKeyboard> keys)
      : screen_(std::move(screen)), keys_(std::move(keys)) {
    gear.addPreparationHandler([this](jp::tenu::kabo::core::GearPreparationTool& tool) {
      tool.diffuse<vavuzav::context::screen::ScreenSizeForSection>(screen_);
      tool.diffuse<platform::display::KeyboardEvents>(keys_);
    });
  }
  template <class H>
  std::shared_ptr<H> add(std::shared_ptr<H> holder) {
    return gear.addChild(std::move(holder));
  }
  void remove(jp::tenu::kabo::core::GearHolder& holder) { gear.removeChild(holder); }

 private:
  std::shared_ptr<FixedScreenSize> screen_;
  std::shared_ptr<platform::display::HeadlessKeyboard> keys_;
};

// The host as the root of its own tree, disposed with the fixture.
class DebugPanelHost {
 public:
  DebugPanelHost() : node(std::make_shared<DebugPanelHostNode>(screen, keys)) {}
  ~DebugPanelHost() { dispose(); }
  DebugPanelHost(const DebugPanelHost&) = delete;
  DebugPanelHost& operator=(const DebugPanelHost&) = delete;

  // The tree starts at the first panel, so that a test may set the screen
  // first.
  template <class H>
  std::shared_ptr<H> add(std::shared_ptr<H> holder) {
    if (!started_) {
      node->gearOutside().initializeTop();
      started_ = true;
    }
    return node->add(std::move(holder));
  }
  void remove(jp::tenu::kabo::core::GearHolder& holder) { node->remove(holder); }
  void dispose() {
    if (started_ && !node->gearOutside().isDisposed()) node->gearOutside().disposeTop();
  }

  std::shared_ptr<FixedScreenSize> screen = std::make_shared<FixedScreenSize>();
  std::shared_ptr<platform::display::HeadlessKeyboard> keys = std::make_shared<platform::display::HeadlessKeyboard>();
  std::shared_ptr<DebugPanelHostNode> node;

 private:
  bool started_ = false;
};

}  // namespace vztest
