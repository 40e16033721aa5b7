/*
 * Takes over the inflated texture bytes and starts their upload, holding them in byteArray_ across
 * as many retries as the render context needs.
 */
#include "vavuzav/asset/file/ReadAtfTextureFileHandler.hpp"

#include <utility>

#include "jp/tenu/util/Delay.hpp"
#include "platform/display/RenderContext.hpp"
#include "platform/display/Texture.hpp"

namespace vavuzav::asset::file {

ReadAtfTextureFileHandler::ReadAtfTextureFileHandler(platform::EventQueue& events, std::string path,
                                                     Complete completeHandler)
    : events_(events), path_(std::move(path)), completeHandler_(std::move(completeHandler)) {}

void ReadAtfTextureFileHandler::atfReadHandler(std::vector<std::uint8_t>& bytes) {
  byteArray_ = std::move(bytes);
  // A moved-from vector has no promised content; this makes sure the caller's is empty.
  bytes.clear();
  uploadAtf();
}

void ReadAtfTextureFileHandler::uploadAtf() {
  if (platform::display::RenderContext::isDisposed()) {
    // The delayed call holds the handler, which might otherwise be gone before the retry.
    auto self = shared_from_this();
    jp::tenu::util::Delay::delay([self] { self->uploadAtf(); }, 1);
    return;
  }
  platform::display::Texture::fromAtfData(std::move(byteArray_), 1, false, events_, completeHandler_);
  byteArray_.clear();
}

}  // namespace vavuzav::asset::file
