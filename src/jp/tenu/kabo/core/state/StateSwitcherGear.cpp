/*
 * Replaces the current child state of a holder's gear with another, under a lock. changeState
 * drives the registered handlers and the old state's treatment in a fixed order, adds the new
 * state as a child, and finally activates it through its StateGear.
 */
#include "jp/tenu/kabo/core/state/StateSwitcherGear.hpp"

#include <source_location>
#include <utility>

#include "jp/tenu/kabo/core/config/GearNoteTag.hpp"
#include "jp/tenu/kabo/core/state/StateGear.hpp"
#include "jp/tenu/kabo/util/ListCall.hpp"
#include "jp/tenu/util/TenuError.hpp"

namespace jp::tenu::kabo::core::state {

namespace {

using config::GearNoteTag;

// The default argument is evaluated at the call, so the location is the caller's.
lang::SourcePos at(const char* method, std::source_location loc = std::source_location::current()) {
  lang::SourcePos pos = lang::SourcePos::from(loc);
  pos.className = "jp.tenu.kabo.core.state.StateSwitcherGear";
  pos.methodName = method;
  return pos;
}

}  // namespace

StateSwitcherGear::StateSwitcherGear(GearHolder& holder, Gear& gear)
    : holder_(holder),
      gear_(gear),
      enterStateChangeDispatcher_(handler::AddBehaviorPreset::addTail, false, at("StateSwitcherGear")),
      changeNote_({GearNoteTag::GearSystem, GearNoteTag::StateChange}) {
  // The task captures a bare this, so the switcher must still exist when the gear runs it.
  gear_.disposeTask([this] { dispose(); });
}

void StateSwitcherGear::changeState(StatePtr next) {
  // Thrown before Unlock exists, so a refused call leaves the running switch's lock set.
  if (changeLock_) throw ::jp::tenu::util::TenuError(1003, "changeStateが２重に呼び出されました。", at("changeState"));
  if (!next) throw lang::TextError("changeState: no state");
  // Keeps a shared holder alive to the end, even if a handler drops its last other reference.
  // Declared before unlock, it is released only after the lock has been reset.
  std::shared_ptr<GearHolder> keep = holder_.weak_from_this().lock();
  changeNote_.lazyLog([&] { return "ChangeState state=" + next->toString() + " (from " + toString() + ")"; });
  changeLock_ = true;
  // A failing step leaves the switcher able to switch again.
  struct Unlock {
    bool& lock;
    ~Unlock() { lock = false; }
  } unlock{changeLock_};
  enterStateChangeDispatcher_.execute(next);
  if (stateHolder_) {
    // The copy keeps the old state alive through its treatment, even if stateHolder_ is reset
    // meanwhile.
    StatePtr old = stateHolder_;
    if (lastStateTreatment_) lastStateTreatment_(old);
    else default_lastStateTreatment(old);
  }
  stateHolder_ = next;
  ::jp::tenu::kabo::util::ListCall::withArgument(stateAssignmentList_, next);
  gear_.addChild(next);
  // Must precede activation: a run handler may call changeState, which then completes inside
  // activationState, and this call returns with that later state current.
  changeLock_ = false;
  next->getStateGear().activationState(*this);
}

handler::CancelKeyPtr StateSwitcherGear::addEnterStateChangeHandler(StateFunc func, lang::SourcePos pos) {
  return enterStateChangeDispatcher_.add(std::move(func), std::move(pos));
}

void StateSwitcherGear::addStateAssignmentHandler(StateFunc func) { stateAssignmentList_.push_back(std::move(func)); }

void StateSwitcherGear::setLastStateTreatmentHandler(StateFunc func) {
  // An empty function does not count as registered, so the default treatment stays in force.
  if (lastStateTreatment_) {
    throw ::jp::tenu::util::TenuError(1004, "既にlastStateTreatmentが登録されています function",
                                      at("setLastStateTreatmentHandler"));
  }
  lastStateTreatment_ = std::move(func);
}

void StateSwitcherGear::default_lastStateTreatment(const StatePtr& state) { gear_.removeChild(*state); }

void StateSwitcherGear::dispose() {
  stateAssignmentList_.clear();
  lastStateTreatment_ = nullptr;
  stateHolder_.reset();
}

std::string StateSwitcherGear::toString() const { return "[StateSwitcherGear holder=" + holder_.toString() + "]"; }

}  // namespace jp::tenu::kabo::core::state
