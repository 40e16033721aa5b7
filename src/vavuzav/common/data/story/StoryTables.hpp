#pragma once
// The story characters and the screen colour presets the story scene reads.
#include <string>

#include "vavuzav/common/data/story/ScreenColorEffectPresetValues.hpp"
#include "vavuzav/common/data/story/StoryCharacterValues.hpp"
#include "vavuzav/master/runtime/KeyedMasterTable.hpp"

namespace vavuzav::common::data::story {

// story character id -> row
VZ_KEYED_MASTER_TABLE("vavuzav.common.data.story", StoryCharacterTable, StoryCharacterValues, "/story/story_character",
                      std::string);
// preset id -> row
VZ_KEYED_MASTER_TABLE("vavuzav.common.data.story", ScreenColorEffectPresetTable, ScreenColorEffectPresetValues,
                      "/story/screen_color_effect_preset", std::string);

}  // namespace vavuzav::common::data::story

VZ_MASTER_ROW_CELLS_EXTERN(vavuzav::common::data::story::StoryCharacterValues);
VZ_MASTER_ROW_CELLS_EXTERN(vavuzav::common::data::story::ScreenColorEffectPresetValues);
