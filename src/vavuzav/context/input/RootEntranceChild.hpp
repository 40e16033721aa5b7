#pragma once
// An entrance child of the gateway's root entrance for one constructor C
// (a payload struct with one parameter, `value`), from a file that includes
// that constructor's header and not the whole input enumeration: each input
// is wrapped in C and goes on whole through RootSend, with the same handler
// and position. The same inputs as
// HookEntranceTools::createEntranceChild<SectionCommand::C>(root).
//
//   entrance_ = RootEntranceChild<SectionCommand_::Clock>::create(hook->dispatcher());
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

#include "lang/SourcePos.hpp"
#include "vavuzav/context/SectionCommandFwd.hpp"
#include "vavuzav/context/input/HookEntrance.hpp"
#include "vavuzav/context/input/RootSend.hpp"

namespace vavuzav::context::input {

template <class C>
class RootEntranceChild final : public HookEntrance<std::remove_cvref_t<decltype(C::value)>> {
 public:
  using In = std::remove_cvref_t<decltype(C::value)>;
  using Handler = typename HookEntrance<In>::Handler;

  explicit RootEntranceChild(std::shared_ptr<HookEntrance<SectionCommand>> root) : root_(std::move(root)) {}
  static std::shared_ptr<HookEntrance<In>> create(std::shared_ptr<HookEntrance<SectionCommand>> root) {
    return std::make_shared<RootEntranceChild>(std::move(root));
  }

  void ready(In input, lang::SourcePos pos = lang::SourcePos::here()) override {
    RootSend::ready(*root_, C{std::move(input)}, std::move(pos));
  }
  void readyWithHandler(In input, Handler handler, lang::SourcePos pos = lang::SourcePos::here()) override {
    RootSend::readyWithHandler(*root_, C{std::move(input)}, std::move(handler), std::move(pos));
  }
  void instant(In input, lang::SourcePos pos = lang::SourcePos::here()) override {
    RootSend::instant(*root_, C{std::move(input)}, std::move(pos));
  }
  void instantWithHandler(In input, Handler handler, lang::SourcePos pos = lang::SourcePos::here()) override {
    RootSend::instantWithHandler(*root_, C{std::move(input)}, std::move(handler), std::move(pos));
  }

 private:
  std::shared_ptr<HookEntrance<SectionCommand>> root_;
};

}  // namespace vavuzav::context::input
