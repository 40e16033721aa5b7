/*
 * Forwards inputs to the gateway behind parent_: a ready input travels as one SectionCommandRecord
 * that already carries the root index, while an instant one passes its command and the index as
 * separate arguments.
 */
#include "vavuzav/context/input/RootHookDispatcherImpl.hpp"

#include "vavuzav/context/SectionCommandRecord.hpp"

#include <utility>

namespace vavuzav::context::input {

void RootHookDispatcherImpl::applyReadyWithDetail(SectionCommand&& input, Handler&& handler, lang::SourcePos&& pos) {
  parent_.readyWithDetail(SectionCommandRecord{std::move(input), HookDispatcherIndex{kRootIndex}}, std::move(handler), nullptr,
                          std::move(pos));
}

void RootHookDispatcherImpl::applyInstantWithDetail(SectionCommand&& input, Handler&& handler, lang::SourcePos&& pos) {
  parent_.instantCommandWithDetail(std::move(input), kRootIndex, std::move(handler), std::move(pos));
}

}  // namespace vavuzav::context::input
