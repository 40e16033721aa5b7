/*
 * Stores the commands of all four entrance calls in one list in call order, so a test sees what
 * was sent but not by which call.
 */
#pragma once
// An input gateway that records what sections send through its root
// entrance.
#include <memory>
#include <vector>

#include "vavuzav/context/HookForSection.hpp"
#include "vavuzav/context/SectionCommand.hpp"

namespace vztest::assetfile {

class RecordingEntrance final : public vavuzav::context::input::HookEntrance<vavuzav::context::SectionCommand> {
 public:
  using In = vavuzav::context::SectionCommand;
  void ready(In input, lang::SourcePos) override { sent.push_back(std::move(input)); }
  // The handler is dropped without being run, so code that waits for its answer gets none here.
  void readyWithHandler(In input, Handler, lang::SourcePos) override { sent.push_back(std::move(input)); }
  void instant(In input, lang::SourcePos) override { sent.push_back(std::move(input)); }
  void instantWithHandler(In input, Handler, lang::SourcePos) override { sent.push_back(std::move(input)); }
  std::vector<In> sent;
};

class RecordingHook final : public vavuzav::context::HookForSection {
 public:
  // Hands out the same entrance on each call, so commands from different callers gather in one
  // list.
  std::shared_ptr<vavuzav::context::input::HookEntrance<vavuzav::context::SectionCommand>> dispatcher() const override {
    return entrance;
  }
  std::shared_ptr<RecordingEntrance> entrance = std::make_shared<RecordingEntrance>();
};

}  // namespace vztest::assetfile
