/*
 * The registering and booking calls fetch their gear here, and throw once dispose() has nulled the
 * pointer.
 */
#include "jp/tenu/kabo/core/GearPreparationTool.hpp"

#include "lang/TextError.hpp"

namespace jp::tenu::kabo::core {

Gear& GearPreparationTool::requireGear() const {
  if (gear_ == nullptr) throw lang::TextError("GearPreparationTool used after its preparation ended");
  return *gear_;
}

}  // namespace jp::tenu::kabo::core
