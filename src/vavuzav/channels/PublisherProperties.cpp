/*
 * Holds one process-wide reader in a function-local static, built on first use, so installing it
 * does not depend on static initialisation order.
 */
#include "vavuzav/channels/PublisherProperties.hpp"

#include "lang/TextError.hpp"

namespace vavuzav::channels {

namespace {
PublisherProperties::Reader& reader() {
  static PublisherProperties::Reader r;
  return r;
}
}  // namespace

std::string PublisherProperties::get(const std::string& name) {
  if (!reader()) throw lang::TextError("extCtx is null.");
  return reader()(name);
}

void PublisherProperties::installReader(Reader r) { reader() = std::move(r); }

}  // namespace vavuzav::channels
