#pragma once
// The root logic as the input gateway sees it.
#include <string_view>

#include "lang/SourcePos.hpp"
#include "vavuzav/context/SectionCommandRecordFwd.hpp"
#include "vavuzav/context/reproduce/SnapshotImplFwd.hpp"

namespace vavuzav::context {

class LogicForHook {
 public:
  static constexpr std::string_view kTypeName = "vavuzav.context.LogicForHook";
  virtual ~LogicForHook() = default;
  // One input, delivered.
  virtual void notifyEvent(const SectionCommandRecord& record, const lang::SourcePos& factorPos) = 0;
  // Put a snapshot in place; the logic calls finishSnapshotSetup of the
  // gateway once it is.
  virtual void setSnapshot(const reproduce::SnapshotImpl& snapshot, const lang::SourcePos& factorPos) = 0;
};

}  // namespace vavuzav::context
