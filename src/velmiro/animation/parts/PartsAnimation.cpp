/*
 * Builds its display objects once in the constructor and from then on only rearranges them. A
 * frame request runs from gotoAndStop to _gotoAndStop, where the image provider places the parts,
 * reorders the shared mesh list and returns how many entries to draw. Drawing and bounds then read
 * just that many entries from the front of the list, so both depend on the last completed frame
 * change. updateBatchable decides which of the two drawing paths is taken. Appearance requests are
 * passed on to the provider, mostly after a check that the value is new.
 */
#include "velmiro/animation/parts/PartsAnimation.hpp"

#include <utility>

#include "lang/TextError.hpp"
#include "platform/display/BlendModes.hpp"
#include "platform/display/FragmentFilter.hpp"
#include "platform/display/Image.hpp"
#include "platform/display/Matrix2D.hpp"
#include "platform/display/MatrixUtil.hpp"
#include "platform/display/RenderState.hpp"
#include "platform/display/TextureSmoothing.hpp"
#include "velmiro/animation/parts/PartsAnimationMovieElementPlace.hpp"
#include "velmiro/animation/parts/PartsObjectBudget.hpp"
#include "velmiro/movie/PartsAnimationMovieElement.hpp"

namespace velmiro::animation::parts {

using platform::display::BatchToken;
using platform::display::BlendModes;
using platform::display::Bounds;
using platform::display::DisplayNode;
using platform::display::Matrix2D;
using platform::display::MatrixUtil;
using platform::display::Mesh;
using platform::display::MeshStyle;
using platform::display::Painter;
using platform::display::RenderState;

namespace {

// Scratch of the drawing and bounds, shared by every animation: one thread
// draws, and each holds values only during one call.
BatchToken sCacheToken;

// A negative number would wrap to a huge index, so callers rule it out first.
std::size_t at(lang::Int i) { return static_cast<std::size_t>(i); }

}  // namespace

// The order matters: all images come before all clips, and object numbers follow that order. With
// 3 copies of image 0 and 2 of image 1, the images start at objects 0 and 3 and the first clip's
// slots at 5.
PartsAnimation::PartsAnimation(std::optional<std::string> path, const Layout& layout,
                               std::shared_ptr<IPartsAssetProvider> provider)
    : Animation(layout.defaultScale),
      place(PartsAnimationMovieElementPlace::_new()),
      path_(std::move(path)),
      layout_(layout) {
  if (layout.source == nullptr || layout.images == nullptr || layout.graphics == nullptr ||
      layout.movieClips == nullptr || layout.imageMaxNumbers == nullptr || layout.movieMaxNumbers == nullptr) {
    throw lang::TextError("a parts animation needs its whole layout");
  }
  const auto& images = *layout.images;
  const auto& clips = *layout.movieClips;
  const auto& imageMax = *layout.imageMaxNumbers;
  const auto& movieMax = *layout.movieMaxNumbers;
  PartsObjectBudget::check(path_.value_or(std::string("(movie clip)")), imageMax, movieMax, clips);
  // imageProvider_ is still null here. The setter requests frame -1, which equals currentFrame_,
  // so the request ends (or is booked while hidden) before it reaches the provider.
  set_pixelSnapScale(1);
  imageProvider_ = std::make_unique<PartsAnimationImageProvider>(*this);
  colorKind = kColorNone;

  for (std::size_t i = 0; i < images.size(); ++i) {
    const lang::Int n = i < imageMax.size() ? imageMax[i] : 0;
    // A null element keeps the provider's list in step with the layout: element i belongs to image
    // i even when that image has no copies.
    if (n <= 0) {
      imageProvider_->images.emplace_back();
      continue;
    }
    std::vector<std::shared_ptr<DisplayNode>> copies;
    copies.reserve(at(n));
    // Read before the loop adds anything, so it is the number of this image's first copy; the rest
    // follow without a gap.
    const lang::Int first = objectCount();
    for (lang::Int k = 0; k < n; ++k) {
      std::shared_ptr<DisplayNode> copy = provider->getImage(images[i].p);
      if (!copy) throw lang::TextError("the asset provider gave no image for " + images[i].p);
      if (!images[i].s) {
        if (auto* image = dynamic_cast<platform::display::Image*>(copy.get())) {
          if (image->textureSmoothing() != platform::display::TextureSmoothing::NONE) {
            image->setTextureSmoothing(platform::display::TextureSmoothing::NONE);
          }
        }
      }
      addChild(copy);
      addMesh(copy);
      // Moved last, because addChild and addMesh still need the pointer. addMesh stores only a
      // bare pointer; the element built from these copies shares ownership of the objects.
      copies.push_back(std::move(copy));
    }
    imageProvider_->images.push_back(std::make_unique<PartsAnimationImageElement>(std::move(copies), first));
  }

  for (std::size_t j = 0; j < clips.size(); ++j) {
    const lang::Int n = j < movieMax.size() ? movieMax[j] : 0;
    if (n <= 0) {
      imageProvider_->movies.emplace_back();
      continue;
    }
    auto element = std::make_unique<movie::PartsAnimationMovieElement>(clips[j], layout, n, provider, objectCount());
    // A slot is no mesh, so a single one makes addMesh turn batchable_ off, and this animation
    // draws unbatched from then on.
    for (const auto& slot : element->animations) {
      addChild(slot);
      addMesh(slot);
    }
    imageProvider_->movies.push_back(std::move(element));
  }

  // Needs the complete object list, so it comes after both loops.
  updateBatchable();
  setRequiresRedraw();
}

PartsAnimation::~PartsAnimation() = default;

PartsAnimation::Layout PartsAnimation::layoutOf(const std::shared_ptr<const PartsAnimationSource>& source) {
  if (!source) throw lang::TextError("a parts animation needs its source");
  // front() below needs at least one graphic. The source also goes in as the keeper, since the
  // other fields merely point into it.
  if (source->graphics.empty()) throw lang::TextError(source->path + ": the layout has no graphic");
  return Layout{&source->graphics.front(), &source->images,          &source->graphics,        &source->movieClips,
                source->defaultScale,      &source->imageMaxNumbers, &source->movieMaxNumbers, source};
}

std::shared_ptr<PartsAnimation> PartsAnimation::fromSource(const std::shared_ptr<const PartsAnimationSource>& source,
                                                           const std::shared_ptr<IPartsAssetProvider>& provider) {
  const Layout layout = layoutOf(source);
  return std::make_shared<PartsAnimation>(source->path, layout, provider);
}

// meshes_ maps position to object and meshIndex_ maps object to position; each must stay the
// inverse of the other. Both start as 0, 1, 2 and so on. Moving object 2 to position 0 then swaps
// it with object 0, and both lists read 2, 1, 0.
lang::Int PartsAnimation::addMesh(const std::shared_ptr<DisplayNode>& object) {
  const lang::Int number = objectCount();
  auto* mesh = dynamic_cast<Mesh*>(object.get());
  objects_.push_back({object.get(), mesh});
  meshIndex_.push_back(static_cast<lang::Int>(meshes_.size()));
  meshes_.push_back(number);
  if (mesh == nullptr) batchable_ = false;
  return number;
}

// Checks every object made, not just those now drawn, so the answer holds whichever parts a later
// frame shows. It can only turn batching off: once batchable_ is false, nothing turns it on again.
void PartsAnimation::updateBatchable() {
  if (!batchable_ || meshes_.empty()) return;
  const Mesh* first = objects_[at(meshes_.front())].mesh;
  for (const lang::Int object : meshes_) {
    const Mesh* mesh = objects_[at(object)].mesh;
    if (first == nullptr || mesh == nullptr || !first->style()->canBatchWith(*mesh->style())) {
      batchable_ = false;
      return;
    }
  }
}

void PartsAnimation::gotoAndStop(lang::Int frame) {
  if (!visible) {
    // A later request while hidden overwrites this one, so only the last is kept and no layout
    // work is done.
    bookedFrame = frame;
    return;
  }
  _gotoAndStop(frame, false);
}

void PartsAnimation::_gotoAndStop(lang::Int frame, bool force) {
  if (!force && frame == currentFrame_) return;
  const GraphicsSource& top = *layout_.source;
  const lang::Int k = frame - 1;
  // Frames count from 1. With 10 frames, frame 1 is index 0 and frame 10 is index 9, while 0 and
  // 11 leave everything as it was, currentFrame_ included.
  if (k < 0 || at(k) >= top.frames().size()) return;
  const lang::Int previous = currentFrame_ - 1;
  currentFrame_ = frame;
  // Chains are compared by address. On the first frame previous is -2, so there is nothing to
  // compare and the layout runs. The movies list has an entry for each clip, even an unused one,
  // so any clip in the layout rules out this shortcut. currentFrame_ has already moved on by now.
  if (previous >= 0 && top.frames()[at(k)].get() == top.frames()[at(previous)].get() &&
      imageProvider_->movies.empty()) {
    return;
  }
  updated = true;
  setRequiresRedraw();
  // Must come before moveImages: it reads the visible count and mesh order of the frame before,
  // which moveImages replaces.
  prefetchParts();
  visibleMeshCount_ = imageProvider_->moveImages(top.frames()[at(k)].get(), 1, 0, 0, 1, 0, 0, 1, 0, 0, place);
  // Comes after the whole chain is placed, when the number of copies used by the frame is known.
  imageProvider_->completeUpdate();
}

void PartsAnimation::prefetchParts() const noexcept {
  // Laying out reads and writes the objects part by part, each at the end
  // of a long chain of work; asked for all at once first, their memory
  // arrives side by side instead of one object after another. Frames
  // mostly show what the frame before showed: its objects are asked for,
  // the lines of the object's class, its alpha and blend mode and its
  // whole matrix; then each image element's counts.
  for (lang::Int i = 0; i < visibleMeshCount_; ++i) {
    const DisplayNode* node = objects_[at(meshes_[at(i)])].node;
    __builtin_prefetch(node);
    __builtin_prefetch(&node->alpha);
    const Matrix2D* matrix = &node->transformationMatrix();
    __builtin_prefetch(matrix);
    __builtin_prefetch(&matrix->ty);
  }
  // Some elements are null; prefetching a null address is only a hint and does not fault.
  for (const auto& element : imageProvider_->images) __builtin_prefetch(element.get());
}

namespace {

// The entry's state from the noted parent values. `shown` is the string
// the state's blend mode was last copied from while drawing these entries:
// the same string again needs no comparison.
void setEntryState(RenderState& state, const Matrix2D& P, double parentAlpha, const std::string& parentBlend,
                   const DisplayNode& entry, const std::string*& shown) {
  // The entry's matrix applies first, then the parent's: with P scaling by 2 and shifting by 10,
  // an entry at tx 5 lands at 2 * 5 + 10 = 20. P must be a copy and not the state's own matrix,
  // because mv.a is overwritten before mv.c reads P.a.
  const Matrix2D& M = entry.transformationMatrix();
  Matrix2D& mv = state.modelviewMatrix;
  mv.a = P.a * M.a + P.c * M.b;
  mv.b = P.b * M.a + P.d * M.b;
  mv.c = P.a * M.c + P.c * M.d;
  mv.d = P.b * M.c + P.d * M.d;
  mv.tx = P.a * M.tx + P.c * M.ty + P.tx;
  mv.ty = P.b * M.tx + P.d * M.ty + P.ty;
  state.alpha = parentAlpha * entry.alpha;
  const std::string& own = entry.blendMode;
  // This refers to a string owned by the caller or the entry, not to a temporary, so its address
  // can be kept in shown. Successive AUTO entries share the parent's string and skip the
  // comparison.
  const std::string& mode = own == BlendModes::AUTO ? parentBlend : own;
  // Entries mostly draw with the mode of the one before.
  if (&mode != shown && state.blendMode != mode) state.blendMode = mode;
  shown = &mode;
}

}  // namespace

void PartsAnimation::render(Painter& painter) {
  if (visibleMeshCount_ == 0) return;
  // One pushed state serves all entries. Each overwrites its matrix, alpha and blend mode, and the
  // pop brings the parent's back.
  painter.pushState();
  if (batchable_) {
    renderBatched(painter);
  } else {
    renderUnbatched(painter);
  }
  painter.popState();
}

void PartsAnimation::renderBatched(Painter& painter) {
  const RenderState& entryState = painter.state();
  // Copied, since the loop writes into the very state these values come from.
  const Matrix2D P = entryState.modelviewMatrix;
  const double alphaIn = entryState.alpha;
  // The parent's mode, kept in the state stack's saved copy below this one.
  const std::string blendIn = entryState.blendMode;
  // The pushed state holds the parent's mode.
  const std::string* shown = &blendIn;
  for (lang::Int i = 0; i < visibleMeshCount_; ++i) {
    const Entry& e = objects_[at(meshes_[at(i)])];
    RenderState& state = painter.state();
    setEntryState(state, P, alphaIn, blendIn, *e.node, shown);
    // Only a matrix that neither rotates nor skews is snapped.
    if (state.modelviewMatrix.b == 0 && state.modelviewMatrix.c == 0) {
      MatrixUtil::snapToPixels(state.modelviewMatrix, painter.pixelSize);
    }
    // The mesh pointer is never null on this path: addMesh clears batchable_ for any object that
    // is not a mesh.
    if (i == 0) {
      painter.batchMesh(*e.mesh);
    } else {
      painter.appendMesh(*e.mesh);
    }
  }
}

void PartsAnimation::renderUnbatched(Painter& painter) {
  const RenderState& entryState = painter.state();
  const Matrix2D P = entryState.modelviewMatrix;
  const double alphaIn = entryState.alpha;
  const std::string blendIn = entryState.blendMode;
  const std::int32_t frameID = painter.frameID();
  const bool cacheEnabled = frameID != 0;
  const bool selfChanged = lastParentOrSelfChangeFrameID == frameID;
  for (lang::Int i = 0; i < visibleMeshCount_; ++i) {
    DisplayNode& entry = *objects_[at(meshes_[at(i)])].node;
    // A change of this animation affects how its parts look, so it is handed down and keeps them
    // from being drawn from the cache below.
    if (selfChanged) entry.lastParentOrSelfChangeFrameID = frameID;
    // The tokens must stem from the frame just before. At frame 8, an unchanged entry stamped 7 is
    // reused, while one last drawn in frame 5 is drawn anew.
    if (cacheEnabled && entry.lastParentOrSelfChangeFrameID != frameID && entry.lastChildChangeFrameID != frameID &&
        entry.tokenFrameID == frameID - 1) {
      // The new start is parked in the scratch token because drawFromCache still needs the old
      // pushToken. Only afterwards do both tokens take their new positions.
      painter.fillToken(sCacheToken);
      painter.drawFromCache(entry.pushToken, entry.popToken);
      painter.fillToken(entry.popToken);
      entry.pushToken = sCacheToken;
    } else {
      if (cacheEnabled) {
        // Taken before the mask is drawn, with popToken filled after it is erased, so the cached
        // range covers the mask too.
        painter.fillToken(entry.pushToken);
      } else {
        entry.pushToken = BatchToken{};
      }
      // Null forces a comparison for each entry, as the drawing of the entry before may have used
      // this state in between.
      const std::string* shown = nullptr;
      setEntryState(painter.state(), P, alphaIn, blendIn, entry, shown);
      const std::shared_ptr<DisplayNode>& mask = entry.mask;
      if (mask) painter.drawMask(*mask, entry);
      const std::shared_ptr<platform::display::FragmentFilter>& filter = entry.filter;
      if (filter) {
        filter->render(painter, entry);
      } else {
        entry.render(painter);
      }
      if (mask) painter.eraseMask(*mask, entry);
      if (cacheEnabled) {
        painter.fillToken(entry.popToken);
      } else {
        entry.popToken = BatchToken{};
      }
    }
    if (cacheEnabled) entry.tokenFrameID = frameID;
  }
}

Bounds PartsAnimation::getBounds(const DisplayNode* target, Bounds* result) const {
  Bounds local;
  Bounds& out = result != nullptr ? *result : local;
  const Matrix2D toTarget = getTransformationMatrix(target);
  if (visibleMeshCount_ == 0) {
    // With nothing drawn, the bounds are an empty rectangle at this animation's origin in the
    // target's space.
    out = Bounds{toTarget.tx, toTarget.ty, 0, 0};
    return out;
  }
  double minX = 1.79e308;
  double minY = 1.79e308;
  double maxX = -1.79e308;
  double maxY = -1.79e308;
  for (lang::Int i = 0; i < visibleMeshCount_; ++i) {
    const Entry& e = objects_[at(meshes_[at(i)])];
    if (e.mesh == nullptr) continue;
    const Matrix2D m = MatrixUtil::concat(e.node->transformationMatrix(), toTarget);
    // out doubles as scratch here and gets its final value after the loop. Horizontal spans 0 to
    // 10 and 5 to 25 join to x 0 and width 25.
    out = e.mesh->boundsUnder(m);
    if (out.x < minX) minX = out.x;
    if (out.y < minY) minY = out.y;
    if (out.right() > maxX) maxX = out.right();
    if (out.bottom() > maxY) maxY = out.bottom();
  }
  out = Bounds{minX, minY, maxX - minX, maxY - minY};
  return out;
}

DisplayNode* PartsAnimation::hitTest(double px, double py) {
  if (!visible || !touchable) return nullptr;
  const Bounds b = getBounds(this);
  // Left and top edges count as inside, right and bottom do not: for x 0 and width 10, px 0 hits
  // and px 10 misses.
  return px >= b.x && px < b.right() && py >= b.y && py < b.bottom() ? this : nullptr;
}

void PartsAnimation::white(bool on) {
  const lang::Int kind = on ? kColorWhite : kColorNone;
  // white, red and black share one colorKind, so repeating the request in force ends here.
  if (kind == colorKind) return;
  colorKind = kind;
  imageProvider_->white(on);
}

void PartsAnimation::red(bool on) {
  const lang::Int kind = on ? kColorRed : kColorNone;
  if (kind == colorKind) return;
  colorKind = kind;
  imageProvider_->red(on);
}

void PartsAnimation::black(double level) {
  // No early return as in white and red: the level may differ although the kind is the same.
  colorKind = kColorBlack;
  imageProvider_->black(level);
}

lang::Int PartsAnimation::set_color(lang::Int color) {
  if (color == previousColor_) return color;
  imageProvider_->setColor(color);
  previousColor_ = color;
  return color;
}

void PartsAnimation::setDefaultColorOffset(double r, double g, double b) {
  imageProvider_->setDefaultColorOffset(r, g, b);
}

std::shared_ptr<MeshStyle> PartsAnimation::set_style(std::shared_ptr<MeshStyle> style) {
  // Compared by pointer, so handing in the same style object again does nothing, even if its
  // contents have changed since.
  if (style == previousStyle_) return style;
  imageProvider_->setStyle(style);
  previousStyle_ = style;
  return style;
}

std::string PartsAnimation::set_smoothing(std::string_view smoothing) {
  // Unset until the first call, so that call always goes through. The value is kept as a string of
  // its own because the view may not outlive the call.
  if (!previousSmoothing_ || *previousSmoothing_ != smoothing) {
    imageProvider_->setSmoothing(smoothing);
    previousSmoothing_ = std::string(smoothing);
    // Runs after the copies have their new smoothing, so that the styles are compared as they now
    // stand.
    updateBatchable();
  }
  return std::string(smoothing);
}

double PartsAnimation::set_pixelSnapScale(double scale) {
  pixelSnapScale_ = scale;
  gotoAndStop(currentFrame_);
  return scale;
}

}  // namespace velmiro::animation::parts
