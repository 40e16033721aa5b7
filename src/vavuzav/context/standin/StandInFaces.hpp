#pragma once
// The interfaces under which the top object hands out the stand-ins of the
// device services this machine lacks (store, socket, status bar, vibration,
// sharing and the like), and a few built sections that serve under the same
// names, as registration names without operations
// (jp::tenu::kabo::core::DiffuseFace): each is handed over under its name,
// and the receiver calls nothing through it.
#include "jp/tenu/kabo/core/DiffuseFace.hpp"

namespace vavuzav::context::standin::face {

template <jp::tenu::kabo::core::FaceName Name>
using Face = jp::tenu::kabo::core::DiffuseFace<Name>;

// Faces of the root logic's collaborators.
using PaymentForLogic = Face<"vavuzav.context.payment.PaymentForLogic">;
using SocketDriverForContact = Face<"vavuzav.context.socket.SocketDriverForContact">;
using StatusBarSectionForLogic = Face<"vavuzav.context.statusBar.StatusBarSectionForLogic">;
using StatusBarSection = Face<"vavuzav.context.statusBar.StatusBarSection">;
using StoreReviewSectionForLogic = Face<"vavuzav.context.storeReview.StoreReviewSectionForLogic">;
using SystemIdleSectionForLogic = Face<"vavuzav.context.systemIdle.SystemIdleSectionForLogic">;
using RestoreForLogic = Face<"vavuzav.context.restore.RestoreForLogic">;
using ShareSectionForLogic = Face<"vavuzav.context.share.ShareSectionForLogic">;
using UpdateTransmissionForLogic = Face<"vavuzav.context.UpdateTransmissionForLogic">;
using VibrationSectionForLogic = Face<"vavuzav.context.vibration.VibrationSectionForLogic">;

// Faces the sections see of one another.
using RestoreForRemote = Face<"vavuzav.context.restore.RestoreForRemote">;
using SoundSectionForView = Face<"vavuzav.context.sound.SoundSectionForView">;
using PaymentForLoading = Face<"vavuzav.context.payment.PaymentForLoading">;

// Faces the developer operation overlay's logic sees of the sections.
using PaymentForOperationLogic = Face<"vavuzav.context.payment.PaymentForOperationLogic">;
using SoundSectionForOperationLogic = Face<"vavuzav.context.sound.SoundSectionForOperationLogic">;
using SocketDriverForOperationLogic = Face<"vavuzav.context.socket.SocketDriverForOperationLogic">;
using SystemIdleSectionForOperation = Face<"vavuzav.context.systemIdle.SystemIdleSectionForOperation">;
using RestoreForOperationLogic = Face<"vavuzav.context.restore.RestoreForOperationLogic">;

}  // namespace vavuzav::context::standin::face
