// The cells of the rows of these tables, instantiated here alone.
#include "vavuzav/master/generated/TextTables.hpp"

VZ_MASTER_ROW_CELLS(vavuzav::master::generated::UiStringValues);
VZ_MASTER_ROW_CELLS(vavuzav::master::generated::IconTagValues);
VZ_MASTER_ROW_CELLS(vavuzav::master::generated::RoomConfigValues);
VZ_MASTER_ROW_CELLS(vavuzav::master::generated::VoiceAssetValues);
VZ_MASTER_ROW_CELLS(vavuzav::master::generated::SoundEffectAssetValues);
VZ_MASTER_ROW_CELLS(vavuzav::master::generated::BgmAssetValues);

// The tables' construction, destruction and readers, compiled here alone.
VZ_MASTER_TABLE_DEFINE(vavuzav::master::generated, UiStringTable);
VZ_MASTER_TABLE_DEFINE(vavuzav::master::generated, IconTagTable);
VZ_MASTER_TABLE_DEFINE(vavuzav::master::generated, RoomConfigTable);
VZ_MASTER_TABLE_DEFINE(vavuzav::master::generated, VoiceAssetTable);
VZ_MASTER_TABLE_DEFINE(vavuzav::master::generated, SoundEffectAssetTable);
VZ_MASTER_TABLE_DEFINE(vavuzav::master::generated, BgmAssetTable);
