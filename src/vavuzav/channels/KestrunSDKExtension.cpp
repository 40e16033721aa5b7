/*
 * Keeps a bounded record of level-up reports and passes each one on after recording it.
 */
#include "vavuzav/channels/KestrunSDKExtension.hpp"

#include "jp/tenu/util/Note.hpp"

namespace vavuzav::channels {

KestrunSDKExtension& KestrunSDKExtension::getInstance() {
  static KestrunSDKExtension instance;
  return instance;
}

void KestrunSDKExtension::levelUpReport(const std::string& text) {
  if (developerTrace_) {
    jp::tenu::util::Note note({});
    note.debug(" levelUpReport params " + text);
  }
  // Trimmed before the append: with 64 kept, the next report first drops the oldest.
  if (reports_.size() >= kKeptReports) reports_.erase(reports_.begin());
  reports_.push_back(text);
  if (forward_) forward_(text);
}

}  // namespace vavuzav::channels
