/*
 * Carries inputs to the root logic and restarts it from snapshots. Normally an input is wrapped as
 * a Logway and given to the log, which comes back through executeEvent; while isSnapshotLoading_
 * is set, it goes straight to notifyEvent instead. A logged snapshot sets that flag in
 * executeEvent, and the logic clears it through finishSnapshotSetup. Snapshot requests made
 * outside a log phase wait in logicSnapshotBook_ until asyncUpdate.
 */
#include "vavuzav/context/Hook.hpp"

#include <utility>

#include "jp/tenu/util/TenuError.hpp"
#include "lang/NumberText.hpp"
#include "vavuzav/config/core/DevConfig.hpp"
#include "vavuzav/context/HookDispatcherIndex.hpp"
#include "vavuzav/context/LogicSnapshotBook.hpp"
#include "vavuzav/context/SectionCommand.hpp"
#include "vavuzav/context/SectionCommandRecord.hpp"
#include "vavuzav/context/SectionCommandRecordTools.hpp"
#include "vavuzav/context/input/RootHookDispatcherImpl.hpp"
#include "vavuzav/context/reproduce/LogwayTools.hpp"

namespace vavuzav::context {

using jp::tenu::kabo::reproduce::LogwayKind;

Hook::Hook() : devConfig(gear) {
  // The controller and the logic hold the gateway too (by injection): let
  // go of them when disposed so that the rebuilt tree does not keep the
  // old one alive.
  gear.disposeTask([this] {
    reproduce.set(nullptr);
    logic.set(nullptr);
    devConfig.set(nullptr);
    crashUtil.set(nullptr);
  });
  gear.addRunHandler([this] {
    // Until this handler runs dispatcher_ is null, so instantWhole drops its command and
    // asyncUpdate skips the flush.
    dispatcher_ = gear.addChild(std::make_shared<input::RootHookDispatcherImpl>(*this));
  });
}

// Defined here because the header only declares LogicSnapshotBook, and its unique_ptr needs the
// complete type to destroy it.
Hook::~Hook() = default;

std::shared_ptr<input::HookEntrance<SectionCommand>> Hook::dispatcher() const { return dispatcher_; }

void Hook::instantWhole(SectionCommand&& command, lang::SourcePos pos) {
  if (dispatcher_) dispatcher_->instantTaken(std::move(command), std::move(pos));
}

void Hook::readyWithDetail(SectionCommandRecord&& record, Handler&& handler, AliveCheck&& isDispatcherAlive,
                           lang::SourcePos&& factorPos) {
  // Nothing is logged on this path, so the alive test is not consulted.
  if (isSnapshotLoading_) {
    notifyEvent(record, factorPos);
    // By now notifyEvent has cleared notifyingEvent_, so an input the handler sends is not refused
    // as nested.
    if (handler) handler();
    return;
  }
  reproduce->notifyLogWithHandler(
      jp::tenu::kabo::reproduce::Logway(std::in_place_type<LogwayKind>, std::in_place_type<LogwayKind::Ready>,
                                        std::move(record)),
      std::move(handler), std::move(isDispatcherAlive), std::move(factorPos));
}

void Hook::instantWithDetail(SectionCommandRecord&& record, Handler&& handler, lang::SourcePos&& factorPos) {
  if (isSnapshotLoading_) {
    notifyEvent(record, factorPos);
  } else {
    // Made in the logway's cell: the record is moved once, not through a
    // constructor made first.
    reproduce->notifyLog(jp::tenu::kabo::reproduce::Logway(std::in_place_type<LogwayKind>,
                                                           std::in_place_type<LogwayKind::Instant>, std::move(record)),
                         std::move(factorPos));
  }
  if (handler) handler();
}

namespace {

// A record made where it is asked for (the logged constructor's field)
// from a command moved once.
struct RecordOf {
  // A reference, so the command must outlive the conversion; converting moves it out, so convert
  // only once.
  SectionCommand& command;
  lang::Int index;
  operator SectionCommandRecord() const {  // NOLINT(google-explicit-constructor): made in place
    return SectionCommandRecord{std::move(command), HookDispatcherIndex{index}};
  }
};

}  // namespace

void Hook::instantCommandWithDetail(SectionCommand&& command, lang::Int index, Handler&& handler,
                                    lang::SourcePos&& factorPos) {
  if (isSnapshotLoading_) {
    notifyEvent(SectionCommandRecord{std::move(command), HookDispatcherIndex{index}}, factorPos);
  } else {
    reproduce->notifyLog(jp::tenu::kabo::reproduce::Logway(std::in_place_type<LogwayKind>,
                                                           std::in_place_type<LogwayKind::Instant>,
                                                           RecordOf{command, index}),
                         std::move(factorPos));
  }
  if (handler) handler();
}

void Hook::notifyEvent(const SectionCommandRecord& record, const lang::SourcePos& factorPos) {
  // The check comes before the flag is set, so a refused nested call leaves the outer delivery's
  // flag as it was.
  if (notifyingEvent_) {
    throw jp::tenu::util::TenuError(3000, std::string(NOTIFY_IN_NOTIFY) + SectionCommandRecordTools::toString(record),
                                    factorPos);
  }
  notifyingEvent_ = true;
  // Left set when the logic throws: the shell then rebuilds the whole tree.
  logic->notifyEvent(record, factorPos);
  notifyingEvent_ = false;
}

// The log's way back into the gateway: instant and ready parts are delivered alike, and whatever
// is neither is taken as a snapshot.
void Hook::executeEvent(const jp::tenu::kabo::reproduce::Logway& executed, const lang::SourcePos& factorPos) {
  const LogwayKind& logway = ::vavuzav::context::reproduce::LogwayTools::kindOf(executed);
  if (const auto* instant = logway.getIf<LogwayKind::Instant>()) {
    notifyEvent(instant->value, factorPos);
  } else if (const auto* ready = logway.getIf<LogwayKind::Ready>()) {
    notifyEvent(ready->value, factorPos);
  } else {
    // Set before the call: for an Initialize snapshot the logic calls finishSnapshotSetup inside
    // setSnapshot, and setting the flag afterwards would leave the log bypassed.
    isSnapshotLoading_ = true;
    logic->setSnapshot(logway.as<LogwayKind::Snapshot>().value, factorPos);
  }
}

void Hook::logicSnapshot(const reproduce::SnapshotImpl& snapshot, lang::Int logType, lang::SourcePos factorPos) {
  if (!reproduce->isInPhase()) {
    // Only the last request made outside a phase survives.
    logicSnapshotBook_ = std::make_unique<LogicSnapshotBook>(LogicSnapshotBook{snapshot, logType, std::move(factorPos)});
    return;
  }
  applyLogicSnapshot(snapshot, factorPos, logType);
}

// Writes the crash report unless the snapshot is Initialize, then restarts the log with the
// snapshot as its first entry.
void Hook::applyLogicSnapshot(const reproduce::SnapshotImpl& snapshot, const lang::SourcePos& factorPos,
                              lang::Int logType) {
  if (!snapshot.kind.is<reproduce::SnapshotKind::Initialize>()) {
    // Taken before clear() below, since the report needs the record of the run that is ending.
    const std::string recordLog = reproduce->getDataString();
    std::string message(AUTO_REPORT);
    // A logType of 3 gives "M3"; a pending server error replaces both this code and the message.
    std::string code = "M" + lang::intToText(logType);
    if (const auto serverError = crashUtil->getServerError()) {
      auto formatted = crashUtil->formatError(*serverError);
      message = std::move(formatted.message);
      code = std::move(formatted.code);
    }
    // normalReport governs only writeLog; reportToServer is called either way.
    if (devConfig->normalReport) crashUtil->writeLog(message, code, "", recordLog, logType);
    crashUtil->reportToServer();
  }
  reproduce->clear();
  reproduce->notifyLog(LogwayKind::Snapshot{snapshot}, factorPos);
}

void Hook::asyncUpdate() {
  asyncUpdateDispatcher_.execute();
  if (dispatcher_) dispatcher_->flushBooked();
  if (logicSnapshotBook_) {
    // Moved out and reset before applying, so a request booked meanwhile is kept for the next
    // update instead of being wiped; the local also keeps the referenced snapshot alive during the
    // call.
    LogicSnapshotBook book = std::move(*logicSnapshotBook_);
    logicSnapshotBook_.reset();
    applyLogicSnapshot(book.snapshot, book.factorPos, book.logType);
  }
}

}  // namespace vavuzav::context
