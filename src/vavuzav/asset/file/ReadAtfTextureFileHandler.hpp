#pragma once
// Uploads compressed texture data (ATF, already inflated by the reader) as a
// GPU texture at scale 1 without mip maps, asynchronously: the completion
// receives the texture when the upload has finished. While the render
// context reports itself disposed the upload waits, tried again every two
// frames. The bytes are cleared once the upload has started; the texture
// keeps the restore the framework gives it.
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace platform {
class EventQueue;
}
namespace platform::display {
class Texture;
}

namespace vavuzav::asset::file {

class ReadAtfTextureFileHandler : public std::enable_shared_from_this<ReadAtfTextureFileHandler> {
 public:
  using Complete = std::function<void(std::shared_ptr<platform::display::Texture>)>;

  ReadAtfTextureFileHandler(platform::EventQueue& events, std::string path, Complete completeHandler);
  void atfReadHandler(std::vector<std::uint8_t>& bytes);

 private:
  void uploadAtf();
  platform::EventQueue& events_;
  std::string path_;
  Complete completeHandler_;
  std::vector<std::uint8_t> byteArray_;
};

}  // namespace vavuzav::asset::file
