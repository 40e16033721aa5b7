/*
 * Starts the two vendor extensions once and keeps their contexts for the process, until reset
 * allows another start.
 */
#include "vavuzav/context/native/NativeExtensionInitializer.hpp"

#include "vavuzav/context/native/VendorExtensions.hpp"

namespace vavuzav::context::native {

NativeExtensionInitializer& NativeExtensionInitializer::get_instance() {
  static NativeExtensionInitializer instance;
  return instance;
}

void NativeExtensionInitializer::execute() {
  if (initialized_) return;
  core_ = VendorExtensions::initialize(VendorExtensions::kCore);
  gameServices_ = VendorExtensions::initialize(VendorExtensions::kGameServices);
  // Set last, so an exception above leaves the next execute to start both again. A null context
  // still counts as initialised and is not retried.
  initialized_ = true;
}

void NativeExtensionInitializer::reset() {
  initialized_ = false;
  core_.reset();
  gameServices_.reset();
}

}  // namespace vavuzav::context::native
