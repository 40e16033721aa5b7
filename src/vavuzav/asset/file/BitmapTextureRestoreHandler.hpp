#pragma once
// Restores a texture read from a file after the render context was lost:
// installed as the texture root's restore callback, it reads the texture's
// PNG file afresh through the file reader (removing its disguise in the
// packaged read kinds), decodes it, and once the render context is valid
// (tried again every two frames) uploads the pixels into the same texture,
// so everything drawn from it shows again unchanged. A compressed (ATF)
// texture is restored from its own file, the one the reader reads for the
// path (inflated in the packaged read kinds), uploaded once the context is
// no longer disposed: no PNG of that path need exist. The owner hears the
// start and the end of each restore; a missing file takes the reader's
// missing-file path and the end is never heard; a PNG that is empty or does
// not decode raises ClientError 8106 with the decoder's error.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/display/Bitmap.hpp"

namespace platform::display {
class Texture;
}

namespace vavuzav::asset::file {

class FileReader;

class BitmapTextureRestoreHandler : public std::enable_shared_from_this<BitmapTextureRestoreHandler> {
 public:
  using Handler = std::function<void(const std::string& path, const std::shared_ptr<platform::display::Texture>& texture)>;

  // Makes the handler and installs it as the texture's restore callback.
  static std::shared_ptr<BitmapTextureRestoreHandler> install(std::shared_ptr<FileReader> reader, std::string path,
                                                              std::shared_ptr<platform::display::Texture> texture,
                                                              Handler onStartHandler, Handler onCompleteHandler);
  void restoreHandler();

 private:
  BitmapTextureRestoreHandler() = default;
  void pngReadHandler(std::vector<std::uint8_t>& bytes);
  void uploadPng(platform::display::Bitmap bitmap);
  void restoreAtf(const std::shared_ptr<FileReader>& reader);
  void uploadAtf(std::shared_ptr<std::vector<std::uint8_t>> bytes);

  std::weak_ptr<FileReader> reader_;
  std::string path_;
  // The texture holds this handler as its callback: only a weak link back.
  std::weak_ptr<platform::display::Texture> texture_;
  Handler onStartHandler_;
  Handler onCompleteHandler_;
};

}  // namespace vavuzav::asset::file
