/*
 * Builds the base display text, which derived errors may override.
 */
#include "vavuzav/common/error/DisplayableError.hpp"

namespace vavuzav::common::error {

std::string DisplayableError::getDisplayMessage(bool /*flag*/) const { return description + "\n"; }

}  // namespace vavuzav::common::error
