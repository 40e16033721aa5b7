/*
 * Finds the last segment of an asset path without copying it.
 */
#include "vavuzav/battle/action/dsl/const/FilePathTools.hpp"

namespace vavuzav::battle::action::dsl::const_ {

// The result points into the path's own text, so it must not outlive or survive a change of that
// path.
std::string_view FilePathTools::name(const FilePath& path) noexcept {
  const std::string_view text = path.value;
  const std::size_t slash = text.rfind('/');
  // With a trailing slash, slash + 1 equals the size, which substr accepts and answers with an
  // empty view.
  return slash == std::string_view::npos ? text : text.substr(slash + 1);
}

}  // namespace vavuzav::battle::action::dsl::const_
