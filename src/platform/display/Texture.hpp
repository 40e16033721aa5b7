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
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "platform/EventQueue.hpp"
#include "platform/display/Bitmap.hpp"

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
};

}  // namespace platform::display
