#include "vavuzav/context/input/RootHookDispatcherImpl.hpp"

#include "vavuzav/context/SectionCommandRecord.hpp"

#include <utility>

namespace vavuzav::context::input {

void RootHookDispatcherImpl::applyReadyWithDetail(const SectionCommand& input, Handler handler,
                                                  const lang::SourcePos& pos) {
  parent_.readyWithDetail(SectionCommandRecord{input, HookDispatcherIndex{kRootIndex}}, std::move(handler), nullptr,
                          pos);
}

void RootHookDispatcherImpl::applyInstantWithDetail(const SectionCommand& input, Handler handler,
                                                    const lang::SourcePos& pos) {
  parent_.instantWithDetail(SectionCommandRecord{input, HookDispatcherIndex{kRootIndex}}, std::move(handler), pos);
}

}  // namespace vavuzav::context::input
