#pragma once
// The display object of a cut-out animation. At construction it makes every
// display object it can ever show at once: for each layout image as many
// copies as the layout's maximum number (from the asset provider), for each
// movie clip as many nested parts animations (slots) as its maximum number,
// made hidden. A frame request makes nothing: its image provider walks the
// frame's chain of part states, places the objects and puts the mesh list
// into draw order; the animation draws the first visibleMeshCount entries
// itself, straight into the painter's batching when every entry is a mesh
// whose style batches with the first.
//
// Objects are numbered in the order they were made (which is also the
// order of the container's children); the mesh list holds those numbers in
// draw order. Parts are placed by their whole transformation matrix, which
// is what drawing, bounds and hit testing read of them.
//
// An animation whose construction would make more than
// PartsObjectBudget::kMostDisplayObjects objects is refused before anything
// is made. Layouts are shared and must outlive the animation: the keeper
// holds them.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "lang/Int.hpp"
#include "platform/display/Bounds.hpp"
#include "platform/display/DisplayNode.hpp"
#include "platform/display/Mesh.hpp"
#include "platform/display/MeshStyle.hpp"
#include "platform/display/Painter.hpp"
#include "velmiro/animation/Animation.hpp"
#include "velmiro/animation/IPartsAssetProvider.hpp"
#include "velmiro/animation/parts/GraphicsSource.hpp"
#include "velmiro/animation/parts/LayoutImage.hpp"
#include "velmiro/animation/parts/PartsAnimationImageProvider.hpp"
#include "velmiro/animation/parts/PartsAnimationSource.hpp"
#include "velmiro/movie/MovieSource.hpp"

namespace velmiro::animation::parts {

class PartsAnimation : public Animation {
 public:
  // What one parts animation is made of; every reference points into the
  // layout that `keeper` holds.
  struct Layout {
    const GraphicsSource* source;
    const std::vector<LayoutImage>* images;
    const std::vector<GraphicsSource>* graphics;
    const std::vector<movie::MovieSource>* movieClips;
    double defaultScale;
    const std::vector<lang::Int>* imageMaxNumbers;
    const std::vector<lang::Int>* movieMaxNumbers;
    std::shared_ptr<const void> keeper;
  };

  // path: none for the slots of a movie clip.
  PartsAnimation(std::optional<std::string> path, const Layout& layout, std::shared_ptr<IPartsAssetProvider> provider);
  ~PartsAnimation() override;

  // The animation of the layout's first graphic, not yet on any frame.
  static std::shared_ptr<PartsAnimation> fromSource(const std::shared_ptr<const PartsAnimationSource>& source,
                                                    const std::shared_ptr<IPartsAssetProvider>& provider);
  // The layout of a parts source, graphics[0] on top.
  static Layout layoutOf(const std::shared_ptr<const PartsAnimationSource>& source);

  // Books the frame while hidden, else shows it (not forced).
  void gotoAndStop(lang::Int frame) override;
  // The frame change: a frame outside 1 to the frame count, and unless
  // forced the current frame, change nothing; a frame whose chain is the
  // previous frame's, in a layout without any movie clip, is skipped too.
  void _gotoAndStop(lang::Int frame, bool force);

  void render(platform::display::Painter& painter) override;
  using DisplayNode::getBounds;
  // The drawn meshes' vertex rectangles under their matrices, in the
  // target's space (none: the tree's root); into `result` when given.
  platform::display::Bounds getBounds(const DisplayNode* target, platform::display::Bounds* result = nullptr) const;
  // This animation, when visible and touchable and the point lies inside
  // its bounds in its own space; never a part.
  DisplayNode* hitTest(double px, double py) override;

  void white(bool on) override;
  void red(bool on) override;
  void black(double level) override;
  lang::Int set_color(lang::Int color) override;
  void setDefaultColorOffset(double r, double g, double b) override;
  std::shared_ptr<platform::display::MeshStyle> set_style(std::shared_ptr<platform::display::MeshStyle> style) override;
  std::string set_smoothing(std::string_view smoothing) override;
  // Stored and given back; drawing snaps with the painter's pixel size.
  double set_pixelSnapScale(double scale) override;
  double get_pixelSnapScale() const override { return pixelSnapScale_; }
  std::string get_path() const override { return path_.value_or(std::string()); }

  // --- What the image provider and movie elements work with.
  const std::vector<GraphicsSource>& graphics() const noexcept { return *layout_.graphics; }
  const GraphicsSource& source() const noexcept { return *layout_.source; }
  platform::display::DisplayNode& objectAt(lang::Int object) const noexcept {
    return *objects_[static_cast<std::size_t>(object)].node;
  }
  lang::Int objectCount() const noexcept { return static_cast<lang::Int>(objects_.size()); }
  // The object drawn at a position of the mesh list.
  platform::display::DisplayNode& meshAt(lang::Int position) const noexcept {
    return objectAt(meshes_[static_cast<std::size_t>(position)]);
  }
  // Puts the object at the position, the object there taking its old one.
  void moveToPosition(lang::Int object, lang::Int position) noexcept {
    const lang::Int from = meshIndex_[static_cast<std::size_t>(object)];
    if (from == position) return;
    const lang::Int other = meshes_[static_cast<std::size_t>(position)];
    meshes_[static_cast<std::size_t>(from)] = other;
    meshIndex_[static_cast<std::size_t>(other)] = from;
    meshes_[static_cast<std::size_t>(position)] = object;
    meshIndex_[static_cast<std::size_t>(object)] = position;
  }
  PartsAnimationImageProvider& imageProvider() noexcept { return *imageProvider_; }

  lang::Int currentFrame() const noexcept { return currentFrame_; }
  lang::Int visibleMeshCount() const noexcept { return visibleMeshCount_; }
  bool batchable() const noexcept { return batchable_; }
  // Set by every frame request that re-placed the parts.
  bool updated = false;
  // The root place of nested clip occurrences.
  double place;

 private:
  struct Entry {
    platform::display::DisplayNode* node;
    platform::display::Mesh* mesh;  // none for a nested animation or another object
  };
  lang::Int addMesh(const std::shared_ptr<platform::display::DisplayNode>& object);
  void updateBatchable();
  // Asks for the memory laying out a frame touches.
  void prefetchParts() const noexcept;
  void renderBatched(platform::display::Painter& painter);
  void renderUnbatched(platform::display::Painter& painter);

  std::optional<std::string> path_;
  Layout layout_;
  std::unique_ptr<PartsAnimationImageProvider> imageProvider_;
  std::vector<Entry> objects_;
  std::vector<lang::Int> meshes_;
  std::vector<lang::Int> meshIndex_;
  lang::Int currentFrame_ = -1;
  lang::Int visibleMeshCount_ = 0;
  bool batchable_ = true;
  std::shared_ptr<platform::display::MeshStyle> previousStyle_;
  std::optional<std::string> previousSmoothing_;
  lang::Int previousColor_ = 0;
  double pixelSnapScale_ = 1;
};

}  // namespace velmiro::animation::parts
