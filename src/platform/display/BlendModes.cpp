/*
 * Keeps the named modes in a function-local static map, which is built on first use and so is
 * ready even for registrations made during static initialisation.
 */
#include "platform/display/BlendModes.hpp"

#include <functional>
#include <map>

namespace platform::display {

namespace {

std::map<std::string, BlendModeEntry, std::less<>>& table() {
  static std::map<std::string, BlendModeEntry, std::less<>> modes;
  return modes;
}

}  // namespace

const BlendModeEntry& BlendModes::register_(std::string_view name, BlendFactor source, BlendFactor destination) {
  // Registering a name again reuses its map node, so pointers handed out earlier stay valid and
  // show the new factors.
  BlendModeEntry& entry = table()[std::string(name)];
  entry = BlendModeEntry{std::string(name), source, destination};
  return entry;
}

const BlendModeEntry* BlendModes::find(std::string_view name) {
  const auto& modes = table();
  const auto it = modes.find(name);
  return it == modes.end() ? nullptr : &it->second;
}

}  // namespace platform::display
