#pragma once
// Stand-ins of the sections whose subsystems are not built yet (see
// StandInSection.hpp). The view, sound, clock and server client, which the
// frame loop calls beyond asyncUpdate, have their own headers.
#include "vavuzav/context/standin/StandInSection.hpp"

namespace vavuzav::context::standin {

VZ_STAND_IN_SECTION(ScreenSizeSection);
VZ_STAND_IN_SECTION(DownloadedCache);
VZ_STAND_IN_SECTION(Restore);
VZ_STAND_IN_SECTION(Activity);
VZ_STAND_IN_SECTION(Achievement);
VZ_STAND_IN_SECTION(DummySettingsAndPreferences);
VZ_STAND_IN_SECTION(BatterySection);
VZ_STAND_IN_SECTION(AssetDownloader);
VZ_STAND_IN_SECTION(RealLumoraSection);
VZ_STAND_IN_SECTION(DummyLumoraSection);
VZ_STAND_IN_SECTION(AdjustSection);
VZ_STAND_IN_SECTION(PlatformShareSection);
VZ_STAND_IN_SECTION(DummyStatusBarSection);
VZ_STAND_IN_SECTION(StoreReviewSection);
VZ_STAND_IN_SECTION(VibrationSection);
VZ_STAND_IN_SECTION(EmptySignatureGenerator);
VZ_STAND_IN_SECTION(DummyPayment);
VZ_STAND_IN_SECTION(RealPayment);
VZ_STAND_IN_SECTION(DummySocket);
VZ_STAND_IN_SECTION(SockletDriver);
VZ_STAND_IN_SECTION(EmptySocket);
VZ_STAND_IN_SECTION(ChannelSDKMain);
VZ_STAND_IN_SECTION(TovixVersionLogic);

}  // namespace vavuzav::context::standin
