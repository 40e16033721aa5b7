#pragma once
// The gateway's root entrance: takes whole SectionCommand values and sends
// them with the entrance index -1. Ready inputs carry no alive test.
#include <string>
#include <string_view>

#include "vavuzav/context/HookForDispatcher.hpp"
#include "vavuzav/context/SectionCommand.hpp"
#include "vavuzav/context/input/BeforeHookCommandsProcessorImpl.hpp"

namespace vavuzav::context::input {

class RootHookDispatcherImpl final : public BeforeHookCommandsProcessorImpl<SectionCommand> {
 public:
  static constexpr std::string_view kTypeName = "vavuzav.context.input.RootHookDispatcherImpl";
  static constexpr lang::Int kRootIndex = -1;

  // The gateway outlives its root entrance (it is the entrance's parent).
  explicit RootHookDispatcherImpl(HookForDispatcher& parent) : parent_(parent) {}

  std::string toString() const override { return "[RootHookDispatcherImpl]"; }

 protected:
  bool canApplyNow() const override { return parent_.canNotifyEvent(); }
  void applyReadyWithDetail(const SectionCommand& input, Handler handler, const lang::SourcePos& pos) override;
  void applyInstantWithDetail(const SectionCommand& input, Handler handler, const lang::SourcePos& pos) override;

 private:
  HookForDispatcher& parent_;
};

}  // namespace vavuzav::context::input
