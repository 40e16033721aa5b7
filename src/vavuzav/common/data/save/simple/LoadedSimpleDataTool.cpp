/*
 * Answers each call with a new value-initialised record, whatever state is passed in.
 */
#include "vavuzav/common/data/save/simple/LoadedSimpleDataTool.hpp"

namespace vavuzav::common::data::save::simple {

LoadedSimpleData LoadedSimpleDataTool::getSimpleData(const LoadedData&) { return LoadedSimpleData{}; }

}  // namespace vavuzav::common::data::save::simple
