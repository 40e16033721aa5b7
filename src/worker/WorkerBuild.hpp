#pragma once
// The two builds of the background worker program, one entry class:
// build one downloads and unpacks archives and writes a test file ("load",
// "unzip", "testwrite"); build two decodes hexadecimal text ("decode").
#include <array>
#include <string_view>

#include "lang/Enum.hpp"

namespace worker {

enum class WorkerBuild { One, Two };

}  // namespace worker

template <>
struct lang::EnumInfo<worker::WorkerBuild> {
  static constexpr std::string_view kTypeName = "worker.WorkerBuild";
  static constexpr std::array<std::string_view, 2> kConstructors{"One", "Two"};
};
