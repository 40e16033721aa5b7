/*
 * Checks a part, appends it to the log and then announces it, so the log already holds the part
 * when the overlay hears of it.
 */
#include "jp/tenu/kabo/reproduce/ReproduceRecordImpl.hpp"

#include "lang/TextError.hpp"

namespace jp::tenu::kabo::reproduce {

void ReproduceRecordImpl::saveLog(const LogPartPtr& part) {
  if (part->isReadyLogway() && !part->isOutFramePhase()) throw lang::TextError(std::string(READY_IN_FRAME));
  recordLog_->add(part);
  operationHook->notifyReproduceEvent(ReproduceEvent::LogUpdate{});
}

}  // namespace jp::tenu::kabo::reproduce
