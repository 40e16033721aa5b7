#pragma once
// Decodes PNG bytes into pixel data with the platform's image decoder,
// completely at load: starts at construction and calls the completion once,
// later (between frames), with the pixel data, after clearing the bytes.
// Empty bytes start nothing; bytes the decoder cannot read give no
// completion.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/EventQueue.hpp"
#include "platform/display/Bitmap.hpp"

namespace vavuzav::asset::file {

class PngLoadHandler {
 public:
  static void start(platform::EventQueue& events, std::vector<std::uint8_t>& byteArray,
                    std::function<void(platform::display::Bitmap)> completeHandler);
};

}  // namespace vavuzav::asset::file
