// The cells of the rows of these tables, instantiated here alone.
#include "vavuzav/common/data/story/StoryTables.hpp"

VZ_MASTER_ROW_CELLS(vavuzav::common::data::story::StoryCharacterValues);
VZ_MASTER_ROW_CELLS(vavuzav::common::data::story::ScreenColorEffectPresetValues);

// The tables' construction, destruction and readers, compiled here alone.
VZ_MASTER_TABLE_DEFINE(vavuzav::common::data::story, StoryCharacterTable);
VZ_MASTER_TABLE_DEFINE(vavuzav::common::data::story, ScreenColorEffectPresetTable);
