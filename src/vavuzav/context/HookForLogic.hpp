#pragma once
// The input gateway as the root logic sees it.
#include <string_view>

#include "lang/Int.hpp"
#include "lang/SourcePos.hpp"
#include "vavuzav/context/HookForSection.hpp"
#include "vavuzav/context/reproduce/SnapshotImplFwd.hpp"

namespace vavuzav::context {

class HookForLogic : public virtual HookForSection {
 public:
  static constexpr std::string_view kTypeName = "vavuzav.context.HookForLogic";
  // Restart the logic from a snapshot: at once inside a log phase, else at
  // the next async update (the last request made outside a phase wins).
  virtual void logicSnapshot(const reproduce::SnapshotImpl& snapshot, lang::Int logType,
                             lang::SourcePos factorPos = lang::SourcePos::here()) = 0;
  // The snapshot is in place: inputs go through the log again.
  virtual void finishSnapshotSetup() = 0;
};

}  // namespace vavuzav::context
