// The developer control panel: its configurations, start points, the flow
// in columns and pages, alignment, updatable labels, shortcuts, the
// controls' events, the shared continuation layer, disposal and view
// inputs. Sizes come from the headless kit's metrics (platform/ui/UiMetrics):
// at font size 12 a character is 7.2 wide and a line 18 high; a push button
// is 100 x 22 before its height factor.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "jp/tenu/kabo/reproduce/LogPart.hpp"
#include "jp/tenu/kabo/reproduce/RecordLog.hpp"
#include "jp/tenu/util/TenuError.hpp"
#include "platform/display/Bounds.hpp"
#include "platform/display/DisplayNode.hpp"
#include "platform/display/KeyboardEvents.hpp"
#include "platform/ui/Style.hpp"
#include "support/HookHarness.hpp"
#include "support/HookInputs.hpp"
#include "support/Raised.hpp"
#include "vavuzav/context/ContinuationComponentInfo.hpp"
#include "vavuzav/context/DebugPanelContainer.hpp"
#include "vavuzav/context/SectionCommand.hpp"
#include "vavuzav/context/support/DebugPanelHost.hpp"
#include "vavuzav/error/ClientError.hpp"

namespace vavuzav::context {
namespace {

using platform::display::DisplayNode;
using platform::display::KeyEventKind;
using Point = common::geom::Point2D;
using Main = DebugPanelLayerType::MainLayer;
using Sub = DebugPanelLayerType::SubLayer;
using Continuation = DebugPanelLayerType::ContinuationLayer;

// Runs panels inside a host that supplies the screen and the keyboard, and clears the process-wide
// state around each test. In the configurations used below, alignH 0 is left and 1 is right.
class DebugPanel : public ::testing::Test {
 protected:
  void SetUp() override { reset(); }
  // The host goes first: panels that are disposed give their place back on the shared continuation
  // point, so that state has to be reset after them, not before.
  void TearDown() override {
    host.dispose();
    reset();
  }
  // The continuation layer, its point and the UI style are static. Without this, a layer or font
  // size from one test would carry over into the next.
  static void reset() {
    ContinuationComponentInfo::resetForTesting();
    platform::ui::Style::reset();
  }

  // Leaving the argument out is not the same as passing None: the default configuration has scale
  // 1 and font size 12, while None gives 1.5 and 14.
  std::shared_ptr<DebugPanelContainer> make(
      lang::Option<Config> config = lang::Some(DebugPanelContainer::getDefaultConfig())) {
    return host.add(std::make_shared<DebugPanelContainer>(parent, std::move(config)));
  }
  static Config config(lang::Int alignH, double scale = 1) {
    Config c = DebugPanelContainer::getDefaultConfig();
    c.alignH = alignH;
    c.scale = scale;
    return c;
  }
  // Ctrl+Alt and the key on the display root.
  void shortcut(std::uint32_t key, bool ctrl = true, bool alt = true) {
    host.keys->dispatch(KeyEventKind::Down, key, ctrl, alt);
  }

