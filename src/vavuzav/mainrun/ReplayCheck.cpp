/*
 * Reduces two stored logs to their lists of inputs and walks them side by side until the first
 * position where they disagree. Both logs pass through the same parsing and re-encoding, so the
 * comparison is between forms written by one encoder rather than the raw text of the files.
 * toString() then words the result, relying on a difference having at least one side present.
 */
#include "vavuzav/mainrun/ReplayCheck.hpp"

#include <algorithm>
#include <vector>

#include "jp/tenu/kabo/reproduce/ReproducePhaseTools.hpp"
#include "vavuzav/context/reproduce/LogPartStructCodec.hpp"
#include "vavuzav/context/reproduce/LogwayToolsDecl.hpp"
#include "vavuzav/context/reproduce/ReproduceLogEntryTools.hpp"

namespace vavuzav::mainrun {

namespace {

using jp::tenu::kabo::reproduce::Logway;
using context::reproduce::ReproduceLogEntryTools;

struct Inputs {
  std::vector<DeliveredInput> list;
  lang::Option<context::reproduce::ReproduceLogDefect> defect;
};

// Skipped snapshots take no position, so a difference's index counts inputs, not log entries. The
// defect is returned beside the inputs rather than thrown.
Inputs inputsOf(std::string_view text) {
  const auto parsed = ReproduceLogEntryTools::parseText(text);
  Inputs out{{}, parsed.defect};
  for (const auto& part : *parsed.log->list) {
    if (part->logway.kind() == Logway::Kind::Snapshot) continue;
    // The entry's stored form, written from the part without making the
    // entry (whose type holds the whole input vocabulary).
    out.list.push_back({part->frame, std::string(jp::tenu::kabo::reproduce::ReproducePhaseTools::name(part->phase)),
                        jp::tenu::kabo::reproduce::logwayText(part->logway),
                        context::reproduce::LogPartStructCodec::encode(
                            part->frame, context::reproduce::LogwayTools::kindOf(part->logway), part->phase)});
  }
  return out;
}

// `none` is the wording for a side that had already ended.
std::string describe(const lang::Option<DeliveredInput>& input, const char* none) {
  if (input.isNone()) return none;
  const auto& i = input.get();
  return "logic frame " + std::to_string(i.frame) + " " + i.phase + " " + i.input;
}

}  // namespace

ReplayCheck ReplayCheck::compare(std::string_view recordedLog, std::string_view replayedLog) {
  const Inputs recorded = inputsOf(recordedLog);
  const Inputs replayed = inputsOf(replayedLog);
  ReplayCheck out;
  out.recordedInputs = static_cast<lang::Int>(recorded.list.size());
  out.replayedInputs = static_cast<lang::Int>(replayed.list.size());
  out.defect = recorded.defect;
  // Running to the longer length makes a missing or extra input a difference: with 5 recorded and
  // 3 replayed, all equal so far, it is found at position 3 with no replayed side.
  const std::size_t n = std::max(recorded.list.size(), replayed.list.size());
  for (std::size_t i = 0; i < n; ++i) {
    lang::Option<DeliveredInput> a = i < recorded.list.size() ? lang::Some(recorded.list[i]) : lang::None;
    lang::Option<DeliveredInput> b = i < replayed.list.size() ? lang::Some(replayed.list[i]) : lang::None;
    // The readable `input` text is left out; it serves only the message.
    const bool same = a.isSome() && b.isSome() && a.get().frame == b.get().frame && a.get().phase == b.get().phase &&
                      a.get().stored == b.get().stored;
    if (same) continue;
    out.difference = lang::Some(ReplayDifference{static_cast<lang::Int>(i), std::move(a), std::move(b)});
    break;
  }
  return out;
}

std::string ReplayCheck::toString() const {
  // Since `i` stays below the longer length, one side is always present, so without a recorded
  // input the replayed one can be read. With both, frames 120 and 118 give 118.
  if (const auto* d = difference.getIf()) {
    // The first frame at which the runs part: the earlier of the two.
    lang::Int frame = d->recorded.isSome() ? d->recorded.get().frame : d->replayed.get().frame;
    if (d->recorded.isSome() && d->replayed.isSome()) frame = std::min(d->recorded.get().frame, d->replayed.get().frame);
    return "first difference at logic frame " + std::to_string(frame) + ", input " + std::to_string(d->position) +
           ": recorded " + describe(d->recorded, "nothing more") + "; replayed " +
           describe(d->replayed, "nothing more");
  }
  // Without a difference both lists have the same length, so either count would do here.
  return "identical: " + std::to_string(replayedInputs) + " inputs delivered at their recorded frames and phases";
}

}  // namespace vavuzav::mainrun
