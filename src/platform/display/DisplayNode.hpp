#pragma once
// The display objects the battle view's drawn objects are made of, as far
// as they need them: a tree of nodes with visibility, position, vertical
// scale, pivot and bounds, a whole transformation matrix, an alpha and a
// blend mode name; an animation node that shows one frame (counted from 1)
// tinted by an RGB colour. On this machine there is no GPU: these nodes hold
// their state, which the headless client and the tests read.
//
// Every node also carries plain named events (NodeEvent), raised on it and
// heard only by its own listeners, and answers the rectangle its content
// covers in another node's coordinates (getBounds).
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/display/BlendModes.hpp"
#include "platform/display/Bounds.hpp"
#include "platform/display/Matrix2D.hpp"
#include "platform/display/NodeEvent.hpp"

namespace platform::display {

class DisplayNode {
 public:
  explicit DisplayNode(std::string name = {}, double width = 0, double height = 0)
      : name_(std::move(name)), width_(width), height_(height) {}
  virtual ~DisplayNode();
  DisplayNode(const DisplayNode&) = delete;
  DisplayNode& operator=(const DisplayNode&) = delete;

  // Appends the child on top of the others (moving it from a former parent).
  void addChild(const std::shared_ptr<DisplayNode>& child);
  // Removing a node that is not a child does nothing.
  void removeChild(const std::shared_ptr<DisplayNode>& child);
  void removeFromParent();
  // Removes the node from its parent and marks it released; released nodes
  // are never drawn again. A node that owns nodes outside its tree releases
  // them too.
  virtual void dispose();

  const std::vector<std::shared_ptr<DisplayNode>>& children() const noexcept { return children_; }
  DisplayNode* parent() const noexcept { return parent_; }
  bool disposed() const noexcept { return disposed_; }
  const std::string& name() const noexcept { return name_; }

  bool visible = true;
  double x = 0;
  double y = 0;
  double scaleX = 1;
  double scaleY = 1;
  double pivotX = 0;
  double pivotY = 0;
  // 0 transparent to 1 opaque.
  double alpha = 1;
  // A framework mode (BlendModes) or a registered one.
  std::string blendMode{BlendModes::AUTO};

  // The whole transformation as one matrix, kept apart from the position,
  // scale and pivot above. Each assignment is counted, so that a caller
  // that leaves an unchanged matrix alone can be seen doing so.
  const Matrix2D& transformationMatrix() const noexcept { return matrix_; }
  void setTransformationMatrix(const Matrix2D& m) noexcept {
    matrix_ = m;
    ++matrixAssignments_;
  }
  std::uint64_t matrixAssignments() const noexcept { return matrixAssignments_; }

  // The node's own size, or the extent of its children's when it has none:
  // from 0 to the farthest child's right and bottom edge.
  double width() const;
  double height() const;
  void setSize(double width, double height) noexcept {
    width_ = width;
    height_ = height;
  }

  // --- Plain events.
  using EventListenerId = std::uint64_t;
  using EventListener = std::function<void(const NodeEvent&)>;
  EventListenerId addEventListener(std::string type, EventListener listener);
  // Removing an unknown id does nothing.
  void removeEventListener(EventListenerId id);
  // Calls the listeners of the event's type registered when it began, in
  // the order they were added; one removed meanwhile is not called.
  void dispatchEvent(const NodeEvent& event);
  std::size_t eventListenerCount(std::string_view type) const;

  // --- Bounds.
  // The rectangle the node and its descendants cover (hidden ones too), in
  // the coordinates of `target`, a node of the same tree: positions and
  // scales are followed; the pivot and the whole matrix, which only the
  // drawn objects use, are not. A node that covers nothing gives an empty
  // rectangle at its origin.
  Bounds getBounds(const DisplayNode& target) const;

 protected:
  // What the node itself covers, in its own coordinates: its own size from
  // the origin (nothing without one).
  virtual Bounds contentBounds() const;

 private:
  struct Listener {
    EventListenerId id;
    std::string type;
    std::shared_ptr<EventListener> func;
  };
  void detach(const DisplayNode* child);
  // The node's content and its descendants', in its own coordinates.
  Bounds localBounds() const;
  std::string name_;
  double width_;
  double height_;
  DisplayNode* parent_ = nullptr;
  std::vector<std::shared_ptr<DisplayNode>> children_;
  bool disposed_ = false;
  Matrix2D matrix_;
  std::uint64_t matrixAssignments_ = 0;
  std::vector<Listener> listeners_;
  EventListenerId nextListenerId_ = 1;
};

class AnimationNode final : public DisplayNode {
 public:
  using DisplayNode::DisplayNode;
  // The tint multiplied into the animation (0xFFFFFF leaves it unchanged).
  void set_color(std::uint32_t rgb) noexcept { color_ = rgb; }
  std::uint32_t color() const noexcept { return color_; }
  // Shows frame n (counted from 1) and stops there.
  void gotoAndStop(int frame) noexcept { frame_ = frame; }
  int currentFrame() const noexcept { return frame_; }

 private:
  std::uint32_t color_ = 0xFFFFFF;
  int frame_ = 1;
};

}  // namespace platform::display
