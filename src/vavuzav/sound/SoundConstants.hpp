#pragma once
// Fixed sound paths, the voice path patterns by category and the voice
// volumes chosen from them.
#include <string_view>

namespace vavuzav::sound {

struct SoundConstants {
  static constexpr std::string_view kTypeName = "vavuzav.sound.SoundConstants";

  static constexpr std::string_view BACK_BUTTON_SOUND_EFFECT = "sound_effect/system/se_go_back_click";
  static constexpr std::string_view BUTTON_CLICK_SOUND_EFFECT = "sound_effect/system/se_button_click";
  static constexpr std::string_view CHARACTER_EXCHANGE_SOUND_EFFECT = "sound_effect/system/se_character_exchange";
  static constexpr std::string_view CHARACTER_GRAB_SOUND_EFFECT = "sound_effect/system/se_character_select";
  static constexpr std::string_view APPLICATION_OPTION_EXAPLE_SOUND_EFFECT = "sound_effect/system/se_button_click";
  static constexpr std::string_view APPLICATION_OPTION_EXAPLE_VOICE = "character/alk/voice/battle/skill_0";

  // "character/", one segment without "/" or "\", "/voice/" and the word.
  static constexpr std::string_view VOICE_EREG_HOME = R"(^character/[^/\\]+/voice/home)";
  static constexpr std::string_view VOICE_EREG_SKILL = R"(^character/[^/\\]+/voice/skill)";
  static constexpr std::string_view VOICE_EREG_WORDS = R"(^character/[^/\\]+/voice/words)";
  static constexpr std::string_view VOICE_EREG_WIN = R"(^character/[^/\\]+/voice/win)";
  static constexpr std::string_view VOICE_EREG_JOIN = R"(^character/[^/\\]+/voice/join)";
  static constexpr std::string_view VOICE_EREG_EVOLUTION = R"(^character/[^/\\]+/voice/evolution)";

  // Volumes of voices without a row in the sound tables, by category.
  static constexpr double VOICE_VOLUME_HOME = 0.8;
  static constexpr double VOICE_VOLUME_SKILL = 1.0;
  static constexpr double VOICE_VOLUME_WORDS = 0.85;
  static constexpr double VOICE_VOLUME_WIN = 0.9;
  static constexpr double VOICE_VOLUME_JOIN = 0.95;
  static constexpr double VOICE_VOLUME_EVOLUTION = 0.75;
  static constexpr double VOICE_VOLUME_OTHER = 0.7;
};

}  // namespace vavuzav::sound
