#pragma once
// The two sides every codec implements, so that the serializer walks a typed
// value once whatever the form: a ValueSink receives a value tree as events
// (counts known up front, as MessagePack needs them), a ValueIn is one input
// value that can be asked its kind and read once (its elements and members
// are handed to a callback in order).
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>
#include <type_traits>
#include <utility>

#include "vavuzav/registry/NodeKind.hpp"

namespace vavuzav::registry {

// A non-owning reference to a callable, for callbacks that do not outlive
// the call they are passed to.
template <class Sig>
class FnRef;
template <class R, class... A>
class FnRef<R(A...)> {
 public:
  template <class F>
    requires(!std::is_same_v<std::decay_t<F>, FnRef>)
  FnRef(F&& f) noexcept  // NOLINT: converts from any callable
      : obj_(const_cast<void*>(static_cast<const void*>(&f))),
        call_([](void* o, A... a) -> R { return (*static_cast<std::remove_reference_t<F>*>(o))(std::forward<A>(a)...); }) {}
  R operator()(A... a) const { return call_(obj_, std::forward<A>(a)...); }

 private:
  void* obj_;
  R (*call_)(void*, A...);
};

class ValueSink {
 public:
  virtual void null() = 0;
  virtual void boolean(bool b) = 0;
  virtual void integer(std::int64_t i) = 0;
  virtual void number(double d) = 0;
  virtual void text(std::string_view s) = 0;
  virtual void bytes(std::span<const std::uint8_t> b) = 0;
  virtual void beginArray(std::size_t count) = 0;
  virtual void endArray() = 0;
  virtual void beginObject(std::size_t count) = 0;
  virtual void key(std::string_view name) = 0;
  virtual void endObject() = 0;

 protected:
  ~ValueSink() = default;
};

class ValueIn {
 public:
  virtual NodeKind kind() = 0;
  virtual bool boolean() = 0;
  virtual std::int64_t integer() = 0;  // kind Int
  virtual double number() = 0;         // kind Int or Float
  // Texts and bytes stay valid while the document that holds them lives.
  virtual std::string_view text() = 0;
  virtual std::span<const std::uint8_t> bytes() = 0;
  virtual void elements(FnRef<void(ValueIn&)> each) = 0;
  virtual void members(FnRef<void(std::string_view, ValueIn&)> each) = 0;
  // Passes over a value the reader does not use (streams must see all of it).
  virtual void skip() {}

 protected:
  ~ValueIn() = default;
};

// The input of a member that is absent: null.
class NullIn final : public ValueIn {
 public:
  NodeKind kind() override { return NodeKind::Null; }
  bool boolean() override { return false; }
  std::int64_t integer() override { return 0; }
  double number() override { return 0; }
  std::string_view text() override { return {}; }
  std::span<const std::uint8_t> bytes() override { return {}; }
  void elements(FnRef<void(ValueIn&)>) override {}
  void members(FnRef<void(std::string_view, ValueIn&)>) override {}
};

}  // namespace vavuzav::registry
