/*
 * Keeps the display tree, in which a parent owns its children and a child holds a plain pointer
 * back, and works out sizes, bounds, matrices, drawing and hit tests by walking it. Two kinds of
 * coordinate mapping live here: the bounds functions follow position and scale alone, while
 * drawing, hit tests and getTransformationMatrix go through drawingMatrix. Property changes climb
 * the parent pointers as frame stamps; rendering goes down the children in list order, and hit
 * testing in reverse.
 */
#include "platform/display/DisplayNode.hpp"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "platform/display/MatrixUtil.hpp"
#include "platform/display/Painter.hpp"

namespace platform::display {

// The children are let go of from a list of their own, each first told it has
// no parent: a child's end may take another node off this one (a combo box
// takes its open list off the root), and a child that lives on must not keep
// a pointer to a node that is gone.
DisplayNode::~DisplayNode() {
  std::vector<std::shared_ptr<DisplayNode>> children = std::move(children_);
  children_.clear();
  for (const auto& c : children) c->parent_ = nullptr;
}

void DisplayNode::addChild(const std::shared_ptr<DisplayNode>& child) {
  if (!child || child.get() == this) return;
  // This also runs when the child is already in this node's list, so adding it again moves it to
  // the top instead of listing it twice.
  child->removeFromParent();
  child->parent_ = this;
  children_.push_back(child);
}

void DisplayNode::removeChild(const std::shared_ptr<DisplayNode>& child) { detach(child.get()); }

void DisplayNode::detach(const DisplayNode* child) {
  const auto it = std::find_if(children_.begin(), children_.end(), [&](const auto& c) { return c.get() == child; });
  if (it == children_.end()) return;
  (*it)->parent_ = nullptr;
  children_.erase(it);
}

void DisplayNode::removeFromParent() {
  if (parent_ != nullptr) parent_->detach(this);
}

void DisplayNode::dispose() {
  disposed_ = true;
  removeFromParent();  // last: the parent may have held the only reference
}

double DisplayNode::width() const {
  if (width_ > 0 || children_.empty()) return width_;
  double w = 0;
  // A child at x 10 with width 20 and scaleX 2 reaches 10 + 40 = 50. The maximum starts at 0, so
  // children lying wholly to the left add nothing.
  for (const auto& c : children_) w = std::max(w, c->x + c->width() * c->scaleX);
  return w;
}

double DisplayNode::height() const {
  if (height_ > 0 || children_.empty()) return height_;
  double h = 0;
  for (const auto& c : children_) h = std::max(h, c->y + c->height() * c->scaleY);
  return h;
}

DisplayNode::EventListenerId DisplayNode::addEventListener(std::string type, EventListener listener) {
  const EventListenerId id = nextListenerId_++;
  listeners_.push_back({id, std::move(type), std::make_shared<EventListener>(std::move(listener))});
  return id;
}

void DisplayNode::removeEventListener(EventListenerId id) {
  std::erase_if(listeners_, [id](const Listener& l) { return l.id == id; });
}

void DisplayNode::dispatchEvent(const NodeEvent& event) {
  // Listeners may change the list while it is walked, so the walk uses a copy, whose shared
  // functions also outlive their own removal.
  const auto snapshot = listeners_;
  for (const auto& l : snapshot) {
    if (l.type != event.type) continue;
    const bool still =
        std::any_of(listeners_.begin(), listeners_.end(), [&](const Listener& x) { return x.id == l.id; });
    if (still) (*l.func)(event);
  }
}

std::size_t DisplayNode::eventListenerCount(std::string_view type) const {
  return static_cast<std::size_t>(
      std::count_if(listeners_.begin(), listeners_.end(), [&](const Listener& l) { return l.type == type; }));
}

namespace {

// A rectangle of a child's coordinates in its parent's.
Bounds toParent(const DisplayNode& node, const Bounds& b) {
  // A negative scale swaps the edges, hence the min and abs: x 0, width 10 in a node at x 5 with
  // scaleX -1 maps to 5 and -5, giving left -5 and width 10.
  const double x0 = node.x + b.x * node.scaleX;
  const double x1 = node.x + b.right() * node.scaleX;
  const double y0 = node.y + b.y * node.scaleY;
  const double y1 = node.y + b.bottom() * node.scaleY;
  return {std::min(x0, x1), std::min(y0, y1), std::abs(x1 - x0), std::abs(y1 - y0)};
}

// A rectangle of a parent's coordinates in its child's; a child scaled to
// nothing sees nothing of it.
Bounds fromParent(const DisplayNode& node, const Bounds& b) {
  if (node.scaleX == 0 || node.scaleY == 0) return {};
  const double x0 = (b.x - node.x) / node.scaleX;
  const double x1 = (b.right() - node.x) / node.scaleX;
  const double y0 = (b.y - node.y) / node.scaleY;
  const double y1 = (b.bottom() - node.y) / node.scaleY;
  return {std::min(x0, x1), std::min(y0, y1), std::abs(x1 - x0), std::abs(y1 - y0)};
}

}  // namespace

Bounds DisplayNode::contentBounds() const { return {0, 0, width_, height_}; }

Bounds DisplayNode::localBounds() const {
  Bounds b = contentBounds();
  for (const auto& c : children_) b = b.unite(toParent(*c, c->localBounds()));
  return b;
}

Bounds DisplayNode::getBounds(const DisplayNode& target) const {
  Bounds b = localBounds();
  // An empty rectangle may still have an offset or one nonzero side; resetting it makes the result
  // start from the node's origin.
  if (b.empty()) b = {0, 0, 0, 0};
  // Climbs to the root's space, then goes down to the target. The chain is collected from the
  // target upwards, so it is walked backwards to undo the outermost placement first. Neither loop
  // applies the root's own position and scale.
  for (const DisplayNode* n = this; n->parent_ != nullptr; n = n->parent_) b = toParent(*n, b);
  std::vector<const DisplayNode*> chain;
  for (const DisplayNode* n = &target; n->parent_ != nullptr; n = n->parent_) chain.push_back(n);
  for (auto it = chain.rbegin(); it != chain.rend(); ++it) b = fromParent(**it, b);
  return b;
}

Matrix2D DisplayNode::drawingMatrix() const noexcept {
  const double sx = scaleX;
  const double sy = scaleY;
  // The translation puts the pivot on the node's position: with x 100, pivotX 10 and scaleX 2 it
  // is 80, so point 10 lands at 2·10 + 80 = 100.
  const Matrix2D place{sx, 0, 0, sy, x - pivotX * sx, y - pivotY * sy};
  return MatrixUtil::concat(matrix_, place);
}

Matrix2D DisplayNode::getTransformationMatrix(const DisplayNode* target) const {
  Matrix2D up;
  // If the target is this node or an ancestor, the climb stops there and the target's own matrix
  // is left out; otherwise it runs through the root, whose matrix is included.
  for (const DisplayNode* n = this; n != nullptr && n != target; n = n->parent_) {
    up = MatrixUtil::concat(up, n->drawingMatrix());
  }
  if (target == nullptr) return up;
  // The target's own matrices up to the root, undone.
  bool below = false;
  for (const DisplayNode* n = this; n != nullptr; n = n->parent_) below = below || n == target;
  if (below) return up;
  Matrix2D targetUp;
  for (const DisplayNode* n = target; n != nullptr; n = n->parent_) {
    targetUp = MatrixUtil::concat(targetUp, n->drawingMatrix());
  }
  // Both products end above the root, so applying the target's inverse after this node's climb
  // cancels the ancestors they share and ends in the target's space.
  MatrixUtil::invert(targetUp);
  return MatrixUtil::concat(up, targetUp);
}

void DisplayNode::setRequiresRedraw() {
  const std::int32_t frame = Painter::currentFrameID();
  lastParentOrSelfChangeFrameID = frame;
  // The climb stops at the first ancestor already stamped with this frame, so repeated changes in
  // one frame don't walk to the root each time.
  for (DisplayNode* p = parent_; p != nullptr && p->lastChildChangeFrameID != frame; p = p->parent_) {
    p->lastChildChangeFrameID = frame;
  }
}

void DisplayNode::render(Painter& painter) {
  for (const auto& child : children_) {
    if (!child->visible || child->disposed_) continue;
    painter.pushState();
    RenderState& state = painter.state();
    // The child's matrix applies first, then the one inherited from the parents. Alpha multiplies
    // down the tree, so 0.5 inside 0.5 draws at 0.25, while an automatic blend mode leaves the
    // inherited one in place.
    state.modelviewMatrix = MatrixUtil::concat(child->drawingMatrix(), state.modelviewMatrix);
    state.alpha *= child->alpha;
    if (child->blendMode.get() != BlendModes::AUTO) state.blendMode = child->blendMode.get();
    child->render(painter);
    painter.popState();
  }
}

DisplayNode* DisplayNode::hitTest(double px, double py) {
  if (!visible || !touchable) return nullptr;
  // Later children are drawn over earlier ones, so they are asked first. A child is asked even
  // when the point lies outside this node's own size.
  for (auto it = children_.rbegin(); it != children_.rend(); ++it) {
    Matrix2D toChild = (*it)->drawingMatrix();
    MatrixUtil::invert(toChild);
    const double cx = toChild.a * px + toChild.c * py + toChild.tx;
    const double cy = toChild.b * px + toChild.d * py + toChild.ty;
    if (DisplayNode* hit = (*it)->hitTest(cx, cy)) return hit;
  }
  // The far edges are excluded: width 10 accepts 0 up to, but not including, 10. The stored size
  // counts here, not the extent width() derives from children, so a container without a size is
  // hit only through them.
  return px >= 0 && py >= 0 && px < width_ && py < height_ ? this : nullptr;
}

}  // namespace platform::display
