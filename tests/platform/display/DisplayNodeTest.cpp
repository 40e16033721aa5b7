// Display nodes: plain events heard only on the node raised on, the
// rectangle a node covers seen from another node, shapes' fills.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/display/Bounds.hpp"
#include "platform/display/DisplayContainer.hpp"
#include "platform/display/DisplayNode.hpp"
#include "platform/display/ShapeNode.hpp"

namespace {

using platform::display::Bounds;
using platform::display::DisplayNode;
using platform::display::NodeEvent;
using platform::display::ShapeNode;

TEST(DisplayNode, EventsReachTheListenersOfTheirTypeOnTheirNodeOnly) {
  auto parent = std::make_shared<DisplayNode>();
  auto child = std::make_shared<DisplayNode>();
  parent->addChild(child);
  std::vector<std::string> heard;
  DisplayNode::EventListenerId second = 0;
  child->addEventListener("ping", [&](const NodeEvent& e) {
    heard.push_back("first " + e.type);
    child->removeEventListener(second);  // removed meanwhile: not called
  });
  second = child->addEventListener("ping", [&](const NodeEvent&) { heard.push_back("second"); });
  child->addEventListener("pong", [&](const NodeEvent&) { heard.push_back("pong"); });
  parent->addEventListener("ping", [&](const NodeEvent&) { heard.push_back("parent"); });

  child->dispatchEvent({"ping"});
  EXPECT_EQ(heard, std::vector<std::string>{"first ping"});
  EXPECT_EQ(child->eventListenerCount("ping"), 1u);
  child->dispatchEvent({"key", 13});
  child->removeEventListener(12345);  // unknown: nothing
  EXPECT_EQ(heard.size(), 1u);
}

TEST(DisplayNode, BoundsFollowPositionsAndScalesAndKeepHiddenNodes) {
  auto root = std::make_shared<platform::display::HeadlessDisplayContainer>();
  auto layer = std::make_shared<DisplayNode>("layer");
  layer->x = 100;
  layer->y = 50;
  layer->scaleX = 2;
  layer->scaleY = 0.5;
  root->addChild(layer);
  auto a = std::make_shared<DisplayNode>("a", 10, 20);
  a->x = 5;
  a->y = 6;
  auto hidden = std::make_shared<DisplayNode>("hidden", 4, 4);
  hidden->x = 40;
  hidden->y = 60;
  hidden->visible = false;
  layer->addChild(a);
  layer->addChild(hidden);

  // In the layer's own coordinates: from a's corner to the hidden node's.
  EXPECT_EQ(layer->getBounds(*layer), (Bounds{5, 6, 39, 58}));
  // On the root: scaled and moved.
  EXPECT_EQ(layer->getBounds(*root), (Bounds{110, 53, 78, 29}));
  // Seen from a sibling moved by (100, 50): back in the layer's units but
  // for the scale.
  auto sibling = std::make_shared<DisplayNode>("sibling");
  sibling->x = 100;
  sibling->y = 50;
  root->addChild(sibling);
  EXPECT_EQ(layer->getBounds(*sibling), (Bounds{10, 3, 78, 29}));
  // A node covering nothing: an empty rectangle at its origin.
  auto empty = std::make_shared<DisplayNode>("empty");
  empty->x = 7;
  layer->addChild(empty);
  EXPECT_EQ(empty->getBounds(*root), (Bounds{114, 50, 0, 0}));
  // A child scaled horizontally counts in its parent's width.
  a->scaleX = 5;
  EXPECT_EQ(layer->width(), 55);
}

TEST(DisplayNode, AShapeCoversItsFillsAndIsFilledAnew) {
  auto root = std::make_shared<DisplayNode>("root");
  auto shape = std::make_shared<ShapeNode>("shape");
  shape->x = 10;
  root->addChild(shape);
  shape->fillRect({0, 0, 5, 5}, 0xFF0000, 0.5);
  shape->fillRect({20, -5, 5, 5}, 0x00FF00, 1);
  EXPECT_EQ(shape->getBounds(*root), (Bounds{10, -5, 25, 10}));
  shape->clear();
  shape->fillRect({1, 2, 3, 4}, 0x0000FF, 0.25);
  ASSERT_EQ(shape->fills().size(), 1u);
  EXPECT_EQ(shape->fills()[0], (ShapeNode::Fill{{1, 2, 3, 4}, 0x0000FF, 0.25}));
}

TEST(DisplayNode, TheDisplayRootIsANodeOfTheTree) {
  auto root = std::make_shared<platform::display::HeadlessDisplayContainer>();
  auto layer = std::make_shared<DisplayNode>("layer");
  root->addChild(layer);
  EXPECT_EQ(layer->parent(), root.get());
  layer->removeFromParent();
  EXPECT_TRUE(root->children().empty());
}

// A node whose end takes another node off its parent, as a combo box takes
// its open list off the root.
struct TakesOff final : DisplayNode {
  std::weak_ptr<DisplayNode> other;
  ~TakesOff() override {
    if (auto o = other.lock()) o->removeFromParent();
  }
};

TEST(DisplayNode, AParentsEndLeavesItsChildrenWithoutItAndMayBeTakenFromMeanwhile) {
  auto kept = std::make_shared<DisplayNode>("kept");
  std::weak_ptr<DisplayNode> held;
  {
    auto root = std::make_shared<DisplayNode>("root");
    auto first = std::make_shared<TakesOff>();
    auto second = std::make_shared<DisplayNode>("second");
    first->other = second;
    held = second;
    root->addChild(first);
    root->addChild(second);
    root->addChild(kept);
  }
  EXPECT_TRUE(held.expired());
  EXPECT_EQ(kept->parent(), nullptr);
  kept->removeFromParent();  // no parent left to reach
}

}  // namespace
