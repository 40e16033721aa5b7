#pragma once
// The runtime's call that frees an XML document at once instead of waiting
// for the collector: the document is emptied, and each call is counted so
// that a caller that must release its documents can be seen doing so.
#include <cstddef>
#include <memory>

namespace pugi {
class xml_document;
}

namespace platform::runtime {

class XmlDisposal {
 public:
  // Empties the document (none: nothing but the count).
  static void disposeXml(const std::shared_ptr<pugi::xml_document>& xml);
  static std::size_t disposedCount() noexcept { return count(); }
  static void resetCountForTesting() noexcept { count() = 0; }

 private:
  static std::size_t& count() noexcept {
    static std::size_t n = 0;
    return n;
  }
};

}  // namespace platform::runtime
