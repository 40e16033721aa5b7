#pragma once
// The gateway's root entrance: takes whole SectionCommand values and sends
// them with the entrance index -1. Ready inputs carry no alive test.
#include <string>
#include <string_view>

#include "vavuzav/context/HookForDispatcher.hpp"
#include "vavuzav/context/SectionCommand.hpp"
#include "vavuzav/context/input/BeforeHookCommandsProcessorImpl.hpp"
#include "vavuzav/context/input/HookCommandAppliee.hpp"

namespace vavuzav::context::input {

// The appliee comes first, so that it is made before the base that holds it.
class RootHookDispatcherImpl final : public HookCommandAppliee<SectionCommand>,
                                     public BeforeHookCommandsProcessorImpl<SectionCommand> {
 public:
  using Handler = HookCommandAppliee<SectionCommand>::Handler;
  static constexpr std::string_view kTypeName = "vavuzav.context.input.RootHookDispatcherImpl";
  static constexpr lang::Int kRootIndex = -1;

  // The gateway outlives its root entrance (it is the entrance's parent).
  explicit RootHookDispatcherImpl(HookForDispatcher& parent)
      : BeforeHookCommandsProcessorImpl<SectionCommand>(static_cast<HookCommandAppliee<SectionCommand>&>(*this)),
        parent_(parent) {}

  std::string toString() const override { return "[RootHookDispatcherImpl]"; }

  // The gateway's answer.
  bool canNotifyEvent() const override { return parent_.canNotifyEvent(); }
  void applyReadyWithDetail(SectionCommand&& input, Handler&& handler, lang::SourcePos&& pos) override;
  void applyInstantWithDetail(SectionCommand&& input, Handler&& handler, lang::SourcePos&& pos) override;

 private:
  HookForDispatcher& parent_;
};

}  // namespace vavuzav::context::input
