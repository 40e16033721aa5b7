/*
 * Owns the clock and forwards each interface call to it. The clock exists only between preparation
 * and disposal, so each forwarder tests the pointer first and a call outside that span has no
 * effect.
 */
#include "vavuzav/context/clock/ClockSection.hpp"

#include <utility>

#include "vavuzav/context/SectionCommand_/Clock.hpp"
#include "vavuzav/context/input/RootEntranceChild.hpp"

namespace vavuzav::context::clock {

ClockSection::ClockSection(std::shared_ptr<const lang::Clock> platformClock)
    : platformClock_(std::move(platformClock)) {
  // The absorbed references are used inside the handler, not in the constructor body, because the
  // clock needs them resolved.
  gear.addPreparationHandler([this](jp::tenu::kabo::core::GearPreparationTool&) {
    entrance_ = input::RootEntranceChild<SectionCommand_::Clock>::create(hook->dispatcher());
    // The clock stores plain pointers to what it gets here, so entrance_ is made first and kept as
    // a member beside it.
    clock_ = std::make_unique<Clock>(*entrance_, *logic, *globalLogic, *platformClock_);
  });
  // The logic and the facade belong to the tree being disposed.
  gear.disposeTask([this] { clock_.reset(); });
}

void ClockSection::applyServerTime(double seconds) {
  if (clock_) clock_->applyServerTime(seconds);
}
void ClockSection::update(ComplexTime& time) {
  if (clock_) clock_->update(time);
}
void ClockSection::skipChangingDateNext() {
  if (clock_) clock_->skipChangingDateNext();
}
void ClockSection::reset() {
  if (clock_) clock_->reset();
}
void ClockSection::verifyTime() {
  if (clock_) clock_->verifyTime();
}
void ClockSection::setStatusServerTimeVerifying() {
  if (clock_) clock_->setStatusServerTimeVerifying();
}
void ClockSection::adjustTime() {
  if (clock_) clock_->adjustTime();
}
void ClockSection::forceChangeDate() {
  if (clock_) clock_->forceChangeDate();
}

}  // namespace vavuzav::context::clock
