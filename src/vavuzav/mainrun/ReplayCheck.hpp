#pragma once
// Whether a replay delivered the inputs of the stored log it replayed: the
// stored log of the recorded run against the stored log the replaying run
// recorded, input by input (snapshots are not inputs and are passed over:
// a replay opens from its own). Two inputs are the same when their logic
// frame, their phase and their stored form agree.
//
// The recorded log is outside input: it is read up to its first defect,
// and only the sound entries before it are what the replay had to deliver.
#include <string>
#include <string_view>

#include "lang/Int.hpp"
#include "lang/Option.hpp"
#include "vavuzav/context/reproduce/ReproduceLogDefect.hpp"

namespace vavuzav::mainrun {

struct DeliveredInput {
  lang::Int frame = 0;        // the logic frame it was delivered at
  std::string phase;          // "OutFrame" or "InFrame"
  std::string input;          // its text form, such as "Instant([SectionCommandRecord ...])"
  std::string stored;         // its stored form, what is compared
  bool operator==(const DeliveredInput&) const = default;
};

struct ReplayDifference {
  lang::Int position = 0;  // which input (from 0) of both runs
  lang::Option<DeliveredInput> recorded;  // none: the recorded run had no more
  lang::Option<DeliveredInput> replayed;  // none: the replay delivered no more
};

struct ReplayCheck {
  lang::Int recordedInputs = 0;
  lang::Int replayedInputs = 0;
  lang::Option<context::reproduce::ReproduceLogDefect> defect;  // of the recorded log
  lang::Option<ReplayDifference> difference;                   // the first one

  bool identical() const noexcept { return difference.isNone(); }
  // One line: "identical: ..." or "first difference at logic frame ...".
  std::string toString() const;

  static ReplayCheck compare(std::string_view recordedLog, std::string_view replayedLog);
};

}  // namespace vavuzav::mainrun
