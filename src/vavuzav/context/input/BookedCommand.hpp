#pragma once
// One input waiting in an entrance, as the entrance received it.
#include <functional>

#include "lang/Int.hpp"
#include "lang/SourcePos.hpp"

namespace vavuzav::context::input {

template <class In>
struct BookedCommand {
  static constexpr lang::Int kReady = 0;
  static constexpr lang::Int kInstant = 1;

  lang::Int kind = kReady;
  In command;
  std::function<void()> handler;
  lang::SourcePos factorPos;
};

}  // namespace vavuzav::context::input
