/*
 * Models textures whose pixels live in memory, with upload counts and the loss and recreation of
 * the render context. A base texture owns pixels or compressed source bytes; a sub-texture holds
 * its parent and an integer map that takes its own pixels straight into the base bitmap. Base
 * textures register in a list of weak pointers, which a context loss walks to drop pixels and a
 * recreation walks to run restore callbacks. Disposing clears the callback, so recreation passes
 * over that texture.
 */
#include "platform/display/Texture.hpp"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/display/RenderContext.hpp"

namespace platform::display {

namespace {

std::vector<std::weak_ptr<Texture>>& live() {
  static std::vector<std::weak_ptr<Texture>> textures;
  return textures;
}

}  // namespace

// weak_from_this needs an owning shared_ptr, so the factories call this after wrapping the object.
// Expired entries are purged here, as textures do not unregister themselves.
void Texture::track() {
  auto& all = live();
  std::erase_if(all, [](const std::weak_ptr<Texture>& t) { return t.expired(); });
  all.push_back(weak_from_this());
}

std::shared_ptr<Texture> Texture::fromBitmapData(const Bitmap& data, bool generateMipMaps, bool, double scale) {
  std::shared_ptr<Texture> t(new Texture());
  t->scale_ = scale;
  t->mipMaps_ = generateMipMaps;
  t->width_ = data.width;
  t->height_ = data.height;
  t->pixels_ = data;
  t->uploaded_ = true;
  t->uploads_ = 1;
  // The framework's own restore keeps a copy of the pixels.
  std::weak_ptr<Texture> self = t;
  // The callback is stored in the texture itself, so capturing a shared pointer would make a cycle
  // that keeps it alive.
  t->restore_ = [self, copy = data] {
    if (auto tex = self.lock()) tex->uploadBitmapData(copy);
  };
  t->track();
  return t;
}

std::shared_ptr<Texture> Texture::fromAtfData(std::vector<std::uint8_t> data, double scale, bool useMipMaps,
                                              EventQueue& events, std::function<void(std::shared_ptr<Texture>)> async) {
  std::shared_ptr<Texture> t(new Texture());
  t->scale_ = scale;
  t->mipMaps_ = useMipMaps;
  t->compressed_ = true;
  t->source_ = std::move(data);
  std::weak_ptr<Texture> self = t;
  t->restore_ = [self] {
    if (auto tex = self.lock()) {
      tex->uploaded_ = true;
      ++tex->uploads_;
    }
  };
  t->track();
  // Unlike the restore callback, the event holds a strong reference, which keeps the texture alive
  // until the deferred upload is reported.
  events.post([t, async = std::move(async)] {
    t->uploaded_ = true;
    ++t->uploads_;
    if (async) async(t);
  });
  return t;
}

// The region is in the parent's points; when it is stored turned, the shown width and height swap.
// For a turned region at (10, 20), 30 wide and 50 high, at scale 1, px is 39 and py is 20, so (u,
// v) reads (39 - v, 20 + u), with u from 0 to 49 and v from 0 to 29.
std::shared_ptr<Texture> Texture::fromTexture(std::shared_ptr<Texture> parent, const Bounds& region,
                                              std::optional<Bounds> frame, bool rotated, double scaleModifier) {
  std::shared_ptr<Texture> t(new Texture());
  const double parentScale = parent ? parent->scale_ : 1;
  t->scale_ = parentScale * scaleModifier;
  t->mipMaps_ = parent && parent->mipMaps_;
  t->compressed_ = parent && parent->compressed_;
  t->rotated_ = rotated;
  t->region_ = region;
  t->frame_ = frame;
  const double w = rotated ? region.height : region.width;
  const double h = rotated ? region.width : region.height;
  const double shownW = frame ? frame->width : w;
  const double shownH = frame ? frame->height : h;
  // The modifier changes points, not pixels: 100 pixels at parent scale 1 with modifier 0.5
  // measure 200 points.
  t->width_ = static_cast<int>(std::lround(shownW * parentScale));
  t->height_ = static_cast<int>(std::lround(shownH * parentScale));
  // The region's corner and axes in the base, through the parent's own map.
  const int rx = static_cast<int>(std::lround(region.x * parentScale));
  const int ry = static_cast<int>(std::lround(region.y * parentScale));
  const int rw = static_cast<int>(std::lround(region.width * parentScale));
  // In the parent: upright (rx + u, ry + v); turned (rx + rw - 1 - v, ry + u).
  const int px = rotated ? rx + rw - 1 : rx;
  const int py = ry;
  const int pux = rotated ? 0 : 1;
  const int puy = rotated ? 1 : 0;
  const int pvx = rotated ? -1 : 0;
  const int pvy = rotated ? 0 : 1;
  if (parent) {
    const Texture& p = *parent;
    // The corner goes through the parent's full map, the axes through its linear part only. The
    // parent's map already leads to the base, so reading a nested region takes one step.
    t->ox_ = p.ox_ + p.ux_ * px + p.vx_ * py;
    t->oy_ = p.oy_ + p.uy_ * px + p.vy_ * py;
    t->ux_ = p.ux_ * pux + p.vx_ * puy;
    t->uy_ = p.uy_ * pux + p.vy_ * puy;
    t->vx_ = p.ux_ * pvx + p.vx_ * pvy;
    t->vy_ = p.uy_ * pvx + p.vy_ * pvy;
  } else {
    t->ox_ = px;
    t->oy_ = py;
    t->ux_ = pux;
    t->uy_ = puy;
    t->vx_ = pvx;
    t->vy_ = pvy;
  }
  // Moved last because the code above still reads through parent.
  t->parent_ = std::move(parent);
  return t;
}

std::shared_ptr<Texture> Texture::empty(int width, int height, double scale) {
  return fromBitmapData(Bitmap::make(std::max(width, 0), std::max(height, 0), true), false, true, scale);
}

const Texture& Texture::root() const noexcept {
  const Texture* t = this;
  while (t->parent_) t = t->parent_.get();
  return *t;
}

Texture& Texture::root() noexcept {
  Texture* t = this;
  while (t->parent_) t = t->parent_.get();
  return *t;
}

double Texture::pointWidth() const noexcept { return scale_ > 0 ? width_ / scale_ : 0; }

double Texture::pointHeight() const noexcept { return scale_ > 0 ? height_ / scale_ : 0; }

std::optional<std::uint32_t> Texture::pixelAt(int u, int v) const {
  // Without this test a coordinate past the region would show its neighbours in the same base
  // bitmap.
  if (region_) {
    const double parentScale = parent_ ? parent_->scale_ : 1;
    const int w = static_cast<int>(std::lround((rotated_ ? region_->height : region_->width) * parentScale));
    const int h = static_cast<int>(std::lround((rotated_ ? region_->width : region_->height) * parentScale));
    if (u < 0 || v < 0 || u >= w || v >= h) return std::nullopt;
  }
  const Texture& base = root();
  if (!base.pixels_) return std::nullopt;
  const Bitmap& bm = *base.pixels_;
  // 64-bit arithmetic lets a far-off coordinate fail the range test instead of overflowing.
  const long long bx = static_cast<long long>(ox_) + static_cast<long long>(ux_) * u + static_cast<long long>(vx_) * v;
  const long long by = static_cast<long long>(oy_) + static_cast<long long>(uy_) * u + static_cast<long long>(vy_) * v;
  if (bx < 0 || by < 0 || bx >= bm.width || by >= bm.height) return std::nullopt;
  return bm.pixels[static_cast<std::size_t>(by) * static_cast<std::size_t>(bm.width) + static_cast<std::size_t>(bx)];
}

Bitmap Texture::readPixels() const {
  int w = width_;
  int h = height_;
  // The region sets the size, so a frame's padding is left out and a turned region comes out
  // upright.
  if (region_) {
    const double parentScale = parent_ ? parent_->scale_ : 1;
    w = static_cast<int>(std::lround((rotated_ ? region_->height : region_->width) * parentScale));
    h = static_cast<int>(std::lround((rotated_ ? region_->width : region_->height) * parentScale));
  }
  Bitmap out = Bitmap::make(std::max(w, 0), std::max(h, 0), true);
  for (int v = 0; v < out.height; ++v) {
    for (int u = 0; u < out.width; ++u) {
      if (const auto p = pixelAt(u, v)) {
        out.pixels[static_cast<std::size_t>(v) * static_cast<std::size_t>(out.width) + static_cast<std::size_t>(u)] = *p;
      }
    }
  }
  return out;
}

void Texture::putPixels(Bitmap data) {
  // A sub-texture has no pixels of its own to replace. For a base texture the upload count and
  // restore callback stay as they were, so the default callback still brings back the pixels it
  // was created with.
  if (parent_) return;
  width_ = data.width;
  height_ = data.height;
  pixels_ = std::move(data);
}

void Texture::uploadBitmapData(const Bitmap& data) {
  pixels_ = data;
  width_ = data.width;
  height_ = data.height;
  uploaded_ = true;
  ++uploads_;
}

void Texture::uploadCompressedData(std::vector<std::uint8_t> data) {
  source_ = std::move(data);
  uploaded_ = true;
  ++uploads_;
}

void Texture::setRestoreCallback(RestoreCallback callback) { restore_ = std::move(callback); }

void Texture::dispose() {
  disposed_ = true;
  pixels_.reset();
  source_.clear();
  uploaded_ = false;
  restore_ = nullptr;
}

Texture::~Texture() = default;

void Texture::loseContext() {
  RenderContext::setValid(false);
  RenderContext::setDisposed(true);
  for (const auto& w : live()) {
    if (auto t = w.lock()) {
      t->pixels_.reset();
      t->uploaded_ = false;
    }
  }
}

void Texture::recreateContext() {
  // The flags change first, so callbacks already find a valid context.
  RenderContext::setDisposed(false);
  RenderContext::setValid(true);
  // A callback may make textures: walk a copy.
  const auto all = live();
  for (const auto& w : all) {
    auto t = w.lock();
    if (t && !t->disposed_ && t->restore_) {
      // A copy, since the callback may replace or clear restore_ while it runs.
      const RestoreCallback callback = t->restore_;
      callback();
    }
  }
}

}  // namespace platform::display
