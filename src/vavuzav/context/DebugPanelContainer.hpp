#pragma once
// The on-screen control panel of the developer tools. A developer view
// makes one on a display container of its own (in the portrait layout
// space, 1080 x 1920), adds it to the component tree below a holder that
// offers the screen size and the display root's key events, and then calls
// the add operations: each puts one control of the user-interface kit
// (platform::ui) at the next place of a flow layout, wires its event to
// the caller's callback and registers with the panel's gear how it is
// taken down again.
//
// The main area (864 wide, on the left or the right as `alignH` says) is
// laid out in columns on pages, switched by a row of page buttons; the side
// area (216 wide) is one column; the continuation layer, which every panel
// shares (ContinuationComponentInfo), continues below what earlier panels
// put there. Push buttons and update buttons act on Ctrl+Alt and their key
// code while their container is shown; updatable labels rebuild their text
// when their update button (or an all-labels button of their container) is
// used; view-input buttons send an input through a hook entrance as the
// view itself would.
//
// Panels exist only under the developer overlay, which the top object
// builds only in developer configurations.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "jp/tenu/kabo/core/GearHolderImpl.hpp"
#include "lang/Int.hpp"
#include "lang/Option.hpp"
#include "lang/SourcePos.hpp"
#include "platform/display/DisplayNode.hpp"
#include "platform/display/KeyboardEvents.hpp"
#include "platform/display/ShapeNode.hpp"
#include "platform/ui/CheckBox.hpp"
#include "platform/ui/ComboBox.hpp"
#include "platform/ui/Component.hpp"
#include "platform/ui/HSlider.hpp"
#include "platform/ui/InputText.hpp"
#include "platform/ui/Label.hpp"
#include "platform/ui/List.hpp"
#include "platform/ui/PushButton.hpp"
#include "platform/ui/RadioButton.hpp"
#include "platform/ui/RadioGroup.hpp"
#include "platform/ui/TextArea.hpp"
#include "vavuzav/common/geom/Point2D.hpp"
#include "vavuzav/context/Config.hpp"
#include "vavuzav/context/DebugPanelLabelValue.hpp"
#include "vavuzav/context/DebugPanelLayerType.hpp"
#include "vavuzav/context/input/HookEntrance.hpp"
#include "vavuzav/context/screen/ScreenSizeForSection.hpp"

namespace vavuzav::context {

class DebugPanelContainer : public jp::tenu::kabo::core::GearHolderImpl {
 public:
  static constexpr std::string_view kTypeName = "vavuzav.context.DebugPanelContainer";

  using Point = common::geom::Point2D;
  using PointPtr = std::shared_ptr<Point>;
  using Node = platform::display::DisplayNode;
  using NodePtr = std::shared_ptr<Node>;
  // An operation given no layer type puts the control below the previous
  // one on the current page (MainLayer(2)).
  using LayerType = std::optional<DebugPanelLayerType>;
  // The key code of a button's Ctrl+Alt shortcut; none: no shortcut.
  using Key = std::optional<std::uint32_t>;
  using Callback = std::function<void()>;
  using IndexCallback = std::function<void(lang::Int)>;
  using ValueCallback = std::function<void(double)>;

  // The layout space and its areas.
  static constexpr double kLayoutWidth = 1080;
  static constexpr double kLayoutHeight = 1920;
  static constexpr double kMainAreaWidth = 864;
  static constexpr double kSubAreaWidth = 216;
  static constexpr double kSubLayerTop = 576;
  static constexpr double kErasedSubLayerTop = 192;
  // The messages of the updatable labels (plain events, not bubbling).
  static constexpr std::string_view UPDATE_MESSAGE = "UPDATE_MESSAGE";
  static constexpr std::string_view ALL_UPDATE_MESSAGE = "ALL_UPDATE_MESSAGE";
  static constexpr std::string_view kBorderText = "-------------";
  static constexpr std::uint32_t kEnterKey = 13;

  // Without a configuration: getCustomConfig(). An `alignH` other than 0
  // and 1 is refused with ClientError 4001.
  explicit DebugPanelContainer(NodePtr parentLayer, lang::Option<Config> config = lang::None);

  // Registers the continuation layer and its alignment (0 left, 1 right);
  // a panel sees the layer only if it was registered before it ran.
  static void setContinuationInfo(NodePtr layer, lang::Int alignment);
  static Config getDefaultConfig();
  // The defaults with scale 1.5 and font size 14.
  static Config getCustomConfig();

