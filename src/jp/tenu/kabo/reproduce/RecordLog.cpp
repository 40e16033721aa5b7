/*
 * Appends parts under ids equal to their index, starting at 0, and shares the same list with
 * replay logs.
 */
#include "jp/tenu/kabo/reproduce/RecordLog.hpp"

#include "jp/tenu/kabo/reproduce/ReplayLog.hpp"

namespace jp::tenu::kabo::reproduce {

void RecordLog::add(const LogPartPtr& part) {
  part->setId(getLength());
  list->push_back(part);
}

std::shared_ptr<ReplayLog> RecordLog::convertReplay() const { return std::make_shared<ReplayLog>(list); }

}  // namespace jp::tenu::kabo::reproduce
