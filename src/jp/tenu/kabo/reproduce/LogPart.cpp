/*
 * Stores one logged input, compares two of them and renders them as text; phase numbers get their
 * meaning from ReproducePhaseTools.
 */
#include "jp/tenu/kabo/reproduce/LogPart.hpp"

#include <utility>

#include "jp/tenu/kabo/reproduce/ReproducePhaseTools.hpp"
#include "lang/NumberText.hpp"

namespace jp::tenu::kabo::reproduce {

LogPart::LogPart(lang::Int phase_, lang::Int frame_, Logway logway_, CompleteHandler completeHandler_,
                 AliveCheck isDispatcherAlive_, lang::SourcePos factorPos_)
    : phase(phase_),
      frame(frame_),
      logway(std::move(logway_)),
      completeHandler(std::move(completeHandler_)),
      isDispatcherAlive(std::move(isDispatcherAlive_)),
      factorPos(std::move(factorPos_)) {}

// Phases are compared first, so the logways are looked at only when the phases match.
bool LogPart::isSame(const LogPart& other) const { return phase == other.phase && logway.isSame(other.logway); }

bool LogPart::isOutFramePhase() const noexcept { return phase == ReproducePhaseTools::OutFrame; }

// A part not yet added to a record log prints id=-1.
std::string LogPart::toString() const {
  return "[LogPart " + lang::intToText(frame) + " logway=" + logwayText(logway) +
         " phase=" + std::string(ReproducePhaseTools::name(phase)) + " id=" + lang::intToText(id) + "]";
}

}  // namespace jp::tenu::kabo::reproduce
