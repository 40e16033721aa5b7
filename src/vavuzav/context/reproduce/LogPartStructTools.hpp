#pragma once
// Between a log part and its stored form: frame, input and phase are
// stored; the completion handler, the entrance check, the raising call and
// the id are not (a part read back has none, and gets its id when it joins
// a record log).
//
// A stored log is outside input, so each entry read back is also checked
// against what recording can write: a known phase, a Ready input only
// between logic steps, an entrance index of -1 or more, a snapshot only as
// the first entry and at frame 0, frames that never go back, and within a
// frame the in-frame entries before the out-frame ones. (A log recorded by
// the client begins with its start snapshot; one without is still sound to
// replay onto the logic as it stands.)
#include "jp/tenu/kabo/reproduce/LogPart.hpp"
#include "lang/Int.hpp"
#include "lang/Option.hpp"
#include "vavuzav/context/reproduce/LogPartStruct.hpp"
#include "vavuzav/context/reproduce/ReproduceLogDefect.hpp"

namespace vavuzav::context::reproduce {

struct LogPartStructTools {
  static LogPartStruct toStruct(const jp::tenu::kabo::reproduce::LogPart& part);
  static jp::tenu::kabo::reproduce::LogPartPtr toPart(const LogPartStruct& entry);
  // What is wrong with `entry` as entry `index` after `previous` (null for
  // the first entry); none when recording could have written it there.
  static lang::Option<ReproduceLogDefect> checkEntry(const LogPartStruct* previous, const LogPartStruct& entry,
                                                     lang::Int index);
};

}  // namespace vavuzav::context::reproduce
