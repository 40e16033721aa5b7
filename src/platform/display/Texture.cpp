#include "platform/display/Texture.hpp"

#include <algorithm>
#include <utility>

#include "platform/display/RenderContext.hpp"

namespace platform::display {

namespace {

std::vector<std::weak_ptr<Texture>>& live() {
  static std::vector<std::weak_ptr<Texture>> textures;
  return textures;
}

}  // namespace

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
  events.post([t, async = std::move(async)] {
    t->uploaded_ = true;
    ++t->uploads_;
    if (async) async(t);
  });
  return t;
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
  RenderContext::setDisposed(false);
  RenderContext::setValid(true);
  // A callback may make textures: walk a copy.
  const auto all = live();
  for (const auto& w : all) {
    auto t = w.lock();
    if (t && !t->disposed_ && t->restore_) {
      const RestoreCallback callback = t->restore_;
      callback();
    }
  }
}

}  // namespace platform::display
