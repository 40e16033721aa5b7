#pragma once
// A GPU texture of the display framework, as the client uses it: made from
// decoded pixels (a scale, no mip maps) or from compressed texture data
// (kept opaque, uploaded asynchronously), with one restore callback that the
// framework calls after it has recreated a lost render context. The
// framework's own callback puts back the pixels or data the texture was
// made from; a client that restores from its files switches it off
// (setRestoreCallback(nullptr)) and installs its own.
//
// Stand-in: the "GPU" copy is the held pixels. loseContext() marks the
// render context invalid and drops the contents of every live texture;
// recreateContext() marks it valid and calls each live texture's restore
// callback, in the order the textures were made.
//
// A sub-texture shows a region of another texture (its parent): the
// region in the parent's points, an optional frame (the region's place
// inside a larger, trimmed image, usually at negative x and y), whether
// the region stands turned by a quarter turn in the parent (clockwise: the
// image's top runs down the region's right edge) and a scale modifier. It
// holds no pixels of its own and takes no uploads; its root is the base
// texture at the bottom of the chain. Reading its pixels never reaches
// outside the base texture: a region lying beyond it reads clear there.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "platform/EventQueue.hpp"
#include "platform/display/Bitmap.hpp"
#include "platform/display/Bounds.hpp"

namespace platform::display {

class Texture : public std::enable_shared_from_this<Texture> {
 public:
  using RestoreCallback = std::function<void()>;

  static std::shared_ptr<Texture> fromBitmapData(const Bitmap& data, bool generateMipMaps, bool optimizeForRenderToTexture,
                                                 double scale);
  // The upload completes on `events`, which then calls `async` with the
  // texture.
  static std::shared_ptr<Texture> fromAtfData(std::vector<std::uint8_t> data, double scale, bool useMipMaps,
                                              EventQueue& events, std::function<void(std::shared_ptr<Texture>)> async);

  static std::shared_ptr<Texture> fromTexture(std::shared_ptr<Texture> parent, const Bounds& region,
                                              std::optional<Bounds> frame = std::nullopt, bool rotated = false,
                                              double scaleModifier = 1);
  // A texture of its own of that size (clear pixels), for drawing into.
  static std::shared_ptr<Texture> empty(int width, int height, double scale = 1);

  // The sub-texture's chain; none, nothing and false for a base texture.
  const std::shared_ptr<Texture>& parent() const noexcept { return parent_; }
  const std::optional<Bounds>& region() const noexcept { return region_; }
  const std::optional<Bounds>& frame() const noexcept { return frame_; }
  bool rotated() const noexcept { return rotated_; }
  // The base texture at the bottom of the chain (this one for a base).
  const Texture& root() const noexcept;
  Texture& root() noexcept;
  // The size in points a display object shows (the pixels over the scale):
  // a sub-texture's frame when it has one, else its upright region, over
  // the scale modifier.
  double pointWidth() const noexcept;
  double pointHeight() const noexcept;
  // The pixel of the image's own upright content (for a sub-texture, of
  // its region, from the region's top-left corner) at (u, v); none outside
  // the content or the base texture, or while the base holds no pixels.
  std::optional<std::uint32_t> pixelAt(int u, int v) const;
  // The whole upright content as a bitmap (clear where pixelAt has none).
  Bitmap readPixels() const;
  // Replaces the pixels of a base texture (a drawing into it); ignored on a
  // sub-texture.
  void putPixels(Bitmap data);

  // The texture's root: the GPU texture that takes uploads and holds the
  // restore callback.
  void uploadBitmapData(const Bitmap& data);
  // Compressed texture data into a compressed texture (kept opaque).
  void uploadCompressedData(std::vector<std::uint8_t> data);
  // The compressed data the texture holds now.
  const std::vector<std::uint8_t>& compressedData() const noexcept { return source_; }
  void setRestoreCallback(RestoreCallback callback);
  bool hasRestoreCallback() const noexcept { return static_cast<bool>(restore_); }
  const RestoreCallback& restoreCallback() const noexcept { return restore_; }

  double scale() const noexcept { return scale_; }
  bool mipMaps() const noexcept { return mipMaps_; }
  bool compressed() const noexcept { return compressed_; }
  int width() const noexcept { return width_; }
  int height() const noexcept { return height_; }
  // What the GPU holds now: none while lost, or before a compressed upload
  // has completed.
  const std::optional<Bitmap>& pixels() const noexcept { return pixels_; }
  bool uploaded() const noexcept { return uploaded_; }
  std::size_t uploadCount() const noexcept { return uploads_; }
  void dispose();
  bool disposed() const noexcept { return disposed_; }

  static void loseContext();
  static void recreateContext();

  ~Texture();
  Texture(const Texture&) = delete;
  Texture& operator=(const Texture&) = delete;

 private:
  Texture() = default;
  void track();
  double scale_ = 1;
  bool mipMaps_ = false;
  bool compressed_ = false;
  int width_ = 0;
  int height_ = 0;
  std::optional<Bitmap> pixels_;
  std::vector<std::uint8_t> source_;  // compressed data the framework restores from
  bool uploaded_ = false;
  std::size_t uploads_ = 0;
  bool disposed_ = false;
  RestoreCallback restore_;
  std::shared_ptr<Texture> parent_;
  std::optional<Bounds> region_;
  std::optional<Bounds> frame_;
  bool rotated_ = false;
  // Where content pixel (u, v) lies in the base: (ox + ux·u + vx·v,
  // oy + uy·u + vy·v).
  int ox_ = 0;
  int oy_ = 0;
  int ux_ = 1;
  int uy_ = 0;
  int vx_ = 0;
  int vy_ = 1;
};

}  // namespace platform::display
