/*
 * Keeps one process-wide view of a name-sorted list and answers lookups in it by binary search, so
 * install has to run before find can succeed.
 */
#include "vavuzav/asset/logic/MasterTableClasses.hpp"

#include <algorithm>

namespace vavuzav::asset::logic {

namespace {

std::span<const MasterTableClasses::Entry>& installed() noexcept {
  static std::span<const MasterTableClasses::Entry> entries;
  return entries;
}

}  // namespace

void MasterTableClasses::install(std::span<const Entry> entries) noexcept { installed() = entries; }

std::optional<vavuzav::master::runtime::MasterTableClass> MasterTableClasses::find(std::string_view name) {
  const auto entries = installed();
  // The search stops at the first name not below the key, which may be a greater one, hence the
  // equality test before make runs.
  const auto it = std::lower_bound(entries.begin(), entries.end(), name,
                                   [](const Entry& e, std::string_view key) { return e.name < key; });
  if (it == entries.end() || it->name != name) return std::nullopt;
  return it->make();
}

}  // namespace vavuzav::asset::logic
