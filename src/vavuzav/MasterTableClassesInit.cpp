/*
 * Hands the generated class list to MasterTableClasses, which runStaticInit does before running
 * its start-up blocks.
 */
#include "vavuzav/MasterTableClassesInit.hpp"

#include "vavuzav/asset/logic/MasterTableClasses.hpp"
#include "vavuzav/asset/logic/generated/MasterTableClassRows.hpp"

namespace vavuzav {

void installMasterTableClasses() noexcept {
  asset::logic::MasterTableClasses::install(asset::logic::generated::kMasterTableClasses);
}

}  // namespace vavuzav
