/*
 * Feeds the four ways a command can arrive into one private step, so the log line is the same for
 * ready or instant, with or without a handler. Handlers run synchronously, inside the call that
 * delivers the command. A second entrance has the same shape with empty bodies.
 */
#include "RootRecorder.hpp"

#include <functional>
#include <utility>

#include "lang/Enum.hpp"
#include "lang/SourcePos.hpp"
#include "vavuzav/context/SectionCommand.hpp"

namespace vztest {

namespace {

using vavuzav::context::SectionCommand;

class RootRecorder final : public vavuzav::context::input::HookEntrance<SectionCommand> {
 public:
  RootRecorder(std::vector<std::string>& log, RootRecord& record) : log_(&log), record_(&record) {}
  void ready(SectionCommand input, lang::SourcePos) override { take(input); }
  void readyWithHandler(SectionCommand input, std::function<void()> h, lang::SourcePos) override {
    // Recording comes first, so whatever the handler logs or sends lands after this command's own
    // line. An empty `h` would throw std::bad_function_call with the command already recorded.
    take(input);
    h();
  }
  void instant(SectionCommand input, lang::SourcePos) override { take(input); }
  void instantWithHandler(SectionCommand input, std::function<void()> h, lang::SourcePos) override {
    take(input);
    h();
  }

 private:
  // Each command adds one log line; an Attention adds "root Attention" and also its value to
  // attentionInputs.
  void take(const SectionCommand& input) {
    log_->push_back("root " + std::string(lang::constructorName(input)));
    if (const auto* common = input.getIf<SectionCommand::ReceiveCommonResponse>()) {
      record_->commonResponses.push_back(common->value);
    }
    if (const auto* attention = input.getIf<SectionCommand::Attention>()) {
      record_->attentionInputs.push_back(attention->value);
    }
  }
  std::vector<std::string>* log_;
  RootRecord* record_;
};

class NullRoot final : public vavuzav::context::input::HookEntrance<SectionCommand> {
 public:
  void ready(SectionCommand, lang::SourcePos) override {}
  // The handler is dropped without being run, so nothing that depends on it happens through this
  // entrance.
  void readyWithHandler(SectionCommand, std::function<void()>, lang::SourcePos) override {}
  void instant(SectionCommand, lang::SourcePos) override {}
  void instantWithHandler(SectionCommand, std::function<void()>, lang::SourcePos) override {}
};

}  // namespace

vavuzav::context::input::HookEntrancePtr<SectionCommand> rootRecorder(std::vector<std::string>& log, RootRecord& record) {
  return std::make_shared<RootRecorder>(log, record);
}

vavuzav::context::input::HookEntrancePtr<SectionCommand> nullRoot() { return std::make_shared<NullRoot>(); }

}  // namespace vztest
