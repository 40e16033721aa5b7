#include "jp/tenu/kabo/reproduce/LogPart.hpp"

#include <utility>

#include "jp/tenu/kabo/reproduce/ReproducePhaseTools.hpp"
#include "lang/NumberText.hpp"
#include "lang/Show.hpp"
#include "vavuzav/context/SectionCommandRecordTools.hpp"

namespace jp::tenu::kabo::reproduce {

namespace {
std::string recordText(const vavuzav::context::SectionCommandRecord& r) {
  return vavuzav::context::SectionCommandRecordTools::toString(r);
}
// Enumerations structurally, records by identity (SectionCommandRecordTools).
bool sameRecord(const vavuzav::context::SectionCommandRecord& a, const vavuzav::context::SectionCommandRecord& b) {
  return vavuzav::context::SectionCommandRecordTools::equals(a, b);
}
}  // namespace

std::string logwayText(const LogwayKind& logway) {
  if (const auto* p = logway.getIf<LogwayKind::Instant>()) return "Instant(" + recordText(p->value) + ")";
  if (const auto* p = logway.getIf<LogwayKind::Ready>()) return "Ready(" + recordText(p->value) + ")";
  return "Snapshot(" + lang::show(logway.as<LogwayKind::Snapshot>().value.kind) + ")";
}

LogPart::LogPart(lang::Int phase_, lang::Int frame_, LogwayKind logway_, CompleteHandler completeHandler_,
                 AliveCheck isDispatcherAlive_, lang::SourcePos factorPos_)
    : phase(phase_),
      frame(frame_),
      logway(std::move(logway_)),
      completeHandler(std::move(completeHandler_)),
      isDispatcherAlive(std::move(isDispatcherAlive_)),
      factorPos(std::move(factorPos_)) {}

bool LogPart::isSame(const LogPart& other) const {
  if (phase != other.phase || logway.index() != other.logway.index()) return false;
  if (const auto* a = logway.getIf<LogwayKind::Instant>()) {
    return sameRecord(a->value, other.logway.as<LogwayKind::Instant>().value);
  }
  if (const auto* a = logway.getIf<LogwayKind::Ready>()) {
    return sameRecord(a->value, other.logway.as<LogwayKind::Ready>().value);
  }
  return true;
}

bool LogPart::isOutFramePhase() const noexcept { return phase == ReproducePhaseTools::OutFrame; }

std::string LogPart::toString() const {
  return "[LogPart " + lang::intToText(frame) + " logway=" + logwayText(logway) +
         " phase=" + std::string(ReproducePhaseTools::name(phase)) + " id=" + lang::intToText(id) + "]";
}

}  // namespace jp::tenu::kabo::reproduce
