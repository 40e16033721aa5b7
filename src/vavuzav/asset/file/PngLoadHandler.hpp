#pragma once
// Decodes PNG bytes into pixel data with the platform's image decoder,
// completely at load: starts at construction and calls the completion once,
// later (between frames), with the pixel data, after clearing the bytes.
// Empty bytes, and bytes the decoder cannot read, call the failure instead
// (as late), with the decoder's error: a load that waits for the texture
// never waits for ever.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/EventQueue.hpp"
#include "platform/display/Bitmap.hpp"

namespace vavuzav::asset::file {

class PngLoadHandler {
 public:
  static void start(platform::EventQueue& events, std::vector<std::uint8_t>& byteArray,
                    std::function<void(platform::display::Bitmap)> completeHandler,
                    std::function<void(const std::string& error)> failureHandler);
};

}  // namespace vavuzav::asset::file
