#pragma once
// The life of a background worker as its creator sees it.
#include <array>
#include <string_view>

#include "lang/Enum.hpp"

namespace platform::worker {

enum class WorkerState { New, Running, Terminated };

}  // namespace platform::worker

template <>
struct lang::EnumInfo<platform::worker::WorkerState> {
  static constexpr std::string_view kTypeName = "platform.worker.WorkerState";
  static constexpr std::array<std::string_view, 3> kConstructors{"New", "Running", "Terminated"};
};