  // --- Add operations (only once the panel has run). A continuation
  // control without a continuation layer taken at run raises ClientError
  // 4001 and makes nothing.
  std::shared_ptr<platform::ui::Label> addLabel(std::string text, const LayerType& type = std::nullopt);
  std::vector<std::shared_ptr<platform::ui::Label>> addLabels(const std::vector<std::string>& texts,
                                                              const LayerType& type = std::nullopt);
  std::shared_ptr<platform::ui::Label> addBorderLabel();
  std::shared_ptr<platform::ui::PushButton> addScaledPushButton(std::string caption, double heightScale,
                                                                Callback callback, const Key& key = std::nullopt,
                                                                const LayerType& type = std::nullopt);
  std::shared_ptr<platform::ui::PushButton> addPushButton(std::string caption, Callback callback,
                                                          const Key& key = std::nullopt,
                                                          const LayerType& type = std::nullopt);
  // Half as wide as a push button, in a push button's place of the flow.
  std::shared_ptr<platform::ui::PushButton> addMiniPushButton(std::string caption, Callback callback,
                                                              const Key& key = std::nullopt,
                                                              const LayerType& type = std::nullopt);
  // A push button whose click (or shortcut) sends `input` through the
  // entrance as an instant input.
  template <class In>
  std::shared_ptr<platform::ui::PushButton> addViewInputButton(std::string caption,
                                                               std::shared_ptr<input::HookEntrance<In>> entrance,
                                                               In input, const Key& key = std::nullopt,
                                                               const LayerType& type = std::nullopt) {
    return addPushButton(std::move(caption),
                         viewInputFunc(std::move(entrance), std::move(input), lang::SourcePos::here()), key, type);
  }
  // One such button per entry, in the map's order, below one another.
  template <class In>
  std::vector<std::shared_ptr<platform::ui::PushButton>> addViewInputButtons(
      const std::shared_ptr<input::HookEntrance<In>>& entrance, const std::map<std::string, In>& inputs) {
    std::vector<std::shared_ptr<platform::ui::PushButton>> out;
    for (const auto& [caption, input] : inputs) {
      out.push_back(addPushButton(caption, viewInputFunc(entrance, input, lang::SourcePos::here())));
    }
    return out;
  }
  // A full-screen combo box showing the first item (or nothing without
  // items); the callback gets the chosen index.
  std::shared_ptr<platform::ui::ComboBox> addComboBox(std::vector<std::string> items, IndexCallback callback,
                                                      const LayerType& type = std::nullopt);
  std::shared_ptr<platform::ui::List> addList(std::vector<std::string> items, IndexCallback callback,
                                              double widthScale = 1, const LayerType& type = std::nullopt);
  std::shared_ptr<platform::ui::TextArea> addTextArea(std::string text, double widthScale = 1, double heightScale = 1,
                                                      const LayerType& type = std::nullopt);
  std::shared_ptr<platform::ui::CheckBox> addCheckBox(std::string label, bool selected,
                                                      const LayerType& type = std::nullopt);
  std::shared_ptr<platform::ui::InputText> addInputText(std::string text, const LayerType& type = std::nullopt);
  // The callback runs once for each Enter (13) pressed inside the field.
  std::shared_ptr<platform::ui::InputText> addInputTextWithEnterKeyHandler(std::string text, Callback callback,
                                                                           const LayerType& type = std::nullopt);
  // A slider from 0 to 1; the callback gets its raw value on every change.
  std::shared_ptr<platform::ui::HSlider> addSlider(double value, ValueCallback callback,
                                                   const LayerType& type = std::nullopt);
  // A label showing texts[0], values[0], texts[1], values[1], ... (values
  // beyond the texts are left out), followed by its update button when
  // asked, captioned with the text as first built.
  std::shared_ptr<platform::ui::Label> addUpdatableLabel(const std::vector<std::string>& texts,
                                                         const std::vector<DebugPanelLabelValue>& values,
                                                         bool withUpdateButton = true, const Key& key = std::nullopt,
                                                         const LayerType& type = std::nullopt);
  // Rebuilds every updatable label made on the container its layer type
  // selects now (for the main area: the current page).
  std::shared_ptr<platform::ui::PushButton> addAllLabelUpdateButton(std::string caption, const Key& key = std::nullopt,
                                                                    const LayerType& type = std::nullopt);

  // --- Layout controls.
  // The main flow point itself: changing it moves the flow.
  const PointPtr& getNextComponentPoint() const noexcept { return mainLayerComponentPoint_; }
  void setNextComponentPoint(const Point& point);
  // Moves the main or the side flow down by dy; ClientError 4001 "invalid
  // layer type" for the continuation layer.
  void addNextComponentY(double dy, const DebugPanelLayerType& type);
  // Takes the side controls added since the last erase off and starts the
  // side flow again at (padding, 192).
  void eraseSubLayer();
  // Fills the background behind the main area (all pages and page buttons),
  // out by `padding` on the left and the top, 4 x padding wider and 2 x
  // padding taller; replaces the previous fill.
  void addBackground(std::uint32_t colour, double alpha);
  // Starts a new page, the current one from now on.
  void setSpriteLayer(bool visible = true);