  vztest::DebugPanelHost host;
  // The node that a panel hangs its background, main and side layers on. It belongs to the
  // fixture, so it can still be examined once a panel is gone.
  std::shared_ptr<DisplayNode> parent = std::make_shared<DisplayNode>("view");
};

// Call this before making the panel that is to use the layer; a panel does not pick up a layer
// registered after it ran.
std::shared_ptr<DisplayNode> registerLayer(lang::Int alignment) {
  auto layer = std::make_shared<DisplayNode>("continuation");
  DebugPanelContainer::setContinuationInfo(layer, alignment);
  return layer;
}

// --- Configuration.

TEST_F(DebugPanel, WithoutAConfigItLaysOutAtScaleOneAndAHalfAndFontSizeFourteen) {
  auto custom = make(lang::None);
  EXPECT_EQ(custom->config().scale, 1.5);
  EXPECT_EQ(custom->config().fontSize, 14);
  auto a = custom->addLabel("abc");
  auto b = custom->addLabel("abc");
  EXPECT_EQ(a->scaleX, 1.5);
  EXPECT_EQ(a->scaleY, 1.5);
  EXPECT_EQ(a->fontSize(), 14);
  // 21 high shown as 31.5; 31.5 + 5 rounds half up.
  EXPECT_EQ(b->y, 10 + 37);

  auto plain = make();
  auto c = plain->addLabel("abc");
  EXPECT_EQ(c->scaleX, 1);
  EXPECT_EQ(c->fontSize(), 12);
  // The style is shared, and it now holds the font size of the panel made last, not the 14 of the
  // first one.
  EXPECT_EQ(platform::ui::Style::fontSize, 12);
}

TEST_F(DebugPanel, AConfigCopiesDeepAndAnAlignmentOtherThanLeftOrRightIsRefused) {
  Config a = DebugPanelContainer::getDefaultConfig();
  a.size = lang::Some(Point{1, 2});
  Config b = a.clone();
  // The size is a point inside an Option, so copying only a reference to it would let this write
  // reach a as well.
  b.size.get().x = 9;
  b.padding = 3;
  EXPECT_EQ(a.size.get().x, 1);
  EXPECT_EQ(a.padding, 10);

  // The two values just outside the valid range of 0 to 1. The constructor itself refuses them,
  // before the panel is added anywhere.
  for (const lang::Int alignH : {-1, 2}) {
    Config bad = DebugPanelContainer::getDefaultConfig();
    bad.alignH = alignH;
    const auto e = vztest::raised<error::ClientError>([&] { DebugPanelContainer(parent, lang::Some(bad)); });
    ASSERT_TRUE(e);
    EXPECT_EQ(e->code(), 4001);
  }
}

TEST_F(DebugPanel, WithoutAScreenSizeAboveItThePanelCannotJoinTheTree) {
  auto panel = std::make_shared<DebugPanelContainer>(parent);
  // The panel is not added to the host, so no node above it can supply a screen size, and the
  // set-up is started by hand.
  const auto e = vztest::raised<jp::tenu::util::TenuError>([&] { panel->gearOutside().initializeTop(); });
  ASSERT_TRUE(e);
  EXPECT_EQ(e->code(), 4002);
  // The failed set-up must not leave half of the layers behind on the view.
  EXPECT_TRUE(parent->children().empty());
}

// --- Start points.

TEST_F(DebugPanel, LeftAlignedTheAreasStartBelowTheTopMargin) {
  host.screen->topMargin = 24;
  auto panel = make();
  auto main = panel->addLabel("main");
  auto side = panel->addLabel("side", Sub{});
  EXPECT_EQ(main->parent(), panel->mainUiLayer().get());
  EXPECT_EQ(main->x, 10);
  // The padding of 10 plus the top margin of 24. The margin moves only the main area: the side
  // area still starts at 576.
  EXPECT_EQ(main->y, 34);
  EXPECT_EQ(side->parent(), panel->subUiLayer().get());
  EXPECT_EQ(side->x, 10);
  EXPECT_EQ(side->y, 576);
  EXPECT_EQ(panel->subUiLayer()->x, 864);
  ASSERT_EQ(panel->radioButtonList().size(), 1u);
  EXPECT_EQ(panel->radioButtonList()[0]->x, 10);
  // 30 above the bottom edge of the 1920 high screen, whatever the top margin.
  EXPECT_EQ(panel->radioButtonList()[0]->y, 1890);
  // The background, the main and the side layer, lowest first.
  EXPECT_EQ(parent->children(), (std::vector<std::shared_ptr<DisplayNode>>{panel->backgroundLayer(), panel->uiLayer(),
                                                                           panel->subUiLayer()}));
}

TEST_F(DebugPanel, RightAlignedTheMainAreaStartsAtTheScreensRightEdge) {
  struct Case {
    double orientX, scale, mainX;
  };
  // The start is 1080 plus twice the offset divided by the pixels per unit, with the fraction
  // dropped: -45 / 1.5 doubled is -60, giving 1020, and 10 / 3 doubled is 6.67, giving 1086.
  for (const Case& c : {Case{0, 1, 1080}, Case{-45, 1.5, 1020}, Case{10, 3, 1086}}) {
    SCOPED_TRACE(c.mainX);
    host.screen->offsetX = c.orientX;
    host.screen->pixelsPerUnit = c.scale;
    auto panel = make(lang::Some(config(1)));
    EXPECT_EQ(panel->getNextComponentPoint()->x, c.mainX);
    EXPECT_EQ(panel->subUiLayer()->x, 0);
    // The side area now takes the left edge. It is 1080 - 864 = 216 wide, and the page button
    // stands the padding of 10 to the right of it.
    EXPECT_EQ(panel->radioButtonList()[0]->x, 226);
    auto side = panel->addLabel("side", Sub{});
    EXPECT_EQ(side->x, 10);
    EXPECT_EQ(side->y, 576);
    host.remove(*panel);
  }
}

// --- Flow.

TEST_F(DebugPanel, ControlsWithoutALayerTypeStackDownward) {
  auto panel = make();
  auto label = panel->addLabel("a");               // 18 high
  auto button = panel->addPushButton("b", [] {});  // 22 x 2
  auto area = panel->addTextArea("c");             // 100
  auto last = panel->addLabel("d");
  // After each control the point moves down by its height plus a gap of 5: 10 + 18 + 5 = 33, 33 +
  // 44 + 5 = 82, 82 + 100 + 5 = 187, and 187 + 18 + 5 = 210.
  EXPECT_EQ(label->y, 10);
  EXPECT_EQ(button->y, 33);
  EXPECT_EQ(button->height(), 44);
  EXPECT_EQ(area->y, 82);
  EXPECT_EQ(last->y, 187);
  EXPECT_EQ(panel->getNextComponentPoint()->y, 210);

  // Shown 22.5 high: 27.5 rounds up to 28.
  auto scaled = make(lang::Some(config(0, 1.25)));
  auto a = scaled->addLabel("a");
  auto b = scaled->addLabel("b");
  EXPECT_EQ(b->y - a->y, 28);
}

TEST_F(DebugPanel, MainLayerOneGoesRightWithoutWrappingAndZeroKeepsTheSpot) {
  auto panel = make();
  // Twelve buttons are enough to run off the screen: the last starts at 10 + 105 * 11 = 1165, past
  // the width of 1080, and still neither a new row nor a new page begins.
  std::vector<std::shared_ptr<platform::ui::PushButton>> row;
  for (int i = 0; i < 12; ++i)
    row.push_back(panel->addPushButton(
        "b", [] {}, std::nullopt, Main{1}));
  for (int i = 0; i < 12; ++i) {
    EXPECT_EQ(row[i]->x, 10 + 105 * i);
    EXPECT_EQ(row[i]->y, 10);
    EXPECT_EQ(row[i]->parent(), panel->displayLayerList()[0].get());
  }
  EXPECT_EQ(panel->displayLayerList().size(), 1u);
  EXPECT_EQ(panel->getNextComponentPoint()->x, 10 + 105 * 12);

  auto still = make();
  // With 0 the point does not move at all, so the second label lies exactly on top of the first.
  auto a = still->addLabel("a", Main{0});
  auto b = still->addLabel("b", Main{0});
  EXPECT_EQ(a->x, b->x);
  EXPECT_EQ(a->y, b->y);
  EXPECT_EQ(*still->getNextComponentPoint(), (Point{10, 10}));
}

TEST_F(DebugPanel, AMiniButtonIsHalfAsWideButTakesAFullPlace) {
  auto panel = make();
  auto mini = panel->addMiniPushButton("m", [] {});
  auto next = panel->addLabel("n");
  EXPECT_EQ(mini->width(), 50);
  EXPECT_EQ(mini->height(), 44);
  EXPECT_EQ(next->y, 10 + 49);
  // The width recorded for the column layout is that of a full button, 100, although the control
  // shows only 50.
  EXPECT_EQ(panel->componentMaxWidth(), 100);
}

// --- Columns and pages.

// Text areas 300 x 400: a column holds four (the fourth ends at 1630, past
// 1920 - (400 + 10 + 30)), a page two columns.
TEST_F(DebugPanel, FullColumnsMoveRightAndAFullPageStartsAHiddenOne) {
  auto panel = make();
  std::vector<std::shared_ptr<platform::ui::TextArea>> areas;
  // Eight areas fill the first page and the ninth opens the second. A column step is 300 + 10, so
  // a third column would start at 630 and end at 930, beyond the side area's edge at 864.
  for (int i = 0; i < 9; ++i) areas.push_back(panel->addTextArea("t", 3, 4));
  const std::vector<Point> expected = {{10, 10},   {10, 415},  {10, 820},   {10, 1225}, {320, 10},
                                       {320, 415}, {320, 820}, {320, 1225}, {10, 10}};
  for (std::size_t i = 0; i < areas.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ((Point{areas[i]->x, areas[i]->y}), expected[i]);
  }
  const auto& pages = panel->displayLayerList();
  ASSERT_EQ(pages.size(), 2u);
  EXPECT_EQ(areas[7]->parent(), pages[0].get());
  EXPECT_EQ(areas[8]->parent(), pages[1].get());
  // The main layer is the page now being filled, not the page on view. New controls go to the
  // hidden second page while the first stays visible.
  EXPECT_EQ(panel->mainUiLayer(), pages[1]);
  EXPECT_TRUE(pages[0]->visible);
  EXPECT_FALSE(pages[1]->visible);

  // The page buttons show with the second page, the first selected.
  const auto& buttons = panel->radioButtonList();
  ASSERT_EQ(buttons.size(), 2u);
  EXPECT_TRUE(buttons[0]->visible && buttons[1]->visible);
  EXPECT_TRUE(buttons[0]->selected());
  EXPECT_FALSE(buttons[1]->selected());
  EXPECT_EQ(buttons[0]->label(), "1");
  EXPECT_EQ(buttons[1]->label(), "2");
  // "1" is 18 + 7.2 wide, then the offset of 30, truncated.
  EXPECT_EQ(buttons[1]->x, 10 + 55);
  EXPECT_EQ(buttons[1]->y, 1890);

  // The page buttons act as one group: a click shows its own page, hides the other and moves the
  // selection.
  buttons[1]->click();
  EXPECT_FALSE(pages[0]->visible);
  EXPECT_TRUE(pages[1]->visible);
  EXPECT_TRUE(buttons[1]->selected());
  buttons[0]->click();
  EXPECT_TRUE(pages[0]->visible);
  EXPECT_FALSE(pages[1]->visible);

  // The widest and tallest never shrink, not even on a new page.
  panel->addLabel("x");
  EXPECT_EQ(panel->componentMaxWidth(), 300);
  EXPECT_EQ(panel->componentMaxHeight(), 400);
}

// Right-aligned, text areas 200 x 400: columns at 1080, 870, 660 and 450;
// the page breaks when the point is at or left of 864 - (2 x 200 + 10).
TEST_F(DebugPanel, RightAlignedColumnsMoveLeftAndANewPageStartsAt1070) {
  auto panel = make(lang::Some(config(1)));
  std::vector<std::shared_ptr<platform::ui::TextArea>> areas;
  // Four columns of four fill a page, and the seventeenth area opens the next. The limit is 864 -
  // 410 = 454: when the column at 660 is full, 660 is still right of it, so a fourth opens at 450;
  // when that one is full, 450 is not, so a page follows.
  for (int i = 0; i < 17; ++i) areas.push_back(panel->addTextArea("t", 2, 4));
  const double columnPoints[] = {1080, 870, 660, 450};
  for (int i = 0; i < 16; ++i) {
    SCOPED_TRACE(i);
    // The right edge stands the padding left of the column's point.
    EXPECT_EQ(areas[i]->x + 200, columnPoints[i / 4] - 10);
    EXPECT_EQ(areas[i]->y, 10 + 405 * (i % 4));
  }
  ASSERT_EQ(panel->displayLayerList().size(), 2u);
  EXPECT_EQ(areas[16]->parent(), panel->displayLayerList()[1].get());
  // A later page starts at 1070, one padding further left than the 1080 of the first page, so its
  // controls end at 1060 instead of 1070.
  EXPECT_EQ(areas[16]->x + 200, 1070 - 10);
  EXPECT_EQ(areas[16]->y, 10);
}

// --- Alignment on the continuation layer.

TEST_F(DebugPanel, OnTheContinuationLayerTheContinuationAlignmentDecidesAlone) {
  struct Case {
    lang::Int panelAlign, continuationAlign;
    double x;
  };
  // "label" is 36 wide.
  for (const Case& c : {Case{0, 1, 500 - 46}, Case{1, 0, 500}, Case{1, 1, 500 - 46}, Case{0, 0, 500}}) {
    SCOPED_TRACE(std::to_string(c.panelAlign) + " " + std::to_string(c.continuationAlign));
    // The layer and its point are static, so each round needs a fresh start or it would work with
    // those of the round before.
    reset();
    auto layer = registerLayer(c.continuationAlign);
    // A point far from the usual start makes it clear that the label follows the shared point and
    // not the panel's own flow.
    ContinuationComponentInfo::setContinuationComponentPoint(std::make_shared<Point>(Point{500, 100}));
    auto panel = make(lang::Some(config(c.panelAlign)));
    auto label = panel->addLabel("label", Continuation{});
    EXPECT_EQ(label->parent(), layer.get());
    EXPECT_EQ(label->x, c.x);
    EXPECT_EQ(label->y, 100);
    host.remove(*panel);
  }
}

// --- Updatable labels.

TEST_F(DebugPanel, AnUpdatableLabelChangesOnlyThroughItsUpdateButtons) {
  auto panel = make();
  int n = 1;
  // A function among the values is called anew at each update, while a plain value such as 10
  // stays as it was given.
  auto label = panel->addUpdatableLabel({"a=", " b="}, {[&] { return n; }, 10});
  EXPECT_EQ(label->text(), "a=1 b=10");
  const auto& page = panel->mainUiLayer();
  // The label's own update button is the next child of the page and stands 18 + 5 = 23 below it.
  ASSERT_EQ(page->children().size(), 2u);
  auto button = std::dynamic_pointer_cast<platform::ui::PushButton>(page->children()[1]);
  ASSERT_NE(button, nullptr);
  EXPECT_EQ(button->label(), "a=1 b=10");
  EXPECT_EQ(button->height(), 44);
  EXPECT_EQ(button->y, 10 + 23);

  n = 2;
  EXPECT_EQ(label->text(), "a=1 b=10");
  button->click();
  EXPECT_EQ(label->text(), "a=2 b=10");
  // The button keeps the text it was made with; only the label is refreshed.
  EXPECT_EQ(button->label(), "a=1 b=10");

  auto all = panel->addAllLabelUpdateButton("all");
  n = 3;
  all->click();
  EXPECT_EQ(label->text(), "a=3 b=10");

  // A page-2 button leaves the labels of page 1 alone.
  panel->setSpriteLayer(false);
  auto second = panel->addUpdatableLabel({"p2="}, {[&] { return n; }}, false);
  auto secondAll = panel->addAllLabelUpdateButton("all 2");
  n = 4;
  // The message for all labels is sent to the button's page, and a label hears it only from the
  // page it stands on. That is why n = 4 reaches the second label and not the first.
  secondAll->click();
  EXPECT_EQ(second->text(), "p2=4");
  EXPECT_EQ(label->text(), "a=3 b=10");
}

TEST_F(DebugPanel, ALabelsTextAlternatesTextsAndValues) {
  auto panel = make();
  struct Case {
    std::vector<std::string> texts;
    std::vector<DebugPanelLabelValue> values;
    std::string shown;
  };
  // The texts lead: each is followed by the value at the same index, if there is one. Surplus
  // values are dropped, so {"p"} with {1, 2} gives "p1" and an empty text list shows nothing. None
  // takes up its place but prints nothing.
  const std::vector<Case> cases = {
      {{"x", "y", "z"}, {1, 2}, "x1y2z"},
      {{"p"}, {1, 2}, "p1"},
      {{"a", "b"}, {lang::None, 5.5}, "ab5.5"},
      {{"t="}, {std::string("text")}, "t=text"},
      {{"f="}, {[] { return std::string("done"); }}, "f=done"},
      {{}, {1}, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.shown);
    EXPECT_EQ(panel->addUpdatableLabel(c.texts, c.values, false)->text(), c.shown);
  }
}

// --- Shortcuts.

TEST_F(DebugPanel, AShortcutActsOnlyWithControlAndAltItsKeyAndItsContainerShown) {
  auto panel = make();
  int a = 0;
  int b = 0;
  panel->addPushButton(
      "a", [&] { ++a; }, 'K');
  panel->addPushButton("b", [&] { ++b; });
  struct Case {
    const char* what;
    std::uint32_t key;
    bool ctrl, alt, pageShown;
    int fired;
  };
  // The first case meets all the conditions and fires once. Each of the others breaks exactly one
  // of them, so a wrong count points at the condition that was not checked.
  for (const Case& c : {Case{"all held", 'K', true, true, true, 1}, Case{"no alt", 'K', true, false, true, 0},
                        Case{"no control", 'K', false, true, true, 0}, Case{"another key", 'L', true, true, true, 0},
                        Case{"page hidden", 'K', true, true, false, 0}}) {
    SCOPED_TRACE(c.what);
    a = 0;
    panel->mainUiLayer()->visible = c.pageShown;
    shortcut(c.key, c.ctrl, c.alt);
    EXPECT_EQ(a, c.fired);
  }
  panel->mainUiLayer()->visible = true;
  // A button without a key code has no shortcut.
  for (const std::uint32_t key : std::vector<std::uint32_t>{0, 'K', 'L'}) shortcut(key);
  // Key code 0 was sent as well, so a missing key code must not be treated as a code of 0 that
  // could match.
  EXPECT_EQ(b, 0);

  // An update button's shortcut sends its label's message.
  int n = 1;
  auto label = panel->addUpdatableLabel({"n="}, {[&] { return n; }}, true, 'U');
  n = 2;
  shortcut('U');
  EXPECT_EQ(label->text(), "n=2");
  // Every push and update button listens until the panel goes.
  EXPECT_EQ(host.keys->listenerCount(), 3u);
  host.remove(*panel);
  EXPECT_EQ(host.keys->listenerCount(), 0u);
  a = 0;
  shortcut('K');
  // The callback captures a local variable by reference, so a listener that outlived its panel
  // could write to something already gone.
  EXPECT_EQ(a, 0);
}

// --- The other controls.

TEST_F(DebugPanel, EnterInAnInputTextCallsBackOncePerKeyDown) {
  auto panel = make();
  int entered = 0;
  auto input = panel->addInputTextWithEnterKeyHandler("", [&] { ++entered; });
  input->keyDown(13);
  input->keyDown(65);
  input->keyDown(13);
  // Only key code 13 counts; the 65 in between is passed over.
  EXPECT_EQ(entered, 2);
  EXPECT_EQ(panel->addInputText("plain")->text(), "plain");
}

TEST_F(DebugPanel, AComboBoxOpensOverTheScreenWithinTheSafeArea) {
  host.screen->topMargin = 40;
  host.screen->bottomMargin = 20;
  host.screen->pixelsPerUnit = 2;
  host.screen->width = 1170;
  host.screen->height = 2532;
  auto panel = make(lang::None);  // scale 1.5
  std::vector<lang::Int> chosen;
  auto empty = panel->addComboBox({}, [&](lang::Int i) { chosen.push_back(i); });
  EXPECT_EQ(empty->text(), "");
  // The margins are multiplied by the pixels per unit: the top is 40 * 2 = 80, and the height is
  // 2532 - (40 + 20) * 2 = 2412.
  EXPECT_EQ(empty->openArea(), (platform::display::Bounds{0, 80, 1170, 2412}));
  // Its size is scaled, not its scale.
  EXPECT_EQ(empty->width(), 150);
  EXPECT_EQ(empty->height(), 33);
  EXPECT_EQ(empty->scaleX, 1);
  auto box = panel->addComboBox({"a", "b", "c"}, [&](lang::Int i) { chosen.push_back(i); });
  EXPECT_EQ(box->y, empty->y + 38);
  EXPECT_EQ(box->text(), "a");
  box->open();
  auto list = box->openList();
  list->select(1);
  // Only the choice made in the list is reported. Showing "a" at the start and opening the list do
  // not call back.
  EXPECT_EQ(chosen, std::vector<lang::Int>{1});
  // Disposed with the panel, an open list with it.
  box->open();
  list = box->openList();
  host.remove(*panel);
  EXPECT_TRUE(box->disposed());
  EXPECT_TRUE(list->disposed());
}

TEST_F(DebugPanel, ListsSlidersAndCheckBoxesReportToTheCaller) {
  auto panel = make();
  std::vector<lang::Int> rows;
  auto list = panel->addList(
      {"a", "b"}, [&](lang::Int i) { rows.push_back(i); }, 2);
  // Width and height arguments are factors of 100, here 2; the text area below turns 1.5 and 0.5
  // into 150 x 50.
  EXPECT_EQ(list->width(), 200);
  list->select(1);
  EXPECT_EQ(rows, std::vector<lang::Int>{1});

  std::vector<double> values;
  auto slider = panel->addSlider(0.25, [&](double v) { values.push_back(v); });
  EXPECT_EQ(slider->rawValue(), 0.25);
  EXPECT_EQ(slider->minimum(), 0);
  EXPECT_EQ(slider->maximum(), 1);
  slider->slide(0.123456);
  slider->slide(0.25);
  // Values arrive unrounded, and sliding back to the starting value is reported like any other
  // move.
  EXPECT_EQ(values, (std::vector<double>{0.123456, 0.25}));

  EXPECT_TRUE(panel->addCheckBox("on", true)->selected());
  EXPECT_FALSE(panel->addCheckBox("off", false)->selected());
  auto area = panel->addTextArea("t", 1.5, 0.5);
  EXPECT_EQ(area->width(), 150);
  EXPECT_EQ(area->height(), 50);
  const auto labels = panel->addLabels({"x", "y"}, Sub{});
  ASSERT_EQ(labels.size(), 2u);
  // A group of labels is laid out like single ones: the second stands 18 + 5 = 23 below the first.
  EXPECT_EQ(labels[1]->y, 576 + 23);
  EXPECT_EQ(panel->addBorderLabel()->text(), "-------------");
}

// --- The continuation layer.

TEST_F(DebugPanel, PanelsContinueOneAnothersListAndGiveTheirPlaceBackWhenTheyGo) {
  // Registered before the panels are made, so that all three take it up.
  auto layer = registerLayer(0);
  auto first = make();
  auto a1 = first->addLabel("a1", Continuation{});
  auto a2 = first->addLabel("a2", Continuation{});
  EXPECT_EQ(a1->y, 10);
  EXPECT_EQ(a2->y, 33);
  // The shared point is the very object every panel moves.
  EXPECT_EQ(first->continuationComponentPoint(), ContinuationComponentInfo::getContinuationComponentPoint());

  auto second = make();
  auto b1 = second->addLabel("b1", Continuation{});
  // The second panel goes on where the first stopped, at 33 + 23 = 56, although it has placed
  // nothing yet.
  EXPECT_EQ(b1->y, 56);
  host.remove(*second);
  // b1 had moved the point to 79. A panel that goes takes back only its own share, which leaves
  // the place of the first panel's two labels.
  EXPECT_EQ(ContinuationComponentInfo::getContinuationComponentPoint()->y, 56);
  host.remove(*first);
  EXPECT_EQ(ContinuationComponentInfo::getContinuationComponentPoint()->y, 10);
  // The layer is not the panel's, yet the panel takes its own controls off it. Otherwise the next
  // panel would start at 10 on top of old labels.
  EXPECT_TRUE(layer->children().empty());

  auto later = make();
  EXPECT_EQ(later->addLabel("c1", Continuation{})->y, 10);
}

TEST_F(DebugPanel, ErasingTheSideAreaRestartsItAt192) {
  auto panel = make();
  auto a = panel->addLabel("a", Sub{});
  auto b = panel->addLabel("b", Sub{});
  EXPECT_EQ(b->y, 576 + 23);
  // Erasing also resets the side area's point, but to 192 and not to the 576 it first started at.
  panel->eraseSubLayer();
  EXPECT_TRUE(panel->subUiLayer()->children().empty());
  EXPECT_EQ(a->parent(), nullptr);
  auto c = panel->addLabel("c", Sub{});
  EXPECT_EQ(c->x, 10);
  EXPECT_EQ(c->y, 192);
  // An erased control is not taken off again: here, where its creator put
  // it back on another container.
  auto elsewhere = std::make_shared<DisplayNode>("elsewhere");
  elsewhere->addChild(a);
  host.remove(*panel);
  EXPECT_EQ(a->parent(), elsewhere.get());
  // c was added after the erasure, so it is still the panel's and is taken off with it.
  EXPECT_EQ(c->parent(), nullptr);
}

TEST_F(DebugPanel, WithoutARegisteredLayerAContinuationControlIsRefusedAndNothingMade) {
  auto panel = make();
  const auto e = vztest::raised<error::ClientError>([&] { panel->addLabel("x", Continuation{}); });
  ASSERT_TRUE(e);
  EXPECT_EQ(e->code(), 4001);
  EXPECT_EQ(e->messageText(), "[请使用setContinuationInfo进行注册。]");
  // The refusal comes before any control is placed, so neither area holds a stray label.
  EXPECT_TRUE(panel->mainUiLayer()->children().empty());
  EXPECT_TRUE(panel->subUiLayer()->children().empty());
  // A layer registered after the panel ran is not the panel's.
  registerLayer(0);
  EXPECT_TRUE(vztest::raised<error::ClientError>([&] {
    panel->addPushButton(
        "x", [] {}, 'X', Continuation{});
  }));
  // The key listener must not be set up before the layer check, or a refused button would leave a
  // shortcut behind that nothing shows.
  EXPECT_EQ(host.keys->listenerCount(), 0u);
}

TEST_F(DebugPanel, TheFlowMovesDownByHandButNotOnTheContinuationLayer) {
  auto panel = make();
  panel->addNextComponentY(7, Main{2});
  // A negative amount is allowed and moves the flow up: 576 - 6 = 570.
  panel->addNextComponentY(-6, Sub{});
  EXPECT_EQ(*panel->getNextComponentPoint(), (Point{10, 17}));
  EXPECT_EQ(*panel->subLayerComponentPoint(), (Point{10, 570}));
  const auto e = vztest::raised<error::ClientError>([&] { panel->addNextComponentY(5, Continuation{}); });
  ASSERT_TRUE(e);
  EXPECT_EQ(e->code(), 4001);
  EXPECT_EQ(e->messageText(), "invalid layer type");
  // Both points are read again to show that the refused call moved neither of them.
  EXPECT_EQ(*panel->getNextComponentPoint(), (Point{10, 17}));
  EXPECT_EQ(*panel->subLayerComponentPoint(), (Point{10, 570}));
  // The point handed out is the flow's own.
  panel->getNextComponentPoint()->x = 300;
  EXPECT_EQ(panel->addLabel("x")->x, 300);
  panel->setNextComponentPoint(Point{40, 50});
  EXPECT_EQ(panel->addLabel("y")->y, 50);
}

TEST_F(DebugPanel, TheBackgroundCoversTheMainLayerAndReplacesTheLastFill) {
  auto panel = make();
  panel->addLabel("abc");  // (10, 10), 21.6 x 18
  panel->addBackground(0x112233, 0.5);
  // The main layer reaches from the label to the page button at (10, 1890),
  // 25.2 x 18.
  const auto& fills = panel->backgroundLayer()->fills();
  ASSERT_EQ(fills.size(), 1u);
  EXPECT_DOUBLE_EQ(fills[0].rect.x, 0);
  EXPECT_DOUBLE_EQ(fills[0].rect.y, 0);
  // The fill reaches 10 beyond the controls on the left and 30 on the right, hence 40. In height
  // it is 10 above and 10 below: the controls run from 10 to 1908, which is 1898, plus 20.
  EXPECT_DOUBLE_EQ(fills[0].rect.width, 25.2 + 40);
  EXPECT_DOUBLE_EQ(fills[0].rect.height, 1898 + 20);
  EXPECT_EQ(fills[0].color, 0x112233u);
  EXPECT_EQ(fills[0].alpha, 0.5);

  panel->addTextArea("wide", 3);   // to x 310
  panel->addLabel("side", Sub{});  // the side area gets none
  panel->addBackground(0x445566, 1);
  ASSERT_EQ(fills.size(), 1u);
  // The text area is now the widest control, from 10 to 310. The side label does not widen the
  // fill.
  EXPECT_DOUBLE_EQ(fills[0].rect.width, 300 + 40);
  EXPECT_DOUBLE_EQ(fills[0].rect.right(), 310 + 30);
  EXPECT_DOUBLE_EQ(fills[0].rect.bottom(), 1908 + 10);
  EXPECT_EQ(fills[0].color, 0x445566u);
}

// --- Disposal.

TEST_F(DebugPanel, DisposedThePanelLeavesNothingBehind) {
  auto panel = make();
  // The panel is given one of each thing to clean up: an update listener on a label, a shortcut in
  // the side area and, below, a second page.
  auto label = panel->addUpdatableLabel({"x"}, {1});
  panel->addPushButton(
      "b", [] {}, 'B', Sub{});
  panel->setSpriteLayer(false);
  // Holding the first page here keeps it alive past the panel, so that its listeners can still be
  // counted. It is no longer the page being filled, which shows that clean-up covers earlier pages
  // too.
  const auto page = panel->displayLayerList()[0];
  host.remove(*panel);
  EXPECT_TRUE(parent->children().empty());
  EXPECT_TRUE(panel->uiLayer()->children().empty());
  EXPECT_TRUE(panel->subUiLayer()->children().empty());
  EXPECT_EQ(page->eventListenerCount(DebugPanelContainer::ALL_UPDATE_MESSAGE), 0u);
  EXPECT_EQ(label->eventListenerCount(DebugPanelContainer::UPDATE_MESSAGE), 0u);
  EXPECT_EQ(host.keys->listenerCount(), 0u);
  // No add operation once gone.
  EXPECT_TRUE(vztest::raised<error::ClientError>([&] { panel->addLabel("late"); }));
}

// --- View inputs.

TEST(DebugPanelViewInput, AViewInputButtonSendsAnInstantInputThatTheLogRecords) {
  // This test runs outside the fixture, so it has to clear the shared continuation state itself.
  ContinuationComponentInfo::resetForTesting();
  vztest::HookHarness h;
  h.begin();
  auto screen = std::make_shared<vztest::FixedScreenSize>();
  auto keys = std::make_shared<platform::display::HeadlessKeyboard>();
  auto node = h.logic().add(std::make_shared<vztest::DebugPanelHostNode>(screen, keys));
  auto panel = node->add(std::make_shared<DebugPanelContainer>(std::make_shared<DisplayNode>()));

  auto button = panel->addViewInputButton("back", h.hook().dispatcher(), vztest::backButton(7), 'V');
  // The click and the shortcut after it take the same route, so the log must hold the same input
  // twice.
  button->click();
  keys->dispatch(KeyEventKind::Down, 'V', true, true);
  const auto buttons = panel->addViewInputButtons(
      h.hook().dispatcher(),
      std::map<std::string, SectionCommand>{{"two", vztest::backButton(2)}, {"one", vztest::backButton(1)}});
  ASSERT_EQ(buttons.size(), 2u);
  // The map is sorted by key, so "one" comes first although "two" was written first.
  EXPECT_EQ(buttons[0]->label(), "one");
  EXPECT_EQ(buttons[1]->label(), "two");
  // No configuration was passed, so the scale is 1.5 and the 44 high button takes up 66.
  EXPECT_EQ(buttons[1]->y, buttons[0]->y + 71);  // 44 shown 66 high, + 5
  buttons[1]->click();

  const auto& parts = *h.r().getRecordLog()->list;
  ASSERT_EQ(parts.size(), 3u);
  const std::vector<std::string> expected = {"BackButton(7)", "BackButton(7)", "BackButton(2)"};
  for (std::size_t i = 0; i < parts.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(parts[i]->logway.toString(), "Instant([SectionCommandRecord index: -1, command: " + expected[i] + "])");
    // The log names the panel as the origin and, below, the method that made the button, so
    // entries from a single button and from a group can be told apart.
    EXPECT_EQ(parts[i]->factorPos.className, "vavuzav.context.DebugPanelContainer");
  }
  EXPECT_EQ(parts[0]->factorPos.methodName, "addViewInputButton");
  EXPECT_EQ(parts[2]->factorPos.methodName, "addViewInputButtons");
  // Every recorded input was delivered as well, so recording does not replace the delivery.
  EXPECT_EQ(h.deliveries.size(), 3u);
}

}  // namespace
}  // namespace vavuzav::context
