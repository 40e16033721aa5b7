#pragma once
// An entrance for one SectionCommand constructor C (its payload struct, such
// as SectionCommand_::GlobalLoading, whose header is all it needs of the
// input vocabulary): it wraps every input in C, sends it
// with the index its provider gave it, and receives through its handler the
// inputs the logic routes back to it. It registers with the nearest
// provider above it when its gear runs and leaves the table when disposed;
// its index is never given again.
#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <variant>

#include "jp/tenu/kabo/core/Absorb.hpp"
#include "vavuzav/context/SectionCommandFwd.hpp"
#include "vavuzav/error/ClientError.hpp"
#include "vavuzav/context/input/BeforeHookCommandsProcessorImpl.hpp"
#include "vavuzav/context/input/HookCommandAppliee.hpp"
#include "vavuzav/context/input/HookDispatcherForParent.hpp"
#include "vavuzav/context/input/HookDispatcherProvider.hpp"

namespace vavuzav::context::input {

// The index of the constructor whose payload is C.
template <class C>
inline constexpr std::size_t kConstructorIndexOf = C::kConstructorIndex;

template <class C>
using DispatcherInput = std::remove_cvref_t<decltype(C::value)>;

template <class C>
// The appliee comes first, so that it is made before the base that holds it.
class HookDispatcher final : public HookCommandAppliee<DispatcherInput<C>>,
                             public BeforeHookCommandsProcessorImpl<DispatcherInput<C>>,
                             public HookDispatcherForParent {
  static_assert(std::is_same_v<decltype(C::in(std::declval<const SectionCommand&>())), const C*>,
                "C must be a payload of SectionCommand");

 public:
  static constexpr std::string_view kTypeName = "vavuzav.context.input.HookDispatcher";
  using Input = DispatcherInput<C>;
  using Base = BeforeHookCommandsProcessorImpl<Input>;
  using typename Base::Handler;
  using Receiver = std::function<void(const Input&)>;

  explicit HookDispatcher(Receiver handler)
      : Base(static_cast<HookCommandAppliee<Input>&>(*this)), handler_(std::move(handler)) {
    this->gear.addRunHandler([this] {
      provider->addDispatcher(*this);
      this->gear.disposeTask([this] {
        alive_->disposed = true;
        provider->removeDispatcher(*this);
      });
    });
  }

  void stop() override {
    Base::stop();
    alive_->stopped = true;
  }
  void notifyEvent(const SectionCommand& command) override {
    if (const C* payload = C::in(command)) {
      if (handler_) handler_(payload->value);
    }
  }
  void asyncUpdate() override { this->flushBooked(); }
  std::string_view enumValueName() const override { return C::kConstructorName; }
  std::size_t constructorIndex() const override { return kConstructorIndexOf<C>; }
  // The index the provider gave (ClientError 1812 before the gear runs).
  lang::Int index() const { return registered().getDispatcherIndex(*this); }
  std::string toString() const override { return "[HookDispatcher " + std::string(enumValueName()) + "]"; }

  // The provider's answer.
  bool canNotifyEvent() const override { return registered().canNotifyEvent(); }
  void applyReadyWithDetail(Input&& input, Handler&& handler, lang::SourcePos&& pos) override {
    // The test outlives the dispatcher (a replay may hold it), so it reads
    // a shared state, not the dispatcher.
    C::wrap(C{std::move(input)}, [&](SectionCommand&& command) {
      registered().readyWithDetail(std::move(command), *this, std::move(handler),
                                   [alive = alive_] { return !alive->stopped && !alive->disposed; }, std::move(pos));
    });
  }
  void applyInstantWithDetail(Input&& input, Handler&& handler, lang::SourcePos&& pos) override {
    C::wrap(C{std::move(input)}, [&](SectionCommand&& command) {
      registered().instantWithDetail(std::move(command), *this, std::move(handler), std::move(pos));
    });
  }

 private:
  // The provider, once the gear has been prepared; sending through a
  // dispatcher that is not in the tree yet is refused like an unregistered one.
  HookDispatcherProvider& registered() const {
    if (!provider) {
      throw vavuzav::error::ClientError(1812, std::string(HookDispatcherProvider::NOT_REGISTERED));
    }
    return *provider;
  }
  struct Alive {
    bool stopped = false;
    bool disposed = false;
  };
  Receiver handler_;
  std::shared_ptr<Alive> alive_ = std::make_shared<Alive>();
  jp::tenu::kabo::core::Absorb<HookDispatcherProvider> provider{this->gear};
};

template <class C>
using HookDispatcherPtr = std::shared_ptr<HookDispatcher<C>>;

}  // namespace vavuzav::context::input
