#pragma once
// How the sound player plays one sound effect or voice: its volume, the
// second it starts at, whether it is a voice, and its priority among the
// sounds playing at once.
#include <string_view>

#include "lang/Int.hpp"

namespace vavuzav::sound {

struct SoundEffectValues {
  static constexpr std::string_view kTypeName = "vavuzav.sound.SoundEffectValues";
  // The priority every voice plays at.
  static constexpr lang::Int kVoicePriority = 50;

  SoundEffectValues(double volume, double startSecond, bool isVoice, lang::Int priority)
      : volume(volume), startSecond(startSecond), isVoice(isVoice), priority(priority) {}

  double volume;
  double startSecond;
  bool isVoice;
  lang::Int priority;
};

}  // namespace vavuzav::sound
