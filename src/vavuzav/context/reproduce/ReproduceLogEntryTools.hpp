#pragma once
// A stored record/replay log and the record log it holds.
//
// A ReproduceLogEntry's ReproduceLog(label, log) carries a free label (where
// the log came from) and the log in stored form (ReproduceLogFormat, one
// LogPartStruct a line). Parsing reads the entries in order and stops at
// the first defect (a cut, damage, an entry that does not decode, or one out
// of the order recording writes): the record log then holds the sound
// entries before it, which is what a replay plays, and the defect says
// which entry stopped it. A BattleLog belongs to the battle's own restore
// and holds no record log here.
#include <memory>
#include <string>
#include <string_view>

#include "jp/tenu/kabo/reproduce/RecordLog.hpp"
#include "lang/Option.hpp"
#include "vavuzav/context/reproduce/ReproduceLogDefect.hpp"
#include "vavuzav/context/reproduce/ReproduceLogEntry.hpp"

namespace vavuzav::context::reproduce {

struct ReproduceLogParse {
  std::shared_ptr<jp::tenu::kabo::reproduce::RecordLog> log;
  lang::Option<ReproduceLogDefect> defect;
};

struct ReproduceLogEntryTools {
  static ReproduceLogParse parse(const ReproduceLogEntry& entry);
  static ReproduceLogParse parseText(std::string_view text);
  // The whole log in stored form. An entry that cannot be written ends the
  // text before it (with a warning), so the text is always a sound log.
  static std::string toText(const jp::tenu::kabo::reproduce::RecordLog& log);
  static ReproduceLogEntry toEntry(std::string label, const jp::tenu::kabo::reproduce::RecordLog& log);
};

}  // namespace vavuzav::context::reproduce
