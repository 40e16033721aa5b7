#include "vavuzav/asset/path/SoundEffectAssetPathTools.hpp"

#include <array>
#include <regex>
#include <string>
#include <utility>

#include "vavuzav/sound/SoundConstants.hpp"

namespace vavuzav::asset::path {

namespace {

using vavuzav::sound::SoundConstants;

struct Category {
  std::regex pattern;
  double volume;
};

const std::array<Category, 6>& categories() {
  // Built at first use; the patterns are tried in this order.
  static const std::array<Category, 6> c{{
      {std::regex(std::string(SoundConstants::VOICE_EREG_HOME)), SoundConstants::VOICE_VOLUME_HOME},
      {std::regex(std::string(SoundConstants::VOICE_EREG_SKILL)), SoundConstants::VOICE_VOLUME_SKILL},
      {std::regex(std::string(SoundConstants::VOICE_EREG_WORDS)), SoundConstants::VOICE_VOLUME_WORDS},
      {std::regex(std::string(SoundConstants::VOICE_EREG_WIN)), SoundConstants::VOICE_VOLUME_WIN},
      {std::regex(std::string(SoundConstants::VOICE_EREG_JOIN)), SoundConstants::VOICE_VOLUME_JOIN},
      {std::regex(std::string(SoundConstants::VOICE_EREG_EVOLUTION)), SoundConstants::VOICE_VOLUME_EVOLUTION},
  }};
  return c;
}

}  // namespace

double SoundEffectAssetPathTools::resolveVoiceVolume(std::string_view path) {
  for (const auto& c : categories()) {
    if (std::regex_search(path.begin(), path.end(), c.pattern)) return c.volume;
  }
  return SoundConstants::VOICE_VOLUME_OTHER;
}

}  // namespace vavuzav::asset::path
