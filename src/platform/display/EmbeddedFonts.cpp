#include "platform/display/EmbeddedFonts.hpp"

#include <map>
#include <utility>

namespace platform::display {

namespace {

struct Files {
  std::string regular;
  std::string bold;
};

std::map<std::string, Files>& registry() {
  static std::map<std::string, Files> r;
  return r;
}

}  // namespace

void EmbeddedFonts::registerFont(const std::string& name, const std::string& regularFile, const std::string& boldFile) {
  registry()[name] = Files{regularFile, boldFile};
}

bool EmbeddedFonts::isRegistered(const std::string& name) { return registry().contains(name); }

std::shared_ptr<FontFace> EmbeddedFonts::face(const std::string& name, bool bold) {
  const auto it = registry().find(name);
  if (it == registry().end()) return nullptr;
  return FontFace::open(bold ? it->second.bold : it->second.regular);
}

}  // namespace platform::display
