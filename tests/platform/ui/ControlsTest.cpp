// The headless kit's controls: their documented sizes, the kit's style
// taken when a control is made, and the events the user's actions raise.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/display/DisplayNode.hpp"
#include "platform/ui/CheckBox.hpp"
#include "platform/ui/HSlider.hpp"
#include "platform/ui/InputText.hpp"
#include "platform/ui/Label.hpp"
#include "platform/ui/List.hpp"
#include "platform/ui/PushButton.hpp"
#include "platform/ui/RadioButton.hpp"
#include "platform/ui/RadioGroup.hpp"
#include "platform/ui/Style.hpp"
#include "platform/ui/TextArea.hpp"
#include "platform/ui/UiEvents.hpp"

namespace {

using platform::display::DisplayNode;
using platform::display::NodeEvent;
using namespace platform::ui;

// Style's values are static, so a change made by one test would reach the controls of the next;
// resetting before and after each test keeps them all starting from the defaults. The parent
// container is made anew for each test as well.
class Controls : public ::testing::Test {
 protected:
  void SetUp() override { Style::reset(); }
  void TearDown() override { Style::reset(); }
  std::shared_ptr<DisplayNode> parent = std::make_shared<DisplayNode>("parent");
};

TEST_F(Controls, EachControlHasItsDocumentedSizeAtItsPosition) {
  // Font size 10: a character is 6 wide, a line 15 high.
  struct Row {
    const char* name;
    std::shared_ptr<DisplayNode> node;
    double width, height;
  };
  auto group = std::make_shared<RadioGroup>();
  // Text widths count 16-bit units: "abcd" is 4 x 6 = 24, and two ideographs plus one surrogate
  // pair also make 4 units, so 24. The radio button and the check box add 15 to their caption: 6 +
  // 15 = 21 and 12 + 15 = 27. The push button stays at 100 although its 23 characters would need
  // 138.
  const std::vector<Row> rows = {
      {"label", Label::create(parent.get(), 3, 4, "abcd"), 24, 15},
      // 16-bit units: two for a character beyond the basic plane.
      {"label of wide characters", Label::create(parent.get(), 3, 4, "日本\xF0\x9F\x98\x80"), 24, 15},
      {"push button", PushButton::create(parent.get(), 3, 4, "a caption of any length"), 100, 22},
      {"radio button", RadioButton::create(parent.get(), 3, 4, "1", false, group), 21, 15},
      {"check box", CheckBox::create(parent.get(), 3, 4, "ok"), 27, 15},
      {"list", List::create(parent.get(), 3, 4, {"a", "b"}), 100, 100},
      {"slider", HSlider::create(parent.get(), 3, 4, 0, 1, 0.5), 100, 10},
      {"text area", TextArea::create(parent.get(), 3, 4, "text"), 100, 100},
      {"input text", InputText::create(parent.get(), 3, 4, "text"), 100, 15},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.name);
    EXPECT_EQ(r.node->parent(), parent.get());
    EXPECT_EQ(r.node->x, 3);
    EXPECT_EQ(r.node->y, 4);
    EXPECT_DOUBLE_EQ(r.node->width(), r.width);
    EXPECT_DOUBLE_EQ(r.node->height(), r.height);
  }
  // Made without a container: on none.
  EXPECT_EQ(Label::create(nullptr, 0, 0, "x")->parent(), nullptr);
}

TEST_F(Controls, AControlKeepsTheStyleItWasMadeWith) {
  auto before = Label::create(parent.get(), 0, 0, "ab");
  // These are set after the first label exists, so only the second one may pick them up.
  Style::fontSize = 20;
  Style::embedFonts = true;
  Style::labelText = 0x123456;
  auto after = Label::create(parent.get(), 0, 0, "ab");
  // Doubling the font size doubles the measures: 2 characters x 12 = 24 wide, and a line of 30.
  EXPECT_DOUBLE_EQ(after->width(), 24);
  EXPECT_DOUBLE_EQ(after->height(), 30);
  EXPECT_TRUE(after->embedFonts());
  EXPECT_EQ(after->color(), 0x123456u);
  // The earlier label measures a new text at its own size.
  before->setText("abcdef");
  // 6 characters x 6 = 36; measured at the current style size of 20 it would be 72.
  EXPECT_DOUBLE_EQ(before->width(), 36);
  EXPECT_DOUBLE_EQ(before->height(), 15);
  EXPECT_EQ(before->fontSize(), 10);
  EXPECT_EQ(before->color(), Style::kDefaultLabelText);
}

