#pragma once
// Turns the bytes of a PNG texture file into a GPU texture: decodes them
// (PngLoadHandler), then, once the render context is valid (tried again
// every two frames until it is), makes a texture of the pixels without mip
// maps at the reader's scale for the path, with the framework's own restore
// switched off (the receiver installs one that reads the file again), drops
// the pixels and hands the texture over. Bytes that do not decode raise
// ClientError 8106 (FileReader::kUndecodableImage) with the path and the
// decoder's error, between frames, where the completion would have come.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/display/Bitmap.hpp"

namespace platform {
class EventQueue;
}
namespace platform::display {
class Texture;
}

namespace vavuzav::asset::file {

class ReadPngTextureFileHandler : public std::enable_shared_from_this<ReadPngTextureFileHandler> {
 public:
  using Complete = std::function<void(std::shared_ptr<platform::display::Texture>)>;

  ReadPngTextureFileHandler(platform::EventQueue& events, double scale, std::string path, Complete completeHandler);
  // The read callback.
  void pngReadHandler(std::vector<std::uint8_t>& bytes);
  void uploadPng(platform::display::Bitmap bitmapData);

 private:
  void uploadPngNow();
  platform::EventQueue& events_;
  double scale_;
  std::string path_;
  Complete completeHandler_;
  std::optional<platform::display::Bitmap> bitmapData_;
};

}  // namespace vavuzav::asset::file
