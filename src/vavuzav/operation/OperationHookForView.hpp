#pragma once
// The operation hook as the overlay's view reaches it. The view calls
// nothing of it while the overlay shows no panel: the name stands for the
// interface until one does.
#include "jp/tenu/kabo/core/DiffuseFace.hpp"

namespace vavuzav::operation {

using OperationHookForView = jp::tenu::kabo::core::DiffuseFace<"vavuzav.operation.OperationHookForView">;

}  // namespace vavuzav::operation