TEST_F(Controls, AButtonsClickReachesItsDefaultHandlerUntilItIsRemoved) {
  int clicks = 0;
  // The callback given here is registered as a listener whose id the button keeps, which allows
  // its removal below; an id of 0 means that none was given.
  auto button = PushButton::create(parent.get(), 0, 0, "go", [&](const NodeEvent& e) {
    EXPECT_EQ(e.type, UiEvents::kClick);
    ++clicks;
  });
  ASSERT_NE(button->defaultHandlerId(), 0u);
  button->click();
  EXPECT_EQ(clicks, 1);
  button->removeEventListener(button->defaultHandlerId());
  button->click();
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(PushButton::create(parent.get(), 0, 0, "none")->defaultHandlerId(), 0u);
}

TEST_F(Controls, RadioButtonsOfOneGroupAreSelectedOneAtATime) {
  auto group = std::make_shared<RadioGroup>();
  auto other = std::make_shared<RadioGroup>();
  auto a = RadioButton::create(parent.get(), 0, 0, "a", true, group);
  // Both buttons ask to be selected when made and the later one wins, so making b deselects a. The
  // third belongs to another group and stays selected throughout.
  auto b = RadioButton::create(parent.get(), 0, 0, "b", true, group);
  auto alone = RadioButton::create(parent.get(), 0, 0, "c", true, other);
  EXPECT_FALSE(a->selected());
  EXPECT_TRUE(b->selected());
  int clicked = 0;
  a->addEventListener(std::string(UiEvents::kClick), [&](const NodeEvent&) { ++clicked; });
  a->click();
  EXPECT_EQ(clicked, 1);
  EXPECT_TRUE(a->selected());
  EXPECT_FALSE(b->selected());
  EXPECT_TRUE(alone->selected());
  EXPECT_EQ(group->buttons().size(), 2u);
}

TEST_F(Controls, ACheckBoxToggles) {
  auto box = CheckBox::create(parent.get(), 0, 0, "x");
  EXPECT_FALSE(box->selected());
  box->click();
  EXPECT_TRUE(box->selected());
  box->click();
  EXPECT_FALSE(box->selected());
}

TEST_F(Controls, AListChoosesOnlyItsOwnItems) {
  std::vector<lang::Int> chosen;
  auto list = List::create(parent.get(), 0, 0, {"a", "b", "c"});
  list->addEventListener(std::string(UiEvents::kSelect),
                         [&](const NodeEvent&) { chosen.push_back(list->selectedIndex()); });
  EXPECT_EQ(list->selectedIndex(), -1);
  list->select(1);
  // Index 3 is one past the last of three items and -1 is the value for no selection; both are
  // ignored, raising no event and leaving index 1 chosen.
  list->select(3);
  list->select(-1);
  EXPECT_EQ(chosen, std::vector<lang::Int>{1});
  EXPECT_EQ(list->selectedIndex(), 1);
}

TEST_F(Controls, ASliderReportsItsRawValueAndRoundsItsValueToTheTick) {
  std::vector<double> changes;
  // The callback given at creation pushes -1 as a marker and the listener added next pushes the
  // raw value, so each slide leaves a pair that also shows the order of the two calls.
  auto slider = HSlider::create(parent.get(), 0, 0, 0, 1, 0.25, [&](const NodeEvent&) { changes.push_back(-1); });
  slider->addEventListener(std::string(UiEvents::kChange),
                           [&](const NodeEvent&) { changes.push_back(slider->rawValue()); });
  EXPECT_EQ(slider->rawValue(), 0.25);
  slider->slide(0.123456);
  EXPECT_EQ(slider->rawValue(), 0.123456);
  EXPECT_DOUBLE_EQ(slider->value(), 0.12);
  // Positions outside the range 0 to 1 are held to its ends: 7 gives 1 and -3 gives 0.
  slider->slide(7);
  slider->slide(-3);
  EXPECT_EQ(changes, (std::vector<double>{-1, 0.123456, -1, 1, -1, 0}));
  slider->setValue(0.5);  // raises nothing
  EXPECT_EQ(changes.size(), 6u);
}

TEST_F(Controls, AKeyInsideAnInputTextRaisesItsCode) {
  auto input = InputText::create(parent.get(), 0, 0, "");
  std::vector<std::uint32_t> keys;
  input->addEventListener(std::string(UiEvents::kKeyDown), [&](const NodeEvent& e) { keys.push_back(e.keyCode); });
  input->keyDown(13);
  input->keyDown(65);
  EXPECT_EQ(keys, (std::vector<std::uint32_t>{13, 65}));
}

}  // namespace
