#pragma once
// The base of the kit's controls: a display node of a documented size
// (UiMetrics) that keeps the kit's style as it was when the control was
// made. Controls are made by their own `create`, on a container (or none)
// at a position.
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "platform/display/DisplayNode.hpp"
#include "platform/ui/Style.hpp"

namespace platform::ui {

class Component : public display::DisplayNode {
 public:
  double fontSize() const noexcept { return fontSize_; }
  bool embedFonts() const noexcept { return embedFonts_; }
  void move(double toX, double toY) noexcept {
    x = toX;
    y = toY;
  }

 protected:
  Component(std::string name, double width, double height) : DisplayNode(std::move(name), width, height) {}
  // Puts a made control at (x, y) on the container, when one is given.
  template <class C>
  static std::shared_ptr<C> place(std::shared_ptr<C> control, display::DisplayNode* parent, double atX, double atY) {
    control->move(atX, atY);
    if (parent != nullptr) parent->addChild(control);
    return control;
  }
  // Registers the handler a control is made with for its event; 0 without one.
  EventListenerId listenDefault(std::string_view type, EventListener handler);

 private:
  double fontSize_ = Style::fontSize;
  bool embedFonts_ = Style::embedFonts;
};

}  // namespace platform::ui
