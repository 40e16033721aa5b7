#pragma once
// One booking of a child: the booked holder and where it was booked.
#include <memory>

#include "lang/SourcePos.hpp"

namespace jp::tenu::kabo::core {

class GearHolder;

struct PosWrapper {
  std::shared_ptr<GearHolder> value;
  lang::SourcePos pos;
};

}  // namespace jp::tenu::kabo::core
