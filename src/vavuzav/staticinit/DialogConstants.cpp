/*
 * Sets up the CSV writer's static data on the first call; later calls do nothing.
 */
#include "vavuzav/staticinit/DialogConstants.hpp"

#include "vavuzav/format/csv/Writer.hpp"

namespace vavuzav::staticinit {

void initDialogConstants() {
  static bool initialised = false;
  if (initialised) return;
  initialised = true;
  format::csv::Writer::initStatic();
}

}  // namespace vavuzav::staticinit
