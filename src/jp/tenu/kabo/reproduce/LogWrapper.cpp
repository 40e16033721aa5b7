/*
 * Renders a log as its type name, supplied by the subclass, and its comma-separated parts, with
 * null for an empty pointer.
 */
#include "jp/tenu/kabo/reproduce/LogWrapper.hpp"

namespace jp::tenu::kabo::reproduce {

std::string LogWrapper::toString() const {
  std::string out = "[LogWrapper(" + std::string(logTypeName()) + ") [";
  bool first = true;
  for (const auto& p : *list) {
    if (!first) out += ",";
    out += p ? p->toString() : std::string("null");
    first = false;
  }
  out += "]]";
  return out;
}

}  // namespace jp::tenu::kabo::reproduce
