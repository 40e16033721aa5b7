/*
 * Turns a recorded part into the entry that is stored and back, and judges whether an entry may
 * stand where it was read. The conversions check nothing, so an entry from outside has to pass
 * checkEntry before its part is relied on. checkEntry tests the entry's own values first
 * (Corrupt), then its place after the previous one (OutOfOrder), and returns the first defect it
 * meets. It keeps no state: the caller passes the entries in order, each with its predecessor.
 */
#include "vavuzav/context/reproduce/LogPartStructTools.hpp"

#include <memory>
#include <string>

#include "jp/tenu/kabo/reproduce/ReproducePhaseTools.hpp"
#include "lang/NumberText.hpp"
#include "vavuzav/context/reproduce/LogwayTools.hpp"

namespace vavuzav::context::reproduce {

namespace {
using jp::tenu::kabo::reproduce::LogwayKind;
using jp::tenu::kabo::reproduce::ReproducePhaseTools;

// Null for an input that holds no record; otherwise the result points into `k` and must not
// outlive it.
const SectionCommandRecord* recordOf(const LogwayKind& k) {
  if (const auto* p = k.getIf<LogwayKind::Instant>()) return &p->value;
  if (const auto* p = k.getIf<LogwayKind::Ready>()) return &p->value;
  return nullptr;
}

lang::Option<ReproduceLogDefect> defect(ReproduceLogDefectKind kind, lang::Int index, std::string detail) {
  return lang::Some(ReproduceLogDefect{kind, index, std::move(detail)});
}
}  // namespace

LogPartStruct LogPartStructTools::toStruct(const jp::tenu::kabo::reproduce::LogPart& part) {
  return LogPartStruct{part.frame, LogwayTools::kindOf(part.logway), jp::tenu::kabo::reproduce::ReproducePhase{part.phase}};
}

jp::tenu::kabo::reproduce::LogPartPtr LogPartStructTools::toPart(const LogPartStruct& entry) {
  // The part takes the phase first, the entry holds it last; both are plain integers here, so a
  // swap would compile unnoticed.
  return std::make_shared<jp::tenu::kabo::reproduce::LogPart>(entry.p.value, entry.f, entry.k);
}

lang::Option<ReproduceLogDefect> LogPartStructTools::checkEntry(const LogPartStruct* previous,
                                                                const LogPartStruct& entry, lang::Int index) {
  using Kind = ReproduceLogDefectKind;
  const lang::Int phase = entry.p.value;
  if (phase != ReproducePhaseTools::OutFrame && phase != ReproducePhaseTools::InFrame) {
    return defect(Kind::Corrupt, index, "its phase " + lang::intToText(phase) + " is no phase inputs are recorded in");
  }
  if (entry.f < 0) return defect(Kind::Corrupt, index, "its frame " + lang::intToText(entry.f) + " is negative");
  if (entry.k.is<LogwayKind::Ready>() && phase != ReproducePhaseTools::OutFrame) {
    return defect(Kind::Corrupt, index, "it is a Ready input inside a logic step, which recording never writes");
  }
  if (const SectionCommandRecord* r = recordOf(entry.k); r != nullptr && r->i.value < -1) {
    return defect(Kind::Corrupt, index, "its entrance index " + lang::intToText(r->i.value) + " is below -1");
  }
  const bool isSnapshot = entry.k.is<LogwayKind::Snapshot>();
  if (previous == nullptr) {
    if (isSnapshot && entry.f != 0) return defect(Kind::OutOfOrder, index, "a snapshot opens a log at frame 0");
    return lang::None;
  }
  if (isSnapshot) return defect(Kind::OutOfOrder, index, "a snapshot only ever opens a log");
  // Equal frames pass, as one frame may hold several inputs.
  if (entry.f < previous->f) {
    return defect(Kind::OutOfOrder, index,
                  "its frame " + lang::intToText(entry.f) + " comes after frame " + lang::intToText(previous->f));
  }
  if (phase == ReproducePhaseTools::InFrame) {
    if (entry.f == 0) return defect(Kind::OutOfOrder, index, "frame 0 has no in-frame phase");
    // The frame is not below the previous one here, so only an equal frame can break the phase
    // order: after an out-frame entry of frame 5, an in-frame one of 5 is refused and one of 6
    // passes.
    if (entry.f == previous->f && previous->p.value == ReproducePhaseTools::OutFrame) {
      return defect(Kind::OutOfOrder, index,
                    "an in-frame entry of frame " + lang::intToText(entry.f) + " comes after an out-frame one");
    }
  }
  return lang::None;
}

}  // namespace vavuzav::context::reproduce
