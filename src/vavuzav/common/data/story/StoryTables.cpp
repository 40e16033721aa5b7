// The cells of the rows of these tables, instantiated here alone.
#include "vavuzav/common/data/story/StoryTables.hpp"

VZ_MASTER_ROW_CELLS(vavuzav::common::data::story::StoryCharacterValues);
VZ_MASTER_ROW_CELLS(vavuzav::common::data::story::ScreenColorEffectPresetValues);
