#pragma once
// The offline client's view and sound files, standing for what a device
// has from its package and its downloads: small placeholders of our own
// for the paths the resident groups name, so that their view and sound
// caches load whole. Each sprite sheet is a 4 x 4 picture with one region
// over it, each bitmap font a picture with a font description of no
// characters, each animation layout a frame animation of no frames, the
// style sheet one rule, and each sound effect and piece of music one
// silent MPEG audio frame. The file reader asks the set first
// (FileReader::Wiring::memoryFiles); a path the set lacks goes to the
// device's files and takes their error path.
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "lang/Int.hpp"

namespace vavuzav::context::standin {

class OfflineAssetFiles {
 public:
  using Bytes = std::vector<std::uint8_t>;
  // The stored file of a logical path with its extension for the read
  // kind ("scene/general/sprite_sheet.png", ".atlas.amf3.deflate" in kinds
  // 1 and 2, ".atlas.json" in 0 and 3), or null.
  static std::shared_ptr<const Bytes> file(std::string_view name, lang::Int readKind);
  // The logical paths of the set, by kind.
  static const std::vector<std::string_view>& spriteSheets();
  static const std::vector<std::string_view>& bitmapFonts();
  static const std::vector<std::string_view>& animationLayouts();
  static const std::vector<std::string_view>& styleSheets();
  static const std::vector<std::string_view>& sounds();
  // One silent MPEG-1 Layer III frame (mono, 44.1 kHz, 128 kbit/s).
  static Bytes silentMp3();
  // A 4 x 4 picture, opaque, of one colour.
  static Bytes placeholderPng(std::uint32_t argb);
};

}  // namespace vavuzav::context::standin
