/*
 * Keeps the extension factories in one map shared by the whole process; create looks one up by id
 * and runs it with the context type.
 */
#include "platform/extension/ExtensionHost.hpp"

#include <map>
#include <utility>

namespace platform::extension {

namespace {

// Built on first use, so registering during static initialisation works too. The transparent
// comparison allows lookups by string_view without making a string.
std::map<std::string, ExtensionHost::Factory, std::less<>>& factories() {
  static std::map<std::string, ExtensionHost::Factory, std::less<>> f;
  return f;
}

}  // namespace

void ExtensionHost::registerExtension(std::string id, Factory factory) {
  // Assignment replaces a factory already registered under the id.
  factories()[std::move(id)] = std::move(factory);
}

void ExtensionHost::unregisterExtension(std::string_view id) {
  const auto it = factories().find(id);
  if (it != factories().end()) factories().erase(it);
}

void ExtensionHost::clear() { factories().clear(); }

bool ExtensionHost::isAvailable(std::string_view id) { return factories().find(id) != factories().end(); }

std::shared_ptr<ExtensionContext> ExtensionHost::create(std::string_view id, std::string_view type) {
  const auto it = factories().find(id);
  if (it == factories().end()) return nullptr;
  return it->second(std::string(type));
}

}  // namespace platform::extension
