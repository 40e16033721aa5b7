#pragma once
// The volume of a sound path that has no row in the sound-effect or voice
// tables, chosen by the voice category its path names.
#include <string_view>

namespace vavuzav::asset::path {

struct SoundEffectAssetPathTools {
  static double resolveVoiceVolume(std::string_view path);
};

}  // namespace vavuzav::asset::path
