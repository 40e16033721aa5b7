#pragma once

namespace vavuzav::staticinit {

// The master table catalogue's three maps. Runs once.
void initMasterCatalogue();

}  // namespace vavuzav::staticinit
