/*
 * Fills VERSION from the build's version number; it is empty until initStatic runs.
 */
#include "vavuzav/AppInfo.hpp"

#include "vavuzav/macro/BuildInfo.hpp"

namespace vavuzav {

void AppInfo::initStatic() { VERSION = getNativeApplicationVersion(); }

std::string AppInfo::getNativeApplicationVersion() { return macro::BuildInfo::get_versionNumber(); }

}  // namespace vavuzav
