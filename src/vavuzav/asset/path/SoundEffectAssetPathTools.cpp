/*
 * Gives a sound path a playback volume by testing it against an ordered list of patterns, each
 * paired with a volume, and falling back to a default.
 */
#include "vavuzav/asset/path/SoundEffectAssetPathTools.hpp"

#include <array>
#include <string>
#include <utility>

#include "lang/Regex.hpp"
#include "vavuzav/sound/SoundConstants.hpp"

namespace vavuzav::asset::path {

namespace {

using vavuzav::sound::SoundConstants;

struct Category {
  lang::Regex pattern;
  double volume;
};

const std::array<Category, 6>& categories() {
  // Built at first use; the patterns are tried in this order.
  static const std::array<Category, 6> c{{
      {lang::Regex(SoundConstants::VOICE_EREG_HOME), SoundConstants::VOICE_VOLUME_HOME},
      {lang::Regex(SoundConstants::VOICE_EREG_SKILL), SoundConstants::VOICE_VOLUME_SKILL},
      {lang::Regex(SoundConstants::VOICE_EREG_WORDS), SoundConstants::VOICE_VOLUME_WORDS},
      {lang::Regex(SoundConstants::VOICE_EREG_WIN), SoundConstants::VOICE_VOLUME_WIN},
      {lang::Regex(SoundConstants::VOICE_EREG_JOIN), SoundConstants::VOICE_VOLUME_JOIN},
      {lang::Regex(SoundConstants::VOICE_EREG_EVOLUTION), SoundConstants::VOICE_VOLUME_EVOLUTION},
  }};
  return c;
}

}  // namespace

double SoundEffectAssetPathTools::resolveVoiceVolume(std::string_view path) {
  // The first match ends the search, so a path that fits two patterns takes the volume of the
  // earlier row; reordering the rows can change volumes.
  for (const auto& c : categories()) {
    if (c.pattern.search(path)) return c.volume;
  }
  // No match is not an error: the caller cannot tell this volume from a matched one.
  return SoundConstants::VOICE_VOLUME_OTHER;
}

}  // namespace vavuzav::asset::path
