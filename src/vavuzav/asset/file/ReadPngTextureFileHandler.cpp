/*
 * Turns PNG bytes into a texture in two stages: the platform's decoder makes a bitmap, then the
 * bitmap is uploaded at the given scale. uploadPngNow() puts itself off through Delay while the
 * render context is invalid, and the completion handler runs only after the upload call.
 */
#include "vavuzav/asset/file/ReadPngTextureFileHandler.hpp"

#include <utility>

#include "jp/tenu/util/Delay.hpp"
#include "platform/display/Texture.hpp"
#include "vavuzav/asset/file/FileReader.hpp"
#include "vavuzav/asset/file/PngLoadHandler.hpp"
#include "vavuzav/context/activity/ActivityUtil.hpp"

namespace vavuzav::asset::file {

ReadPngTextureFileHandler::ReadPngTextureFileHandler(platform::EventQueue& events, double scale, std::string path,
                                                     Complete completeHandler)
    : events_(events), scale_(scale), path_(std::move(path)), completeHandler_(std::move(completeHandler)) {}

void ReadPngTextureFileHandler::pngReadHandler(std::vector<std::uint8_t>& bytes) {
  // Success needs the handler alive until the bitmap comes; the failure callback copies only the
  // path it reports.
  auto self = shared_from_this();
  PngLoadHandler::start(
      events_, bytes, [self](platform::display::Bitmap bitmap) { self->uploadPng(std::move(bitmap)); },
      [path = path_](const std::string& error) { FileReader::throwUndecodableImage(path, error); });
}

void ReadPngTextureFileHandler::uploadPng(platform::display::Bitmap bitmapData) {
  // Kept in a member so that retries find the bitmap without carrying it through each delayed
  // call.
  bitmapData_ = std::move(bitmapData);
  uploadPngNow();
}

void ReadPngTextureFileHandler::uploadPngNow() {
  if (!context::activity::ActivityUtil::isRenderContextValid()) {
    auto self = shared_from_this();
    jp::tenu::util::Delay::delay([self] { self->uploadPngNow(); }, 1);
    return;
  }
  auto texture = platform::display::Texture::fromBitmapData(*bitmapData_, false, false, scale_);
  texture->setRestoreCallback(nullptr);
  // Lets go of the pixels before the completion handler runs, so they are not held for its
  // duration.
  bitmapData_.reset();
  completeHandler_(std::move(texture));
}

}  // namespace vavuzav::asset::file
