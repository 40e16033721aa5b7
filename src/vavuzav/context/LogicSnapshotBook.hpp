#pragma once
// A snapshot request made while the log was in no phase, applied at the
// gateway's next async update.
#include "lang/Int.hpp"
#include "lang/SourcePos.hpp"
#include "vavuzav/context/reproduce/SnapshotImpl.hpp"

namespace vavuzav::context {

struct LogicSnapshotBook {
  reproduce::SnapshotImpl snapshot;
  lang::Int logType = 0;
  lang::SourcePos factorPos;
};

}  // namespace vavuzav::context
