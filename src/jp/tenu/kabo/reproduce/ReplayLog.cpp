/*
 * Steps through a shared list of parts, refreshing the next part's frame after each move of the
 * position.
 */
#include "jp/tenu/kabo/reproduce/ReplayLog.hpp"

#include <utility>

namespace jp::tenu::kabo::reproduce {

// length is read from the base's list, since list_ has already been moved from.
ReplayLog::ReplayLog(std::shared_ptr<List> list_)
    : LogWrapper(std::move(list_)), length(static_cast<lang::Int>(list->size())) {
  checkNextFrame();
}

void ReplayLog::setPosition(lang::Int value) {
  position = value < 0 ? 0 : value;
  checkNextFrame();
}

LogPartPtr ReplayLog::next() {
  if (!hasNext()) return nullptr;
  LogPartPtr part = (*list)[static_cast<std::size_t>(position)];
  ++position;
  checkNextFrame();
  return part;
}

void ReplayLog::checkNextFrame() {
  if (hasNext()) nextPartFrame = (*list)[static_cast<std::size_t>(position)]->frame;
}

}  // namespace jp::tenu::kabo::reproduce
