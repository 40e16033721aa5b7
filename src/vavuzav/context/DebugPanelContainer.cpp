// The panel's life, its pages and the flow layout every add operation
// goes through.
#include "vavuzav/context/DebugPanelContainer.hpp"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <utility>

#include "lang/NumberText.hpp"
#include "platform/ui/Style.hpp"
#include "platform/ui/UiEvents.hpp"
#include "vavuzav/common/math/Rounding.hpp"
#include "vavuzav/common/math/Tolerant.hpp"
#include "vavuzav/context/ContinuationComponentInfo.hpp"
#include "vavuzav/error/ClientError.hpp"

namespace vavuzav::context {

namespace {

using common::math::roundHalfUp;
using common::math::tolerantTrunc;
using platform::ui::Component;
using Node = platform::display::DisplayNode;

// The code carried by every ClientError thrown in this file.
constexpr lang::Int kPanelError = 4001;

// What a control shows of itself once scaled.
double shownWidth(const Node& c) { return c.width() * c.scaleX; }
double shownHeight(const Node& c) { return c.height() * c.scaleY; }

// Compares addresses among the direct children; a control nested deeper is not found.
bool hasChild(const Node& parent, const Node& child) {
  return std::any_of(parent.children().begin(), parent.children().end(),
                     [&](const auto& c) { return c.get() == &child; });
}

}  // namespace

// Without a config the panel takes getCustomConfig(), with scale 1.5 and font size 14, not the
// plain defaults. An alignH other than 0 or 1 throws.
DebugPanelContainer::DebugPanelContainer(NodePtr parentLayer, lang::Option<Config> config)
    : parentLayer_(std::move(parentLayer)), config_(config.isSome() ? config.get().clone() : getCustomConfig()) {
  if (config_.alignH != 0 && config_.alignH != 1) {
    throw error::ClientError(kPanelError, "invalid alignH: " + lang::intToText(config_.alignH));
  }
  // Nothing is put on the parent layer yet; the layers are built when the gear runs this handler.
  gear.addRunHandler([this] { run(); });
}

void DebugPanelContainer::setContinuationInfo(NodePtr layer, lang::Int alignment) {
  ContinuationComponentInfo::setContinuationLayer(std::move(layer), alignment);
}

Config DebugPanelContainer::getDefaultConfig() { return Config{}; }

Config DebugPanelContainer::getCustomConfig() {
  Config c = getDefaultConfig();
  c.scale = 1.5;
  c.fontSize = 14;
  return c;
}

void DebugPanelContainer::run() {
  // These styles are shared by the whole kit, so the panel that ran last decides them for the
  // others as well.
  platform::ui::Style::embedFonts = config_.embedFonts;
  platform::ui::Style::fontSize = config_.fontSize;
  platform::ui::Style::labelText = config_.fontColor;

  displayLayerList_.clear();
  radioButtonList_.clear();
  backgroundLayer_ = std::make_shared<platform::display::ShapeNode>("background");
  uiLayer_ = std::make_shared<Node>("ui");
  subUiLayer_ = std::make_shared<Node>("subUi");
  // Needs the new layers, because it also sets the x of subUiLayer_.
  resetPosition();
  parentLayer_->addChild(backgroundLayer_);
  parentLayer_->addChild(uiLayer_);
  parentLayer_->addChild(subUiLayer_);
  gear.disposeTask([this] { disposeLayers(); });

  if (const auto& layer = ContinuationComponentInfo::getContinuationLayer()) {
    if (!ContinuationComponentInfo::getContinuationComponentPoint()) {
      // A copy, so this panel's main flow and the shared flow move independently from here on.
      // Later panels take over the existing point wherever it then stands.
      ContinuationComponentInfo::setContinuationComponentPoint(std::make_shared<Point>(*mainLayerComponentPoint_));
    }
    continuationLayer_ = layer;
    continuationComponentPoint_ = ContinuationComponentInfo::getContinuationComponentPoint();
  }
  // Must come before setSpriteLayer(), which throws while the panel is not running.
  running_ = true;
  setSpriteLayer(true);
}

void DebugPanelContainer::resetPosition() {
  const double padding = config_.padding;
  const double top = padding + screenSize->safeAreaTopMargin();
  // With the default offset of 30 the button row stands at 1920 - 30 = 1890.
  const double buttonsY = kLayoutHeight - config_.radioButtonOffset;
  subLayerComponentPoint_ = std::make_shared<Point>(Point{padding, kSubLayerTop});
  // Left alignment puts the side area to the right of the main one. Right alignment puts the side
  // area at x = 0 and starts the page buttons beyond it.
  if (config_.alignH == 0) {
    mainLayerComponentPoint_ = std::make_shared<Point>(Point{padding, top});
    radioButtonPoint_ = std::make_shared<Point>(Point{padding, buttonsY});
    subUiLayer_->x = kMainAreaWidth;
  } else {
    // With orientX 30 and scale 1.5 the start lies 2 * 30 / 1.5 = 40 beyond the layout width.
    const double x = tolerantTrunc(kLayoutWidth + 2 * screenSize->orientX() / screenSize->scale());
    mainLayerComponentPoint_ = std::make_shared<Point>(Point{x, top});
    radioButtonPoint_ = std::make_shared<Point>(Point{kSubAreaWidth + padding, buttonsY});
    subUiLayer_->x = 0;
  }
}

void DebugPanelContainer::disposeLayers() {
  running_ = false;
  parentLayer_->removeChild(backgroundLayer_);
  parentLayer_->removeChild(uiLayer_);
  parentLayer_->removeChild(subUiLayer_);
}

// The layers and flow points are made in run(), and disposal takes the layers off the parent, so
// placing outside that span is refused.
void DebugPanelContainer::requireRunning() const {
  if (!running_) throw error::ClientError(kPanelError, "the panel is not running");
}

// --- Pages.

void DebugPanelContainer::setSpriteLayer(bool visible) {
  requireRunning();
  auto page = std::make_shared<Node>("page");
  uiLayer_->addChild(page);
  displayLayerList_.push_back(page);
  page->visible = visible;
  // From here on main-area controls go to this page, even while it is hidden.
  mainUiLayer_ = page;
  gear.disposeTask([this, page] { uiLayer_->removeChild(page); });
  setRadioButton(visible);
}

void DebugPanelContainer::setRadioButton(bool visible) {
  // The label is the page count after the new page was added, so the first page gets "1".
  // radioButtonClickHanler() depends on this numbering.
  auto button = platform::ui::RadioButton::create(uiLayer_.get(), radioButtonPoint_->x, radioButtonPoint_->y,
                                                  lang::intToText(static_cast<std::int64_t>(displayLayerList_.size())),
                                                  visible, radioGroup_);
  radioButtonList_.push_back(button);
  const auto id = button->addEventListener(
      std::string(platform::ui::UiEvents::kClick),
      [this, b = button.get()](const platform::display::NodeEvent&) { radioButtonClickHanler(*b); });
  gear.disposeTask([button, id] { button->removeEventListener(id); });
  gear.disposeTask([this, button] { uiLayer_->removeChild(button); });
  // run() makes the first page with visible true, which hides its lone button. An overflow page
  // comes with false, and then the whole row appears.
  for (const auto& b : radioButtonList_) b->visible = !visible;
  // A button 40 wide at scale 1.5 with offset 30 moves the next one by 60 + 30 = 90.
  radioButtonPoint_->x += tolerantTrunc(button->width() * config_.scale + config_.radioButtonOffset);
}

void DebugPanelContainer::radioButtonClickHanler(const platform::ui::RadioButton& button) {
  // All pages are hidden first, so a label that is no whole number or names no page leaves none
  // showing.
  for (const auto& page : displayLayerList_) page->visible = false;
  const std::string& label = button.label();
  lang::Int number = 0;
  const auto [end, ec] = std::from_chars(label.data(), label.data() + label.size(), number);
  if (ec != std::errc{} || end != label.data() + label.size()) return;
  // Labels count from 1 and the list from 0: "2" shows the page at index 1.
  const lang::Int index = number - 1;
  if (index >= 0 && static_cast<std::size_t>(index) < displayLayerList_.size()) {
    displayLayerList_[static_cast<std::size_t>(index)]->visible = true;
  }
}

// --- Placing.

DebugPanelContainer::Target DebugPanelContainer::select(const LayerType& type) const {
  requireRunning();
  // Without a given type the control goes to the main area, and the flow moves down after it.
  const DebugPanelLayerType layer = type.value_or(DebugPanelLayerType{DebugPanelLayerType::MainLayer{2}});
  if (const auto* main = layer.getIf<DebugPanelLayerType::MainLayer>()) {
    return {Area::Main, main->advance, mainUiLayer_, mainLayerComponentPoint_};
  }
  if (layer.is<DebugPanelLayerType::SubLayer>()) return {Area::Sub, 0, subUiLayer_, subLayerComponentPoint_};
  // run() picks the registered layer up, so calling setContinuationInfo() on a panel already
  // running does not lift this error.
  if (!continuationLayer_) throw error::ClientError(kPanelError, "[请使用setContinuationInfo进行注册。]");
  return {Area::Continuation, 0, continuationLayer_, continuationComponentPoint_};
}

void DebugPanelContainer::selectRemoveType(const Target& target, const std::shared_ptr<Component>& control) {
  switch (target.area) {
    case Area::Main:
      gear.disposeTask([this, control] {
        // The control may sit on any page, as the flow can have opened more since, so the pages
        // are searched for it.
        for (const auto& page : displayLayerList_) {
          if (hasChild(*page, *control)) {
            page->removeChild(control);
            break;
          }
        }
      });
      break;
    case Area::Sub:
      subLayerComponents_.push_back(control);
      // A control erased from the side area is not taken off again.
      gear.disposeTask([this, control] {
        if (hasChild(*subUiLayer_, *control)) subUiLayer_->removeChild(control);
      });
      break;
    case Area::Continuation:
      // What placing raised the shared point by, it lowers it by again.
      gear.disposeTask([this, control, layer = target.container, point = target.point] {
        // The height is measured again here. The shared point returns to its earlier place only if
        // the control's height and scale, and childMargin, are the same as when it was placed.
        point->y -= roundHalfUp(shownHeight(*control) + config_.childMargin);
        layer->removeChild(control);
      });
      break;
  }
}

void DebugPanelContainer::addComponent(const Target& target, const std::shared_ptr<Component>& control, double scale) {
  // Scaling comes first because the advance below uses the shown size. It multiplies the present
  // scale, so a second call for the same control would enlarge it again.
  control->scaleX *= scale;
  control->scaleY *= scale;
  const double margin = config_.childMargin;
  Point& point = *target.point;
  switch (target.area) {
    case Area::Main:
      // 1 moves the flow right and 2 moves it down; with another value the point stays, and the
      // next control starts at the same place.
      if (target.advance == 1) {
        point.x += roundHalfUp(shownWidth(*control) + margin);
      } else if (target.advance == 2) {
        // A control 20 high at scale 1.5 with margin 5 moves the point by 30 + 5 = 35.
        point.y += roundHalfUp(shownHeight(*control) + margin);
      }
      break;
    case Area::Sub:
    case Area::Continuation:
      point.y += roundHalfUp(shownHeight(*control) + margin);
      break;
  }
  seceltAlign(target, *control);
  // The main area alone breaks into columns and pages; the side and continuation flows just keep
  // growing downwards.
  if (target.area == Area::Main) {
    checkOverBounds();
    checkComponentSize(*control);
  }
}

void DebugPanelContainer::seceltAlign(const Target& target, Component& control) const {
  const double padding = config_.padding;
  if (target.area == Area::Main && config_.alignH == 1) {
    // Puts the right edge one padding left of the point: with the point at 1000, width 90 and
    // padding 10, x is 900 and the edge 990.
    control.x = target.point->x - (shownWidth(control) + padding);
  } else if (target.area == Area::Continuation && ContinuationComponentInfo::getContinuationComponentAligenH() == 1) {
    control.x = target.point->x - (shownWidth(control) + padding);
  }
}

// Only y is tested: a horizontal flow never wraps. The widest and tallest
// are those before the control just placed.
void DebugPanelContainer::checkOverBounds() {
  Point& point = *mainLayerComponentPoint_;
  const double padding = config_.padding;
  // With a tallest control of 60, padding 10 and offset 30, the column is full once y reaches 1920
  // - 100 = 1820.
  if (point.y < kLayoutHeight - (componentMaxHeight_ + padding + config_.radioButtonOffset)) return;
  const double room = kMainAreaWidth - (2.0 * componentMaxWidth_ + padding);
  if (config_.alignH == 0) {
    // The next column would start at x + widest + padding and needs the widest again as its own
    // width. If that does not fit, a new page begins.
    if (point.x >= room) {
      // The control just placed stays on the old page; the next one selected goes to the new,
      // hidden page.
      setSpriteLayer(false);
      point.x = padding;
    } else {
      point.x += componentMaxWidth_ + padding;
    }
  } else {
    if (point.x <= room) {
      setSpriteLayer(false);
      point.x = kLayoutWidth - padding;
    } else {
      point.x -= componentMaxWidth_ + padding;
    }
  }
  point.y = padding + screenSize->safeAreaTopMargin();
}

void DebugPanelContainer::checkComponentSize(const Component& control) {
  const double w = shownWidth(control);
  const double h = shownHeight(control);
  // The maximum is kept in whole units and does not shrink here: 90.6 is stored as 90, and a later
  // 50 leaves it.
  if (w >= componentMaxWidth_) componentMaxWidth_ = tolerantTrunc(w);
  if (h >= componentMaxHeight_) componentMaxHeight_ = tolerantTrunc(h);
}

// --- Layout controls.

void DebugPanelContainer::setNextComponentPoint(const Point& point) {
  // Writes into the existing point instead of replacing it, so a Target that already refers to it
  // sees the move.
  mainLayerComponentPoint_->x = point.x;
  mainLayerComponentPoint_->y = point.y;
}

void DebugPanelContainer::addNextComponentY(double dy, const DebugPanelLayerType& type) {
  requireRunning();
  if (type.is<DebugPanelLayerType::MainLayer>()) {
    // No overflow check happens here; a point pushed past the bottom is noticed when the next
    // main-area control is placed.
    mainLayerComponentPoint_->y += dy;
  } else if (type.is<DebugPanelLayerType::SubLayer>()) {
    subLayerComponentPoint_->y += dy;
  } else {
    // The continuation point is shared between panels and cannot be shifted through this call.
    throw error::ClientError(kPanelError, "invalid layer type");
  }
}

void DebugPanelContainer::eraseSubLayer() {
  requireRunning();
  for (const auto& c : subLayerComponents_) {
    // A control without a parent is skipped. The disposal tasks of erased controls stay
    // registered, which is why they check hasChild() first.
    if (auto* parent = c->parent()) parent->removeChild(c);
  }
  subLayerComponents_.clear();
  subLayerComponentPoint_->x = config_.padding;
  // After an erase the flow restarts at kErasedSubLayerTop, not at the kSubLayerTop used by run().
  subLayerComponentPoint_->y = kErasedSubLayerTop;
}

void DebugPanelContainer::addBackground(std::uint32_t colour, double alpha) {
  requireRunning();
  const double padding = config_.padding;
  // Measured now, so controls added later are not covered until the next call. The side area
  // belongs to another layer and does not count.
  const platform::display::Bounds b = uiLayer_->getBounds(*backgroundLayer_);
  backgroundLayer_->clear();
  // Bounds (10, 10, 200, 300) with padding 10 give (0, 0, 240, 320): one padding on the left, top
  // and bottom, three on the right.
  backgroundLayer_->fillRect({b.x - padding, b.y - padding, b.width + 4 * padding, b.height + 2 * padding}, colour,
                             alpha);
}

// --- Listeners.

void DebugPanelContainer::listen(const NodePtr& node, std::string_view type, Node::EventListener listener) {
  const auto id = node->addEventListener(std::string(type), std::move(listener));
  // The task holds the node, so it still exists when its listener is removed.
  gear.disposeTask([node, id] { node->removeEventListener(id); });
}

void DebugPanelContainer::listenShortcut(const Key& key, const NodePtr& container, Callback action) {
  // Held weakly, so a shortcut does not keep its container alive; once the container is gone, the
  // key does nothing.
  std::weak_ptr<Node> shownOn = container;
  const auto id = keys->addKeyListener(platform::display::KeyEventKind::Down,
                                       [key, shownOn, action = std::move(action)](platform::display::KeyEvent& e) {
                                         // Without a key the shortcut stays silent; otherwise Ctrl
                                         // and Alt must both be down with it.
                                         if (!key || !e.ctrlKey || !e.altKey || e.keyCode != *key) return;
                                         const auto c = shownOn.lock();
                                         // Checks the container's own flag, so a shortcut on a
                                         // page that is switched away does not fire.
                                         if (c && c->visible) action();
                                       });
  // Holds a plain pointer, so the key source must still exist when the gear runs this task.
  gear.disposeTask([k = keys.get(), id] { k->removeKeyListener(id); });
}

}  // namespace vavuzav::context
