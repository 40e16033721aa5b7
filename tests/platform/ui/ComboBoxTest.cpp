// The combo box: its closed text, the list it opens over its rectangle on
// the root of its tree, and what choosing and disposing do with that list.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "platform/display/Bounds.hpp"
#include "platform/display/DisplayNode.hpp"
#include "platform/ui/ComboBox.hpp"
#include "platform/ui/Style.hpp"
#include "platform/ui/UiEvents.hpp"

namespace {

using platform::display::Bounds;
using platform::display::DisplayNode;
using platform::display::NodeEvent;
using platform::ui::ComboBox;
using platform::ui::UiEvents;

// A root with one container, in which the tests place their combo boxes. The container is moved
// away from the origin so that a mix-up between its coordinates and the root's would show. The
// style is reset first because it is shared by all tests.
struct Tree {
  Tree() {
    platform::ui::Style::reset();
    container->x = 50;
    container->y = 60;
    root->addChild(container);
  }
  std::shared_ptr<DisplayNode> root = std::make_shared<DisplayNode>("root");
  std::shared_ptr<DisplayNode> container = std::make_shared<DisplayNode>("container");
  const Bounds area{0, 80, 1170, 2412};
};

TEST(ComboBox, WithoutItemsItShowsItsDefaultTextAndOpensOverItsRectangle) {
  Tree t;
  auto box = ComboBox::create(t.container.get(), 5, 6, "", {}, t.area);
  // The size below is the default one, as create() is given only a position.
  EXPECT_EQ(box->text(), "");
  EXPECT_EQ(box->width(), 100);
  EXPECT_EQ(box->height(), 22);
  box->open();
  ASSERT_TRUE(box->isOpen());
  const auto& list = box->openList();
  EXPECT_EQ(list->parent(), t.root.get());
  // Measured in the root's coordinates, so neither the container's offset nor the box's own
  // position may shift the list.
  EXPECT_EQ(list->getBounds(*t.root), t.area);
  EXPECT_TRUE(list->items().empty());
  box->select(0);  // nothing to choose
  // Choosing from an empty list leaves the index at -1 and the list open.
  EXPECT_EQ(box->selectedIndex(), -1);
  EXPECT_TRUE(box->isOpen());
}

TEST(ComboBox, ChoosingInTheOpenListSelectsClosesAndRaisesSelect) {
  Tree t;
  std::vector<lang::Int> chosen;
  auto box = ComboBox::create(t.container.get(), 0, 0, "a", {"a", "b", "c"}, t.area, [&](const NodeEvent& e) {
    EXPECT_EQ(e.type, UiEvents::kSelect);
    // A marker that is neither an index nor the -1 for no choice, so the log tells the two
    // listeners apart.
    chosen.push_back(-2);
  });
  box->addEventListener(std::string(UiEvents::kSelect),
                        [&](const NodeEvent&) { chosen.push_back(box->selectedIndex()); });
  EXPECT_EQ(box->text(), "a");
  // The default text equals the first item, yet that does not count as a choice.
  EXPECT_EQ(box->selectedIndex(), -1);
  box->open();
  // A copy of the pointer, so the list can still be examined after the box has closed it.
  auto list = box->openList();
  list->select(2);
  // The listener given to create() runs before the one added later.
  EXPECT_EQ(chosen, (std::vector<lang::Int>{-2, 2}));
  EXPECT_EQ(box->text(), "c");
  EXPECT_FALSE(box->isOpen());
  EXPECT_TRUE(list->disposed());
  // Only the container is left: the closed list has been taken off the root.
  EXPECT_EQ(t.root->children().size(), 1u);
  // The closed list chooses nothing more for the box.
  list->select(1);
  EXPECT_EQ(box->selectedIndex(), 2);
  // Opened again: a new list showing the choice.
  box->open();
  EXPECT_EQ(box->openList()->selectedIndex(), 2);
}

TEST(ComboBox, DisposingTheBoxDisposesItsOpenList) {
  Tree t;
  auto box = ComboBox::create(t.container.get(), 0, 0, "", {"a"}, t.area);
  box->open();
  // Held here so that its disposal can be checked once the box is gone.
  auto list = box->openList();
  box->dispose();
  EXPECT_TRUE(box->disposed());
  EXPECT_TRUE(list->disposed());
  EXPECT_TRUE(t.container->children().empty());
  // The list hangs on the root and not below the box, so the box has to remove it there itself.
  EXPECT_EQ(t.root->children().size(), 1u);
}

}  // namespace
