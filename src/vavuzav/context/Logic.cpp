#include "vavuzav/context/Logic.hpp"

#include <vector>

#include "jp/tenu/util/Note.hpp"
#include "vavuzav/context/reproduce/LogicStatus.hpp"

namespace vavuzav::context {

Logic::Logic(bool showsDebugGuide)
    : showsDebugGuide_(showsDebugGuide), logicStatus_(std::make_shared<reproduce::LogicStatus>()) {}

void Logic::start(const reproduce::SnapshotImpl& snapshot, lang::Int logType) { hook->logicSnapshot(snapshot, logType); }

void Logic::update() { ++steps_; }

bool Logic::isApplicationActive() const { return applicationActive_; }

void Logic::checkUserOperations(bool) {}

void Logic::notifyEvent(const SectionCommandRecord&, const lang::SourcePos&) { ++events_; }

void Logic::setSnapshot(const reproduce::SnapshotImpl& snapshot, const lang::SourcePos&) {
  snapshot_ = std::make_shared<reproduce::SnapshotImpl>(snapshot);
  if (snapshot.logicStatus) *logicStatus_ = *snapshot.logicStatus;
  // The errors of a soft restart, shown as the error dialog (headless: one
  // warning line each).
  if (!logicStatus_->errorMessage.empty()) {
    jp::tenu::util::Note note(std::vector<jp::tenu::util::NoteCategory>{});
    for (const auto& e : logicStatus_->errorMessage) note.warning("error dialog: " + e.code + " " + e.internalMessage);
  }
  hook->finishSnapshotSetup();
}

}  // namespace vavuzav::context