  // A callable that sends the input through the entrance as an instant
  // input raised at `pos`.
  template <class In>
  static Callback viewInputFunc(std::shared_ptr<input::HookEntrance<In>> entrance, In input, lang::SourcePos pos) {
    return [entrance = std::move(entrance), input = std::move(input), pos = std::move(pos)] {
      entrance->instant(input, pos);
    };
  }

  // --- Queries.
  const Config& config() const noexcept { return config_; }
  const NodePtr& parentLayer() const noexcept { return parentLayer_; }
  const std::shared_ptr<platform::display::ShapeNode>& backgroundLayer() const noexcept { return backgroundLayer_; }
  const NodePtr& uiLayer() const noexcept { return uiLayer_; }
  const NodePtr& subUiLayer() const noexcept { return subUiLayer_; }
  // The pages in creation order; the current one is the last.
  const std::vector<NodePtr>& displayLayerList() const noexcept { return displayLayerList_; }
  const NodePtr& mainUiLayer() const noexcept { return mainUiLayer_; }
  const std::vector<std::shared_ptr<platform::ui::RadioButton>>& radioButtonList() const noexcept {
    return radioButtonList_;
  }
  const PointPtr& radioButtonPoint() const noexcept { return radioButtonPoint_; }
  const PointPtr& subLayerComponentPoint() const noexcept { return subLayerComponentPoint_; }
  const PointPtr& continuationComponentPoint() const noexcept { return continuationComponentPoint_; }
  const NodePtr& continuationLayer() const noexcept { return continuationLayer_; }
  lang::Int componentMaxWidth() const noexcept { return componentMaxWidth_; }
  lang::Int componentMaxHeight() const noexcept { return componentMaxHeight_; }
  std::string toString() const override { return "[DebugPanelContainer]"; }

 private:
  enum class Area { Main, Sub, Continuation };
  // Where a control goes: its area, its container and the flow point it is
  // made at.
  struct Target {
    Area area;
    lang::Int advance;
    NodePtr container;
    PointPtr point;
  };

  void run();
  void resetPosition();
  void disposeLayers();
  void setRadioButton(bool visible);
  void radioButtonClickHanler(const platform::ui::RadioButton& button);
  // Steps 1 to 3 of placing: the layer type, the container, the point.
  Target select(const LayerType& type) const;
  // The removal rule of the control, as a dispose task.
  void selectRemoveType(const Target& target, const std::shared_ptr<platform::ui::Component>& control);
  // Scaling, flow, alignment, and for the main area the column and page
  // check and the size record.
  void addComponent(const Target& target, const std::shared_ptr<platform::ui::Component>& control, double scale);
  void seceltAlign(const Target& target, platform::ui::Component& control) const;
  void checkOverBounds();
  void checkComponentSize(const platform::ui::Component& control);
  // A listener on a control or a container, taken off with the panel.
  void listen(const NodePtr& node, std::string_view type, Node::EventListener listener);
  // The display root's key-down, for a button's shortcut on its container.
  void listenShortcut(const Key& key, const NodePtr& container, Callback action);
  std::string createLabelText(const std::vector<std::string>& texts,
                              const std::vector<DebugPanelLabelValue>& values) const;
  void requireRunning() const;

  NodePtr parentLayer_;
  Config config_;
  jp::tenu::kabo::core::Absorb<screen::ScreenSizeForSection> screenSize{gear};
  jp::tenu::kabo::core::Absorb<platform::display::KeyboardEvents> keys{gear};
  bool running_ = false;

  std::shared_ptr<platform::display::ShapeNode> backgroundLayer_;
  NodePtr uiLayer_;
  NodePtr subUiLayer_;
  std::vector<NodePtr> displayLayerList_;
  NodePtr mainUiLayer_;
  std::vector<std::shared_ptr<platform::ui::RadioButton>> radioButtonList_;
  std::shared_ptr<platform::ui::RadioGroup> radioGroup_ = std::make_shared<platform::ui::RadioGroup>();
  PointPtr radioButtonPoint_;
  PointPtr mainLayerComponentPoint_;
  PointPtr subLayerComponentPoint_;
  PointPtr continuationComponentPoint_;
  NodePtr continuationLayer_;
  std::vector<std::shared_ptr<platform::ui::Component>> subLayerComponents_;
  lang::Int componentMaxWidth_ = 0;
  lang::Int componentMaxHeight_ = 0;
};

}  // namespace vavuzav::context
