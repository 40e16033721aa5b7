#pragma once
// An input gateway that records what sections send through its root
// entrance. The section input is only declared here (its definition is the
// whole input vocabulary): a test that reads what was sent includes
// SectionCommand.hpp itself. The bodies, which store the inputs and so need
// that definition, are compiled in RecordingHook.cpp beside the other
// harnesses that read the whole vocabulary.
#include <cstddef>
#include <memory>
#include <vector>

#include "lang/SourcePos.hpp"
#include "vavuzav/context/HookForSection.hpp"
#include "vavuzav/context/SectionCommandFwd.hpp"
#include "vavuzav/context/input/HookEntrance.hpp"

namespace vztest {

class RecordingEntrance final : public vavuzav::context::input::HookEntrance<vavuzav::context::SectionCommand> {
 public:
  using In = vavuzav::context::SectionCommand;
  RecordingEntrance();
  ~RecordingEntrance() override;
  void ready(In input, lang::SourcePos) override;
  void readyWithHandler(In input, Handler, lang::SourcePos) override;
  void instant(In input, lang::SourcePos) override;
  void instantWithHandler(In input, Handler, lang::SourcePos) override;
  // How many inputs were sent, and the i-th of them: a test that looks at
  // one constructor reads it with SectionCommand_::<Ctor>::in(at(i)), from
  // that constructor's header alone.
  std::size_t count() const noexcept;
  const In& at(std::size_t i) const;
  std::vector<In> sent;
};

class RecordingHook final : public vavuzav::context::HookForSection {
 public:
  RecordingHook();
  std::shared_ptr<vavuzav::context::input::HookEntrance<vavuzav::context::SectionCommand>> dispatcher() const override;
  std::shared_ptr<RecordingEntrance> entrance;
};

}  // namespace vztest
