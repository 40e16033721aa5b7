#pragma once
// A loaded background music: the decoded sound with its path and its row
// of the BGM table.
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "platform/media/Sound.hpp"
#include "vavuzav/master/generated/BgmAssetValues.hpp"

namespace vavuzav::sound {

class BgmResource {
 public:
  static constexpr std::string_view kTypeName = "vavuzav.sound.BgmResource";
  BgmResource(std::shared_ptr<platform::media::Sound> sound, std::string path, master::generated::BgmAssetValues values)
      : sound(std::move(sound)), path(std::move(path)), values(std::move(values)) {}

  const std::shared_ptr<platform::media::Sound> sound;
  const std::string path;
  const master::generated::BgmAssetValues values;
};

}  // namespace vavuzav::sound
