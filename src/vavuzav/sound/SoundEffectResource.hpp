#pragma once
// A loaded sound effect or voice: the decoded sound with its path and its
// playback values.
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "platform/media/Sound.hpp"
#include "vavuzav/sound/SoundEffectValues.hpp"

namespace vavuzav::sound {

class SoundEffectResource {
 public:
  static constexpr std::string_view kTypeName = "vavuzav.sound.SoundEffectResource";
  SoundEffectResource(std::shared_ptr<platform::media::Sound> sound, std::string path, SoundEffectValues values)
      : sound(std::move(sound)), path(std::move(path)), values(values) {}

  const std::shared_ptr<platform::media::Sound> sound;
  const std::string path;
  const SoundEffectValues values;
};

}  // namespace vavuzav::sound
