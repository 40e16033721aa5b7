// The cells of the rows of these tables, instantiated here alone.
#include "vavuzav/master/generated/TextTables.hpp"

VZ_MASTER_ROW_CELLS(vavuzav::master::generated::UiStringValues);
VZ_MASTER_ROW_CELLS(vavuzav::master::generated::IconTagValues);
VZ_MASTER_ROW_CELLS(vavuzav::master::generated::RoomConfigValues);
VZ_MASTER_ROW_CELLS(vavuzav::master::generated::VoiceAssetValues);
VZ_MASTER_ROW_CELLS(vavuzav::master::generated::SoundEffectAssetValues);
VZ_MASTER_ROW_CELLS(vavuzav::master::generated::BgmAssetValues);
