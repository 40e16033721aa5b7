#include "platform/display/DisplayNode.hpp"

#include <algorithm>

namespace platform::display {

void DisplayNode::addChild(const std::shared_ptr<DisplayNode>& child) {
  if (!child || child.get() == this) return;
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
  for (const auto& c : children_) w = std::max(w, c->x + c->width());
  return w;
}

double DisplayNode::height() const {
  if (height_ > 0 || children_.empty()) return height_;
  double h = 0;
  for (const auto& c : children_) h = std::max(h, c->y + c->height() * c->scaleY);
  return h;
}

}  // namespace platform::display
