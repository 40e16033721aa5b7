/*
 * Keeps the default terrain checks in one file-local list, which stays empty until initStatic
 * fills it, so initStatic must run before the first read.
 */
#include "vavuzav/common/data/MasterConstants.hpp"

namespace vavuzav::common::data {

namespace {
std::vector<master::builder::validate::TerrainValidationKind> defaultTerrainValidations;
}

const std::vector<master::builder::validate::TerrainValidationKind>& MasterConstants::DEFAULT_TERRAIN_VALIDATIONS() {
  return defaultTerrainValidations;
}

void MasterConstants::initStatic() {
  defaultTerrainValidations = {master::builder::validate::TerrainValidationKind::Common};
}

}  // namespace vavuzav::common::data
