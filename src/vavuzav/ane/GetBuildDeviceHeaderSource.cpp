/*
 * Each answer comes from a temporary GetBuild, so an extension that could not be opened is tried
 * again at the next ask.
 */
#include "vavuzav/ane/GetBuildDeviceHeaderSource.hpp"

#include "vavuzav/ane/GetBuild.hpp"

namespace vavuzav::ane {

std::string GetBuildDeviceHeaderSource::getModel() { return GetBuild().getModel(); }
std::string GetBuildDeviceHeaderSource::getVersionRelease() { return GetBuild().getVersionRelease(); }

}  // namespace vavuzav::ane
