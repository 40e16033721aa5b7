#pragma once
// The publisher's properties ("channelType", "media", ...) as the publisher
// SDK wrapper reads them from its native extension. The wrapper installs its
// reader when it is built; until then, and on a machine without the
// extension, every read fails with the wrapper's own error "extCtx is null."
// (a lang::TextError), as when the platform cannot open the extension.
#include <functional>
#include <string>

namespace vavuzav::channels {

class PublisherProperties {
 public:
  using Reader = std::function<std::string(const std::string& name)>;

  static std::string get(const std::string& name);
  // An empty reader restores the state without an extension.
  static void installReader(Reader reader);
};

}  // namespace vavuzav::channels
