#pragma once
// The push section as the top object books it: one component of the tree
// with both views and the per-frame update (run while the application is
// active).
#include <string_view>

#include "jp/tenu/kabo/core/GearHolderImpl.hpp"
#include "vavuzav/context/lumora/LumoraSectionForLogic.hpp"
#include "vavuzav/context/lumora/LumoraSectionForOperationLogic.hpp"

namespace vavuzav::context::lumora {

class LumoraSection : public jp::tenu::kabo::core::GearHolderImpl,
                      public LumoraSectionForLogic,
                      public LumoraSectionForOperationLogic {
 public:
  static constexpr std::string_view kTypeName = "vavuzav.context.lumora.LumoraSection";
  virtual void asyncUpdate() = 0;
};

}  // namespace vavuzav::context::lumora
