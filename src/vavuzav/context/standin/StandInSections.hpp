#pragma once
// Stand-ins of the sections whose subsystems are not built yet (see
// StandInSection.hpp), each with the faces it is handed out as. The view,
// the sound and the loading section, which the frame loop or the root
// logic call, and the screen size section, whose interface is built, have
// their own headers.
#include "vavuzav/context/standin/StandInFaces.hpp"
#include "vavuzav/context/standin/StandInSection.hpp"

namespace vavuzav::context::standin {

VZ_STAND_IN_SECTION(Restore, face::RestoreForLogic, face::RestoreForRemote, face::RestoreForOperationLogic);
VZ_STAND_IN_SECTION(PlatformShareSection, face::ShareSectionForLogic);
VZ_STAND_IN_SECTION(DummyStatusBarSection, face::StatusBarSectionForLogic, face::StatusBarSection);
VZ_STAND_IN_SECTION(StoreReviewSection, face::StoreReviewSectionForLogic);
VZ_STAND_IN_SECTION(VibrationSection, face::VibrationSectionForLogic);
VZ_STAND_IN_SECTION(DummyPayment, face::PaymentForLogic, face::PaymentForLoading, face::PaymentForOperationLogic);
VZ_STAND_IN_SECTION(RealPayment, face::PaymentForLogic, face::PaymentForLoading, face::PaymentForOperationLogic);
VZ_STAND_IN_SECTION(DummySocket, face::SocketDriverForContact, face::SocketDriverForOperationLogic);
VZ_STAND_IN_SECTION(SockletDriver, face::SocketDriverForContact, face::SocketDriverForOperationLogic);
VZ_STAND_IN_SECTION(EmptySocket, face::SocketDriverForContact, face::SocketDriverForOperationLogic);
VZ_STAND_IN_SECTION(TovixVersionLogic);
// Made by the top object and handed to the root logic; never booked.
VZ_STAND_IN_SECTION(SystemIdleSection, face::SystemIdleSectionForLogic, face::SystemIdleSectionForOperation);

}  // namespace vavuzav::context::standin
