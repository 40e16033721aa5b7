// The panel's add operations: each makes its control on the container its
// layer type selects, at that flow's point, wires the control's event to
// the caller, registers how it is taken down, and places it in the flow.
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/display/Bounds.hpp"
#include "platform/ui/UiEvents.hpp"
#include "vavuzav/context/DebugPanelContainer.hpp"

namespace vavuzav::context {

namespace {

using platform::display::NodeEvent;
using platform::ui::UiEvents;

}  // namespace

// Shows the pattern the other add operations follow: select() fixes the container and the point
// once, the control is made there, its removal is registered, and addComponent() comes last
// because it scales the control and advances the flow. The position has to be read before that
// last step.
std::shared_ptr<platform::ui::Label> DebugPanelContainer::addLabel(std::string text, const LayerType& type) {
  const Target t = select(type);
  auto label = platform::ui::Label::create(t.container.get(), t.point->x, t.point->y, std::move(text));
  selectRemoveType(t, label);
  addComponent(t, label, config_.scale);
  return label;
}

std::vector<std::shared_ptr<platform::ui::Label>> DebugPanelContainer::addLabels(const std::vector<std::string>& texts,
                                                                                 const LayerType& type) {
  std::vector<std::shared_ptr<platform::ui::Label>> out;
  out.reserve(texts.size());
  // Each label goes through its own select() and addComponent(), so the same layer type is applied
  // afresh per text, against the flow as the previous label left it. An empty list makes nothing
  // and leaves the flow alone.
  for (const auto& text : texts) out.push_back(addLabel(text, type));
  return out;
}

std::shared_ptr<platform::ui::Label> DebugPanelContainer::addBorderLabel() {
  return addLabel(std::string(kBorderText));
}

std::shared_ptr<platform::ui::PushButton> DebugPanelContainer::addScaledPushButton(std::string caption,
                                                                                   double heightScale,
                                                                                   Callback callback, const Key& key,
                                                                                   const LayerType& type) {
  const Target t = select(type);
  // The wrapper drops the event, so a click and the shortcut can run the same argument-free
  // callback. The callback must hold a function: calling an empty std::function throws
  // std::bad_function_call.
  auto button = platform::ui::PushButton::create(t.container.get(), t.point->x, t.point->y, std::move(caption),
                                                 [callback](const NodeEvent&) { callback(); });
  // This factor comes on top of the configured scale that addComponent() gets below. A button 20
  // high with heightScale 2 and a scale of 1.5 ends up 20 x 2 x 1.5 = 60 high. It must be set
  // before placing, so that the flow sees the final height.
  button->setSize(button->width(), button->height() * heightScale);
  // The click handler was attached by create() and not through listen(), so it needs this removal
  // task of its own. The task holds the button by shared pointer, which keeps it alive until then.
  gear.disposeTask([button] { button->removeEventListener(button->defaultHandlerId()); });
  listenShortcut(key, t.container, callback);
  selectRemoveType(t, button);
  addComponent(t, button, config_.scale);
  return button;
}

std::shared_ptr<platform::ui::PushButton> DebugPanelContainer::addPushButton(std::string caption, Callback callback,
                                                                             const Key& key, const LayerType& type) {
  return addScaledPushButton(std::move(caption), config_.buttonHeightScale, std::move(callback), key, type);
}

std::shared_ptr<platform::ui::PushButton> DebugPanelContainer::addMiniPushButton(std::string caption, Callback callback,
                                                                                 const Key& key,
                                                                                 const LayerType& type) {
  auto button = addPushButton(std::move(caption), std::move(callback), key, type);
  // The width is halved after addPushButton() has already placed the button, so the flow has
  // advanced as for a full-width one. Halving it earlier would change what the placing step
  // measures.
  button->setSize(button->width() / 2, button->height());
  return button;
}

std::shared_ptr<platform::ui::ComboBox> DebugPanelContainer::addComboBox(std::vector<std::string> items,
                                                                         IndexCallback callback,
                                                                         const LayerType& type) {
  const Target t = select(type);
  // The list opens over the whole screen within the safe area, in screen
  // pixels.
  const double s = screenSize->scale();
  const double top = screenSize->safeAreaTopMargin();
  // The margins are in layout units and are multiplied by the scale, while the screen sizes are
  // already in pixels. With scale 2, margins of 50 and 30 and a screen height of 4000, the list
  // opens at y = 100 with a height of 4000 - 80 x 2 = 3840.
  const platform::display::Bounds openArea{0, top * s, screenSize->screenWidth(),
                                           screenSize->screenHeight() - (top + screenSize->safeAreaBottomMargin()) * s};
  // Copied before `items` is moved into the box below. The empty check is needed because front()
  // on an empty vector is undefined.
  std::string shown = items.empty() ? std::string() : items.front();
  auto box = platform::ui::ComboBox::create(t.container.get(), t.point->x, t.point->y, std::move(shown),
                                            std::move(items), openArea);
  // The box takes the configured scale through its size, which is why addComponent() gets 1 below;
  // passing config_.scale there too would apply it twice.
  box->setSize(box->width() * config_.scale, box->height() * config_.scale);
  // The listener sits on the box itself, so it captures a plain pointer; a shared one would make
  // the box own itself.
  listen(box, UiEvents::kSelect, [callback, b = box.get()](const NodeEvent&) { callback(b->selectedIndex()); });
  selectRemoveType(t, box);
  gear.disposeTask([box] { box->dispose(); });
  addComponent(t, box, 1);
  return box;
}

std::shared_ptr<platform::ui::List> DebugPanelContainer::addList(std::vector<std::string> items, IndexCallback callback,
                                                                 double widthScale, const LayerType& type) {
  const Target t = select(type);
  auto list = platform::ui::List::create(t.container.get(), t.point->x, t.point->y, std::move(items));
  // Only the width takes the factor; addComponent() then applies the configured scale on top.
  list->setSize(list->width() * widthScale, list->height());
  listen(list, UiEvents::kSelect, [callback, l = list.get()](const NodeEvent&) { callback(l->selectedIndex()); });
  selectRemoveType(t, list);
  addComponent(t, list, config_.scale);
  return list;
}

std::shared_ptr<platform::ui::TextArea> DebugPanelContainer::addTextArea(std::string text, double widthScale,
                                                                         double heightScale, const LayerType& type) {
  const Target t = select(type);
  auto area = platform::ui::TextArea::create(t.container.get(), t.point->x, t.point->y, std::move(text));
  area->setSize(area->width() * widthScale, area->height() * heightScale);
  selectRemoveType(t, area);
  addComponent(t, area, config_.scale);
  return area;
}

std::shared_ptr<platform::ui::CheckBox> DebugPanelContainer::addCheckBox(std::string label, bool selected,
                                                                         const LayerType& type) {
  const Target t = select(type);
  auto box = platform::ui::CheckBox::create(t.container.get(), t.point->x, t.point->y, std::move(label));
  // No callback is wired here: the caller reads the state from the returned box.
  box->setSelected(selected);
  selectRemoveType(t, box);
  addComponent(t, box, config_.scale);
  return box;
}

std::shared_ptr<platform::ui::InputText> DebugPanelContainer::addInputText(std::string text, const LayerType& type) {
  const Target t = select(type);
  auto input = platform::ui::InputText::create(t.container.get(), t.point->x, t.point->y, std::move(text));
  selectRemoveType(t, input);
  addComponent(t, input, config_.scale);
  return input;
}

std::shared_ptr<platform::ui::InputText> DebugPanelContainer::addInputTextWithEnterKeyHandler(std::string text,
                                                                                              Callback callback,
                                                                                              const LayerType& type) {
  const Target t = select(type);
  auto input = platform::ui::InputText::create(t.container.get(), t.point->x, t.point->y, std::move(text));
  listen(input, UiEvents::kKeyDown, [callback](const NodeEvent& e) {
    // The callback gets no text, so a caller that needs what was typed reads it from the returned
    // field.
    if (e.keyCode == kEnterKey) callback();
  });
  selectRemoveType(t, input);
  addComponent(t, input, config_.scale);
  return input;
}

std::shared_ptr<platform::ui::HSlider> DebugPanelContainer::addSlider(double value, ValueCallback callback,
                                                                      const LayerType& type) {
  const Target t = select(type);
  auto slider = platform::ui::HSlider::create(t.container.get(), t.point->x, t.point->y, 0, 1, value);
  // Attached after create() has taken the starting value, so setting that value does not reach the
  // callback.
  listen(slider, UiEvents::kChange, [callback, s = slider.get()](const NodeEvent&) { callback(s->rawValue()); });
  selectRemoveType(t, slider);
  addComponent(t, slider, config_.scale);
  return slider;
}

// --- Updatable labels.

std::string DebugPanelContainer::createLabelText(const std::vector<std::string>& texts,
                                                 const std::vector<DebugPanelLabelValue>& values) const {
  std::string out;
  // The texts drive the loop, and a value without a text adds nothing. Texts "a", "b", "c" with
  // the values "1" and none give "a1bc".
  for (std::size_t i = 0; i < texts.size(); ++i) {
    out += texts[i];
    if (i < values.size()) {
      if (const auto text = values[i].text(); text.isSome()) out += text.get();
    }
  }
  return out;
}

std::shared_ptr<platform::ui::Label> DebugPanelContainer::addUpdatableLabel(
    const std::vector<std::string>& texts, const std::vector<DebugPanelLabelValue>& values, bool withUpdateButton,
    const Key& key, const LayerType& type) {
  const Target t = select(type);
  const std::string first = createLabelText(texts, values);
  auto label = platform::ui::Label::create(t.container.get(), t.point->x, t.point->y, first);
  // The label rebuilds on its own message and on its container's.
  auto rebuild = [this, l = label.get(), texts, values](const NodeEvent&) {
    std::string text = createLabelText(texts, values);
    if (text != l->text()) l->setText(std::move(text));
  };
  listen(label, UPDATE_MESSAGE, rebuild);
  // The messages do not bubble and the all-labels button dispatches on the container, so the label
  // has to listen there as well. It stays tied to the page it was made on, even after a new page
  // becomes current.
  listen(t.container, ALL_UPDATE_MESSAGE, rebuild);
  selectRemoveType(t, label);
  addComponent(t, label, config_.scale);
  if (withUpdateButton) {
    // The button keeps the caption of the label's first text.
    addScaledPushButton(
        first, config_.buttonHeightScale,
        [l = std::weak_ptr<platform::ui::Label>(label)] {
          if (auto shown = l.lock()) shown->dispatchEvent({std::string(UPDATE_MESSAGE)});
        },
        key, type);
  }
  return label;
}

std::shared_ptr<platform::ui::PushButton> DebugPanelContainer::addAllLabelUpdateButton(std::string caption,
                                                                                       const Key& key,
                                                                                       const LayerType& type) {
  // Taken before the button is added, because placing a control can move the panel on to another
  // page. select() is const and does not advance the flow, so calling it here costs no place. The
  // weak pointer avoids a cycle in which the container holds the button and the button's callback
  // holds the container.
  const std::weak_ptr<Node> container = select(type).container;
  return addScaledPushButton(
      std::move(caption), config_.buttonHeightScale,
      [container] {
        if (auto c = container.lock()) c->dispatchEvent({std::string(ALL_UPDATE_MESSAGE)});
      },
      key, type);
}

}  // namespace vavuzav::context
