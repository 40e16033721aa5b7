/*
 * Appends what sections send to one vector, in order of arrival, whether it came as ready or
 * instant. The hook creates one entrance and hands out that same object on each call, so a test
 * sees there whatever was sent through the hook.
 */
#include "support/RecordingHook.hpp"

#include <utility>

#include "vavuzav/context/SectionCommand.hpp"

namespace vztest {

RecordingEntrance::RecordingEntrance() = default;
RecordingEntrance::~RecordingEntrance() = default;
void RecordingEntrance::ready(In input, lang::SourcePos) { sent.push_back(std::move(input)); }
// The handler is dropped without being called, so a sender that waits for it is not answered.
void RecordingEntrance::readyWithHandler(In input, Handler, lang::SourcePos) { sent.push_back(std::move(input)); }
void RecordingEntrance::instant(In input, lang::SourcePos) { sent.push_back(std::move(input)); }
void RecordingEntrance::instantWithHandler(In input, Handler, lang::SourcePos) { sent.push_back(std::move(input)); }
std::size_t RecordingEntrance::count() const noexcept { return sent.size(); }
// The bounds check throws std::out_of_range when fewer inputs were sent. A later send may
// reallocate the vector and leave this reference dangling.
const RecordingEntrance::In& RecordingEntrance::at(std::size_t i) const { return sent.at(i); }

RecordingHook::RecordingHook() : entrance(std::make_shared<RecordingEntrance>()) {}

std::shared_ptr<vavuzav::context::input::HookEntrance<vavuzav::context::SectionCommand>> RecordingHook::dispatcher()
    const {
  return entrance;
}

}  // namespace vztest
