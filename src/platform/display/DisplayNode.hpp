#pragma once
// The display objects the battle view's drawn objects are made of, as far
// as they need them: a tree of nodes with visibility, position, scale,
// pivot and bounds, a whole transformation matrix, an alpha, a blend mode
// name, a filter and a mask. On this machine there is no GPU: these nodes
// hold their state, which the headless client and the tests read, and
// "draw" into a Painter that records what it was given.
//
// Every change of a drawing property (the DrawingProperty members, the
// whole matrix) raises the node's redraw notification, setRequiresRedraw,
// which subclasses may extend; it stamps the node and its ancestors with
// the painter's current frame id, which the render cache reads.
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

#include "platform/display/BatchToken.hpp"
#include "platform/display/BlendModes.hpp"
#include "platform/display/Bounds.hpp"
#include "platform/display/DrawingProperty.hpp"
#include "platform/display/Matrix2D.hpp"
#include "platform/display/NodeEvent.hpp"

namespace platform::display {

class FragmentFilter;
class Painter;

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

  template <class T>
  using Property = DrawingProperty<DisplayNode, T>;

  Property<bool> visible{*this, true};
  Property<double> x{*this, 0.0};
  Property<double> y{*this, 0.0};
  Property<double> scaleX{*this, 1.0};
  Property<double> scaleY{*this, 1.0};
  Property<double> pivotX{*this, 0.0};
  Property<double> pivotY{*this, 0.0};
  // 0 transparent to 1 opaque.
  Property<double> alpha{*this, 1.0};
  // A framework mode (BlendModes) or a registered one.
  Property<std::string> blendMode{*this, std::string(BlendModes::AUTO)};
  // Drawn in place of the node when set (none: the node itself).
  Property<std::shared_ptr<FragmentFilter>> filter{*this, nullptr};
  // The node whose shape limits where this one is drawn (none: no mask).
  Property<std::shared_ptr<DisplayNode>> mask{*this, nullptr};
  // Whether touches may reach the node; not a drawing property.
  bool touchable = true;

  // The whole transformation as one matrix, kept apart from the position,
  // scale and pivot above. Each assignment is counted, so that a caller
  // that leaves an unchanged matrix alone can be seen doing so.
  const Matrix2D& transformationMatrix() const noexcept { return matrix_; }
  void setTransformationMatrix(const Matrix2D& m) {
    matrix_ = m;
    ++matrixAssignments_;
    setRequiresRedraw();
  }
  std::uint64_t matrixAssignments() const noexcept { return matrixAssignments_; }
  // What drawing puts on the node's content: the whole matrix, followed by
  // the pivot, scale and position (p -> position + scale·(whole(p) - pivot)).
  Matrix2D drawingMatrix() const noexcept;
  // The drawing matrices from this node's space up to `target`'s space (a
  // node of the same tree; none: the tree's root).
  Matrix2D getTransformationMatrix(const DisplayNode* target) const;

  // --- Drawing.
  // The redraw notification: stamps the node with the painter's current
  // frame id and its ancestors as having a changed child.
  virtual void setRequiresRedraw();
  // Draws the node's content into the painter, whose state already holds
  // the node's own matrix, alpha and blend mode. A container draws its
  // visible children, each in a pushed state of its own.
  virtual void render(Painter& painter);
  // The node under a point of its own space, or none: a hidden or
  // untouchable node answers none; otherwise the topmost child that
  // answers, else the node itself when the point lies in its own size.
  virtual DisplayNode* hitTest(double px, double py);

  // The render cache's bookkeeping, as the framework keeps it per node.
  std::int32_t lastParentOrSelfChangeFrameID = 0;
  std::int32_t lastChildChangeFrameID = 0;
  std::int32_t tokenFrameID = 0;
  BatchToken pushToken;
  BatchToken popToken;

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

}  // namespace platform::display
