/*
 * Carries inputs from notifyLog through the current replay state to execute, which records a part
 * before delivering it to the hook. An input is accepted only while a phase is open, and endPhase
 * lets the state run what is due before the phase closes. canProgress_, refreshed when an
 * out-frame phase opens, decides whether update moves the frame. startReplay only books a log; the
 * next out-frame close starts it with a fresh recorder, and replayEnd returns to the waiting
 * state. The gear's run handler must have run before phases are used.
 */
#include "jp/tenu/kabo/reproduce/Reproduce.hpp"

#include <source_location>
#include <utility>

#include "jp/tenu/kabo/core/config/GearNoteTag.hpp"
#include "jp/tenu/kabo/reproduce/ReproduceRecordImpl.hpp"
#include "jp/tenu/kabo/reproduce/ReproduceReplay.hpp"
#include "jp/tenu/kabo/reproduce/ReproduceReplayWait.hpp"
#include "jp/tenu/util/TenuError.hpp"
#include "lang/NumberText.hpp"
#include "lang/TextError.hpp"

namespace jp::tenu::kabo::reproduce {

namespace {

// The default argument is evaluated at the call, so loc is the caller's position; the class and
// method names are then overwritten.
lang::SourcePos at(const char* method, std::source_location loc = std::source_location::current()) {
  lang::SourcePos pos = lang::SourcePos::from(loc);
  pos.className = "jp.tenu.kabo.reproduce.Reproduce";
  pos.methodName = method;
  return pos;
}

std::string phaseName(lang::Int phase) { return std::string(ReproducePhaseTools::name(phase)); }

}  // namespace

Reproduce::Reproduce() {
  // replayer_ is set only here, so it is null until a state is assigned, or when that state is not
  // a ReproduceReplayState. startBookedReplay reads it straight after changeState and relies on
  // this having run.
  stateSwitcherGear.addStateAssignmentHandler([this](const core::state::StateSwitcherGear::StatePtr& next) {
    replayer_ = std::dynamic_pointer_cast<ReproduceReplayState>(next);
  });
  gear.addPreparationHandler([this](core::GearPreparationTool& tool) {
    note_ = std::make_shared<::jp::tenu::util::Note>(std::vector<::jp::tenu::util::NoteCategory>{core::config::GearNoteTag::Reproduce});
    tool.diffuse<::jp::tenu::util::Note>(note_);
  });
  gear.addRunHandler([this] {
    // The recorder comes first because execute uses recorder_ without a null check, and the new
    // state is handed execute.
    startRecorder();
    changeState(std::make_shared<ReproduceReplayWait>(executor()));
  });
}

::jp::tenu::util::Note& Reproduce::note() const {
  if (!note_) throw lang::TextError("No Value");
  return *note_;
}

ReproduceReplayState::Execute Reproduce::executor() {
  return [this](const LogPartPtr& part) { execute(part); };
}

void Reproduce::openPhase(lang::Int next) {
  if (phase_ != ReproducePhaseTools::Nothing) {
    throw ::jp::tenu::util::TenuError(6000, std::string(PHASE_NOT_ENDED) + phaseName(phase_) + "->" + phaseName(next),
                          at("startPhase"));
  }
  phase_ = next;
}

void Reproduce::startOutFramePhase() {
  if (!replayer_) throw lang::TextError("The record/replay controller takes phases only once it runs");
  canProgress_ = replayer_->checkCanProgress();
  openPhase(ReproducePhaseTools::OutFrame);
  watchReadyStall();
}

void Reproduce::startInFramePhase() { openPhase(ReproducePhaseTools::InFrame); }

void Reproduce::endPhase() {
  if (phase_ == ReproducePhaseTools::Nothing) {
    throw ::jp::tenu::util::TenuError(6002, std::string(PHASE_NOT_STARTED) + phaseName(phase_), at("endPhase"));
  }
  // The phase closes even when executing a part fails, so that the frame
  // loop can open the next one after the failure has been dealt with.
  struct Close {
    // phase_ itself stays open until this scope ends, so inputs raised while parts execute still
    // pass checkInPhase and carry the closing phase.
    lang::Int& phase;
    ~Close() { phase = ReproducePhaseTools::Nothing; }
  } close{phase_};
  const lang::Int closing = phase_;
  if (closing == ReproducePhaseTools::OutFrame) {
    // This comes before replayer_ is read below, so this same close already goes to the new replay
    // state.
    if (const auto* booked = bookReplay_.getIf<BookReplay::Book>()) startBookedReplay(booked->log);
  }
  // Hold the state: executing may switch it.
  std::shared_ptr<ReproduceReplayState> state = replayer_;
  state->endPhase(closing, canProgress_);
}

void Reproduce::update() {
  // While the logic is held, frame_ stands still; otherwise the first update after a reset takes
  // it from 0 to 1.
  if (!canProgress_) return;
  frame_ += 1;
  std::shared_ptr<ReproduceReplayState> state = replayer_;
  state->update(frame_);
}

void Reproduce::startReplay(std::shared_ptr<ReplayLog> log, lang::Int position) {
  frame_ = 0;
  log->setPosition(position);
  bookReplay_ = BookReplay::Book{std::move(log)};
}

void Reproduce::notifyLog(Logway logway, lang::SourcePos factorPos) {
  // The part is made here, not through notifyLogWithHandler: nearly every
  // input comes this way, and two empty handlers handed on by value cost
  // more than the part's own fields.
  checkInPhase();
  handOver(std::make_shared<LogPart>(phase_, frame_, std::move(logway), nullptr, nullptr, std::move(factorPos)));
}

void Reproduce::notifyLogWithHandler(Logway logway, LogPart::CompleteHandler completeHandler,
                                     LogPart::AliveCheck isDispatcherAlive, lang::SourcePos factorPos) {
  checkInPhase();
  handOver(std::make_shared<LogPart>(phase_, frame_, std::move(logway), std::move(completeHandler),
                                     std::move(isDispatcherAlive), std::move(factorPos)));
}

void Reproduce::checkInPhase() const {
  if (phase_ == ReproducePhaseTools::Nothing) {
    throw ::jp::tenu::util::TenuError(6001, std::string(OUTSIDE_PHASE) + phaseName(phase_), at("notifyLogWithHandler"));
  }
}

void Reproduce::handOver(const LogPartPtr& part) {
  std::shared_ptr<ReproduceReplayState> state = replayer_;
  state->notifyLog(part, canProgress_);
}

void Reproduce::clear() {
  if (phase_ != ReproducePhaseTools::Nothing && replayer_) {
    std::shared_ptr<ReproduceReplayState> state = replayer_;
    // phase_ stays open after this, so the frame loop's own endPhase still finds a phase to close
    // instead of raising 6002.
    state->endPhase(phase_, canProgress_);
  }
  frame_ = 0;
  bookReplay_ = BookReplay::None{};
  stalledOn_.reset();
  stalledFrames_ = 0;
  startRecorder();
  changeState(std::make_shared<ReproduceReplayWait>(executor()));
}

std::shared_ptr<RecordLog> Reproduce::getRecordLog() const { return recorder_ ? recorder_->getRecordLog() : nullptr; }

bool Reproduce::isReplaying() const { return std::dynamic_pointer_cast<ReproduceReplay>(replayer_) != nullptr; }

void Reproduce::changeState(std::shared_ptr<ReproduceReplayState> next) { stateSwitcherGear.changeState(std::move(next)); }

void Reproduce::execute(const LogPartPtr& part) {
  std::shared_ptr<ReproduceRecord> recorder = recorder_;
  // Recording comes before delivery, so an input executed from within executeEvent or the
  // completion handler is logged after this part. If the hook throws, the part stays recorded and
  // its handler does not run.
  recorder->saveLog(part);
  partRecorded(*part);
  hook->executeEvent(part->logway, part->factorPos);
  if (part->completeHandler) part->completeHandler();
}

void Reproduce::startBookedReplay(std::shared_ptr<ReplayLog> log) {
  // log is this function's own pointer, so dropping the booking that also held it does not release
  // the log.
  bookReplay_ = BookReplay::None{};
  stalledOn_.reset();
  stalledFrames_ = 0;
  startRecorder();
  changeState(std::make_shared<ReproduceReplay>(std::move(log), executor(), [this] { replayEnd(); }, liveDuringReplay_));
  // startOutFramePhase took the flag from the state just replaced; endPhase passes it on next and
  // update tests it, so it is taken again from the replay.
  canProgress_ = replayer_->checkCanProgress();
}

void Reproduce::startRecorder() {
  if (recorder_) gear.removeChild(*recorder_);
  recorder_ = gear.addChild(std::make_shared<ReproduceRecordImpl>());
  recordStarted();
}

void Reproduce::replayEnd() {
  changeState(std::make_shared<ReproduceReplayWait>(executor()));
  operationHook->finishReproduceReplay();
}

void Reproduce::watchReadyStall() {
  LogPartPtr waiting = canProgress_ ? nullptr : replayer_->waitingReady();
  if (!waiting) {
    stalledOn_.reset();
    stalledFrames_ = 0;
    return;
  }
  if (waiting != stalledOn_) {
    stalledOn_ = waiting;
    stalledFrames_ = 0;
  }
  ++stalledFrames_;
  // Testing for equality gives one report per waiting part: with a limit of 600, the 600th held
  // out-frame phase reports and the 601st returns here.
  if (stalledFrames_ != readyStallLimit_) return;
  const std::string part = waiting->toString();
  note().warning("Replay has been held at frame " + lang::intToText(frame_) + " for " +
                 lang::intToText(stalledFrames_) + " frames, waiting for the live Ready input of " + part +
                 "; the logic stays held until it happens (an entrance of the recorded run may be missing here)");
  operationHook->notifyReproduceEvent(ReproduceEvent::ReadyStalled{part, frame_, stalledFrames_});
}

std::string Reproduce::toString() const {
  return "[Reproduce phase=" + phaseName(phase_) + " frame=" + lang::intToText(frame_) +
         " canProgress=" + (canProgress_ ? "true" : "false") + "]";
}

}  // namespace jp::tenu::kabo::reproduce
