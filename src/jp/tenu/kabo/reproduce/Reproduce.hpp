#pragma once
// The record/replay controller: stands between the input hook and the game
// logic. Live, it executes every input at once and records it, stamped with
// the logic frame and the phase of the frame loop. Replaying, it executes
// the inputs of a replay log at the same frames and phase closes, and holds
// the logic still while a logged Ready input waits for its live twin.
//
// The frame loop drives it, per logic step:
//   [startOutFramePhase; hook's per-frame work]  (not before the first step)
//   endPhase; update;
//   if checkCanProgress(): startInFramePhase; view's early update; endPhase;
//                          logic update
// and after the steps startOutFramePhase, so the out-frame phase stays open
// between displayed frames. Inputs come from the hook through notifyLog /
// notifyLogWithHandler, only inside a phase.
//
// Injected: HookForReproduce (where executed inputs go) and
// OperationHookForReproduce (the operation overlay). Offers its logger to
// its children under Note.
//
// A replay held on a Ready input is reported (a warning and a ReadyStalled
// event to the operation overlay, once per waiting input) after
// readyStallLimit() out-frame phases; it then goes on waiting.
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "jp/tenu/kabo/core/Absorb.hpp"
#include "jp/tenu/kabo/core/state/StateSwitcherGearHolderLowLevelImpl.hpp"
#include "jp/tenu/kabo/reproduce/BookReplay.hpp"
#include "jp/tenu/kabo/reproduce/HookForReproduce.hpp"
#include "jp/tenu/kabo/reproduce/LogPart.hpp"
#include "jp/tenu/kabo/reproduce/OperationHookForReproduce.hpp"
#include "jp/tenu/kabo/reproduce/RecordLog.hpp"
#include "jp/tenu/kabo/reproduce/ReplayLog.hpp"
#include "jp/tenu/kabo/reproduce/ReproducePhaseTools.hpp"
#include "jp/tenu/kabo/reproduce/ReproduceRecord.hpp"
#include "jp/tenu/kabo/reproduce/ReproduceReplayState.hpp"
#include "jp/tenu/util/Note.hpp"
#include "lang/Int.hpp"
#include "lang/SourcePos.hpp"

namespace jp::tenu::kabo::reproduce {

class Reproduce : public core::state::StateSwitcherGearHolderLowLevelImpl {
 public:
  static constexpr std::string_view kTypeName = "jp.tenu.kabo.reproduce.Reproduce";
  static constexpr std::string_view PHASE_NOT_ENDED = "前回のフェーズが終了していません ";
  static constexpr std::string_view OUTSIDE_PHASE =
      "Logicへの入力処理は、Topで設定されるフェーズの中でなければ記録できません ";
  static constexpr std::string_view PHASE_NOT_STARTED = "開始していないフェーズを終了しようとしました ";
  // About ten seconds of logic steps.
  static constexpr lang::Int kDefaultReadyStallLimit = 600;

  Reproduce();

  // --- The frame loop's calls.
  // canProgress is recomputed from the state, then phase 0 opens (6000 when
  // a phase is open).
  void startOutFramePhase();
  void startInFramePhase();
  // Closes the open phase (6002 when none): a booked replay starts at the
  // close of an out-frame phase, then the state executes what is due.
  void endPhase();
  // With canProgress, the frame counter moves on and the state loads it.
  void update();
  bool checkCanProgress() const noexcept { return canProgress_; }
  // Frame 0, the log moved to the position, and the replay booked: it
  // starts at the next close of an out-frame phase.
  void startReplay(std::shared_ptr<ReplayLog> log, lang::Int position);

  // --- The hook's calls.
  void notifyLog(Logway logway, lang::SourcePos factorPos = lang::SourcePos::here());
  // 6001 outside a phase; otherwise the input becomes a part of the open
  // phase and the current frame, handed to the state.
  void notifyLogWithHandler(Logway logway, LogPart::CompleteHandler completeHandler,
                            LogPart::AliveCheck isDispatcherAlive,
                            lang::SourcePos factorPos = lang::SourcePos::here());
  bool isInPhase() const noexcept { return phase_ != ReproducePhaseTools::Nothing; }
  lang::Int phase() const noexcept { return phase_; }
  // Restarts the log: the open phase's due parts run, then frame 0, no
  // booked replay, a new record log and the live state.
  void clear();

  // --- Queries.
  lang::Int frame() const noexcept { return frame_; }
  std::shared_ptr<RecordLog> getRecordLog() const;
  const std::shared_ptr<ReproduceReplayState>& replayer() const noexcept { return replayer_; }
  const BookReplay& bookReplay() const noexcept { return bookReplay_; }
  bool isReplaying() const;
  lang::Int readyStallLimit() const noexcept { return readyStallLimit_; }
  void setReadyStallLimit(lang::Int frames) noexcept { readyStallLimit_ = frames < 1 ? 1 : frames; }
  // Which live Instant inputs a replay still executes; the game decides
  // (by default none is: every live input gives way to its logged copy).
  // Takes effect at the next replay's start.
  void setLiveDuringReplay(ReproduceReplayState::LiveDuringReplay predicate) {
    liveDuringReplay_ = std::move(predicate);
  }
  std::string toString() const override;

 protected:
  // Switches to the given state.
  void changeState(std::shared_ptr<ReproduceReplayState> next);
  // A new record log has begun (at the run, at a replay's start, at clear).
  virtual void recordStarted() {}
  // A part has been added to the record log, before it is delivered.
  virtual void partRecorded(const LogPart&) {}
  ::jp::tenu::util::Note& note() const;

  core::Absorb<HookForReproduce> hook{gear};
  core::Absorb<OperationHookForReproduce> operationHook{gear};

 private:
  void openPhase(lang::Int next);
  // 6001 outside a phase.
  void checkInPhase() const;
  // A new part of the open phase, to the state.
  void handOver(const LogPartPtr& part);
  void execute(const LogPartPtr& part);
  void startBookedReplay(std::shared_ptr<ReplayLog> log);
  void startRecorder();
  void replayEnd();
  void watchReadyStall();
  ReproduceReplayState::Execute executor();

  lang::Int phase_ = ReproducePhaseTools::Nothing;
  lang::Int frame_ = 0;
  bool canProgress_ = true;
  BookReplay bookReplay_ = BookReplay::None{};
  std::shared_ptr<ReproduceReplayState> replayer_;
  std::shared_ptr<ReproduceRecord> recorder_;
  std::shared_ptr<::jp::tenu::util::Note> note_;
  // The Ready part a replay is held for, and for how many out-frame phases.
  LogPartPtr stalledOn_;
  lang::Int stalledFrames_ = 0;
  lang::Int readyStallLimit_ = kDefaultReadyStallLimit;
  ReproduceReplayState::LiveDuringReplay liveDuringReplay_;
};

}  // namespace jp::tenu::kabo::reproduce
