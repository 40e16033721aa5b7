#include "jp/tenu/kabo/core/GearHolder.hpp"

namespace jp::tenu::kabo::core {

std::string GearHolder::toString() const { return "[GearHolder]"; }

}  // namespace jp::tenu::kabo::core
