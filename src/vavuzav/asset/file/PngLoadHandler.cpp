/*
 * Passes the bytes and both handlers to the platform's decoder, then empties the caller's vector
 * and asks for its memory back, so callers must not expect the data there afterwards.
 */
#include "vavuzav/asset/file/PngLoadHandler.hpp"

#include <utility>

#include "platform/display/PngDecoder.hpp"

namespace vavuzav::asset::file {

void PngLoadHandler::start(platform::EventQueue& events, std::vector<std::uint8_t>& byteArray,
                           std::function<void(platform::display::Bitmap)> completeHandler,
                           std::function<void(const std::string& error)> failureHandler) {
  platform::display::PngDecoder::load(events, byteArray, std::move(completeHandler), std::move(failureHandler));
  byteArray.clear();
  byteArray.shrink_to_fit();
}

}  // namespace vavuzav::asset::file
