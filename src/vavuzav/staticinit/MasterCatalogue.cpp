/*
 * Fills the master summary's static data on the first call, guarded by a flag private to this
 * file.
 */
#include "vavuzav/staticinit/MasterCatalogue.hpp"

#include "vavuzav/master/generated/MasterSummary.hpp"

namespace vavuzav::staticinit {

namespace {
bool initialised = false;
}

void initMasterCatalogue() {
  if (initialised) return;
  initialised = true;
  master::generated::MasterSummary::initStatic();
}

}  // namespace vavuzav::staticinit
