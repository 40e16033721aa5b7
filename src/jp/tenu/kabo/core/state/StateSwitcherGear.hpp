#pragma once
// The switch between the states of one holder. Each state is a child of the
// switching holder's gear; one is current at a time. A switch (changeState):
// log, enter-change handlers, the old state's treatment (by default it is
// removed, which disposes it), the assignment functions, the new state's
// whole initialisation, and last its activation, which runs its run handlers.
// A switch asked for while one runs is refused (1003), except from the new
// state's run handlers, which run after the lock is cleared.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "jp/tenu/kabo/core/Gear.hpp"
#include "jp/tenu/kabo/core/GearHolder.hpp"
#include "jp/tenu/kabo/core/handler/CancelKey.hpp"
#include "jp/tenu/kabo/core/handler/GenericGearDispatcher.hpp"
#include "jp/tenu/kabo/core/state/StateGearHolder.hpp"
#include "jp/tenu/util/Note.hpp"
#include "lang/SourcePos.hpp"

namespace jp::tenu::kabo::core::state {

class StateSwitcherGear {
 public:
  using StatePtr = std::shared_ptr<StateGearHolder>;
  using StateFunc = std::function<void(const StatePtr&)>;

  // Registers its own dispose as a dispose task of the gear.
  StateSwitcherGear(GearHolder& holder, Gear& gear);
  StateSwitcherGear(const StateSwitcherGear&) = delete;
  StateSwitcherGear& operator=(const StateSwitcherGear&) = delete;

  // Switches to `next`, a state holder never added anywhere before.
  void changeState(StatePtr next);
  template <class S>
  std::shared_ptr<S> changeState(std::shared_ptr<S> next) {
    changeState(StatePtr(next));
    return next;
  }

  // Called with the next state at the start of every switch, in order.
  handler::CancelKeyPtr addEnterStateChangeHandler(StateFunc func, lang::SourcePos pos = lang::SourcePos::here());
  // Called with the next state once the old one is dealt with and before the
  // next one is added, in order; keeps a typed pointer to the current state.
  void addStateAssignmentHandler(StateFunc func);
  // Replaces the default treatment of the state being left; once (1004).
  void setLastStateTreatmentHandler(StateFunc func);
  // The default: removes the state from the switcher's gear, disposing it.
  void default_lastStateTreatment(const StatePtr& state);
  // Run as a dispose task of the switcher's gear: forgets the assignment
  // functions, the treatment and the current state (which goes with the
  // gear, as its child).
  void dispose();

  const StatePtr& stateHolder() const noexcept { return stateHolder_; }
  GearHolder& holder() const noexcept { return holder_; }
  bool changeLock() const noexcept { return changeLock_; }
  // "[StateSwitcherGear holder=" the switching holder "]".
  std::string toString() const;

 private:
  GearHolder& holder_;
  Gear& gear_;
  StatePtr stateHolder_;
  handler::GenericGearDispatcher<const StatePtr&> enterStateChangeDispatcher_;
  std::vector<StateFunc> stateAssignmentList_;
  StateFunc lastStateTreatment_;
  jp::tenu::util::Note changeNote_;
  bool changeLock_ = false;
};

}  // namespace jp::tenu::kabo::core::state
