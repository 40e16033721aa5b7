/*
 * Shares one lazily opened extension context among all GetBuild objects: the constructor opens it
 * when there is none, and the getters ask it or fall back to fixed texts.
 */
#include "vavuzav/ane/GetBuild.hpp"

#include <memory>

#include "platform/extension/ExtensionContext.hpp"
#include "vavuzav/ane/GetBuildExtension.hpp"
#include "vavuzav/context/remote/DeviceHeaderSource.hpp"

namespace vavuzav::ane {

namespace {
std::shared_ptr<platform::extension::ExtensionContext>& context() {
  static std::shared_ptr<platform::extension::ExtensionContext> c;
  return c;
}
}  // namespace

GetBuild::GetBuild() {
  if (!context()) context() = GetBuildExtension::create();
}

std::string GetBuild::getVersionRelease() const {
  // Checked at each ask, since opening may have failed or reset may have run since construction.
  // The name before :: is looked up among namespaces and types only, so the function context()
  // does not hide the namespace.
  if (!context()) return context::remote::DeviceHeaderSource::kNoVersionRelease;
  return context()->call("getVersionRelease").asText();
}

std::string GetBuild::getModel() const {
  if (!context()) return context::remote::DeviceHeaderSource::kNoModel;
  return context()->call("getModel").asText();
}

void GetBuild::reset() { context().reset(); }

}  // namespace vavuzav::ane
