#pragma once
#include <string_view>

namespace vavuzav::scene::storyQuest {

struct StoryQuestConstants {
  static constexpr std::string_view kTypeName = "vavuzav.scene.storyQuest.StoryQuestConstants";
  // Played by a tap that advances the story text.
  static constexpr std::string_view TAP_SOUND_EFFECT = "sound_effect/system/se_talk_advance";
};

}  // namespace vavuzav::scene::storyQuest
