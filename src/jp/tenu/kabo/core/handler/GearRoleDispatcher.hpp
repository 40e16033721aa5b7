#pragma once
// Sends a value of an enumeration to the one handler registered for that
// enumeration (by the enumeration's dotted name).
//
//   GearRoleDispatcher roles;
//   roles.set<SceneInput>([this](const SceneInput& in) { ... });
//   roles.execute(SceneInput{...});       // TenuError 1005 when none is set
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "jp/tenu/kabo/core/EnumKey.hpp"
#include "jp/tenu/kabo/core/handler/GearDispatcherHandler.hpp"
#include "lang/Show.hpp"
#include "lang/SourcePos.hpp"

namespace jp::tenu::kabo::core::handler {

class GearRoleDispatcher {
 public:
  explicit GearRoleDispatcher(lang::SourcePos pos = lang::SourcePos::here()) : dispatcherPos_(std::move(pos)) {}

  // Registers the function for the enumeration E; a second function for one
  // enumeration is refused with a plain text error.
  template <class E>
  void set(std::function<void(const E&)> func, lang::SourcePos pos = lang::SourcePos::here()) {
    setFromName(
        enumTypeName<E>(), [f = std::move(func)](const void* value) { f(*static_cast<const E*>(value)); },
        std::move(pos));
  }

  // Calls the function registered for the value's enumeration; TenuError 1005
  // when there is none.
  template <class E>
  void execute(const E& value, lang::SourcePos pos = lang::SourcePos::here()) const {
    const Role* role = find(enumTypeName<E>());
    if (role == nullptr) refuseUnknown(lang::show(value), pos);
    role->handler->func(&value);
  }

  // The same when a function is registered, giving true; false otherwise.
  template <class E>
  bool executeIfContains(const E& value) const {
    const Role* role = find(enumTypeName<E>());
    if (role == nullptr) return false;
    role->handler->func(&value);
    return true;
  }

  // "{name=>[Handler ...], ...}".
  std::string roleMapText() const;

 private:
  using ErasedHandler = GearDispatcherHandler<const void*>;
  struct Role {
    std::string_view enumName;
    std::shared_ptr<ErasedHandler> handler;
  };

  void setFromName(std::string_view enumName, std::function<void(const void*)> func, lang::SourcePos pos);
  const Role* find(std::string_view enumName) const;
  [[noreturn]] void refuseUnknown(const std::string& valueText, const lang::SourcePos& pos) const;

  std::vector<Role> roleMap_;
  lang::SourcePos dispatcherPos_;
};

}  // namespace jp::tenu::kabo::core::handler
