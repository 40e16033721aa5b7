/*
 * Keeps one process-wide optional link in a function-local static, which starts as none and is
 * reset by dispose.
 */
#include "vavuzav/context/adjust/AdjustSection.hpp"

namespace vavuzav::context::adjust {

namespace {
lang::Option<std::string>& pending() {
  static lang::Option<std::string> p = lang::None;
  return p;
}
}  // namespace

const lang::Option<std::string>& AdjustSection::pendingOpenUrl() { return pending(); }

void AdjustSection::dispose() { pending() = lang::None; }

}  // namespace vavuzav::context::adjust
