/*
 * Empties the shared document for all its holders, counting null calls too.
 */
#include "platform/runtime/XmlDisposal.hpp"

#include <pugixml.hpp>

namespace platform::runtime {

void XmlDisposal::disposeXml(const std::shared_ptr<pugi::xml_document>& xml) {
  if (xml) xml->reset();
  ++count();
}

}  // namespace platform::runtime
