#include "vavuzav/context/standin/StandInCrashUtil.hpp"

#include <string>
#include <vector>

#include "jp/tenu/util/Note.hpp"

namespace vavuzav::context::standin {

crash::FormattedError StandInCrashUtil::formatError(const common::error::DisplayableError& error) const {
  return {error.description, ""};
}

void StandInCrashUtil::writeLog(const std::string& message, const std::string& code, const std::string& detail,
                                const std::string&, lang::Int logType) {
  jp::tenu::util::Note note(std::vector<jp::tenu::util::NoteCategory>{});
  // A crash log is also written at every snapshot of a development
  // build (its automatic report): a record, not a fault of its own.
  note.log("crash log (type " + std::to_string(logType) + "): " + message + " " + code + " " + detail);
}

}  // namespace vavuzav::context::standin
