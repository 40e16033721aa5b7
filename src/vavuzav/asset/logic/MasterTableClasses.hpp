#pragma once
// The closed list of the master table classes a record may name by class
// (a MasterAssetPath read at run time): each catalogue table's name and how
// to build its class over a source. A name not listed finds nothing; input
// never names a class to create beyond these.
//
// The list is generated from the master catalogue and the table classes
// the client defines (tools/constgen); it names every table type, so one
// source of the start-up routine includes it and installs it here. Before
// that, and for a catalogue table whose class is not built, find answers
// none.
#include <optional>
#include <span>
#include <string_view>

#include "vavuzav/master/runtime/MasterTable.hpp"

namespace vavuzav::asset::logic {

struct MasterTableClasses {
  static constexpr std::string_view kTypeName = "vavuzav.asset.logic.MasterTableClasses";

  // One table: its catalogue name ("vavuzav.master.generated.AbilityTable")
  // and its class.
  struct Entry {
    std::string_view name;
    vavuzav::master::runtime::MasterTableClass (*make)();
  };

  // By the catalogue name.
  static std::optional<vavuzav::master::runtime::MasterTableClass> find(std::string_view name);
  // In ascending order of name; they outlive every lookup.
  static void install(std::span<const Entry> entries) noexcept;
};

}  // namespace vavuzav::asset::logic
